/*
 * Runs the two group text writers against a small group of two units and checks the paragraphs
 * they leave in the document. By index, the text goes indicator by indicator across the units; by
 * unit, it writes a block per unit, and for the built-in topics checked here a group comparison
 * follows. Tests first fill statements, sheet rows and state through the TextFixture, then call a
 * writer with x.run() and a subject, and finally read x.body(). Sheet rows follow a fixed layout:
 * indicator k takes row 2k for 甲公司 and row 2k + 1 for 乙公司.
 */
#include "TextFixture.h"
#include "reports/text/TextTopics.h"
#include "reports/text/TextWriters.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using K = StatementKind;

// GoogleTest builds a new fixture object for each test, so rows, state settings and paragraphs
// don't carry over from one test to the next.
class GroupWriters : public ::testing::Test {
  protected:
    void SetUp() override {
        x.f.unit("91", "甲公司", "工业");
        x.f.unit("92", "乙公司", "商业");
        x.f.group({{"91", "甲公司", "工业", ""}, {"92", "乙公司", "商业", ""}});
    }
    // The solvency sheet of the two units: debt ratios 60 % and 40 %, current ratios 1.50 and 1.20.
    void solvencySheet() {
        solvencyStatements(x.f, "91");
        solvencyStatements(x.f, "92");
        x.groupRow(2, "1、资产负债率", "甲公司", percent(60.00), percent(50.00));
        // "/0" marks a value that could not be calculated and is written as “非法指标”. The 0.0 for
        // 流动比率 below is a real number: it prints as 0, but also gets no comparison because it
        // can't serve as a base.
        x.groupRow(3, "1、资产负债率", "乙公司", percent(40.00), "/0");
        x.groupRow(4, "2、流动比率", "甲公司", 1.50, 2.00);
        x.groupRow(5, "2、流动比率", "乙公司", 1.20, 0.0);
    }
    TextFixture x;
};

TEST_F(GroupWriters, ByIndexRunsIndicatorAfterIndicatorAcrossTheUnits) {
    solvencySheet();
    WriteGroupTextAnalysisByIndex(x.run(), topicTextSubject(TopicId::Solvency));
    const QStringList body = x.body();
    ASSERT_EQ(body.size(), 2);
    // The units alternate inside an indicator, joined by "；" with one "。" at the end. For 甲公司 60%
    // against 50% is 10 points and 10/50 = 20% growth; 1.50 against 2.00 is -0.50, or 25% down.
    // The fixed clause after an indicator appears even when the comparison fails.
    EXPECT_EQ(
        body[0],
        QStringLiteral(
            "\t甲公司的资产负债率2013年12月为60.00%，2012年12月为50.00%，本期比上期增长了10.00个百分点，"
            "增长率为20.00%，有较大幅度增长") +
            EquityClause +
            QStringLiteral(
                "；乙公司的资产负债率2013年12月为40.00%，2012年12月为“非法指标”，无法进行比较分析") +
            EquityClause +
            QStringLiteral(
                "；甲公司的流动比率2013年12月为1.50，2012年12月为2.00，本期比上期下降了0.50，下降率为"
                "25.00%，有较大幅度下降") +
            CoverClause + QStringLiteral("；乙公司的流动比率2013年12月为1.20，2012年12月为0") + CoverClause +
            QStringLiteral("。"));
    // The writer must leave the mark of the last paragraph bold; the by-unit writer is held to the
    // same rule below.
    EXPECT_TRUE(x.doc.lastParagraph().markFormat().bold);
}

TEST_F(GroupWriters, ByIndexUsesTheUsersThresholds) {
    solvencySheet();
    x.p.state.FlatThreshold = 3;
    x.p.state.SlightChangeThreshold = 8;
    // Replaces row 4 of the sheet. 1.04 against 1.00 is 4% growth, above the flat limit of 3 and
    // below the slight limit of 8, hence "略有增长".
    x.groupRow(4, "2、流动比率", "甲公司", 1.04, 1.00);
    WriteGroupTextAnalysisByIndex(x.run(), topicTextSubject(TopicId::Solvency));
    EXPECT_TRUE(x.body().first().contains(QStringLiteral("增长率为4.00%，略有增长")));
}

