/*
 * Exercises the import window from the choice of a workbook to the stored rows. The usual path is
 * chooseFile, a read on a worker thread, filling the controls, cmdCheckData, which makes the
 * dialog ready, and cmdOk, which imports; changed conditions take the readiness away again.
 * chooseFile, readWorkbook and matcher are replaceable functions through which the tests supply
 * files, failing or slow readers and the user's part in matching accounts. frmMatch is also tested
 * by itself on a matching session. Results are read from the message list, the controls and the
 * database.
 */
#include "ImportTestSupport.h"
#include "statements/ImportCheck.h"
#include "statements/ImportMatching.h"
#include "statements/ImportMemory.h"
#include "statements/frmLoadInfo2.h"
#include "statements/frmMatch.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>

using namespace ImportTest;

namespace {

// Finds a child by object name and type. A missing one throws with its name, so a renamed control
// fails the test with a readable text and no null pointer reaches the callers.
template <class W> W* control(QWidget& dialog, const QString& name) {
    W* w = dialog.findChild<W*>(name);
    if (!w) throw std::runtime_error(("no control " + name).toStdString());
    return w;
}

// QPushButton::click() does nothing on a disabled button, so a message that follows a click also
// shows that the button was enabled.
void click(QWidget& dialog, const QString& button) {
    control<QPushButton>(dialog, button)->click();
}

// Clicks "打开" and waits for the workbook, which is read on a worker thread.
// A new file of the bytes, with the rights a new file gets (not to be run); false when it cannot be written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// chooseFile supplies the path in place of a file dialog. qWaitFor keeps processing events while
// it waits, so the window can take over the result of the read; after 20 seconds the test fails.
void openChosenFile(frmLoadInfo2& dialog) {
    click(dialog, "cmdOpenDataSource");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isOpeningWorkbook(); }, 20'000));
}

void focus(QWidget* w, bool in) {
    // Sent straight to the widget, so the dialog's focus handling runs at once and needs no window
    // that is shown or active.
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut);
    QApplication::sendEvent(w, &event);
}

// A text that is not in the list, such as an empty sheet name, clears the selection, so no earlier
// choice is left standing.
void pickList(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentItem(found.first());
}

// An editable box takes the text as typed, listed or not. In a fixed list findText gives -1 for an
// unknown text, which clears the choice, whereas setCurrentText would keep the old one.
void pickCombo(QComboBox* box, const QString& text) {
    if (box->isEditable())
        box->setCurrentText(text);
    else
        box->setCurrentIndex(box->findText(text));
}

// Sets every control of the dialog as the conditions say.
void fill(frmLoadInfo2& d, const ImportConditions& c) {
    pickCombo(control<QComboBox>(d, "cmbCorpName"), c.unit);
    pickCombo(control<QComboBox>(d, "period"), c.periodKind);
    pickCombo(control<QComboBox>(d, "cmbYsorsj"), c.figureKind);
    pickCombo(control<QComboBox>(d, "Combo11"), c.userTable);
    for (ImportTarget t : AllImportTargets) {
        const ImportTargetControls& names = importTargetControls(t);
        const ImportTargetInput& in = c.target(t);
        pickList(control<QListWidget>(d, names.sheetList), in.sheet);
        for (int i = 0; i < ImportColumnCount; ++i) {
            // The tick comes before the year because unticking a column empties its year box, and
            // the month before the day because entering a balance-sheet month empties the day. A
            // column without a day box has an empty name in names.days.
            control<QCheckBox>(d, names.checks[i])->setChecked(in.columns[i].ticked);
            control<QLineEdit>(d, names.years[i])->setText(in.columns[i].year);
            pickCombo(control<QComboBox>(d, names.months[i]), in.columns[i].month);
            if (!names.days[i].isEmpty()) pickCombo(control<QComboBox>(d, names.days[i]), in.columns[i].day);
        }
    }
}

// Members are destroyed in reverse order, so the dialog goes before the folder with its workbook
// and before the program it works on.
struct DialogFixture {
    TestProgram p;
    QTemporaryDir dir;
    QString path = dir.filePath("报表.xlsx");
    std::unique_ptr<frmLoadInfo2> dialog;

    DialogFixture() {
        addUnit(p.db);
        writeStatementsXlsx(path);
        // The unit has to be in the database by now, since the constructor loads the unit list.
        dialog = std::make_unique<frmLoadInfo2>(p.ctx);
        // Reads path at the time of the click, so a test can rewrite the file and open it again.
        // The captured this ties the function to this very object, which must not be moved.
        dialog->chooseFile = [this] { return path; };
        openChosenFile(*dialog);
    }
    // Opens, fills and checks the three statements.
    void checked() {
        fill(*dialog, threeStatements());
        click(*dialog, "cmdCheckData");
        ASSERT_TRUE(dialog->importReady()) << p.messages.last().text.toStdString();
    }
};

} // namespace

