/*
 * Draws through one loader shared by the whole program, which loads the scene's module at the
 * first drawing or preload.
 */
#include "office/ChartScene.h"

#include "office/ChartSceneModule.h"

namespace {

ChartSceneLoader& programChartScene() {
    static ChartSceneLoader loader(chartSceneModulePaths());
    return loader;
}

} // namespace

void drawChartScene(const ChartDefinition& chart, QImage& canvas) {
    programChartScene().drawing()(chart, canvas);
}

bool preloadChartScene() {
    return programChartScene().load();
}
