#include "app/Wiring.h"

void wireAnalysisSettings(QWidget* /*mainWindow*/, AppContext& /*ctx*/) {}