TEST(ImportDialog, OpensAWorkbookChecksAndImportsThreeStatements) {
    DialogFixture f;
    frmLoadInfo2& d = *f.dialog;
    EXPECT_EQ(d.windowTitle(), "导入数据");
    EXPECT_EQ(control<QLineEdit>(d, "txtDataSource")->text(), f.path);
    // Each list starts with 不选, followed by the three sheets of the workbook, which makes four
    // entries.
    for (const char* list : {"lstZTableName", "lstSTableName", "lstXTableName", "List1"}) {
        QListWidget* l = control<QListWidget>(d, list);
        ASSERT_EQ(l->count(), 4);
        EXPECT_EQ(l->item(0)->text(), "不选");
        EXPECT_EQ(l->item(3)->text(), "现金流量表");
    }
    EXPECT_TRUE(control<QPushButton>(d, "cmdCheckData")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(d, "cmdOk")->isEnabled());
    EXPECT_EQ(control<QComboBox>(d, "cmbCorpName")->itemText(1), UnitEntry);
    EXPECT_EQ(control<QComboBox>(d, "Combo11")->currentText(), "");
    // The box for user tables offers this one but not corporation, which belongs to the program.
    EXPECT_GE(control<QComboBox>(d, "Combo11")->findText("销售收入及销售毛利差异分析"), 0);
    EXPECT_EQ(control<QComboBox>(d, "Combo11")->findText("corporation"), -1);

    fill(d, threeStatements());
    EXPECT_EQ(d.currentConditions(), threeStatements()); // every control is where the conditions say
    click(d, "cmdCheckData");
    EXPECT_EQ(f.p.messages.last().text, "检查完毕，请继续执行导入操作！");
    ASSERT_TRUE(d.importReady());
    EXPECT_TRUE(control<QPushButton>(d, "cmdOk")->isEnabled());

    f.p.messages.clear();
    click(d, "cmdOk");
    EXPECT_EQ(f.p.messages.last().text, "导入完毕!");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(control<QProgressBar>(d, "ProBar")->isVisible());
    // Three dated columns are filled per statement and each becomes one row. The third is 2007,
    // hence period 3 in the fixtureAmount call below.
    for (const char* table : {"资产负债表", "利润表", "现金流量表"})
        EXPECT_EQ(rowsOfUnit(f.p.db, table), 3);
    EXPECT_EQ(stored(f.p.db, StatementKind::CashFlow, 35, "2007"), Amount::fromDouble(fixtureAmount(35, 3)));
}

// Subtotal cells that a spreadsheet shows as 0.00 hold a formula's residue: the check passes them, the
// import takes them, and they are stored as 0.
TEST(ImportDialog, FormulaResidueInTwoCellsIsCheckedImportedAndStoredAsZero) {
    DialogFixture f;
    // Accounts count from 1. indexOf gives -1 for a caption that is not there, which becomes 0
    // here and is stopped by the assertions below.
    const int interest = int(captions(StatementKind::BalanceSheet).indexOf("应收利息")) + 1;
    const int dividends = int(captions(StatementKind::BalanceSheet).indexOf("应付股利")) + 1;
    ASSERT_GT(interest, 0);
    ASSERT_GT(dividends, 0);
    // Overwrites the workbook the fixture has already opened, so it has to be opened again. The
    // residues go into the second period, 2006, and are far below 0.0001, the smallest step of an
    // amount; 2007 keeps its normal figures, as the last check confirms.
    writeStatementsXlsx(f.path, [&](StatementKind kind, int account, int p) {
        if (kind == StatementKind::BalanceSheet && p == 2 && account == interest) return 5.55e-17;
        if (kind == StatementKind::BalanceSheet && p == 2 && account == dividends) return -3e-12;
        return fixtureAmount(account, p);
    });
    openChosenFile(*f.dialog);
    frmLoadInfo2& d = *f.dialog;
    fill(d, threeStatements());
    click(d, "cmdCheckData");
    EXPECT_EQ(f.p.messages.last().text, "检查完毕，请继续执行导入操作！");
    ASSERT_TRUE(d.importReady());
    click(d, "cmdOk");
    EXPECT_EQ(f.p.messages.last().text, "导入完毕!");
    EXPECT_EQ(stored(f.p.db, StatementKind::BalanceSheet, interest, "2006"), Amount{});
    EXPECT_EQ(stored(f.p.db, StatementKind::BalanceSheet, dividends, "2006"), Amount{});
    EXPECT_EQ(stored(f.p.db, StatementKind::BalanceSheet, interest, "2007"),
              Amount::fromDouble(fixtureAmount(interest, 3)));
}

