// The comprehensive indicator report and the comprehensive sheet on the demonstration data: their table,
// their failures, and their values compared with those of the eleven topic indicator reports.
#include "support/QtPrinters.h"
#include "office/DocumentText.h"
#include "office/Table.h"
#include "reports/comprehensive/ComprehensiveMatrix.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/comprehensive/ComprehensiveLayout.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/indicators/TopicIndicatorReport.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

const QString reportTitle = QStringLiteral("指标综合分析");

// The demonstration unit, or the test group of the indicator reports' golden files: the demonstration unit
// and a second unit of another industry with scaled copies of its statements, standards on.
struct Units {
    bool group = false;
    bool standards = false;
    const char* name = "";
};
void PrintTo(const Units& s, std::ostream* os) {
    *os << s.name;
}

class ComprehensiveReportTest : public ::testing::Test {
  protected:
    void SetUp() override { p.loginDemo(); }

    void removeCashFlowStatements() { p.db.exec("DELETE FROM 现金流量表"); }

    // The comprehensive report's table; empty when it did not complete.
    QList<QStringList> comprehensive() {
        ReportContext rc(p.ctx);
        if (ComprehensiveIndicatorReport(rc) != ReportOutcome::Completed) return {};
        heading = rc.fileTitle;
        return tableRows(rc.document);
    }

    TestProgram p;
    ReportFixture f{p};
    QString heading;
};

TEST_F(ComprehensiveReportTest, OneUnitThreePeriodsWithStandardsAndTwoSelfDefinedIndices) {
    p.state.RefTradeIndex = true;
    f.selfDef("货币资金比", "营运分析", "资产负债表", "货币资金", "资产负债表", "资产总计");
    f.selfDef("净利润比", "利润分析", "利润表", "四、净利润", "利润表", "一、营业收入");
    const QList<QStringList> rows = comprehensive();
    ASSERT_EQ(rows.size(), 107) << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(heading, "演示公司分析报告综合分析");
    EXPECT_EQ(rows[0], (QStringList{"指标名称", "2013年12月", "2012年12月", "2011年12月", "行业标准"}));
    EXPECT_TRUE(rows[105][0].startsWith("105、"));
    EXPECT_EQ(rows[105][0], "105、货币资金比");
    EXPECT_EQ(rows[106][0], "106、净利润比");
    EXPECT_EQ(rows[105][4], "无");
    EXPECT_EQ(rows[106][4], "无");
    EXPECT_EQ(rows[69][0], "69、成本费用");
    EXPECT_EQ(rows[74][0], "74、财务费用");
    for (const QStringList& row : rows)
        for (const QString& cell : row)
            EXPECT_FALSE(cell.isEmpty()) << row.join('|').toStdString();
}

TEST_F(ComprehensiveReportTest, WithoutCashFlowStatementsTheCashFlowRowsAreLeftOut) {
    removeCashFlowStatements();
    f.selfDef("现金比", "现金流量分析", "现金流量表", "现金及现金等价物净增加额", "资产负债表", "资产总计");
    const QList<QStringList> rows = comprehensive();
    ASSERT_EQ(rows.size(), 84) << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty()); // one unit without any cash-flow statement is not warned
    EXPECT_EQ(rows[0].size(), 4);
    EXPECT_EQ(rows[75][0], "75、盈亏平衡点营业收入");
    EXPECT_EQ(rows[82][0], "82、成本费用规模增长率");
    EXPECT_EQ(rows[83][0], "83、现金比");
    EXPECT_EQ(rows[83].mid(1), (QStringList{"/0", "/0", "/0"}));
}

TEST_F(ComprehensiveReportTest, GroupWithoutCashFlowStatementsIsWarnedAndLeavesThemOut) {
    f.testGroup();
    removeCashFlowStatements();
    const QList<QStringList> rows = comprehensive();
    ASSERT_EQ(rows.size(), 82 * 2 + 1) << p.messages.texts().join('|').toStdString();
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Warning);
    // Risk from row 74 x 2 + 2, growth from 78 x 2 + 2.
    EXPECT_EQ(rows[149][0], "75、盈亏平衡点营业收入");
    EXPECT_EQ(rows[157][0], "79、市场规模增长率");
    EXPECT_EQ(rows[157][1], "演示公司");
    EXPECT_EQ(rows[157].mid(2), rows[158].mid(2)) << "both units have grown alike";
}

