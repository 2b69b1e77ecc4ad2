// The layout dialogs of "综合分析(&T)" driven through their own OK buttons, as the program wires them: one
// document or one document per topic, with the line spacing, font and chart kinds chosen reaching every
// document written, for one unit and for a group; a run the data check stops keeps the dialog open.
#include "app/ProgramWindows.h"
#include "reports/charts/ChartKinds.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct DialogCase {
    const char* item;
    const char* dialog;
    bool oneDocument;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.dialog << (c.oneDocument ? " one document" : " one per topic");
}

const DialogCase everyDialog[] = {
    {"mnuZb_zhnew", "frmDisSelZb", true}, {"mnuZb_zhnew", "frmDisSelZb", false},
    {"mnuTx_zhnew", "frmDisSelTx", true}, {"mnuTx_zhnew", "frmDisSelTx", false},
    {"mnuWz_zhnew", "frmDisSelWz", true}, {"mnuWz_zhnew", "frmDisSelWz", false},
    {"mnuZh_zhnew", "frmDisSelTw", true}, {"mnuZh_zhnew", "frmDisSelTw", false},
};

// The choices a user makes in a dialog that offers them.
struct Choices {
    const char* lineSpacing = "单倍行距";
    const char* font = "楷体";
    const char* firstChart = "柱形图";
    const char* secondChart = "饼图";
};

class LayoutDialogs : public ProgramWindows {
  protected:
    // Opens the dialog through its item, makes the choices, presses "确认" and returns whether the dialog
    // closed; a dialog left open is closed with "取消" afterwards.
    bool confirm(const DialogCase& c, const Choices& choices = {}) {
        bool closed = false;
        const QStringList opened = whileModal(
            [&] { itemOf(main, c.item)->trigger(); },
            [&](QDialog* dialog) {
                const std::pair<const char*, const char*> boxes[] = {{"Combo1", choices.lineSpacing},
                                                                     {"Combo2", choices.font},
                                                                     {"Combo3", choices.firstChart},
                                                                     {"Combo4", choices.secondChart}};
                for (const auto& [name, text] : boxes)
                    if (auto* box = dialog->findChild<QComboBox*>(name))
                        box->setCurrentText(QString::fromUtf8(text));
                dialog->findChild<QRadioButton*>(c.oneDocument ? "optSingle" : "optMulti")->click();
                dialog->findChild<QPushButton*>("cmdOk")->click();
                closed = !dialog->isVisible();
                if (!closed) dialog->reject();
            });
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.dialog)});
        return closed;
    }

    // The titles of the documents delivered, each checked to name its topic in topic order.
    void expectOnePerTopic(int topics = 11) {
        ASSERT_EQ(reports.delivered.size(), topics);
        for (int i = 0; i < topics; ++i)
            EXPECT_TRUE(reports.delivered[i].title.contains(AnalysisTopics::all()[i].text))
                << reports.delivered[i].title.toStdString();
    }

    // Every document in single line spacing, its texts in 楷体.
    void expectLayoutEverywhere() {
        for (const DeliveredDocument& d : reports.delivered) {
            SCOPED_TRACE(d.title.toStdString());
            EXPECT_EQ(d.spacings, (QList<std::optional<LineSpacing>>{LineSpacing::Single}));
            EXPECT_TRUE(d.fonts.contains(QStringLiteral("楷体_GB2312")))
                << QStringList(d.fonts.values()).join(',').toStdString();
        }
    }
};

class EveryLayoutDialog : public LayoutDialogs, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(EveryLayoutDialog, OkRunsItsChoiceAndCloses) {
    const DialogCase c = GetParam();
    ASSERT_TRUE(confirm(c));
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    if (c.oneDocument)
        EXPECT_EQ(reports.delivered.size(), 1);
    else
        expectOnePerTopic();
    // The text and the text-and-chart dialogs lay out what they write.
    if (QLatin1String(c.dialog) == QLatin1String("frmDisSelWz") ||
        QLatin1String(c.dialog) == QLatin1String("frmDisSelTw"))
        expectLayoutEverywhere();
}

INSTANTIATE_TEST_SUITE_P(BothModes, EveryLayoutDialog, ::testing::ValuesIn(everyDialog),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                             return std::string(info.param.dialog) +
                                    (info.param.oneDocument ? "_OneDocument" : "_PerTopic");
                         });

TEST_F(LayoutDialogs, AStoppingDataCheckKeepsTheDialogOpenWhereItsChoiceStopsAtTheCheck) {
    p.db.exec(QStringLiteral("DELETE FROM 利润表 WHERE sy_year = '2012'"));
    for (const DialogCase& c : everyDialog) {
        SCOPED_TRACE(testing::PrintToString(c));
        p.messages.messages.clear();
        // The one-document indicator and chart reports close their dialog whatever their report did.
        const bool closesAnyway = c.oneDocument && (QLatin1String(c.dialog) == QLatin1String("frmDisSelZb") ||
                                                    QLatin1String(c.dialog) == QLatin1String("frmDisSelTx"));
        EXPECT_EQ(confirm(c), closesAnyway);
        EXPECT_TRUE(reports.delivered.isEmpty());
        ASSERT_EQ(p.messages.messages.size(), 1) << p.messages.texts().join('|').toStdString();
        EXPECT_EQ(p.messages.last().title, QStringLiteral("检索数据"));
    }
}

// The text-and-chart reports of every topic, one document each: the chart kinds chosen draw the first and
// the second chart of every report (a group draws "饼图" as bars), besides the spacing and the font.
class TextChartPerTopic : public LayoutDialogs, public ::testing::WithParamInterface<bool> {};

TEST_P(TextChartPerTopic, EveryDocumentHasTheChosenSpacingFontAndChartKinds) {
    const bool group = GetParam();
    if (group) f.testGroup();
    // The workbook stays with each report, so its charts can be read.
    p.state.ExportExcel = true;
    ASSERT_TRUE(confirm({"mnuZh_zhnew", "frmDisSelTw", false}));
    expectOnePerTopic();
    expectLayoutEverywhere();
    const ChartKindUse use = group ? ChartKindUse::Group : ChartKindUse::Single;
    const QList<ChartType> chosen{*ChartKindTable(QStringLiteral("柱形图"), use),
                                  *ChartKindTable(QStringLiteral("饼图"), use)};
    int pairs = 0;
    for (const DeliveredDocument& d : reports.delivered) {
        SCOPED_TRACE(d.title.toStdString());
        ASSERT_FALSE(d.charts.isEmpty());
        EXPECT_EQ(d.charts, chosen.mid(0, d.charts.size()));
        if (d.charts.size() == 2) ++pairs;
    }
    EXPECT_EQ(pairs, 5);
}

INSTANTIATE_TEST_SUITE_P(UnitAndGroup, TextChartPerTopic, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Group" : "Unit");
                         });

TEST_F(LayoutDialogs, TheTextAndChartDocumentOfAGroupHasTheChosenSpacingAndFont) {
    f.testGroup();
    ASSERT_TRUE(confirm({"mnuZh_zhnew", "frmDisSelTw", true}));
    ASSERT_EQ(reports.delivered.size(), 1);
    EXPECT_EQ(reports.delivered[0].title, QStringLiteral("集团财务分析报告"));
    expectLayoutEverywhere();
}

} // namespace