TEST(ImportDialog, EveryInputAndTheWorkbookClearImportReady) {
    using D = frmLoadInfo2;
    // Each entry makes one change to a dialog that is ready. Those with focus in and out imitate a
    // user who enters and leaves a control; the month set without focus shows that a change is
    // noticed without these events as well.
    const QList<QPair<const char*, std::function<void(D&)>>> changes = {
        {"the path typed", [](D& d) { control<QLineEdit>(d, "txtDataSource")->setText("x"); }},
        {"a year box", [](D& d) { control<QLineEdit>(d, "txtSCYear")->setText("2008"); }},
        {"a column unticked",
         [](D& d) {
             control<QCheckBox>(d, "chkXD")->click();
             EXPECT_EQ(control<QLineEdit>(d, "txtXDYear")->text(), ""); // its year goes with it
         }},
        {"another unit chosen and left",
         [](D& d) {
             QComboBox* unit = control<QComboBox>(d, "cmbCorpName");
             focus(unit, true);
             unit->setCurrentIndex(0);
             focus(unit, false);
         }},
        {"another sheet chosen and left",
         [](D& d) {
             QListWidget* list = control<QListWidget>(d, "lstSTableName");
             focus(list, true);
             list->setCurrentRow(1);
             focus(list, false);
         }},
        {"a balance-sheet month entered: its day is gone",
         [](D& d) {
             // Entering the box is enough: the day is emptied before any month is chosen, and that
             // alone ends the readiness.
             focus(control<QComboBox>(d, "cmbZBMonth"), true);
             EXPECT_EQ(control<QComboBox>(d, "cmbZBDate")->currentText(), "");
         }},
        {"an income month changed and left",
         [](D& d) {
             QComboBox* month = control<QComboBox>(d, "cmbSBMonth");
             focus(month, true);
             month->setCurrentText("6");
             focus(month, false);
         }},
        {"the period kind", [](D& d) { control<QComboBox>(d, "period")->setCurrentText("月"); }},
        {"the figure kind", [](D& d) { control<QComboBox>(d, "cmbYsorsj")->setCurrentText("预算数"); }},
        {"the user table",
         [](D& d) { control<QComboBox>(d, "Combo11")->setCurrentText("销售收入及销售毛利差异分析"); }},
        {"the user table's sheet", [](D& d) { control<QListWidget>(d, "List1")->setCurrentRow(2); }},
        {"a user table column", [](D& d) { control<QCheckBox>(d, "Check3")->setChecked(true); }},
        {"a user table date", [](D& d) { control<QLineEdit>(d, "Text1")->setText("2001"); }},
        {"a month set without focus", [](D& d) { control<QComboBox>(d, "cmbXBMonth")->setCurrentIndex(0); }},
        {"the workbook opened again", [](D& d) { click(d, "cmdOpenDataSource"); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // A new, fully checked dialog for each entry, so that the lost readiness can be put down
        // to that one change.
        DialogFixture f;
        f.checked();
        change(*f.dialog);
        EXPECT_FALSE(f.dialog->importReady());
        f.p.messages.clear();
        // The button is still enabled at this point, since a click on a disabled one would bring
        // no message. The refused click then leaves it disabled, and no rows are stored.
        click(*f.dialog, "cmdOk");
        EXPECT_EQ(f.p.messages.last().text,
                  "由于导入条件改变，请首先执行“检查”操作，对导入条件和要导入的数据进行合法性检查！");
        EXPECT_FALSE(control<QPushButton>(*f.dialog, "cmdOk")->isEnabled());
        EXPECT_EQ(rowsOfUnit(f.p.db, "资产负债表"), 0);
    }
}

TEST(ImportDialog, LookingWithoutChangingKeepsItReady) {
    DialogFixture f;
    f.checked();
    frmLoadInfo2& d = *f.dialog;
    // The unit, and the sheet below, pass through another value but are back at the checked one
    // when the focus leaves. What counts is thus the value on leaving and not the changes in
    // between.
    QComboBox* unit = control<QComboBox>(d, "cmbCorpName");
    focus(unit, true);
    unit->setCurrentIndex(0);
    unit->setCurrentText(UnitEntry);
    unit->setCurrentIndex(unit->findText(UnitEntry));
    focus(unit, false);
    QListWidget* list = control<QListWidget>(d, "lstZTableName");
    focus(list, true);
    list->setCurrentRow(2);
    list->setCurrentRow(1);
    focus(list, false);
    // Merely entering an income month costs nothing, unlike a balance-sheet month, which loses its
    // day on entry.
    QComboBox* month = control<QComboBox>(d, "cmbSCMonth");
    focus(month, true);
    focus(month, false);
    EXPECT_TRUE(d.importReady());
}

namespace {

// What Qt sends a drop-down list picked with the mouse: the click's focus, the popup taking the focus
// and handing it back, with the entry chosen in between.
void pickAsWithTheMouse(QComboBox* list, const QString& text) {
    // The first event alone is a real entry. If the FocusIn from the closing popup counted as one
    // too, the new month would be taken for the starting value, and leaving the box would show no
    // change.
    for (const auto& [type, reason] :
         {std::pair{QEvent::FocusIn, Qt::MouseFocusReason}, {QEvent::FocusOut, Qt::PopupFocusReason}}) {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(list, &event);
    }
    list->setCurrentIndex(list->findText(text));
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(list, &back);
}

// Leaves with the Tab reason, which can be told apart from the FocusOut that an opening popup
// causes.
void leave(QWidget* w) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &event);
}

} // namespace

