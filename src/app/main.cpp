// The program start: the application object first, then one instance, the program's folder and database,
// then the login window, which opens the main window and hands it to every area of the program for its menu
// items.
#include "app/Wiring.h"
#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MemoryReuse.h"
#include "common/RunState.h"
#include "office/ChartPictures.h"
#include "office/DesktopReportDelivery.h"
#include "shell/ProgramStart.h"
#include "shell/frmLogin.h"
#include "widgets/QtMessageService.h"
#include "widgets/QtTranslation.h"

#include <QApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char** argv) {
    keepFreedMemoryForReuse(); // the C library's only, before any thread
    // Nothing of Qt comes before the application object, and all of the start runs on its thread.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("FinanceAnalysis"));
    QCoreApplication::setApplicationName(QStringLiteral("finance-analysis"));
    installQtChineseTranslation(app); // without it Qt's own dialogs and menus stay English

    QtMessageService messages;
    const AppFolder folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QLockFile lock(folder.lockFile());
    Database db;
    if (startProgram(folder, lock, db, messages, documentsReportFolder()) != StartResult::Ready) return 1;

    RunState state;
    AppContext ctx{folder, db, state, messages};
    frmLogin login(ctx);
    login.setupMainWindow = [&ctx](QWidget* mainWindow) { wireAll(mainWindow, ctx); };
    if (!login.loadUnits()) return 1;
    login.show();
    // The start benchmark and the start loop (bench/start_bench.cpp, scripts/start-loop) time or repeat the
    // start to the shown login window; the program then ends.
    if (qEnvironmentVariableIsSet("FA_QUIT_ON_LOGIN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    else // while the user logs in, so that the first report finds the chart workers' fonts loaded
        QTimer::singleShot(0, &app, &warmChartWorkers);
    return app.exec();
}
