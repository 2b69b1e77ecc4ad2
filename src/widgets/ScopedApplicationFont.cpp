/*
 * Saves the application's font before replacing it, so nested instances must end in reverse order.
 */
#include "widgets/ScopedApplicationFont.h"

#include <QApplication>

ScopedApplicationFont::ScopedApplicationFont(const QFont& font) : previous_(QApplication::font()) {
    QApplication::setFont(font);
}

ScopedApplicationFont::~ScopedApplicationFont() {
    QApplication::setFont(previous_);
}
