// The program start: one instance, the program's folder and database (taken while the application object is
// made), then the login window, which opens the main window and hands it to every area of the program for
// its menu items.
#include "app/Wiring.h"
#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MemoryReuse.h"
#include "common/RunState.h"
#include "office/DesktopReportDelivery.h"
#include "office/FirstReportWarmUp.h"
#include "shell/ProgramStart.h"
#include "shell/StartWhileApplicationIsMade.h"
#include "shell/frmLogin.h"
#include "widgets/FontDatabaseLoad.h"
#include "widgets/QtMessageService.h"
#include "widgets/QtTranslation.h"

#include <QApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();
    FontDatabaseLoad fontList; // while the application object is made and the folder and database are opened
    QCoreApplication::setOrganizationName(QStringLiteral("FinanceAnalysis"));
    QCoreApplication::setApplicationName(QStringLiteral("finance-analysis"));
    const AppFolder folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QLockFile lock(folder.lockFile());
    Database db;
    StartWhileApplicationIsMade start(folder, lock, db, documentsReportFolder());
    QApplication app(argc, argv);
    fontList.applicationReady();
    installQtChineseTranslation(app); // without it Qt's own dialogs and menus stay English

    QtMessageService messages;
    const StartResult started = start.finish(messages);
    // The application object has to outlive the font thread's use of it, and the first window's texts need
    // the list.
    fontList.waitUntilLoaded();
    if (started != StartResult::Ready) return 1;

    RunState state;
    AppContext ctx{folder, db, state, messages};
    frmLogin login(ctx);
    login.setupMainWindow = [&ctx](QWidget* mainWindow) { wireAll(mainWindow, ctx); };
    if (!login.loadUnits()) return 1;
    login.show();
    std::jthread firstReportWarmUp;
    // The start benchmark times the start to the shown login window; the program then ends.
    if (qEnvironmentVariableIsSet("FA_QUIT_ON_LOGIN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    else // while the user logs in
        QTimer::singleShot(0, &app, [&firstReportWarmUp] { firstReportWarmUp = warmUpForFirstReport(); });
    return app.exec();
}