TEST_F(GroupWriters, ByIndexTakesEachUnitsOwnStandard) {
    solvencySheet();
    x.p.state.RefTradeIndex = true;
    // Standards are set by sheet row, so the two units get different values for the same
    // indicator. A lower debt ratio is better: 60% against 50% reads as weak, 40% against 80% as
    // very strong.
    x.standard(2, "50.00%");
    x.standard(3, "80.00%");
    WriteGroupTextAnalysisByIndex(x.run(), topicTextSubject(TopicId::Solvency));
    const QString text = x.body().first();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "，行业标准值为50.00%，比行业标准值高了10.00个百分点，与行业水平对比，长期偿债能力较弱")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "，行业标准值为80.00%，比行业标准值低了40.00个百分点，与行业水平对比，长期偿债能力很强")));
}

TEST_F(GroupWriters, ByUnitWritesABlockPerUnitAndTheRanking) {
    solvencySheet();
    WriteGroupTextAnalysisByUnit(x.run(), topicTextSubject(TopicId::Solvency));
    const QStringList body = x.body();
    // Two unit blocks, the ranking and the closing empty paragraph. Blocks name the unit once at
    // the start, are indented with four spaces instead of a tab, and give dates to the day.
    ASSERT_EQ(body.size(), 4);
    EXPECT_EQ(body[0],
              QStringLiteral("    "
                             "甲公司：资产负债率2013年12月31日为60.00%，2012年12月31日为50.00%"
                             "，本期比上期增长了10.00个百分点，"
                             "增长率为20.00%，有较大幅度增长") +
                  EquityClause +
                  QStringLiteral(
                      "；流动比率2013年12月31日为1.50，2012年12月31日为2.00，本期比上期下降了0.50，下降率为"
                      "25.00%，有较大幅度下降") +
                  CoverClause + QStringLiteral("。"));
    EXPECT_EQ(
        body[1],
        QStringLiteral(
            "    乙公司：资产负债率2013年12月31日为40.00%，2012年12月31日为“非法指标”，无法进行比较分析") +
            EquityClause + QStringLiteral("；流动比率2013年12月31日为1.20，2012年12月31日为0") + CoverClause +
            QStringLiteral("。"));
    // The two rankings sort in opposite directions: the debt ratio ascending, so 乙公司 leads with
    // 40%, and the current ratio descending, so 甲公司 leads with 1.50.
    EXPECT_EQ(
        body[2],
        QStringLiteral(
            "    "
            "集团偿债能力比较分析：长期偿债能力由强到弱处于前两位的单位分别是乙公司、甲公司，资产负债率分别为"
            "40.00%、60.00%；短期偿债能力由强到弱处于前两位的单位分别是甲公司、乙公司，流动比率分别为1.50、"
            "1.20。"));
    EXPECT_EQ(body[3], QString());
    EXPECT_TRUE(x.doc.lastParagraph().markFormat().bold);
}

