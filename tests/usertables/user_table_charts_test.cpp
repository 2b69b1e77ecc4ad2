// The charts of a user-defined table: one chart per item, the kind the dialogs chose, a group's units as
// series, and a table that is no user-defined table refused before anything is written.
#include "reports/charts/ChartPicture.h"
#include "reports/charts/ChartSheets.h"
#include "usertables/UserTableCharts.h"

#include "common/DbError.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace chartsheets;

namespace {

class UserTableChartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // GoogleTest builds the fixture anew for each test, so the table is created before each
        // body runs. Its first six columns are the same keys as in the key-only table of the last
        // test. The three REAL columns after them are the items, in the order in which the
        // matrices name them.
        p.db.exec(QStringLiteral(
            "CREATE TABLE \"费用明细\" (corp_id INTEGER, year TEXT, month TEXT, day TEXT, "
            "period TEXT, ysorsj TEXT, \"差旅费\" REAL, \"会议费\" REAL, \"招待、礼品\" REAL)"));
    }
    TestProgram p;
};

// The {2} passed to the matrix goes with the second item, which ends up with a sentence where the
// other two have a picture. Three items therefore leave only two chart sheets.
TEST_F(UserTableChartsTest, OneChartPerItemWithTheWholeNameAndAnEmptySeriesName) {
    const ValueMatrix m = unitValues(
        2, {QStringLiteral("差旅费"), QStringLiteral("会议费"), QStringLiteral("招待、礼品")}, false, {2});
    Worksheet sheet;
    Document doc;
    DrawUserTableCharts(doc, sheet, p.db, ChartValues{m, true, false}, QStringLiteral("费用明细"),
                        QStringLiteral("折线图"), QStringLiteral("柱形图"));
    ASSERT_EQ(sheet.chartSheets().size(), 2);
    // A sheet takes its number from the item, not from the count of charts drawn: item 1 gives
    // sheet4 and item 3 gives sheet6. The number 5 is skipped with item 2, so chartSheets()[1]
    // belongs to the third item.
    EXPECT_EQ(sheet.chartSheets()[0].name, QStringLiteral("sheet4"));
    EXPECT_EQ(sheet.chartSheets()[1].name, QStringLiteral("sheet6"));
    const ChartDefinition& chart = sheet.chartSheets()[0].chart;
    EXPECT_EQ(chart.effectiveType(), ChartType::ColumnClustered); // the second dialog's kind wins
    EXPECT_EQ(chart.valueAxisTitle, QStringLiteral("单位"));
    EXPECT_EQ(chart.series[0].name, QString());
    // The document starts with one empty paragraph, and each item adds three: its name, the
    // picture or the sentence, and an empty one. Three items make 1 + 3 * 3 = 10 entries.
    EXPECT_EQ(paragraphTexts(doc),
              (QStringList{QString(), QStringLiteral("差旅费"), QStringLiteral("[图]"), QString(),
                           QStringLiteral("会议费"), kNoChartSentence, QString(),
                           QStringLiteral("招待、礼品"), QStringLiteral("[图]"), QString()}));
}

// A pie is asked for, but with three units the chart comes out as clustered bars and keeps its
// value axis title. Each unit is a series, so index 2 is the third unit.
TEST_F(UserTableChartsTest, AGroupTakesEveryUnit) {
    const ValueMatrix m = groupValues(
        2, 3, {QStringLiteral("差旅费"), QStringLiteral("会议费"), QStringLiteral("招待、礼品")}, false);
    Worksheet sheet;
    Document doc;
    DrawUserTableCharts(doc, sheet, p.db, ChartValues{m, true, false}, QStringLiteral("费用明细"), QString(),
                        QStringLiteral("饼图"));
    ASSERT_EQ(sheet.chartSheets().size(), 3);
    const ChartDefinition& second = sheet.chartSheets()[1].chart;
    EXPECT_EQ(second.effectiveType(), ChartType::BarClustered);
    EXPECT_EQ(second.valueAxisTitle, QStringLiteral("单位"));
    ASSERT_EQ(second.series.size(), 3);
    EXPECT_EQ(second.series[2].name, QStringLiteral("单位3"));
    EXPECT_EQ(sheet.chartSheets()[1].name, QStringLiteral("sheet5"));
}

// Only the first dialog's kind is given here. An empty second kind leaves the first in force, and
// with a single unit the pie is kept.
TEST_F(UserTableChartsTest, AOneUnitPieIsFlatWithoutAxes) {
    const ValueMatrix m = unitValues(
        2, {QStringLiteral("差旅费"), QStringLiteral("会议费"), QStringLiteral("招待、礼品")}, false);
    Worksheet sheet;
    Document doc;
    DrawUserTableCharts(doc, sheet, p.db, ChartValues{m, true, false}, QStringLiteral("费用明细"),
                        QStringLiteral("饼图"), QString());
    EXPECT_EQ(sheet.chartSheets()[0].chart.effectiveType(), ChartType::Pie);
    EXPECT_TRUE(sheet.chartSheets()[0].chart.valueAxisTitle.isEmpty());
}

TEST_F(UserTableChartsTest, ATableThatIsNoUserTableIsRefusedBeforeAnythingIsWritten) {
    const ValueMatrix m = unitValues(2, {QStringLiteral("差旅费")}, false);
    Worksheet sheet;
    Document doc;
    // The three names share one document and one sheet, so the checks after the loop cover all the
    // refusals together. The last name holds a double quote, the character that ends a quoted SQL
    // identifier.
    for (const QString& name : {QStringLiteral("corporation"), QStringLiteral("无此表"),
                                QStringLiteral("费用明细\"; DROP TABLE corporation; --")}) {
        EXPECT_THROW(
            DrawUserTableCharts(doc, sheet, p.db, ChartValues{m, true, false}, name, QString(), QString()),
            DbError)
            << name.toStdString();
    }
    // An untouched document already has one paragraph, so 1 means that nothing was added.
    EXPECT_EQ(doc.paragraphCount(), 1);
    EXPECT_TRUE(sheet.chartSheets().isEmpty());
}

TEST_F(UserTableChartsTest, ATableOfOnlyKeyColumnsDrawsNothing) {
    p.db.exec(QStringLiteral(
        "CREATE TABLE \"空表\" (corp_id INTEGER, year TEXT, month TEXT, day TEXT, period TEXT, "
        "ysorsj TEXT)"));
    // The matrix still offers an item with values, so the empty result comes from the columns of
    // the table and not from a lack of data.
    const ValueMatrix m = unitValues(2, {QStringLiteral("差旅费")}, false);
    Worksheet sheet;
    Document doc;
    DrawUserTableCharts(doc, sheet, p.db, ChartValues{m, true, false}, QStringLiteral("空表"), QString(),
                        QString());
    EXPECT_EQ(doc.paragraphCount(), 1);
}

} // namespace
