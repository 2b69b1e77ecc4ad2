#include "app/Wiring.h"

void wireStatements(QWidget* /*mainWindow*/, AppContext& /*ctx*/) {}