TEST_F(ComprehensiveReportTest, GroupOfThreeTwoPeriodsWithoutStandards) {
    f.unit("2", "乙", "商业");
    f.unit("3", "丙", "建筑业");
    copyDemoStatementsTo(p.db, "2");
    copyDemoStatementsTo(p.db, "3");
    f.group({{"1", "演示公司", "制造业", {}}, {"2", "乙", "商业", {}}, {"3", "丙", "建筑业", {}}});
    p.state.PeriodCount = "2";
    const QList<QStringList> rows = comprehensive();
    ASSERT_EQ(rows.size(), 313) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(heading, "集团分析报告综合分析");
    EXPECT_EQ(rows[0], (QStringList{"指标名称", "单位名称", "2013年12月", "2012年12月"}));
    for (int r = 1; r < 313; ++r) {
        EXPECT_EQ(rows[r][1], (QStringList{"演示公司", "乙", "丙"}[(r - 1) % 3])) << r + 1;
        EXPECT_EQ(rows[r][0], rows[r - (r - 1) % 3][0]) << r + 1; // one label per block
    }
    EXPECT_EQ(rows[205][0], "69、成本费用");
    EXPECT_EQ(rows[204][0], "68、投资收益");
}

TEST_F(ComprehensiveReportTest, OneChosenUnitIsReportedAsOneUnit) {
    f.unit("2", "乙", "商业");
    copyDemoStatementsTo(p.db, "2");
    f.group({{"2", "乙", "商业", {}}});
    p.state.RefTradeIndex = true;
    const QList<QStringList> rows = comprehensive();
    ASSERT_EQ(rows.size(), 105) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(heading, "乙分析报告综合分析");
    EXPECT_EQ(rows[0].size(), 5);
    EXPECT_EQ(rows[1][4], "无"); // 商业 stores "无" for its amount standards
}

TEST_F(ComprehensiveReportTest, AFailedDataCheckMakesNoDocument) {
    p.db.exec("DELETE FROM 利润表 WHERE sy_year = '2012'");
    ReportContext rc(p.ctx);
    EXPECT_EQ(ComprehensiveIndicatorReport(rc), ReportOutcome::Stopped);
    EXPECT_EQ(p.state.DataCheckState, -1);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().title, "检索数据");
    EXPECT_TRUE(rc.document.tables().isEmpty());
}