TEST(ImportDialog, DatesPickedWithTheMouseStayAndAMonthChangedSoNeedsACheck) {
    DialogFixture f;
    frmLoadInfo2& d = *f.dialog;
    const ImportConditions c = threeStatements();
    fill(d, c);
    const ImportTargetControls& names = importTargetControls(ImportTarget::BalanceSheet);
    // Entering the month empties the day, so the day is picked again after it. With 12 and 31
    // chosen in all three columns, the conditions must equal those filled in at the start.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QComboBox* month = control<QComboBox>(d, names.months[i]);
        QComboBox* day = control<QComboBox>(d, names.days[i]);
        pickAsWithTheMouse(month, "12");
        leave(month);
        pickAsWithTheMouse(day, "31");
        EXPECT_EQ(day->currentText(), "31");
        leave(day);
    }
    EXPECT_EQ(d.currentConditions(), c);
    click(d, "cmdCheckData");
    ASSERT_TRUE(d.importReady()) << f.p.messages.last().text.toStdString();

    // An income month changed in its popup makes the check due again.
    QComboBox* month = control<QComboBox>(d, importTargetControls(ImportTarget::Income).months[0]);
    pickAsWithTheMouse(month, "6");
    leave(month);
    EXPECT_FALSE(d.importReady());
}

TEST(ImportDialog, AFileThatCannotBeOpenedEmptiesPathAndLists) {
    DialogFixture f;
    frmLoadInfo2& d = *f.dialog;
    const QString broken = f.dir.filePath("坏.xls");
    // Plain text under an .xls name. The fixture has a good workbook open already, so the empty
    // path and list below show that a failed opening takes the earlier workbook away too.
    ASSERT_TRUE(writeFile(broken, "not a workbook"));
    f.dialog->chooseFile = [&] { return broken; };
    openChosenFile(d);
    EXPECT_EQ(f.p.messages.last().text, "打开选定Excel文件失败！\n请检查文件是否存在及文件相关属性！");
    EXPECT_EQ(f.p.messages.last().title, "导入数据");
    EXPECT_EQ(control<QLineEdit>(d, "txtDataSource")->text(), "");
    EXPECT_EQ(control<QListWidget>(d, "lstZTableName")->count(), 0);

    // A cancelled file dialog changes nothing.
    f.dialog->chooseFile = [] { return QString(); };
    f.p.messages.clear();
    click(d, "cmdOpenDataSource");
    EXPECT_TRUE(f.p.messages.empty());
    EXPECT_EQ(control<QListWidget>(d, "lstZTableName")->count(), 0);
}

// A sound .xls with the program's .xls reader gone or not runnable: the opening fails as for a bad file, and
// the message then says that the program lacks its reader, not that the file is at fault.
TEST(ImportDialog, AMissingXlsReaderIsNamedAfterTheOpeningMessage) {
    DialogFixture f;
    frmLoadInfo2& d = *f.dialog;
    const QString notRunnable = f.dir.filePath("finance-xls-reader");
    ASSERT_TRUE(writeFile(notRunnable, "#!/bin/sh\n")); // without the right to run it
    // One path leads nowhere, the other to a file without the right to run. Both must give the
    // same message, with the path that was tried in it.
    const QString readers[] = {f.dir.filePath("no-such-folder/finance-xls-reader"), notRunnable};
    for (const QString& reader : readers) {
        SCOPED_TRACE(reader.toStdString());
        // The reader's path is copied into the function, which runs on a worker thread. The cancel
        // flag is handed on so that openWorkbook can see a cancel.
        d.readWorkbook = [reader](const QString& path, const WorkbookCancelFlag& cancelled) {
            return openWorkbook(path, XlsReader{reader}, &cancelled);
        };
        d.chooseFile = [] { return QStringLiteral(FA_FIXTURES_DIR "/statements.xls"); };
        openChosenFile(d);
        EXPECT_EQ(f.p.messages.last().text, "打开选定Excel文件失败！\n请检查文件是否存在及文件相关属性！\n\n"
                                            "本程序读取Excel 97-2003工作簿（.xls）的组件缺失或不能运行：" +
                                                reader + "\n请重新安装本程序。");
        EXPECT_EQ(f.p.messages.last().title, "导入数据");
        EXPECT_EQ(control<QListWidget>(d, "lstZTableName")->count(), 0);
    }
}

namespace {

// Whether a process is gone: no such process, or one that has ended and waits only to be reaped.
bool processGone(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    // The line looks like "123 (sleep) Z 1". The name in parentheses may itself contain a closing
    // one, so the last is taken: here at index 10, with the state letter at 12. A line without one
    // counts as not gone, and the waiting caller asks again.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.mid(close + 2, 1) == "Z";
}

} // namespace

