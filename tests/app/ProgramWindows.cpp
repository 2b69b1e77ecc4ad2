/*
 * Brings up the program's windows for a test by way of the login form, with deliveries that are
 * recorded instead of saved. SetUp hands the wiring to the login before it clicks cmdOK, then
 * takes the main window from it. whileModal lets a test answer the dialogs that an action opens.
 */
#include "app/ProgramWindows.h"

#include "app/Wiring.h"
#include "office/Document.h"
#include "office/DocumentText.h"
#include "office/Paragraph.h"
#include "office/Worksheet.h"
#include "shell/frmLogin.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

// Adds a summary of the request to delivered and reports success under a made-up path. A null
// report or workbook leaves its part of the summary empty.
DeliveryResult ReadingDelivery::deliver(const DeliveryRequest& request) {
    DeliveredDocument d;
    d.title = request.title;
    if (const Document* document = request.report) {
        d.text = documentPlainText(*document);
        for (int i = 1; i <= document->paragraphCount(); ++i) {
            const Paragraph& paragraph = document->paragraph(i);
            if (!d.spacings.contains(paragraph.format().lineSpacing))
                d.spacings << paragraph.format().lineSpacing;
            // Runs that name no font of their own are left out.
            for (const Paragraph::Run& run : paragraph.runs())
                if (!run.format.fontName.isEmpty()) d.fonts << run.format.fontName;
            const QString text = paragraph.text();
            // A heading is told by its whole text, not by its format.
            if (AnalysisTopics::byText(text) || text == QStringLiteral("企业整体评价")) d.headings << text;
        }
    }
    if (request.workbook)
        for (const Worksheet::ChartSheet& chart : request.workbook->chartSheets())
            d.charts << chart.chart.effectiveType();
    delivered << d;
    DeliveryResult result;
    result.saved = true;
    result.report = {QStringLiteral("/nowhere/") + request.title + QStringLiteral(".docx"), true};
    return result;
}

ProgramWindows::ProgramWindows() = default;

ProgramWindows::~ProgramWindows() {
    // The main window goes first: its handlers refer to the deliveries.
    if (login && login->mainWindow()) login->mainWindow()->hide();
    // Reset here, not left to member destruction, so that the login goes while the other members
    // still live.
    login.reset();
}

void ProgramWindows::SetUp() {
    login = std::make_unique<frmLogin>(p.ctx);
    // A wiring set before SetUp is kept; only an empty one gets this default.
    if (!wiring)
        wiring = [this](QWidget* mainWindow) { wireAll(mainWindow, p.ctx, Deliveries{reports, documents}); };
    login->setupMainWindow = wiring;
    ASSERT_TRUE(login->loadUnits());
    login->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    main = login->mainWindow();
    ASSERT_NE(main, nullptr) << p.messages.texts().join('|').toStdString();
    ASSERT_EQ(p.state.PeriodCount, QStringLiteral("3"));
}

// Meant for an action that blocks in a dialog's event loop: the timer fires inside that loop and
// hands the dialog to answer, which has to close it for action to return. Gives the dialogs'
// object names in the order they appeared, or an empty list if none did.
QStringList ProgramWindows::whileModal(const std::function<void()>& action,
                                       const std::function<void(QDialog*)>& answer) {
    QStringList opened;
    // QPointer turns null when its dialog is deleted, so a later dialog at the same address is not
    // taken for an answered one.
    QList<QPointer<QDialog>> answered;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog may still be open at the next tick, 5 ms later, and must not be answered twice.
        if (!dialog || qobject_cast<QProgressDialog*>(dialog) || answered.contains(dialog)) return;
        answered << dialog;
        // The name is read first, since answer may close and delete the dialog.
        opened << dialog->objectName();
        answer(dialog);
    });
    watch.start();
    action();
    watch.stop();
    return opened;
}

QAction* itemOf(QWidget* window, const QString& name) {
    return window->findChild<QAction*>(name);
}