TEST_F(ComprehensiveReportTest, AnIndustryWithoutStandardsEndsTheDocumentPhase) {
    p.state.RefTradeIndex = true;
    p.db.exec("DELETE FROM tradeindex WHERE trade = '制造业'");
    ReportContext rc(p.ctx);
    EXPECT_EQ(ComprehensiveIndicatorReport(rc), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, "生成word格式分析报告失败！");
    EXPECT_EQ(p.messages.last().title, reportTitle);
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);

    // Without the standards column the same industry is not read at all.
    p.messages.clear();
    p.state.RefTradeIndex = false;
    EXPECT_EQ(comprehensive().size(), 105);
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(ComprehensiveReportTest, AnEmptyAmountEndsTheValuePhase) {
    p.db.exec("UPDATE 利润表 SET 财务费用 = NULL WHERE sy_year = '2012'");
    ReportContext rc(p.ctx);
    EXPECT_EQ(ComprehensiveIndicatorReport(rc), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    // Named where it is stored, so that it can be mended.
    EXPECT_EQ(p.messages.last().text, "数据库表“利润表”中corp_id=1，sy_year=2012，sy_month=12，period=年，ysorsj=实际数"
                                      "的行的“财务费用”的金额为空，请检查并改正该数据！");
    EXPECT_EQ(p.messages.last().title, reportTitle);
}

TEST_F(ComprehensiveReportTest, ProgressCanCancel) {
    ReportContext rc(p.ctx, [](int done, int) { return done < 2; });
    EXPECT_EQ(ComprehensiveIndicatorReport(rc), ReportOutcome::Cancelled);
    EXPECT_TRUE(p.messages.empty());
}

// Every value, label and standard of the comprehensive table equals the cell of the same indicator, unit
// and period in the topic's own indicator report, and the comprehensive values hold the table's.
class FamilyComparison : public ComprehensiveReportTest, public ::testing::WithParamInterface<Units> {};

TEST_P(FamilyComparison, EveryValueEqualsTheTopicReports) {
    const Units s = GetParam();
    if (s.group) f.testGroup();
    p.state.RefTradeIndex = s.standards;
    // A self-defined index under three topics: the comprehensive report lists them all after the fixed rows.
    const QStringList selfDefTopics{"利润分析", "营运分析", "成长分析"};
    for (const QString& topic : selfDefTopics)
        f.selfDef(QStringLiteral("货币资金比") + topic, topic, "资产负债表", "货币资金", "资产负债表",
                  "资产总计");
    const QList<QStringList> all = comprehensive();
    ASSERT_FALSE(all.isEmpty()) << p.messages.texts().join('|').toStdString();

    const int units = s.group ? 2 : 1;
    const int firstValue = s.group ? 2 : 1; // columns before the periods, 0-based
    const ComprehensiveLayout layout(true, 3, IndicatorLayout{0, units, s.group, 3, s.standards});
    ASSERT_EQ(all.size(), layout.grid().rowCount());
    int selfDef = 0;
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        ReportContext rc(p.ctx);
        ASSERT_EQ(TopicIndicatorReport(rc, topic.id), ReportOutcome::Completed) << topic.suffix.toStdString();
        const QList<QStringList> own = tableRows(rc.document);
        const int fixed = IndicatorCatalogue::countOfTopic(topic.id);
        const int ownSelfDefs = selfDefTopics.contains(topic.text) ? 1 : 0;
        ASSERT_EQ(own.size(), 1 + (fixed + ownSelfDefs) * units) << topic.suffix.toStdString();
        EXPECT_EQ(own[0].mid(firstValue), all[0].mid(firstValue)); // period and standard headers
        for (int n = 1; n <= fixed + ownSelfDefs; ++n) {
            const bool isSelfDef = n > fixed;
            if (isSelfDef) ++selfDef;
            for (int u = 1; u <= units; ++u) {
                const QStringList& mine = own[1 + (n - 1) * units + u - 1];
                const int row = isSelfDef ? layout.selfDefRow(selfDef, u) : layout.row(topic.id, n, u);
                const QStringList& theirs = all[row - 1];
                const QString where = topic.suffix + " " + mine[0] + " unit " + QString::number(u);
                // Same name after the number; the number runs on in the comprehensive table.
                EXPECT_EQ(mine[0].section(QStringLiteral("、"), 1),
                          theirs[0].section(QStringLiteral("、"), 1))
                    << where.toStdString();
                if (s.group) {
                    EXPECT_EQ(mine[1], theirs[1]) << where.toStdString();
                }
                QStringList values = mine.mid(firstValue);
                // The comprehensive table shows the debt ratio without digit grouping.
                if (topic.id == TopicId::Solvency && n == 1)
                    for (int k = 0; k < 3; ++k)
                        values[k].remove(QLatin1Char(','));
                EXPECT_EQ(values, theirs.mid(firstValue)) << where.toStdString();
            }
        }
    }
    EXPECT_EQ(selfDef, 3);

    // The comprehensive values the overall evaluation reads: the table's labels, unit names, values and
    // standards, each value and standard the number its shown text reads as.
    const std::optional<ComprehensiveValues> values = computeComprehensiveValues(p.ctx);
    ASSERT_TRUE(values) << p.messages.texts().join('|').toStdString();
    const ValueMatrix& m = values->matrix;
    ASSERT_EQ(m.layout().rowCount(), all.size());
    for (int j = 1; j <= m.layout().indicators; ++j)
        for (int u = 1; u <= units; ++u) {
            const QStringList& row = all[m.layout().row(j, u) - 1];
            EXPECT_EQ(m.label(j), row[0]);
            if (s.group) {
                EXPECT_EQ(m.unitName(u), row[1]);
            }
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(m.value(j, u, k).sheetCell(), coerceCellText(row[firstValue + k - 1]))
                    << j << "," << u << "," << k << " " << row[firstValue + k - 1].toStdString();
            if (s.standards) {
                EXPECT_EQ(m.standardValue(j, u).sheetCell(), coerceCellText(row[firstValue + 3]))
                    << j << "," << u << " " << row[firstValue + 3].toStdString();
            }
        }
}