TEST_F(GroupWriters, ByUnitProfitCarriesTheContributionInsideTheLastBlock) {
    // Both years hold equal figures, so the reason items that compare them come out flat.
    for (const QString id : {"91", "92"}) {
        x.f.statement(K::Income, id, "2013",
                      {{u"一、营业收入", 1000}, {u"二、营业利润", 100}, {u"三、利润总额", 100}});
        x.f.statement(K::Income, id, "2012",
                      {{u"一、营业收入", 1000}, {u"二、营业利润", 100}, {u"三、利润总额", 100}});
        x.f.statement(K::BalanceSheet, id, "2013", {});
        x.f.statement(K::BalanceSheet, id, "2012", {});
    }
    // Fills the rows of all six indicators first; the fifth, in rows 10 and 11, is then
    // overwritten with the values under test.
    for (int k = 1; k <= 6; ++k) {
        x.groupRow(2 * k, QString::number(k) + "、项目", "甲公司", 0.00, 0.00);
        x.groupRow(2 * k + 1, QString::number(k) + "、项目", "乙公司", 0.00, 0.00);
    }
    x.groupRow(10, "5、利润总额", "甲公司", 300.00, 300.00);
    x.groupRow(11, "5、利润总额", "乙公司", 100.00, "/0");
    // This changes the unit name in the text to 万元 but doesn't scale the numbers: 300.00 stays
    // 300.00.
    x.p.state.UnitIsYuan = false;
    WriteGroupTextAnalysisByUnit(x.run(), topicTextSubject(TopicId::Profit));
    const QStringList body = x.body();
    ASSERT_EQ(body.size(), 4);
    EXPECT_TRUE(body[0].startsWith(
        QStringLiteral("    甲公司：利润总额2013年12月31日为300.00万元，2012年12月31日为300.00万元，"
                       "本期与上期持平，利润主要来源于营业活动，利润与上期持平的原因是：")));
    // The unit without a comparison gets no reason intro.
    EXPECT_TRUE(body[1].startsWith(
        QStringLiteral("    乙公司：利润总额2013年12月31日为100.00万元，2012年12月31日为“非法指标”，"
                       "无法进行比较分析，利润主要来源于营业活动，营业收入持平；")))
        << body[1].toStdString();
    // Without costs in the base period the profit-growth clause has nothing to weigh.
    EXPECT_TRUE(body[1].endsWith(QStringLiteral("营业外支出，上期为0，本期为0.00。")))
        << body[1].toStdString();
    // The shares are taken from the sum over the units: 300/(300 + 100) = 75% and 100/400 = 25%.
    // The contribution is a paragraph of its own after the last unit's block.
    EXPECT_EQ(
        body[2],
        QStringLiteral(
            "    "
            "集团利润贡献分析：贡献处于前两位的单位分别是甲公司、乙公司，利润总额分别为300.00、100.00万元，"
            "占集团利润总额的比例分别为75.00%、25.00%。"));
    EXPECT_EQ(body[3], QString());
}

TEST_F(GroupWriters, ByUnitRankingLeavesOutTheConsolidatedUnit) {
    solvencySheet();
    x.p.state.UseConsolidated = true;
    // The index counts from 1 in group order, so this makes 甲公司 the consolidated unit.
    x.p.state.ConsolidatedCorpIndex = 1;
    WriteGroupTextAnalysisByUnit(x.run(), topicTextSubject(TopicId::Solvency));
    const QStringList body = x.body();
    ASSERT_EQ(body.size(), 4);
    // The consolidated unit still gets its own block.
    EXPECT_TRUE(body[0].startsWith(QStringLiteral("    甲公司：资产负债率")));
    // With a single unit left to rank, the wording changes from "前两位的单位分别是" to "首位的单位是".
    EXPECT_EQ(body[2],
              QStringLiteral(
                  "    集团偿债能力比较分析：长期偿债能力由强到弱处于首位的单位是乙公司，资产负债率为40.00%；"
                  "短期偿债能力由强到弱处于首位的单位是乙公司，流动比率为1.20。"));
}

