#include "app/Wiring.h"

void wireMasterData(QWidget* /*mainWindow*/, AppContext& /*ctx*/) {}
