#include "widgets/FontDatabaseLoad.h"

#include <QFontDatabase>
#include <QStringList>

std::jthread loadFontDatabaseMeanwhile() {
    return std::jthread([] { QFontDatabase::families(); });
}
