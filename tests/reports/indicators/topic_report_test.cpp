// The topic indicator report on the demonstration data and on small fixtures: table layout, values,
// standards, self-defined rows, the cash-flow refusal and the two failure phases.
#include "support/QtPrinters.h"
#include "ReportFixture.h"
#include "numbers/NumberFormat.h"
#include "office/Worksheet.h"
#include "reports/values/AuxIndicatorSheet.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/indicators/TopicIndicatorReport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Rows = QList<QStringList>;
const double Null = std::nan("");

// Base for reports on the demonstration unit. The member order matters: f and rc are built from p,
// so p must be declared first and is destroyed last. rc exists before SetUp logs in and before a
// test changes p.state, and still the report follows those later changes.
class TopicReport : public ::testing::Test {
  protected:
    void SetUp() override { p.loginDemo(); }
    // Writes into the fixture's rc, so a test calls it for one report; tests that need a second
    // report make a context of their own.
    ReportOutcome run(TopicId topic) { return TopicIndicatorReport(rc, topic); }

    TestProgram p;
    ReportFixture f{p};
    ReportContext rc{p.ctx};
};

TEST_F(TopicReport, SolvencyOfTheDemonstrationUnit) {
    ASSERT_EQ(run(TopicId::Solvency), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    // Row 0 is the header, so the row index equals the number in the label.
    EXPECT_EQ(tableRows(rc.document), (Rows{
                                          {"指标名称", "2013年12月", "2012年12月", "2011年12月"},
                                          {"1、资产负债率", "40.70%", "46.46%", "48.22%"},
                                          {"2、流动比率", "1.80", "1.57", "1.50"},
                                          {"3、速动比率", "1.20", "1.02", "0.96"},
                                          {"4、现金比率", "0.45", "0.36", "0.33"},
                                          {"5、利息保障系数", "13.60", "9.94", "8.95"},
                                      }));
    EXPECT_EQ(rc.document.paragraph(1).text(), "演示公司分析报告");
    EXPECT_EQ(rc.document.paragraph(4).text(), "偿债分析");
    EXPECT_EQ(rc.document.headerPageNumber(), Alignment::Right);
    EXPECT_EQ(rc.fileTitle, "演示公司分析报告偿债分析");
}

// A standard is shown in the manner of its indicator: the stored fraction 0.08 as 8.00%, the
// number 2 as 2.00, and the word "无" as it is stored. 速动比率 is not set by this test and shows the
// stored 0.00.
TEST_F(TopicReport, TheHeaderGainsTheStandardColumnWhenStandardsAreUsed) {
    p.state.RefTradeIndex = true;
    f.standard("制造业", "流动比率", 2);
    f.standard("制造业", "资产负债率", 0.08);
    f.standard("制造业", "利息保障系数", "无");
    ASSERT_EQ(run(TopicId::Solvency), ReportOutcome::Completed);
    const Rows rows = tableRows(rc.document);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], (QStringList{"指标名称", "2013年12月", "2012年12月", "2011年12月", "行业标准"}));
    EXPECT_EQ(rows[1][4], "8.00%");
    EXPECT_EQ(rows[2][4], "2.00");
    EXPECT_EQ(rows[3][4], "0.00");
    EXPECT_EQ(rows[5][4], "无");
}

struct DemoCase {
    TopicId topic;
    // Index into the table rows, where 0 is the header, so it equals the indicator's number.
    int row;
    QStringList values; // the three period columns of that row
};

