#pragma once

#include "office/ChartDefinition.h"

#include <QImage>
#include <QStringList>
#include <mutex>
#include <string>

// The pies, doughnuts and areas are drawn by a module of their own (chartscene/, fa_chartscene), as only
// they need Qt Charts: the program's start does not map and bind Qt Charts and Qt OpenGL, the first such
// chart loads them.

// The module's entry point: its name, and how it is called.
inline constexpr char kChartSceneEntryPoint[] = "fa_drawChartScene";
using ChartSceneDrawing = void (*)(const ChartDefinition& chart, QImage& canvas);

// Where the program looks for the module, in order: beside the program, then where the build put it (for
// the tests and benchmarks, whose programs lie elsewhere in the build).
QStringList chartSceneModulePaths();

// The module from the first of the paths that loads with its entry point, loaded on the first call of
// either function, once, whichever thread calls first, and never unloaded.
class ChartSceneLoader {
  public:
    explicit ChartSceneLoader(QStringList paths);

    // Whether the module and its entry point are loaded.
    bool load();
    // Its entry point; throws OfficeError naming the module and why each path did not load.
    ChartSceneDrawing drawing();

  private:
    QStringList paths_;
    std::once_flag once_;
    ChartSceneDrawing drawing_ = nullptr;
    std::string error_;
};
