// The program's own delivery wiring: the desktop's deliveries save into their folder and hand every saved
// file to the opener; when nothing opens a report, its notice stays readable in the main window's status
// line. A user-defined table's analysis runs from its menu item's dialog and is delivered the same way.
#include "app/ProgramWindows.h"
#include "app/Wiring.h"
#include "common/Database.h"
#include "shell/frmMain.h"
#include "usertables/UserTableCreation.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

namespace {

class ProgramDelivery : public ProgramWindows {
  protected:
    ProgramDelivery() {
        wiring = [this](QWidget* mainWindow) {
            wireAll(mainWindow, p.ctx, DesktopDeliverySetup{folder.path(), [this](const QUrl& url) {
                                                                opened << url.toLocalFile();
                                                                return opens;
                                                            }});
        };
    }

    // The files in the folder, as full paths.
    QStringList saved() const {
        QStringList list;
        const QDir dir(folder.path());
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            list << dir.absoluteFilePath(name);
        return list;
    }
    QString statusLine() const { return main->statusBar()->currentMessage(); }

    QTemporaryDir folder;
    QStringList opened;
    bool opens = false;
};

TEST_F(ProgramDelivery, AReportIsSavedOpenedAndWhenNothingOpensItNamedInTheStatusLine) {
    for (const bool canOpen : {true, false}) {
        SCOPED_TRACE(canOpen);
        opens = canOpen;
        opened.clear();
        p.messages.clear();
        main->statusBar()->clearMessage();
        const QStringList before = saved();

        itemOf(main, QStringLiteral("mnuZb_lr"))->trigger();

        QStringList added = saved();
        for (const QString& file : before)
            added.removeAll(file);
        ASSERT_FALSE(added.isEmpty());
        EXPECT_TRUE(added.first().endsWith(QStringLiteral(".docx"))) << added.first().toStdString();
        // Every file saved was handed to the opener, and nothing else.
        opened.sort();
        EXPECT_EQ(opened, added);
        if (canOpen) {
            EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
            EXPECT_TRUE(statusLine().isEmpty());
        } else {
            ASSERT_FALSE(p.messages.empty());
            const QString notice = p.messages.texts().last();
            EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(folder.path()))) << notice.toStdString();
            EXPECT_EQ(statusLine(), notice);
        }
    }
}

TEST_F(ProgramDelivery, AUserTableTextAnalysisRunsFromItsMenuItemsOk) {
    const QString table = QStringLiteral("销售日报");
    UserTableCreation::createTable(p.db, table, {QStringLiteral("销量")});
    const QString amounts[] = {QStringLiteral("120"), QStringLiteral("100"), QStringLiteral("80")};
    const QString years[] = {QStringLiteral("2013"), QStringLiteral("2012"), QStringLiteral("2011")};
    for (int i = 0; i < 3; ++i)
        p.db.exec("INSERT INTO " + Database::quoteIdentifier(table) + " VALUES (?,?,?,?,?,?,?)",
                  {p.state.CorpId, years[i], QStringLiteral("12"), QStringLiteral("31"), QStringLiteral("年"),
                   QStringLiteral("实际数"), amounts[i]});

    const QStringList opened =
        whileModal([this] { itemOf(main, QStringLiteral("mnuWnwzfx"))->trigger(); },
                   [&table](QDialog* dialog) {
                       auto* tables = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
                       auto* font = dialog->findChild<QComboBox*>(QStringLiteral("Combo2"));
                       ASSERT_NE(tables, nullptr);
                       ASSERT_NE(font, nullptr);
                       tables->setCurrentIndex(tables->findText(table));
                       font->setCurrentIndex(font->findText(QStringLiteral("楷体")));
                       dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
                       // The dialog stays open after its run; the user closes it.
                       EXPECT_TRUE(dialog->isVisible());
                       dialog->reject();
                   });
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmWnwzfx")});

    const QStringList files = saved();
    ASSERT_EQ(files.size(), 1) << files.join('|').toStdString() << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(files.first().endsWith(QStringLiteral(".docx")));
    EXPECT_TRUE(QFileInfo(files.first()).fileName().contains(table + QStringLiteral("结论")))
        << files.first().toStdString();
    EXPECT_EQ(this->opened, files);
    // The analyses' documents tell in a message box alone; the status line is the reports'.
    ASSERT_EQ(p.messages.texts().size(), 1) << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.texts().first().contains(QDir::toNativeSeparators(files.first())));
    EXPECT_TRUE(statusLine().isEmpty());
}

} // namespace