INSTANTIATE_TEST_SUITE_P(DemonstrationData, FamilyComparison,
                         ::testing::Values(Units{false, false, "unit"}, Units{false, true, "unit_standards"},
                                           Units{true, true, "group_standards"}),
                         [](const ::testing::TestParamInfo<Units>& info) { return info.param.name; });

TEST_F(ComprehensiveReportTest, TheTableShowsTheDebtRatioWithoutGrouping) {
    p.db.exec("UPDATE 资产负债表 SET 负债合计 = 资产总计 * 12.5 WHERE zcfz_year = '2013'");
    const QList<QStringList> rows = comprehensive();
    ASSERT_EQ(rows.size(), 105);
    EXPECT_EQ(rows[20][0], "20、资产负债率");
    EXPECT_EQ(rows[20][1], "1250.00%");
    ReportContext rc(p.ctx);
    ASSERT_EQ(TopicIndicatorReport(rc, TopicId::Solvency), ReportOutcome::Completed);
    EXPECT_EQ(tableRows(rc.document)[1][1], "1,250.00%");
    const std::optional<ComprehensiveValues> values = computeComprehensiveValues(p.ctx);
    ASSERT_TRUE(values);
    const MatrixValue& debt = values->matrix.value(20, 1, 1);
    EXPECT_EQ(debt.format, ValueFormat::Percent);
    EXPECT_EQ(debt.displayed(), 12.5);
}

TEST_F(ComprehensiveReportTest, TheValuesReportTheirFailure) {
    // A failure of its own, and an empty amount named where it is stored.
    p.db.exec("UPDATE 资产负债表 SET 存货 = NULL WHERE zcfz_year = '2011'");
    EXPECT_FALSE(computeComprehensiveValues(p.ctx).has_value());
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, "数据库表“资产负债表”中corp_id=1，zcfz_year=2011，zcfz_month=12，zcfz_date=31，"
                                      "period=年，ysorsj=实际数的行的“存货”的金额为空，请检查并改正该数据！");
    EXPECT_EQ(p.messages.last().title, "辅助分析");
    p.messages.clear();
    p.db.exec("UPDATE 资产负债表 SET 存货 = 0");
    p.db.exec("ALTER TABLE 利润表 RENAME TO 利润表_away");
    EXPECT_FALSE(computeComprehensiveValues(p.ctx).has_value());
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, "辅助excel表格操作失败！");
    EXPECT_EQ(p.messages.last().title, "辅助分析");
}

// Golden files of the one-document report: the demonstration unit with the start options, and the test
// group of the indicator reports' golden files with the standards column and a self-defined index.
TEST_F(ComprehensiveReportTest, GoldenDemonstrationUnit) {
    ReportContext rc(p.ctx);
    ASSERT_EQ(ComprehensiveIndicatorReport(rc), ReportOutcome::Completed);
    expectGoldenText(QStringLiteral("comprehensive/zh-unit.txt"),
                     rc.fileTitle + QLatin1Char('\n') + documentPlainText(rc.document));
}

TEST_F(ComprehensiveReportTest, GoldenTestGroup) {
    f.goldenTestGroup({QStringLiteral("营运分析")});
    ReportContext rc(p.ctx);
    ASSERT_EQ(ComprehensiveIndicatorReport(rc), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    expectGoldenText(QStringLiteral("comprehensive/zh-group.txt"),
                     rc.fileTitle + QLatin1Char('\n') + documentPlainText(rc.document));
}

} // namespace
