// The four analysis dialogs of user-defined tables: their boxes, the empty-box checks in order with the focus
// on the empty box, the table list, and the request handed to the run while the dialog stays open.
#include "UserTablesDriver.h"

#include "support/TestProgram.h"
#include "usertables/UserTableCreation.h"
#include "usertables/frmWnAnalysis.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace UserTablesDriver;

namespace {

// These texts are compared for equality with what the dialog shows, so a change of wording in the
// dialog must be made here too. The indicator dialog words its missing table differently and has
// its own text in the case list.
const QString NoTable = QStringLiteral("没有选择要分析的报表，请选择");
const QString NoChart = QStringLiteral("没有选择图形，请选择");
const QString NoFont = QStringLiteral("没有选择字体，请选择");

class AnalysisDialog : public ::testing::Test {
  protected:
    // Runs before the body of each test, so the demo login is in place when open() hands p.ctx to
    // a dialog.
    void SetUp() override { p.loginDemo(); }

    // Gives the dialog a callback that only records the request, so no analysis runs and a test
    // can count the runs by the size of requests. The callback holds a pointer to the fixture; the
    // tests keep the dialog in a local unique_ptr, which dies before the fixture does.
    std::unique_ptr<frmWnAnalysis> open(UserTableAnalysisKind kind) {
        auto dialog = std::make_unique<frmWnAnalysis>(
            p.ctx, kind, [this](const UserTableRequest& r) { requests.append(r); });
        dialog->show();
        // hasFocus() is true only for a widget in the active window, so without this line the
        // focus checks in EmptyBoxes would fail or depend on the platform.
        QApplication::setActiveWindow(dialog.get());
        return dialog;
    }
    // findText yields -1 for a text that is not in the list, and setCurrentIndex(-1) then leaves
    // the box without a choice. A misspelt entry therefore shows up later as an empty box, whereas
    // pickCount in the driver throws at once.
    static void pick(QWidget& w, const QString& box, const QString& text) {
        auto* combo = child<QComboBox>(w, box);
        combo->setCurrentIndex(combo->findText(text));
    }
    static QStringList entries(QWidget& w, const QString& box) {
        QStringList list;
        auto* combo = child<QComboBox>(w, box);
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }

    TestProgram p;
    // Collects the requests of every dialog opened within one test, oldest first; nothing clears
    // it between dialogs.
    QList<UserTableRequest> requests;
};

TEST_F(AnalysisDialog, ListsTheUserDefinedTablesAndOpensEmpty) {
    // The table has to exist before the dialog opens, since the test does not refresh the list
    // afterwards.
    UserTableCreation::createTable(p.db, QStringLiteral("销售日报"), {QStringLiteral("销量")});
    const auto d = open(UserTableAnalysisKind::TextChart);
    EXPECT_EQ(d->objectName(), QStringLiteral("frmWntwfx"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("万能图文分析"));
    const QStringList tables = entries(*d, "Combo1");
    EXPECT_TRUE(tables.contains(QStringLiteral("销售日报")));
    EXPECT_TRUE(tables.contains(QStringLiteral("产品主要原材料成本差异分析")));
    EXPECT_TRUE(tables.contains(QStringLiteral("销售收入及销售毛利差异分析")));
    // These names must be filtered out: the list may offer user-defined tables only, not whatever
    // the database holds.
    for (const QString& system :
         {QStringLiteral("资产负债表"), QStringLiteral("user"), QStringLiteral("rze")})
        EXPECT_FALSE(tables.contains(system));
    // Comparing whole lists fixes the order as well and rules out a blank first entry, so the
    // empty texts checked below come from having no choice made.
    EXPECT_EQ(entries(*d, "Combo2"),
              (QStringList{QStringLiteral("折线图"), QStringLiteral("柱形图"), QStringLiteral("饼图"),
                           QStringLiteral("圆柱图"), QStringLiteral("圆锥图"), QStringLiteral("棱锥图"),
                           QStringLiteral("条形图")}));
    EXPECT_EQ(entries(*d, "Combo3"),
              (QStringList{QStringLiteral("宋体"), QStringLiteral("楷体"), QStringLiteral("隶书")}));
    for (const QString box : {"Combo1", "Combo2", "Combo3"})
        EXPECT_TRUE(child<QComboBox>(*d, box)->currentText().isEmpty());
    EXPECT_EQ(child<QLabel>(*d, "Label3")->buddy(), child<QComboBox>(*d, "Combo3"));
}

// boxes and messages are paired by index and must be equally long, because the test loops over
// boxes and reads messages at the same position.
struct DialogCase {
    // Becomes the end of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    UserTableAnalysisKind kind;
    const char* window;
    QStringList boxes;    // in the order they are checked
    QStringList messages; // the message of each box when it is the first empty one
};

// GoogleTest finds this through the namespace of DialogCase and prints the name in failures
// instead of the raw bytes of the struct.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

// AnalysisDialog already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EmptyBoxes : public AnalysisDialog, public ::testing::WithParamInterface<DialogCase> {};

// Each pass clicks OK, checks the report for the first empty box and then fills that box, so the
// next pass reaches the next check. For TextChart that gives NoTable at Combo1, NoChart at Combo2,
// NoFont at Combo3, and a fourth click that hands over the single request.
TEST_P(EmptyBoxes, AreReportedInOrderWithTheFocusOnTheEmptyOne) {
    const DialogCase& c = GetParam();
    const auto d = open(c.kind);
    EXPECT_EQ(d->objectName(), QString::fromLatin1(c.window));
    for (int filledBoxes = 0; filledBoxes < c.boxes.size(); ++filledBoxes) {
        // Cleared in each pass so that the size check below counts the messages of this click
        // alone.
        p.messages.clear();
        click(*d, "Command1");
        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().text, c.messages[filledBoxes]);
        EXPECT_EQ(p.messages.last().title, QString());
        EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
        EXPECT_TRUE(child<QComboBox>(*d, c.boxes[filledBoxes])->hasFocus())
            << c.boxes[filledBoxes].toStdString();
        EXPECT_TRUE(requests.isEmpty());
        // Any text will do for the checks; the run decides what it yields.
        child<QComboBox>(*d, c.boxes[filledBoxes])->setEditText(QStringLiteral("某"));
    }
    p.messages.clear();
    click(*d, "Command1");
    EXPECT_TRUE(p.messages.empty());
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, c.kind);
    EXPECT_TRUE(d->isVisible());
}