TEST_F(GroupWriters, CostExpenseBlocksNeverHoldCostOfSales) {
    for (const QString id : {"91", "92"}) {
        // Revenue grows by 10%, the yardstick for the cost clauses: flat costs count as effective
        // control, while the 20% growth of 乙公司 counts as poor control.
        x.f.statement(K::Income, id, "2013", {{u"一、营业收入", 1100}});
        x.f.statement(K::Income, id, "2012", {{u"一、营业收入", 1000}});
        x.f.statement(K::BalanceSheet, id, "2013", {});
        x.f.statement(K::BalanceSheet, id, "2012", {});
    }
    // The position in this array decides the sheet rows, so 营业成本 sits in rows 4 and 5 and must be
    // skipped there.
    const char* names[] = {"成本费用", "营业成本", "营业外支出", "营业费用", "管理费用", "财务费用"};
    for (int k = 1; k <= 6; ++k) {
        const QString label = QString::number(k) + QStringLiteral("、") + QString::fromUtf8(names[k - 1]);
        x.groupRow(2 * k, label, "甲公司", 100.00, 100.00);
        x.groupRow(2 * k + 1, label, "乙公司", 120.00, 100.00);
    }
    WriteGroupTextAnalysisByUnit(x.run(), topicTextSubject(TopicId::CostExpense));
    const QStringList body = x.body();
    ASSERT_EQ(body.size(), 4);
    // An item's name is directly followed by its date, so searching with the year finds the item
    // itself and not a mere mention of the words.
    EXPECT_FALSE(body[0].contains(QStringLiteral("营业成本2013")));
    EXPECT_TRUE(body[0].startsWith(QStringLiteral(
        "    甲公司：成本费用2013年12月31日为100.00元，2012年12月31日为100.00元，本期与上期持平，"
        "而营业收入在增长，成本费用控制有效，营业回报相对取得较好效果；营业费用")));
    EXPECT_TRUE(body[1].contains(QStringLiteral(
        "；管理费用2013年12月31日为120.00元，2012年12月31日为100.00元，本期比上期增长了20.00元，"
        "增长率为20.00%，有较大幅度增长，管理费用增长速度高于营业收入增长速度，管理费用控制不力，"
        "应加强管理费用控制。")));
    EXPECT_TRUE(body[2].startsWith(
        QStringLiteral("    集团成本费用分析：成本费用处于前两位的单位分别是乙公司、甲公司")));

    // A fresh paragraph for the second writer, which shares the document with the first.
    x.doc.appendParagraph(QStringLiteral("结论"));
    WriteGroupTextAnalysisByIndex(x.run(), topicTextSubject(TopicId::CostExpense));
    // The writer closes with an empty paragraph, so the text stands in the one before the last.
    const QString byIndex = x.doc.paragraph(x.doc.paragraphCount() - 1).text();
    EXPECT_FALSE(byIndex.contains(QStringLiteral("营业成本2013")));
    // Two units times the three indicators that are written.
    EXPECT_EQ(byIndex.count(QStringLiteral("公司的")), 6);
}

TEST_F(GroupWriters, ByIndexRiskPrefixesEachUnitsText) {
    for (const QString id : {"91", "92"}) {
        x.f.statement(K::Income, id, "2013", {{u"一、营业收入", 1000}, {u"减：营业成本", 400}});
        x.f.statement(K::Income, id, "2012", {});
        x.f.statement(K::BalanceSheet, id, "2013", {});
        x.f.statement(K::BalanceSheet, id, "2012", {});
    }
    x.groupRow(2, "1、盈亏平衡点营业收入", "甲公司", 600.00, 500.00);
    // Without a break-even point or safety factor, 乙公司 gets no paragraph on operating safety.
    x.groupRow(3, "1、盈亏平衡点营业收入", "乙公司", "/0", 500.00);
    x.groupRow(4, "2、经营安全系数", "甲公司", percent(5.00), percent(30.00));
    x.groupRow(5, "2、经营安全系数", "乙公司", "/0", percent(30.00));
    x.groupRow(6, "3、经营杠杆系数", "甲公司", 2.00, 2.50);
    x.groupRow(7, "3、经营杠杆系数", "乙公司", 2.00, 1.50);
    // The missing financial leverage drops just that sentence; the operating leverage of 甲公司 is
    // still written.
    x.groupRow(8, "4、财务杠杆系数", "甲公司", "/0", 1.00);
    x.groupRow(9, "4、财务杠杆系数", "乙公司", 1.00, 1.00);
    WriteGroupTextAnalysisByIndex(x.run(), topicTextSubject(TopicId::Risk));
    // The operating safety paragraph comes first, with 1000 - 600 = 400 above break-even, then a
    // leverage paragraph per unit. 2.00 is below 2.50 for 甲公司 but above 1.50 for 乙公司, so the same
    // value gives opposite verdicts. The unit's name opens the paragraph and isn't repeated in its
    // second sentence.
    EXPECT_EQ(
        x.body(),
        QStringList(
            {QStringLiteral(
                 "\t甲公司营业收入超出平衡点收入400.00元，经营安全系数为5.00%，企业经营安全程度较低，"
                 "抗风险能力较弱。"),
             QStringLiteral("\t甲公司本期经营杠杆系数为2.00，小于上期，经营风险降低。"),
             QStringLiteral(
                 "\t乙公司本期经营杠杆系数为2.00，大于上期，经营风险加大。财务杠杆系数为1.00，等于上期，"
                 "财务风险与上期相当。"),
             QString()}));
}

