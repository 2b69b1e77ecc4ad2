#include "office/FirstReportWarmUp.h"

#include "lazylib/DelayedLibraries.h"
#include "office/ChartPictures.h"
#include "office/ChartScene.h"

std::jthread warmUpForFirstReport() {
    warmChartWorkers();
    // A library that cannot be opened is said so at its first use, where the user meets it.
    return std::jthread([] {
        preloadDelayedLibraries();
        preloadChartScene();
    });
}