// Two checks for each topic: the table has exactly its catalogue rows with no empty period cell,
// and a few cells hold known figures. The first check catches an indicator that is listed but
// never computed.
TEST_F(TopicReport, EveryTopicRunsOnTheDemonstrationData) {
    // The two 营运 figures belong together: turnover is 1.16756, shown as 1.17, and 365 / 1.16756 =
    // 312.62 days. Dividing by the rounded 1.17 would give 311.97, so the days come from the
    // unrounded rate.
    const DemoCase spots[] = {
        {TopicId::Profit, 3, {"100,942,329.96", "82,892,808.67", "67,707,860.91"}},
        {TopicId::Profit, 4, {"884,628.09", "1,093,533.29", "940,503.82"}},
        {TopicId::Profit, 6, {"77,045,327.20", "63,556,781.68", "51,969,121.15"}},
        {TopicId::Operations, 1, {"1.17", "", ""}},
        {TopicId::Operations, 2, {"312.62", "", ""}},
        {TopicId::CashFlow, 1, {"14,174,498.79", "14,013,875.04", "12,874,496.71"}},
        {TopicId::Growth, 1, {"", "", "/0"}},
    };
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        // A new context per topic keeps each document to one table, which the row counts below
        // depend on.
        ReportContext each(p.ctx);
        ASSERT_EQ(TopicIndicatorReport(each, topic.id), ReportOutcome::Completed) << topic.text.toStdString();
        const Rows rows = tableRows(each.document);
        const int fixed = IndicatorCatalogue::countOfTopic(topic.id);
        ASSERT_EQ(rows.size(), fixed + 1) << topic.text.toStdString();
        for (int r = 1; r <= fixed; ++r) {
            // The catalogue list counts from 0 while labels and table rows count from 1.
            EXPECT_EQ(rows[r][0], IndicatorCatalogue::ofTopic(topic.id)[r - 1]->label(r));
            for (int c = 1; c <= 3; ++c)
                EXPECT_FALSE(rows[r][c].isEmpty()) << topic.text.toStdString() << r;
        }
        for (const DemoCase& s : spots) {
            if (s.topic != topic.id) continue;
            for (int c = 0; c < 3; ++c) {
                // An empty expected text means the cell is not compared, not that it should be
                // blank.
                if (!s.values[c].isEmpty()) {
                    EXPECT_EQ(rows[s.row][c + 1], s.values[c]) << topic.text.toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(p.messages.empty());
}

// Adds a group of two units from different industries. With more than one unit the table gains a
// 单位名称 column, and each indicator takes a block of two rows, 乙公司 before 丙公司.
class GroupReport : public TopicReport {
  protected:
    void SetUp() override {
        TopicReport::SetUp();
        f.unit("2", "乙公司", "商业");
        f.unit("3", "丙公司", "建筑业");
        f.periods("2", {"2013", "2012", "2011"});
        f.periods("3", {"2013", "2012", "2011"});
        f.group({{"2", "乙公司", "商业", ""}, {"3", "丙公司", "建筑业", ""}});
    }
};

TEST_F(GroupReport, BlocksOfUnitsWithTheirOwnStandardsAndSelfDefinedRows) {
    p.state.RefTradeIndex = true;
    f.standard("商业", "主营业务利润", "100");
    // This statement lies outside the analysed years, so it must neither add a column nor change a
    // value.
    f.statement(StatementKind::Income, "2", "2014", {});
    // The 2013 row made in SetUp is removed first, so that the statement stored next is the one
    // row for that unit and year.
    p.db.exec("DELETE FROM 利润表 WHERE corp_id = 3 AND sy_year = '2013'");
    f.statement(StatementKind::Income, "3", "2013",
                {{u"加：营业外收入", 1000}, {u"减：营业外支出", 1500}, {u"财务费用", 30}});
    // Direct SQL writes amounts in ten-thousandths, whereas f.statement takes whole amounts.
    // 1200000000 is thus 120,000.00, and 30 / 120,000 = 0.025% shows as 0.03%.
    p.db.exec("UPDATE 资产负债表 SET 资产总计 = 1200000000 WHERE corp_id = 3 AND zcfz_year = '2013'");
    f.selfDef("财务费用率", "利润分析", "利润表", "财务费用", "资产负债表", "资产总计");

    ASSERT_EQ(run(TopicId::Profit), ReportOutcome::Completed);
    const Rows rows = tableRows(rc.document);
    // Six fixed indicators and one self-defined, each for two units, plus the header: 7 * 2 + 1 =
    // 15. The row of indicator i for unit u, both from 1, is (i - 1) * 2 + u, so the fourth
    // indicator of 丙公司 is row 8.
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows[0],
              (QStringList{"指标名称", "单位名称", "2013年12月", "2012年12月", "2011年12月", "行业标准"}));
    EXPECT_EQ(rows[1], (QStringList{"1、主营业务利润", "乙公司", "0.00", "0.00", "0.00", "100"}));
    EXPECT_EQ(rows[2], (QStringList{"1、主营业务利润", "丙公司", "0.00", "0.00", "0.00", "无"}));
    EXPECT_EQ(rows[8], (QStringList{"4、营业外利润", "丙公司", "-500.00", "0.00", "0.00", "无"}));
    // 乙公司 has no asset total to divide by, so its self-defined row is "/0" throughout. A
    // self-defined index has no industry standard and shows "无".
    EXPECT_EQ(rows[13], (QStringList{"7、财务费用率", "乙公司", "/0", "/0", "/0", "无"}));
    EXPECT_EQ(rows[14], (QStringList{"7、财务费用率", "丙公司", "0.03%", "/0", "/0", "无"}));
    EXPECT_EQ(rc.document.paragraph(1).text(), "集团分析报告");
    EXPECT_EQ(rc.document.paragraph(4).text(), "乙公司");
    EXPECT_EQ(rc.document.paragraph(5).text(), "丙公司");
}

// Gives the two units opposite results, so that a value taken from the wrong unit would show. 乙公司
// sells below cost, 400 against 500, and has no break-even point.
TEST_F(GroupReport, EachUnitsValuesUseOnlyItsOwnStatements) {
    p.db.exec("DELETE FROM 利润表");
    f.statement(StatementKind::Income, "2", "2013", {{u"一、营业收入", 400}, {u"减：营业成本", 500}});
    f.statement(StatementKind::Income, "3", "2013",
                {{u"一、营业收入", 1000},
                 {u"减：营业成本", 400},
                 {u"销售费用", 100},
                 {u"管理费用", 100},
                 {u"财务费用", 100}});
    // The earlier years get income statements without figures, so each analysed period still has
    // its row after the DELETE.
    for (const char* id : {"2", "3"})
        for (const char* y : {"2012", "2011"})
            f.statement(StatementKind::Income, id, y);
    f.analyse({"2013", "2012", "2011"});
    ASSERT_EQ(run(TopicId::Risk), ReportOutcome::Completed);
    const Rows rows = tableRows(rc.document);
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[1].mid(0, 4), (QStringList{"1、盈亏平衡点营业收入", "乙公司", "/0", "/0"}));
    // 丙公司 keeps 600 of 1000 revenue after costs, a margin of 0.6. The three expenses come to 300,
    // so it breaks even at 300 / 0.6 = 500.00.
    EXPECT_EQ(rows[2].mid(0, 3), (QStringList{"1、盈亏平衡点营业收入", "丙公司", "500.00"}));
    EXPECT_EQ(rows[3][2], "/0");
    EXPECT_EQ(rows[4][2], "0.50");
    EXPECT_EQ(rows[8][2], "1.33");
}

// In whole amounts 丙公司 has revenue 2000, cost 1000, inventory 100, receivables 200 and payables
// 50. Inventory takes 365 * 100 / 1000 = 36.5 days, receivables 36.5 and payables 18.25, so the
// cycle is 36.5 + 36.5 - 18.25 = 54.75. The updates name no year, so the averages equal the yearly
// figures and the three columns agree.
TEST_F(GroupReport, TheCashCycleOfEachUnitLandsInItsRow) {
    p.db.exec("UPDATE 利润表 SET \"一、营业收入\" = ?, \"减：营业成本\" = ? WHERE corp_id = 3",
              {20000000, 10000000});
    p.db.exec("UPDATE 资产负债表 SET 存货 = ?, 应收账款 = ?, 应付账款 = ? WHERE corp_id = 3",
              {1000000, 2000000, 500000});
    ASSERT_EQ(run(TopicId::Operations), ReportOutcome::Completed);
    const Rows rows = tableRows(rc.document);
    // Nineteen indicators for two units plus the header. The last block is rows 37 and 38.
    ASSERT_EQ(rows.size(), 39);
    EXPECT_EQ(rows[37].mid(0, 5), (QStringList{"19、现金周转天数", "乙公司", "/0", "/0", "/0"}));
    EXPECT_EQ(rows[38].mid(0, 5), (QStringList{"19、现金周转天数", "丙公司", "54.75", "54.75", "54.75"}));
}

TEST_F(TopicReport, SelfDefinedRowsWithoutCashFlowStatements) {
    f.unit("2", "乙公司", "商业");
    // The false leaves out the cash-flow statements, which is why the index on 现金流量表 shows "/0"
    // below instead of stopping the report.
    f.periods("2", {"2013", "2012"}, false);
    f.analyse({"2013", "2012"});
    f.group({{"2", "乙公司", "商业", ""}});
    // 125000 and -1000000 are stored units for 12.50 and -100.00, giving -12.50%. A negative total
    // is thus accepted as the divisor of a self-defined index.
    p.db.exec("UPDATE 资产负债表 SET 货币资金 = 125000, 资产总计 = -1000000 WHERE corp_id = 2 AND zcfz_year "
              "= '2013'");
    p.db.exec("UPDATE 资产负债表 SET 资产总计 = 1000000 WHERE corp_id = 2 AND zcfz_year = '2012'");
    f.selfDef("货币资金比", "偿债分析", "资产负债表", "货币资金", "资产负债表", "资产总计");
    f.selfDef("现金流入比", "偿债分析", "现金流量表", "经营活动现金流入小计", "资产负债表", "资产总计");
    // Belongs to another topic and must not appear: the eight rows are the header, five fixed
    // indicators and the two indices of 偿债分析.
    f.selfDef("他项", "营运分析", "资产负债表", "货币资金", "资产负债表", "资产总计");

    ASSERT_EQ(run(TopicId::Solvency), ReportOutcome::Completed);
    EXPECT_EQ(p.state.DataCheckState, 1);
    EXPECT_TRUE(p.messages.empty()); // one unit is not warned about missing cash-flow statements
    const Rows rows = tableRows(rc.document);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[6], (QStringList{"6、货币资金比", "-12.50%", "0.00%"}));
    EXPECT_EQ(rows[7], (QStringList{"7、现金流入比", "/0", "/0"}));
    // A group of one unit is reported like a single unit: its own name is in the title, and the
    // table has no unit column.
    EXPECT_EQ(rc.document.paragraph(1).text(), "乙公司分析报告");
}