// A reader that hangs or answers nonsense is named after the opening message as the program's fault, and a
// hung one is ended with whatever it started.
TEST(ImportDialog, AHungOrGarbledXlsReaderIsNamedAfterTheOpeningMessage) {
    DialogFixture f;
    frmLoadInfo2& d = *f.dialog;
    const QString childPid = f.dir.filePath("child.pid");
    struct Case {
        const char* name;
        QByteArray script;
        QString line;
    };
    // The first script starts a child, writes the child's pid to a file and then sleeps itself, so
    // ending the script alone would leave the child running. The %1 in each text is filled with
    // the reader's path.
    const Case cases[] = {
        {"hanging-reader", "#!/bin/sh\nsleep 60 &\necho $! > '" + childPid.toUtf8() + "'\nsleep 60\n",
         "没有在规定的时间内读完文件，已被终止：%1\n请稍后重试；如果仍然失败，请重新安装本程序。"},
        {"garbling-reader", "#!/bin/sh\necho 'this is no workbook'\n", "返回了无法识别的结果：%1\n请重新安装本程序。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString reader = f.dir.filePath(c.name);
        ASSERT_TRUE(writeFile(reader, c.script));
        // writeFile gives no right to run the file, so without this line the case would end in the
        // message for a reader that cannot be run.
        ASSERT_TRUE(QFile::setPermissions(reader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        d.readWorkbook = [reader](const QString& path, const WorkbookCancelFlag& cancelled) {
            // The limit of 800 stops the hanging reader long before its 60 seconds of sleep are
            // over and within the 20 seconds that openChosenFile waits.
            return openWorkbook(path, XlsReader{reader, 800}, &cancelled);
        };
        d.chooseFile = [] { return QStringLiteral(FA_FIXTURES_DIR "/statements.xls"); };
        openChosenFile(d);
        EXPECT_EQ(f.p.messages.last().text, "打开选定Excel文件失败！\n请检查文件是否存在及文件相关属性！\n\n"
                                            "本程序读取Excel 97-2003工作簿（.xls）的组件" +
                                                c.line.arg(reader));
        EXPECT_EQ(control<QListWidget>(d, "lstZTableName")->count(), 0);
    }
    QFile pidFile(childPid);
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const qint64 pid = pidFile.readAll().trimmed().toLongLong();
    // An empty or garbled file gives 0, for which /proc has no entry, and processGone would then
    // report success for a child that was never looked at.
    ASSERT_GT(pid, 0);
    // Gives the child a moment to end, but far less than the 60 seconds after which it would end
    // by itself.
    EXPECT_TRUE(QTest::qWaitFor([pid] { return processGone(pid); }, 5'000)) << "the reader's child " << pid;
}

TEST(ImportDialog, TheMatchingDialogPairsAccountsDuringTheImport) {
    DialogFixture f;
    frmLoadInfo2& d = *f.dialog;
    XlsxMaker maker;
    const QStringList names = captions(StatementKind::Income);
    for (int k = 1; k <= names.size(); ++k) {
        // Account 2 is written as 营业成本 and not with its caption 减：营业成本, so the match by name
        // leaves this pair to the matching dialog.
        maker.set("损益", k, 1, k == 2 ? QStringLiteral("营业成本") : names[k - 1]);
        maker.set("损益", k, 2, fixtureAmount(k, 1));
    }
    const QString path = f.dir.filePath("损益.xlsx");
    maker.save(path);
    d.chooseFile = [&] { return path; };
    openChosenFile(d);
    ImportConditions c = baseConditions();
    choose(c, ImportTarget::Income, "损益", {{"2005", "12", ""}});
    fill(d, c);
    click(d, "cmdCheckData");
    ASSERT_TRUE(d.importReady());

    int shown = 0;
    // Plays the user's part while the click on cmdOk is still running, with a frmMatch whose
    // buttons are clicked directly. The one open account and its text stand in row 0 of their
    // lists; once they are paired, Command1 leaves without a question.
    d.matcher = [&](ImportMatchSession& session) {
        ++shown;
        // While the user matches, the bar names that step rather than showing the name pass's 100 %.
        QProgressBar* bar = control<QProgressBar>(d, "ProBar");
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(bar->text(), "科目匹配");
        EXPECT_EQ(bar->value(), bar->minimum());
        frmMatch m(f.p.messages, session, &d);
        control<QListWidget>(m, "lstDbAcct")->setCurrentRow(0);
        control<QListWidget>(m, "lstExcelAcct")->setCurrentRow(0);
        f.p.messages.answerNext(true);
        click(m, "cmdMactch");
        click(m, "Command1");
    };
    click(d, "cmdOk");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f.p.messages.last().text, "导入完毕!");
    EXPECT_EQ(stored(f.p.db, StatementKind::Income, 2, "2005"), Amount::fromDouble(fixtureAmount(2, 1)));
    // The pair is remembered for unit 12, with the workbook's text in exacc and the program's
    // caption in dbacc.
    EXPECT_EQ(
        f.p.db.scalar("SELECT exacc FROM memory WHERE corp_id = 12 AND dbacc = '减：营业成本'").toString(),
        "营业成本");
}

TEST(MatchDialog, PairsChosenItemsRemembersThemAndAsksBeforeLeavingUnmatched) {
    TestProgram p;
    addUnit(p.db);
    MemoryWorkbook wb;
    fillStatement(wb, wb.addSheet("利润表"), StatementKind::Income, 1);
    // Gives rows 1 and 2 texts that differ from the program's captions, the second with a blank
    // inside.
    wb.text(0, 1, 1, "营业收入");
    wb.text(0, 2, 1, "营业 成本");
    ImportConditions c = baseConditions();
    choose(c, ImportTarget::Income, "利润表", {{"2005", "12", ""}});
    const ImportCheckResult check = checkImport(p.db, &wb, c);
    ASSERT_TRUE(check.ready);
    // rows[k - 1] is the workbook row for account k, and 0 means unmatched. Accounts 3 to 23 are
    // settled here, so 1 and 2 are left for the dialog. The session writes into this very vector,
    // which therefore has to outlive it.
    QVector<int> rows(23, 0);
    for (int k = 3; k <= 23; ++k)
        rows[k - 1] = k;
    // An earlier pair for the account that is matched again below, and one for another account,
    // which must stay.
    ImportMemory memory({{"减：营业成本", "别的文字"}, {"存货", "库存"}}, false);
    ImportMatchSession session(memory, check.plan.targets.first(), rows);

    frmMatch m(p.messages, session);
    EXPECT_EQ(m.windowTitle(), "科目匹配");
    QListWidget* left = control<QListWidget>(m, "lstDbAcct");
    QListWidget* right = control<QListWidget>(m, "lstExcelAcct");
    ASSERT_EQ(left->count(), 2);
    EXPECT_EQ(left->item(0)->text(), "1 一、营业收入");
    EXPECT_EQ(right->count(), 2);
    EXPECT_EQ(right->item(1)->text(), "2 营业 成本");
    EXPECT_TRUE(control<QLineEdit>(m, "txtDbAcctItem")->isReadOnly());

    // With nothing chosen the account is asked for first, then the workbook text; the question
    // whether to match comes once both are chosen.
    click(m, "cmdMactch");
    EXPECT_EQ(p.messages.last().text, "没有指定需要匹配的会计科目！");
    left->setCurrentRow(1);
    EXPECT_EQ(control<QLineEdit>(m, "txtDbAcctItem")->text(), "2 减：营业成本");
    click(m, "cmdMactch");
    EXPECT_EQ(p.messages.last().text, "没有指定可以匹配的会计科目！");
    right->setCurrentRow(1);
    // A no leaves the account unmatched, so its entry in rows stays 0.
    p.messages.answerNext(false);
    click(m, "cmdMactch");
    EXPECT_EQ(p.messages.last().text, "确定要将这两个科目匹配吗？");
    EXPECT_EQ(rows[1], 0);

    p.messages.answerNext(true);
    click(m, "cmdMactch");
    EXPECT_EQ(p.messages.last().text, "匹配成功！");
    // Account 2 now takes its amount from workbook row 2. The pair leaves both lists, and the text
    // box is emptied for the next choice.
    EXPECT_EQ(rows[1], 2);
    EXPECT_EQ(left->count(), 1);
    EXPECT_EQ(right->count(), 1);
    EXPECT_EQ(control<QLineEdit>(m, "txtDbAcctItem")->text(), "");
    // The pair replaces the account's earlier one in the running import's memory, inner blank kept; the
    // import stores it with its rows.
    ASSERT_EQ(memory.pairs().size(), 2);
    // The new pair stands behind the one for 存货, although the pair it replaces came first. Only
    // this one counts as new.
    EXPECT_EQ(memory.pairs()[1].account + "=" + memory.pairs()[1].workbookText, "减：营业成本=营业 成本");
    EXPECT_EQ(memory.newPairs().size(), 1);
    EXPECT_EQ(p.db.count("SELECT count(*) FROM memory"), 0);

    // Account 1 is still open, so leaving asks first, with no as the default, because it would be
    // imported as 0.
    p.messages.answerNext(false);
    click(m, "Command1");
    EXPECT_EQ(p.messages.last().text, "如果此刻执行退出，尚未被匹配的数据库会计科目将导入“0”值，是否退出？");
    EXPECT_FALSE(p.messages.last().defaultYes);
    EXPECT_NE(m.result(), QDialog::Accepted);

    // With one list empty it leaves without asking.
    left->setCurrentRow(0);
    right->setCurrentRow(0);
    p.messages.answerNext(true);
    click(m, "cmdMactch");
    EXPECT_EQ(rows[0], 1);
    // The number of messages is compared, since the last text alone would not show whether
    // Command1 had added a question.
    const auto before = p.messages.messages.size();
    click(m, "Command1");
    EXPECT_EQ(p.messages.messages.size(), before);
    EXPECT_EQ(m.result(), QDialog::Accepted);
}

TEST(ImportDialog, StartsWithNothingToCheckAndReportsAFailedLoad) {
    TestProgram p;
    addUnit(p.db);
    // The user-defined tables are every table but the program's own, whatever their columns.
    p.db.exec("CREATE TABLE glfy (corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, ysorsj TEXT, a "
              "TEXT)");
    p.db.exec("CREATE TABLE \"备查表\" (a TEXT)");
    {
        // The inner block ends this dialog before the corporation table is renamed.
        frmLoadInfo2 d(p.ctx);
        EXPECT_TRUE(p.messages.empty());
        EXPECT_EQ(control<QComboBox>(d, "Combo11")->findText("glfy"), -1);
        EXPECT_GE(control<QComboBox>(d, "Combo11")->findText("备查表"), 0);
        EXPECT_FALSE(control<QPushButton>(d, "cmdCheckData")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(d, "cmdOk")->isEnabled());
        EXPECT_FALSE(d.importReady());
        EXPECT_EQ(control<QComboBox>(d, "cmbCorpName")->currentText(), ""); // no unit preselected
        EXPECT_EQ(control<QComboBox>(d, "period")->currentText(), "年");
        EXPECT_EQ(control<QComboBox>(d, "cmbYsorsj")->currentText(), "实际数");
        EXPECT_EQ(control<QLineEdit>(d, "txtZBYear")->maxLength(), 4);
        EXPECT_EQ(control<QComboBox>(d, "cmbZFDate")->count(), 31);
        EXPECT_EQ(control<QComboBox>(d, "Combo2")->count(), 12); // column F's month of the user table
    }
    p.db.exec("ALTER TABLE corporation RENAME TO corporation_gone");
    // Units are loaded in the constructor, so the error is in the message list without a click.
    frmLoadInfo2 broken(p.ctx);
    EXPECT_EQ(p.messages.last().text, "从数据库中装载单位信息表数据失败！");
    EXPECT_EQ(p.messages.last().title, "装载数据");
}

TEST(ImportDialog, AStoppedCheckLeavesTheDialogNotReadyAndWritesNothing) {
    DialogFixture f;
    frmLoadInfo2& d = *f.dialog;
    ImportConditions c = threeStatements();
    // Index 0 stands for worksheet column B and index 1 for C, the letters the message uses.
    c.targets[0].columns[1].year = "2005"; // C dated like B
    fill(d, c);
    click(d, "cmdCheckData");
    EXPECT_EQ(f.p.messages.last().text, "导入资产负债表，对C列设定的时间与B列重复，请重新设定！");
    EXPECT_FALSE(d.importReady());
    EXPECT_FALSE(control<QPushButton>(d, "cmdOk")->isEnabled());
    EXPECT_EQ(rowsOfUnit(f.p.db, "资产负债表"), 0);
}

namespace {

// A reader held back until the test lets it go. It ignores a cancel, as an .xlsx read does, and notes it.
struct HeldReader {
    // Starts without permits, so the reader waits until the test calls release().
    QSemaphore gate;
    // Both flags are written on the worker thread and read on the test's thread, hence atomic.
    std::atomic<bool> started{false};
    std::atomic<bool> sawCancel{false};

    // The returned function shares ownership of the gate and flags, because a read can go on after
    // its opening has been given up and must still find them.
    static WorkbookOpening::Reader of(const std::shared_ptr<HeldReader>& held) {
        return [held](const QString& path, const WorkbookCancelFlag& cancelled) {
            held->started = true;
            // Waits in steps of 10 ms to look at the cancel flag in between, and gives up after
            // about 60 seconds so that a failed test cannot hold the thread for ever. The file is
            // then really read, so there is a good late result for the dialog to drop.
            for (int waited = 0; !held->gate.tryAcquire(1, 10) && waited < 60'000; waited += 10)
                if (cancelled) held->sawCancel = true;
            return openWorkbook(path);
        };
    }
};

// isVisible() is false for every control of a window that is not shown, so the control's own
// hidden state is asked instead.
bool shown(QWidget& dialog, const QString& name) {
    return !control<QWidget>(dialog, name)->isHidden();
}

} // namespace

TEST(ImportDialog, StaysUsableWhileAWorkbookIsReadAndEveryWayOfStoppingLeavesNothing) {
    using D = frmLoadInfo2;
    const QList<QPair<const char*, std::function<void(D&)>>> stops = {
        {"取消", [](D& d) { click(d, "cmdCancelOpen"); }},
        {"退出", [](D& d) { click(d, "cmdCancel"); }},
        {"the window closed",
         [](D& d) {
             // Shown first, so that close() acts on an open window as it does for a user.
             d.show();
             d.close();
         }},
    };
    for (const auto& [how, stop] : stops) {
        SCOPED_TRACE(how);
        DialogFixture f;
        f.checked(); // a stopped opening must not leave this workbook and its check behind
        D& d = *f.dialog;

        // The next opening is slow: the click returns at once and the window goes on answering.
        const auto held = std::make_shared<HeldReader>();
        d.readWorkbook = HeldReader::of(held);
        click(d, "cmdOpenDataSource");
        // Waits until the worker has entered the reader; the later check for the cancel needs a
        // reader that is running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return held->started.load(); }, 20'000));
        EXPECT_TRUE(d.isOpeningWorkbook());
        EXPECT_FALSE(d.importReady());
        EXPECT_TRUE(shown(d, "ProBar"));
        EXPECT_TRUE(shown(d, "cmdCancelOpen"));
        EXPECT_FALSE(control<QPushButton>(d, "cmdOpenDataSource")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(d, "cmdCheckData")->isEnabled());
        QLineEdit* year = control<QLineEdit>(d, "txtZFYear");
        QTest::keyClicks(year, "2009");
        EXPECT_EQ(year->text(), "2009");

        f.p.messages.clear();
        stop(d);
        // The wait is over at once, whatever the reader does.
        EXPECT_FALSE(d.isOpeningWorkbook());
        EXPECT_FALSE(shown(d, "ProBar"));
        EXPECT_FALSE(shown(d, "cmdCancelOpen"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return held->sawCancel.load(); }, 20'000)); // the reader was told
        // Its late result is dropped.
        held->gate.release();
        EXPECT_TRUE(WorkbookOpening::waitForBackgroundReads(20'000));
        // Delivers whatever the finished read may have queued. Without this, a late result that
        // was not dropped could go unnoticed by the checks below.
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.p.messages.empty());
        EXPECT_EQ(control<QListWidget>(d, "lstZTableName")->count(), 0);
        EXPECT_EQ(control<QLineEdit>(d, "txtDataSource")->text(), "");
        EXPECT_FALSE(d.importReady());
        EXPECT_FALSE(control<QPushButton>(d, "cmdCheckData")->isEnabled());
        // Nothing was imported, and "导入" refuses until a workbook is opened and checked again.
        click(d, "cmdOk");
        EXPECT_EQ(f.p.messages.last().text,
                  "由于导入条件改变，请首先执行“检查”操作，对导入条件和要导入的数据进行合法性检查！");
        for (const char* table : {"资产负债表", "利润表", "现金流量表"})
            EXPECT_EQ(rowsOfUnit(f.p.db, table), 0);

        // 退出 and closing the window end the dialog as rejected; 取消 keeps it open for another file.
        if (QString(how) != "取消") {
            EXPECT_EQ(d.result(), QDialog::Rejected);
            continue;
        }
        // After a cancel the window opens the next workbook as usual.
        EXPECT_TRUE(control<QPushButton>(d, "cmdOpenDataSource")->isEnabled());
        // The held reader's one permit is used up, so it would keep the next opening waiting.
        d.readWorkbook = WorkbookOpening::defaultReader();
        openChosenFile(d);
        EXPECT_EQ(control<QListWidget>(d, "lstZTableName")->count(), 4);
        EXPECT_TRUE(control<QPushButton>(d, "cmdCheckData")->isEnabled());
    }
}

// Formula results of an .xls saved by a spreadsheet program, through the window: a date is refused as no
// amount, a formula's text is read as its text, whether the program calculated the formulas before it
// saved them or not; a refusal stores nothing.
TEST(ImportDialog, FormulaResultsOfAnXlsGetTheirKindAndFormat) {
    struct Case {
        const char* file;
        QString sheet;
        std::optional<qint64> storedUnits; // nothing: refused
    };
    // The date is refused in both files. Of the text sheets 文字数字 alone is taken, and its 1,230,000
    // units are 123.00.
    const QList<Case> cases = {
        {"formula_results.xls", "日期", std::nullopt},
        {"formula_results_uncalculated.xls", "日期", std::nullopt},
        {"formula_results_uncalculated.xls", "文字数字", 1230000},
        {"formula_results_uncalculated.xls", "文字指数", std::nullopt},
        {"formula_results_uncalculated.xls", "条件文字", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.file + (" " + c.sheet)).toStdString());
        TestProgram p;
        addUnit(p.db);
        QTemporaryDir dir;
        const QString path = dir.filePath("报表.xls");
        ASSERT_TRUE(QFile::copy(QString(FA_FIXTURES_DIR "/") + c.file, path));
        frmLoadInfo2 d(p.ctx);
        d.chooseFile = [&] { return path; };
        openChosenFile(d);
        ImportConditions conditions = threeStatements();
        // Just the balance sheet is pointed at the sheet under test; the other two statements keep
        // their usual sheets.
        conditions.targets[static_cast<int>(ImportTarget::BalanceSheet)].sheet = c.sheet;
        fill(d, conditions);
        click(d, "cmdCheckData");
        if (!c.storedUnits) {
            // Column B, row 1 holds the first amount of the balance sheet, which the accepted case
            // finds stored as account 1 of 2005.
            EXPECT_EQ(p.messages.last().text,
                      "Excel文件的表格“" + c.sheet + "”第B列，第1行位置的数据不是有效的金额表示格式，导入失败！");
            EXPECT_FALSE(d.importReady());
            for (const char* table : {"资产负债表", "利润表", "现金流量表"})
                EXPECT_EQ(rowsOfUnit(p.db, table), 0);
            continue;
        }
        ASSERT_TRUE(d.importReady()) << p.messages.last().text.toStdString();
        click(d, "cmdOk");
        EXPECT_EQ(p.messages.last().text, "导入完毕!");
        EXPECT_EQ(stored(p.db, StatementKind::BalanceSheet, 1, "2005"), Amount::fromUnits(*c.storedUnits));
    }
}
