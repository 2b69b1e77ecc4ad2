#include "app/Wiring.h"

void wireReports(QWidget* /*mainWindow*/, AppContext& /*ctx*/) {}