// The same missing statements that other topics tolerate stop this one. The message is the sole
// output, and the refusal comes before a table is added to the document.
TEST_F(TopicReport, TheCashFlowReportRefusesWithoutCashFlowStatements) {
    f.unit("2", "乙公司", "商业");
    f.periods("2", {"2013", "2012"}, false);
    f.analyse({"2013", "2012"});
    f.group({{"2", "乙公司", "商业", ""}});
    EXPECT_EQ(run(TopicId::CashFlow), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QString::fromUtf16(NoCashFlowMessage));
    EXPECT_EQ(p.messages.last().title, "现金流量分析");
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
    EXPECT_TRUE(rc.document.tables().isEmpty());
    EXPECT_EQ(rc.document.paragraphCount(), 1);
}

// Without the 2012 balance sheets the data check fails and shows its own message. The report must
// not add a second one, hence the count of exactly one.
TEST_F(TopicReport, AFailedDataCheckStopsWithItsOwnMessageOnly) {
    p.db.exec("DELETE FROM 资产负债表 WHERE zcfz_year = '2012'");
    EXPECT_EQ(run(TopicId::Profit), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().title, "检索数据");
    EXPECT_TRUE(rc.document.tables().isEmpty());
}

// The standards are needed while the document's frame is being written, so a trade without a row
// in the standards fails there, with the general document message and the topic in the title.
TEST_F(TopicReport, AMissingStandardsRowFailsTheDocumentPhase) {
    p.state.RefTradeIndex = true;
    p.state.CorpTrade = "无此行业";
    EXPECT_EQ(run(TopicId::Solvency), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, "生成word格式分析报告失败！");
    EXPECT_EQ(p.messages.last().title, "指标偿债分析");
    // Without the standards option the same industry is no obstacle.
    p.state.RefTradeIndex = false;
    // A fresh context is used because rc already holds what the failed run wrote.
    ReportContext again(p.ctx);
    EXPECT_EQ(TopicIndicatorReport(again, TopicId::Solvency), ReportOutcome::Completed);
}

