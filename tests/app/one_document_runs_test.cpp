// The reports of all topics in one document as the program starts them without a layout dialog: toolbar
// buttons 8 and 9 (the dialogs' start texts), the self-chosen analysis with its ticked topics, and a hidden
// section item. Each writes one document, delivered once.
#include "app/ProgramWindows.h"
#include "shell/MenuWiring.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The list is taken by value, so the caller's topics stay as they are and the closing heading goes
// on the copy: {利润分析} becomes {利润分析, 企业整体评价}.
QStringList withEvaluation(QStringList headings) {
    headings << QStringLiteral("企业整体评价");
    return headings;
}

// Adds nothing to the fixture but a suite name. Each test gets its own instance and database, so
// rows deleted in one test are still there for the others.
class OneDocumentRuns : public ProgramWindows {};

TEST_F(OneDocumentRuns, ToolbarButtonsEightAndNineWriteEveryTopicInOneDocumentInTheStartLayout) {
    for (const ToolbarButton button : {ToolbarButton::TextReports, ToolbarButton::TextChartReports}) {
        SCOPED_TRACE(toolbarButtonName(button).toStdString());
        // Deliveries pile up over the passes; without this the second button would find two
        // documents.
        reports.delivered.clear();
        main->toolbarButton(button)->trigger();
        ASSERT_EQ(reports.delivered.size(), 1);
        const DeliveredDocument& d = reports.delivered.first();
        EXPECT_EQ(d.title, QStringLiteral("演示公司财务分析报告"));
        EXPECT_EQ(d.headings, withEvaluation(AnalysisTopics::texts()));
        // One and a half lines, no font chosen.
        EXPECT_EQ(d.spacings, (QList<std::optional<LineSpacing>>{LineSpacing::OneAndHalf}));
        // This is the font name the runs get when "楷体" is chosen in a layout dialog.
        EXPECT_FALSE(d.fonts.contains(QStringLiteral("楷体_GB2312")));
    }
    // The messages are not cleared between the passes, so this covers both buttons.
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
}

TEST_F(OneDocumentRuns, TheSelfChosenAnalysisWritesTheProfitSectionAndTheTickedTopics) {
    for (const bool textAndChart : {false, true}) {
        SCOPED_TRACE(textAndChart ? "text and chart" : "text");
        reports.delivered.clear();
        const QStringList opened =
            whileModal([&] { itemOf(main, "mnuZdywtwfx")->trigger(); },
                       [&](QDialog* dialog) {
                           // A click toggles the box, so this ticks it only because it starts
                           // unticked. The profit topic's box is not touched, yet its section is
                           // expected first.
                           dialog->findChild<QCheckBox*>("Check3")->click();  // 偿债分析
                           dialog->findChild<QCheckBox*>("Check11")->click(); // 成长分析
                           // Here the two buttons choose text or text and chart, unlike in the
                           // layout dialogs, where the same names choose between one document and
                           // one per topic.
                           dialog->findChild<QRadioButton*>(textAndChart ? "optMulti" : "optSingle")->click();
                           dialog->findChild<QPushButton*>("cmdOk")->click();
                           EXPECT_FALSE(dialog->isVisible());
                       });
        EXPECT_EQ(opened, QStringList{"frmSelfa"});
        ASSERT_EQ(reports.delivered.size(), 1);
        EXPECT_EQ(reports.delivered.first().headings,
                  withEvaluation(
                      {QStringLiteral("利润分析"), QStringLiteral("偿债分析"), QStringLiteral("成长分析")}));
        // Only the combined report draws charts (and never hands its sections' sheets over).
        EXPECT_TRUE(reports.delivered.first().charts.isEmpty());
    }
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
}

TEST_F(OneDocumentRuns, AHiddenSectionItemWritesItsSectionAfterTheProfitSection) {
    // The handler is run by the item's name, as a hidden item cannot be clicked. Nothing is
    // cleared between the two runs, so the documents are told apart by their order.
    ASSERT_TRUE(runMenuItemHandler(main, "fmnuTw_cz2"));
    ASSERT_TRUE(runMenuItemHandler(main, "fmnuWz_lr1"));
    ASSERT_EQ(reports.delivered.size(), 2);
    EXPECT_EQ(reports.delivered[0].headings,
              withEvaluation({QStringLiteral("利润分析"), QStringLiteral("偿债分析")}));
    // The item of the profit section itself does not write that section twice.
    EXPECT_EQ(reports.delivered[1].headings, withEvaluation({QStringLiteral("利润分析")}));
}

TEST_F(OneDocumentRuns, AStoppingDataCheckWritesNothingAndSaysSoOnce) {
    // With the balance sheet emptied, the data check stops both reports before anything is
    // written.
    p.db.exec(QStringLiteral("DELETE FROM 资产负债表"));
    for (const ToolbarButton button : {ToolbarButton::TextReports, ToolbarButton::TextChartReports}) {
        SCOPED_TRACE(toolbarButtonName(button).toStdString());
        // Cleared for each button so that the count below is one per run; the deliveries are left
        // alone because they must stay empty throughout.
        p.messages.messages.clear();
        main->toolbarButton(button)->trigger();
        EXPECT_TRUE(reports.delivered.isEmpty());
        EXPECT_EQ(p.messages.messages.size(), 1);
    }
}

} // namespace