TEST_F(GroupWriters, ByIndexWritesTheItemsOfAUserTable) {
    // The table must exist before userTableTextSubject is called with the database; the column
    // after the fixed ones is the item to write about.
    x.p.db.exec(
        QStringLiteral("CREATE TABLE \"费用明细\" (corp_id, year, month, day, period, ysorsj, \"差旅费\")"));
    x.f.periods("91", {"2013", "2012"});
    x.f.periods("92", {"2013", "2012"});
    x.groupRow(2, "1、差旅费", "甲公司", 300.00, 100.00);
    x.groupRow(3, "1、差旅费", "乙公司", 100.00, 100.00);
    WriteGroupTextAnalysisByIndex(x.run(), userTableTextSubject(x.p.db, "费用明细"));
    // 300 against 100 is a rise of 200/100 = 200%, worded as "增长了两倍". User table items carry no
    // assessment clause and no currency unit.
    EXPECT_EQ(x.body().first(),
              QStringLiteral(
                  "\t甲公司的差旅费2013年12月为300.00，2012年12月为100.00，本期比上期增长了200.00，增长率为"
                  "200.00%，增长了两倍；乙公司的差旅费2013年12月为100.00，2012年12月为100.00，"
                  "本期与上期持平。"));
}

TEST_F(GroupWriters, ByUnitUserTableEndsEachBlockWithItsLargestItems) {
    x.p.db.exec(QStringLiteral(
        "CREATE TABLE \"费用明细\" (corp_id, year, month, day, period, ysorsj, \"差旅费\", \"办公费\")"));
    x.f.periods("91", {"2013", "2012"});
    x.f.periods("92", {"2013", "2012"});
    x.groupRow(2, "1、差旅费", "甲公司", 300.00, 100.00);
    x.groupRow(3, "1、差旅费", "乙公司", 100.00, 100.00);
    x.groupRow(4, "2、办公费", "甲公司", 50.00, 100.00);
    x.groupRow(5, "2、办公费", "乙公司", 200.00, 100.00);
    WriteGroupTextAnalysisByUnit(x.run(), userTableTextSubject(x.p.db, "费用明细"));
    const QStringList body = x.body();
    // Block, the items text between empty lines (its own break and the block's), then the next block.
    ASSERT_EQ(body.size(), 9) << body.join("|").toStdString();
    EXPECT_TRUE(body[0].startsWith(QStringLiteral("    甲公司：差旅费2013年12月31日为300.00")));
    EXPECT_TRUE(body[0].endsWith(QStringLiteral("下降了一半。")));
    EXPECT_EQ(body[1], QString());
    // Items are ranked once by value and once by signed increase. With just two items, the fall of
    // 办公费 from 100 to 50 still takes second place and is written as "增加了-50.00".
    EXPECT_EQ(body[2],
              QStringLiteral("    "
                             "费用明细中数值最大的两项分别是：差旅费为300.00、办公费为50."
                             "00；与上期比，增加额最大的两项分别是："
                             "差旅费增加了200.00、办公费增加了-50.00，应特别关注上述几项明细的管理。"));
    EXPECT_EQ(body[3], QString());
    EXPECT_TRUE(body[4].startsWith(QStringLiteral("    乙公司：差旅费")));
    EXPECT_EQ(body[8], QString());
}

} // namespace