TEST_F(TopicReport, AnEmptyAmountFailsTheValuePhase) {
    // NULL differs from zero here: a zero amount is computed with, while an empty one stops the
    // report and is reported with the key of its row.
    p.db.exec("UPDATE 资产负债表 SET 资产总计 = NULL WHERE zcfz_year = '2012'");
    EXPECT_EQ(run(TopicId::AssetStructure), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    // Named where it is stored, so that it can be mended.
    EXPECT_EQ(p.messages.last().text, "数据库表“资产负债表”中corp_id=1，zcfz_year=2012，zcfz_month=12，zcfz_date=31，"
                                      "period=年，ysorsj=实际数的行的“资产总计”的金额为空，请检查并改正该数据！");
    EXPECT_EQ(p.messages.last().title, "指标资产结构分析");
    // The frame written before the failure stays; the values go into the table only once all are computed,
    // so none is there; the closing did not happen.
    const Rows rows = tableRows(rc.document);
    EXPECT_FALSE(rows[1][0].isEmpty());
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[1][2], "");
    EXPECT_FALSE(rc.document.headerPageNumber().has_value());
}

// The column is refused when the values are computed. No stored amount is to blame, so the user
// sees the general message instead of the one that names a row.
TEST_F(TopicReport, ASelfDefinedIndexOnAnUnknownColumnFailsTheValuePhase) {
    f.selfDef("坏", "收入分析", "利润表", "营业收入' OR '1'='1", "资产负债表", "资产总计");
    EXPECT_EQ(run(TopicId::Income), ReportOutcome::Stopped);
    EXPECT_EQ(p.messages.last().text, "生成明细分析指标失败！");
    EXPECT_EQ(p.messages.last().title, "指标收入分析");
}

