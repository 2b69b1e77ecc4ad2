#include "office/ChartSceneModule.h"

#include "office/OfficeError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

QStringList chartSceneModulePaths() {
    const QString built = QStringLiteral(FA_CHART_SCENE_MODULE);
    QStringList paths;
    // Without an application object there is no program folder to look in. With one, its path is known
    // from the platform plugin's loading on, so a later call from another thread only reads it.
    if (QCoreApplication::instance())
        paths.append(QCoreApplication::applicationDirPath() + u'/' + QFileInfo(built).fileName());
    paths.append(built);
    paths.removeDuplicates();
    return paths;
}

ChartSceneLoader::ChartSceneLoader(QStringList paths) : paths_(std::move(paths)) {}

bool ChartSceneLoader::load() {
    std::call_once(once_, [this] {
        QStringList reasons;
        for (const QString& path : paths_) {
            // For a missing file QLibrary tries other names and reports the last one it tried.
            if (!QFileInfo::exists(path)) {
                reasons.append(QStringLiteral("there is no %1").arg(path));
                continue;
            }
            QLibrary module(path);
            // Qt Charts registers its types with Qt for good: the module stays as long as the program.
            module.setLoadHints(QLibrary::PreventUnloadHint);
            if (!module.load()) {
                reasons.append(module.errorString());
                continue;
            }
            drawing_ = reinterpret_cast<ChartSceneDrawing>(module.resolve(kChartSceneEntryPoint));
            if (drawing_) return;
            // QLibrary has no text of its own for a missing symbol.
            reasons.append(QStringLiteral("%1 has no entry point %2")
                               .arg(module.fileName(), QLatin1String(kChartSceneEntryPoint)));
        }
        const QString name = QFileInfo(paths_.value(0, QStringLiteral("fa_chartscene"))).fileName();
        error_ =
            QStringLiteral("the chart scene module %1, which draws the pies, doughnuts and areas, cannot be "
                           "loaded: %2")
                .arg(name, reasons.join(u"; "))
                .toStdString();
    });
    return drawing_ != nullptr;
}

ChartSceneDrawing ChartSceneLoader::drawing() {
    if (!load()) throw OfficeError(error_);
    return drawing_;
}