namespace {

TEST_F(GroupWriters, ByIndexComprehensiveReadsEachUnitsOwnReasonItems) {
    x.f.periods("91", {"2013", "2012"});
    x.f.periods("92", {"2013", "2012"});
    // Fills rows 2 to 197, two for each of the 98 indicators, all flat, so that one changed row
    // stands out in the text.
    for (int k = 1; k <= 98; ++k) {
        const QString label = QString::number(k) + QStringLiteral("、指标") + QString::number(k);
        x.groupRow(2 * k, label, "甲公司", 10.00, 10.00);
        x.groupRow(2 * k + 1, label, "乙公司", 10.00, 10.00);
    }
    // 营业收入 is block 66: 乙公司's row is 2·65 + 2 + 1.
    x.groupRow(133, "66、营业收入", "乙公司", 15.00, 10.00);
    WriteGroupTextAnalysisByIndex(x.run(), comprehensiveTextSubject(98));
    const QString text = x.body().first();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "\t甲公司的指标12013年12月为10.00，2012年12月为10.00，本期与上期持平，营业收入持平；")))
        << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "；乙公司的指标12013年12月为10.00，2012年12月为10.00，本期与上期持平，营业收入增长了50.00%；")));
    // 98 indicators times two units; the reason items are added without the unit's name and so
    // don't raise the count.
    EXPECT_EQ(text.count(QStringLiteral("公司的")), 196);
    EXPECT_TRUE(text.endsWith(QStringLiteral("营业外支出持平。")));
}

} // namespace

namespace {

TEST_F(GroupWriters, BudgetClausesByUnitOnlyAndOnlyWhereABudgetStands) {
    for (const QString id : {"91", "92"}) {
        x.f.statement(K::Income, id, "2013", {{u"一、营业收入", 1100}});
        x.f.statement(K::Income, id, "2012", {{u"一、营业收入", 1000}});
        x.f.statement(K::BalanceSheet, id, "2013", {});
        x.f.statement(K::BalanceSheet, id, "2012", {});
    }
    // Both switches are needed for the expected clause: the first turns budget clauses on, the
    // second selects the 全年 wording.
    x.p.state.BudgetAnalysis = true;
    x.p.state.CompareFullYearBudget = true;
    x.groupRow(2, "1、营业收入", "甲公司", 1100.00, 1000.00);
    x.groupRow(3, "1、营业收入", "乙公司", 1100.00, 1000.00);
    // 甲公司 has its budget; 乙公司 none.
    x.budget(2, {1000.0, 1100.0, 1.10});
    // An empty budget suppresses the clause for this row alone; 甲公司 keeps its own.
    x.budget(3, {});
    WriteGroupTextAnalysisByUnit(x.run(), topicTextSubject(TopicId::Income));
    QStringList body = x.body();
    EXPECT_TRUE(body[0].contains(QStringLiteral(
        "有较大幅度增长，全年预算数为1,000.00，实际数与预算数之差为1,100.00，实际数是预算数1.10倍")))
        << body[0].toStdString();
    EXPECT_FALSE(body[1].contains(QStringLiteral("预算数")));

    // The budget settings and rows stay in place for this second run, so the missing clause shows
    // that the by-index writer leaves budgets out.
    x.doc.appendParagraph(QStringLiteral("结论"));
    WriteGroupTextAnalysisByIndex(x.run(), topicTextSubject(TopicId::Income));
    EXPECT_FALSE(x.doc.paragraph(x.doc.paragraphCount() - 1).text().contains(QStringLiteral("预算数")));
}

} // namespace