// A 30-day period changes the days in two ways. Computed days use 30 instead of 365: 2013 turnover
// is 1600 / ((1000 + 600) / 2) = 2.00, hence 30 / 2 = 15.00 days. The yearly standard of 73 days
// is divided by 12 and shows 6.08, while the turnover standard 5 is not rescaled.
TEST_F(TopicReport, DayStandardsFollowTheMonthPeriod) {
    p.state.PeriodType = "月";
    p.state.PeriodDays = 30;
    p.state.RefTradeIndex = true;
    f.unit("2", "乙公司", "商业");
    f.statement(StatementKind::BalanceSheet, "2", "2013", {{u"资产总计", 1000}});
    f.statement(StatementKind::BalanceSheet, "2", "2012", {{u"资产总计", 600}});
    f.statement(StatementKind::Income, "2", "2013", {{u"一、营业收入", 1600}});
    f.statement(StatementKind::Income, "2", "2012", {{u"一、营业收入", 300}});
    f.analyse({"2013", "2012"});
    f.group({{"2", "乙公司", "商业", ""}});
    f.standard("商业", "总资产周转天数", 73);
    f.standard("商业", "总资产周转率", 5);
    ASSERT_EQ(run(TopicId::Operations), ReportOutcome::Completed);
    const Rows rows = tableRows(rc.document);
    // For 2012 no earlier balance sheet exists, so its own total serves as the divisor: 300 / 600
    // = 0.50, and 30 / 0.50 = 60.00 days in the next row.
    EXPECT_EQ(rows[1], (QStringList{"1、总资产周转率", "2.00", "0.50", "5.00"}));
    EXPECT_EQ(rows[2], (QStringList{"2、总资产周转天数", "15.00", "60.00", "6.08"}));
}

TEST_F(TopicReport, ACancelledReportLeavesNoMessage) {
    // The progress callback decides whether to go on: it returns true at step 1 and false at step
    // 2, which ends the run as Cancelled. The user asked for this, so no message is shown.
    ReportContext cancelled(p.ctx, [](int done, int) { return done < 2; });
    EXPECT_EQ(TopicIndicatorReport(cancelled, TopicId::Operations), ReportOutcome::Cancelled);
    EXPECT_TRUE(p.messages.empty());
}

// One unit over three periods is counted as four steps. The count starts at 1 and ends at the
// total, without gaps or repeats, so a progress bar fills exactly.
TEST_F(TopicReport, ProgressCountsEveryUnitAndPeriod) {
    QList<int> steps;
    int last = 0;
    ReportContext counted(p.ctx, [&](int done, int total) {
        steps << done;
        last = total;
        return true;
    });
    ASSERT_EQ(TopicIndicatorReport(counted, TopicId::Profit), ReportOutcome::Completed);
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(last, 4);
}

} // namespace

namespace {

// Drives the grid by hand in the order it needs: plan the layout, build the frame, compute the
// values into that matrix, then write it to the sheet. The local rc hides the fixture's.
TEST_F(GroupReport, TheSameGridFillsTheScratchSheet) {
    ReportContext rc(p.ctx);
    const TopicIndicatorGrid grid = TopicIndicatorGrid::plan(rc, TopicId::Solvency);
    Worksheet sheet;
    // The report function, which normally leads to this state being set, is bypassed here, so the
    // test sets it itself before the values are computed.
    p.state.DataCheckState = 0;
    ValueMatrix matrix = grid.frame(p.ctx);
    grid.computeValues(p.ctx, matrix);
    AuxIndicatorSheet(sheet, grid.layout).write(matrix);
    // Five indicators for two units plus the header: 5 * 2 + 1 = 11.
    EXPECT_EQ(grid.layout.rowCount(), 11);
    // Sheet cells count from 1. The corner stays blank here, where the document's table has 指标名称.
    EXPECT_EQ(sheet.text(1, 1), "");
    EXPECT_EQ(sheet.text(1, 3), "2013年12月");
    // Row 3 is the second unit of the first indicator, so the label is repeated on each row of a
    // block.
    EXPECT_EQ(sheet.text(3, 1), "1、资产负债率");
    EXPECT_EQ(sheet.text(3, 2), "丙公司");
    EXPECT_EQ(sheet.text(2, 3), "/0"); // an empty balance sheet has no total
    EXPECT_EQ(sheet.text(11, 2), "丙公司");
}

} // namespace