// Combo2 means different things per dialog: the chart kind in Chart and TextChart, the font in
// Text. That is why its message changes from NoChart to NoFont while the box name stays the same.
INSTANTIATE_TEST_SUITE_P(
    UserTable, EmptyBoxes,
    ::testing::Values(
        DialogCase{"Indicator",
                   UserTableAnalysisKind::Indicator,
                   "frmWnzbfx",
                   {"Combo1"},
                   {QStringLiteral("要分析的自定义报表不能为空，请选择要分析的报表")}},
        DialogCase{
            "Chart", UserTableAnalysisKind::Chart, "frmWntxfx", {"Combo1", "Combo2"}, {NoTable, NoChart}},
        DialogCase{"Text", UserTableAnalysisKind::Text, "frmWnwzfx", {"Combo1", "Combo2"}, {NoTable, NoFont}},
        DialogCase{"TextChart",
                   UserTableAnalysisKind::TextChart,
                   "frmWntwfx",
                   {"Combo1", "Combo2", "Combo3"},
                   {NoTable, NoChart, NoFont}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisDialog, OkHandsTheChosenBoxesOverAndCanRunAgain) {
    const auto d = open(UserTableAnalysisKind::TextChart);
    pick(*d, "Combo1", QStringLiteral("销售收入及销售毛利差异分析"));
    pick(*d, "Combo2", QStringLiteral("饼图"));
    pick(*d, "Combo3", QStringLiteral("楷体"));
    click(*d, "Command1");
    // The second click follows without new picks, so it yields a full request only if the first
    // one neither closed the dialog nor emptied its boxes.
    click(*d, "Command1");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].table, QStringLiteral("销售收入及销售毛利差异分析"));
    EXPECT_EQ(requests[1].chartKind, QStringLiteral("饼图"));
    EXPECT_EQ(requests[1].font, QStringLiteral("楷体"));

    // The text dialog has its fonts in Combo2, so the pick must arrive as font and leave chartKind
    // empty.
    const auto text = open(UserTableAnalysisKind::Text);
    pick(*text, "Combo1", QStringLiteral("销售收入及销售毛利差异分析"));
    pick(*text, "Combo2", QStringLiteral("隶书"));
    click(*text, "Command1");
    EXPECT_EQ(requests.last().font, QStringLiteral("隶书"));
    EXPECT_TRUE(requests.last().chartKind.isEmpty());
}

TEST_F(AnalysisDialog, CancelClosesTheDialog) {
    // The unique_ptr keeps the dialog alive after it closes, so its visibility and result can
    // still be read.
    const auto d = open(UserTableAnalysisKind::Chart);
    click(*d, "Command2");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

} // namespace
