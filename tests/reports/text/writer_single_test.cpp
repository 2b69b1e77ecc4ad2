/*
 * Runs WriteSingleTextAnalysis for one unit and checks the Chinese text it leaves in the document,
 * in full or in telling parts. A test stores statements or periods and any settings, puts value
 * cells into the matrix with x.row and x.budget, and then runs the writer on a built-in topic or a
 * user table. x.body() gives the written paragraphs without the heading, the last being the empty
 * closing one when the run succeeds. Statements and matrix cells are entered separately and need
 * not agree, so a test can show which of the two a sentence draws on.
 */
#include "TextFixture.h"
#include "reports/text/ConclusionRun.h"
#include "reports/text/TextTopics.h"
#include "reports/text/TextWriters.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using K = StatementKind;

// The id stored here and the CorpId in the state must stay the same "91" that the tests use for
// their statements and periods. gtest builds a new fixture object for each test, so settings
// changed on x do not carry over.
class SingleWriter : public ::testing::Test {
  protected:
    void SetUp() override {
        x.f.unit("91", "甲公司", "工业");
        x.p.state.CorpId = "91";
    }
    TextFixture x;
};

TEST_F(SingleWriter, SolvencyIsOneParagraphOfTwoRows) {
    solvencyStatements(x.f, "91");
    // The row is the number in the label plus one, and the text drops that number. The current
    // value comes before the previous one: 60.00 against 50.00 gives 10.00 percentage points and
    // 10 / 50 = 20.00% growth, while the plain 1.50 against 2.00 gives 0.50 and 25.00%.
    x.row(2, "1、资产负债率", percent(60.00), percent(50.00));
    x.row(3, "2、流动比率", 1.50, 2.00);
    x.row(4, "3、速动比率", "/0", "/0"); // no text row: never read into the text
    WriteSingleTextAnalysis(x.run(), topicTextSubject(TopicId::Solvency));

    const QStringList body = x.body();
    ASSERT_EQ(body.size(), 2);
    EXPECT_EQ(
        body[0],
        QStringLiteral(
            "\t资产负债率2013年12月31日为60.00%，2012年12月31日为50.00%，本期比上期增长了10.00个百分点，"
            "增长率为20.00%，有较大幅度增长") +
            EquityClause +
            QStringLiteral("；流动比率2013年12月31日为1.50，2012年12月31日为2.00，本期比上期下降了0.50，"
                           "下降率为25.00%，有较大幅度下降") +
            CoverClause + QStringLiteral("。"));
    EXPECT_EQ(body[1], QString());
    // Heading 14, body 12 and left aligned; the closing paragraph bold for the heading that follows.
    EXPECT_EQ(x.doc.paragraph(1).uniformFormat().fontSize, 14);
    EXPECT_EQ(x.doc.paragraph(2).uniformFormat().fontSize, 12);
    EXPECT_EQ(x.doc.paragraph(2).alignment(), Alignment::Left);
    // No dialog named a font: the document's font stays.
    EXPECT_TRUE(x.doc.paragraph(2).uniformFormat().fontName.isEmpty());
    EXPECT_FALSE(x.doc.paragraph(2).uniformFormat().bold);
    // The closing paragraph has no characters, so its bold can only be read from the paragraph
    // mark.
    EXPECT_TRUE(x.doc.lastParagraph().markFormat().bold);
}

TEST_F(SingleWriter, IndustryClauseFollowsTheRulesWhenStandardsAreCompared) {
    solvencyStatements(x.f, "91");
    x.p.state.RefTradeIndex = true;
    // The last argument is the industry standard: 60.00 less 50.00 gives the 10.00 points above
    // it. The industry clause goes between the growth verdict and EquityClause, so the order of
    // the clauses is checked too.
    x.row(2, "1、资产负债率", percent(60.00), percent(50.00), "50.00%");
    x.row(3, "2、流动比率", 1.50, 2.00, "无");
    WriteSingleTextAnalysis(x.run(QStringLiteral("楷体")), topicTextSubject(TopicId::Solvency));
    const QString text = x.body().first();
    EXPECT_TRUE(
        text.contains(QStringLiteral("有较大幅度增长，行业标准值为50.00%，比行业标准值高了10.00个百分点，"
                                     "与行业水平对比，长期偿债能力较弱") +
                      EquityClause + QStringLiteral("；")))
        << text.toStdString();
    // A standard without a number cannot be compared.
    EXPECT_TRUE(text.contains(QStringLiteral("有较大幅度下降，行业标准值为0.00，无法进行行业比较") +
                              CoverClause + QStringLiteral("。")));
    // The font is asked for as 楷体 but set under the name 楷体_GB2312.
    EXPECT_EQ(x.doc.paragraph(2).uniformFormat().fontName, QStringLiteral("楷体_GB2312"));
}

TEST_F(SingleWriter, ProfitRowWithReasonsAndNoIntroWithoutComparison) {
    // Cost follows revenue at one half, so both grow by 25% (800 to 1000, 400 to 500), while 管理费用
    // stays at 10 and reads as level. The costs given rise from 410 to 510, about 24.4%, which is
    // slower than revenue and fits the closing clause.
    const auto income = [&](const QString& year, double revenue, double profit) {
        x.f.statement(K::Income, "91", year,
                      {{u"一、营业收入", revenue},
                       {u"二、营业利润", profit},
                       {u"三、利润总额", profit},
                       {u"减：营业成本", revenue / 2},
                       {u"管理费用", 10}});
    };
    income("2013", 1000, 200);
    income("2012", 800, 100);
    x.f.statement(K::BalanceSheet, "91", "2013", {{u"应收账款", 150}});
    x.f.statement(K::BalanceSheet, "91", "2012", {{u"应收账款", 100}});
    // The previous value is invalid, so the sentence stops at "cannot be compared" and the reasons
    // follow without the lead-in that the next test expects. The reasons still have figures
    // because they come from the statements, not from this row.
    x.row(6, "5、利润总额", 200.00, "/0");
    WriteSingleTextAnalysis(x.run(), topicTextSubject(TopicId::Profit));
    EXPECT_EQ(x.body().first(),
              QStringLiteral(
                  "\t利润总额2013年12月31日为200."
                  "00元，2012年12月31日为“非法指标”，无法进行比较分析，利润主要来源于营业活动，"
                  "营业收入增长了25.00%；营业外收入，上期为0，本期为0.00；投资收益，上期为0，本期为0.00；"
                  "营业成本增长了25.00%；营业费用，上期为0，本期为0."
                  "00；管理费用持平；财务费用，上期为0，本期为0.00；"
                  "营业外支出，上期为0，本期为0."
                  "00，收入总额增长率快于成本费用总额增长率，所以导致本期利润大幅增长。"));
}

TEST_F(SingleWriter, ProfitRowComparedGetsStabilityAndIntro) {
    x.f.statement(K::Income, "91", "2013",
                  {{u"一、营业收入", 1000}, {u"二、营业利润", 100}, {u"三、利润总额", 100}});
    x.f.statement(K::Income, "91", "2012",
                  {{u"一、营业收入", 1000}, {u"二、营业利润", 100}, {u"三、利润总额", 100}});
    // Receivables rise by 50 against revenue of 1000, a ratio of 0.05, which lies above the 0.01
    // set below.
    x.f.statement(K::BalanceSheet, "91", "2013", {{u"应收账款", 150}});
    x.f.statement(K::BalanceSheet, "91", "2012", {{u"应收账款", 100}});
    x.p.state.ProfitBaseStability = 0.01; // q = 0.05 reads as not quite sound
    x.row(6, "5、利润总额", 100.00, 100.00);
    WriteSingleTextAnalysis(x.run(), topicTextSubject(TopicId::Profit));
    EXPECT_TRUE(x.body().first().startsWith(QStringLiteral(
        "\t利润总额2013年12月31日为100.00元，2012年12月31日为100.00元，本期与上期持平，利润形成基础不太稳固，"
        "利润真实性需关注，利润主要来源于营业活动，利润与上期持平的原因是：营业收入持平；")))
        << x.body().first().toStdString();
}

TEST_F(SingleWriter, ProfitabilityEndsWithTheDupontDiagram) {
    x.f.statement(K::Income, "91", "2013", {{u"一、营业收入", 1000}, {u"四、净利润", 100}});
    x.f.statement(K::Income, "91", "2012", {{u"一、营业收入", 1000}, {u"四、净利润", 100}});
    x.f.statement(K::BalanceSheet, "91", "2013",
                  {{u"资产总计", 1000}, {u"所有者权益（或股东权益）合计", 500}});
    x.f.statement(K::BalanceSheet, "91", "2012",
                  {{u"资产总计", 1000}, {u"所有者权益（或股东权益）合计", 500}});
    x.row(2, "1、营业净利率", percent(10.00), percent(10.00));
    // This 8.00% differs on purpose from the statements, where 100 / 1000 is 10% in both years.
    // The row's sentence therefore reports growth of 2 / 8 = 25.00%, while the DuPont verdict,
    // with equal statements behind it, finds everything level.
    x.row(6, "5、总资产净利率", percent(10.00), percent(8.00));
    WriteSingleTextAnalysis(x.run(), topicTextSubject(TopicId::Profitability));
    const QStringList body = x.body();
    // The rows, the DuPont verdict as a paragraph of its own, the diagram's twelve lines right below it (each
    // ends with its own mark) and the closing paragraph.
    ASSERT_EQ(body.size(), 16);
    EXPECT_EQ(body[0],
              QStringLiteral(
                  "\t营业净利率2013年12月31日为10.00%，2012年12月31日为10.00%，本期与上期持平；"
                  "总资产净利率2013年12月31日为10.00%，2012年12月31日为8.00%，本期比上期增长了2.00个百分点，"
                  "增长率为25.00%，有较大幅度增长。"));
    EXPECT_EQ(
        body[1],
        QStringLiteral(
            "    "
            "从杜邦分析体系看，本期权益净利率与上期持平，其中营业净利率与上期持平，总资产周转率与上期持平，"
            "权益乘数与上期持平。"));
    EXPECT_EQ(body[2], QStringLiteral("    杜邦分析图如下："));
    // Net profit 100 over equity 500 is 20.00%, the same as 10% margin × turnover 1 × multiplier
    // 2. The 32 blanks place it in the diagram, so a change in spacing fails here.
    EXPECT_EQ(body[4], QString(32, ' ') + QStringLiteral("20.00%"));
    EXPECT_EQ(body[13], QStringLiteral("100  1,000"));
    EXPECT_EQ(body[14], QString());
    EXPECT_EQ(body[15], QString());
}

TEST_F(SingleWriter, RiskWritesItsValueTextsWithoutLabels) {
    x.f.statement(K::Income, "91", "2013", {{u"一、营业收入", 1000}, {u"减：营业成本", 400}});
    x.f.statement(K::Income, "91", "2012", {});
    x.row(2, "1、盈亏平衡点营业收入", 600.00, 500.00);
    x.row(3, "2、经营安全系数", percent(40.00), percent(30.00));
    x.row(4, "3、经营杠杆系数", 2.00, 1.50);
    x.row(5, "4、财务杠杆系数", 1.00, 1.00);
    WriteSingleTextAnalysis(x.run(), topicTextSubject(TopicId::Risk));
    // Two rows share each paragraph. The first compares the 2013 revenue with the break-even row,
    // 1000 − 600 = 400.00; the second only says whether each leverage figure is above or level
    // with the previous one.
    EXPECT_EQ(
        x.body(),
        QStringList(
            {QStringLiteral(
                 "\t营业收入超出平衡点收入400.00元，经营安全系数为40.00%，企业经营安全，抗风险能力较强。"),
             QStringLiteral("\t本期经营杠杆系数为2.00，大于上期，经营风险加大。财务杠杆系数为1.00，等于上期，"
                            "财务风险与上期相当。"),
             QString()}));
}

TEST_F(SingleWriter, GrowthChainAndAUnitInWanYuan) {
    x.f.periods("91", {"2013", "2012"});
    x.row(2, "1、市场规模增长率", percent(10.00), "/0");
    x.row(3, "2、总资产规模增长率", percent(-5.00), "/0");
    // An invalid rate drops out of the chain without a trace. The others are judged by sign and
    // against the market's rate: 10 expands, −5 shrinks, and 12 is faster than 10.
    x.row(4, "3、资本规模增长率", "/0", "/0");
    x.row(5, "4、成本费用规模增长率", percent(12.00), "/0");
    WriteSingleTextAnalysis(x.run(), topicTextSubject(TopicId::Growth));
    EXPECT_EQ(x.body().first(),
              QStringLiteral("\t市场规模在扩张，但总资产规模在收缩，成本费用规模扩张快于市场规模扩张，"
                             "应加强成本费用控制。"));
}

TEST_F(SingleWriter, UserTableRowsAndLargestItems) {
    x.p.db.exec(QStringLiteral(
        "CREATE TABLE \"费用明细\" (corp_id, year, month, day, period, ysorsj, \"差旅费\", \"办公费\", "
        "\"招待费\")"));
    x.f.periods("91", {"2013", "2012"});
    x.row(2, "1、差旅费", 300.00, 100.00);
    x.row(3, "2、办公费", 200.00, 200.00);
    // Without a current value this item still gets its sentence but enters neither ranking, so
    // both lists below hold two items. An increase of 0.00 is still listed, as 办公费 shows.
    x.row(4, "3、招待费", "/0", 50.00);
    WriteSingleTextAnalysis(x.run(), userTableTextSubject(x.p.db, "费用明细"));
    const QStringList body = x.body();
    ASSERT_EQ(body.size(), 3);
    EXPECT_EQ(
        body[0],
        QStringLiteral("\t差旅费2013年12月31日为300.00，2012年12月31日为100.00，本期比上期增长了200."
                       "00，增长率为200.00%，"
                       "增长了两倍；办公费2013年12月31日为200.00，2012年12月31日为200.00，本期与上期持平；"
                       "招待费2013年12月31日为“非法指标”，无法进行比较分析。"));
    EXPECT_EQ(
        body[1],
        QStringLiteral(
            "    费用明细中数值最大的三项分别是：差旅费为300.00、办公费为200.00；与上期比，增加额最大的三项"
            "分别是：差旅费增加了200.00、办公费增加了0.00，应特别关注上述几项明细的管理。"));
}

TEST_F(SingleWriter, ABudgetClauseFollowsTheSentence) {
    x.f.statement(K::Income, "91", "2013", {{u"一、营业收入", 1000}});
    x.f.statement(K::Income, "91", "2012", {{u"一、营业收入", 800}});
    x.f.statement(K::BalanceSheet, "91", "2013", {});
    x.f.statement(K::BalanceSheet, "91", "2012", {});
    x.p.state.BudgetAnalysis = true;
    x.p.state.RefTradeIndex = true; // the budget cells then stand after "行业标准"
    x.row(2, "1、营业收入", 1000.00, 800.00, "无");
    // Every number of the clause is written with two decimals and grouping, the ratio with all its digits.
    x.budget(2, {1900.0, 100.0, 1.1052631578947});
    WriteSingleTextAnalysis(x.run(), topicTextSubject(TopicId::Income));
    // The clause quotes the budget cells and does not work them out: 1000 − 1900 would be −900,
    // yet the text gives the cell's 100.00. The ratio 1.105… is rounded to 1.11.
    EXPECT_TRUE(x.body().first().startsWith(QStringLiteral(
        "\t营业收入2013年12月31日为1,000.00元，2012年12月31日为800.00元，本期比上期增长了200."
        "00元，增长率为25.00%，"
        "有较大幅度增长，本期预算数为1,900.00，实际数与预算数之差为100.00，实际数是预算数1.11倍")))
        << x.body().first().toStdString();
}

TEST_F(SingleWriter, AValueTheMatrixDoesNotHaveStopsTheWriter) {
    x.f.periods("91", {"2013", "2012"});
    // Only the first indicator is given: the second text row has no value.
    x.row(2, "1、资产负债率", percent(60.00), percent(50.00));
    // A missing row is an error, unlike a row holding "/0", which is a value the writer can
    // handle.
    EXPECT_THROW(WriteSingleTextAnalysis(x.run(), topicTextSubject(TopicId::Solvency)), ConclusionError);
    // The first row was written before the failure; the closing paragraph is not.
    ASSERT_EQ(x.body().size(), 1);
    EXPECT_TRUE(x.body().first().startsWith(QStringLiteral("\t资产负债率2013年12月31日为60.00%")))
        << x.body().first().toStdString();
    // The failing row leaves nothing behind, not even its label.
    EXPECT_FALSE(x.body().first().contains(QStringLiteral("流动比率")));
}

TEST_F(SingleWriter, ATopicWithABlankIsATableName) {
    x.f.periods("91", {"2013", "2012"});
    // The trailing blank is kept, so the name does not match the topic 偿债分析 and is looked up as a
    // table. Making the subject and writing it both stand inside the check, so either may raise
    // the error.
    EXPECT_THROW(WriteSingleTextAnalysis(x.run(), userTableTextSubject(x.p.db, "偿债分析 ")), DbError);
}

} // namespace

namespace {

TEST_F(SingleWriter, TheBuiltInMaterialTableAddsItsVarianceTexts) {
    x.f.periods("91", {"2013", "2012"});
    x.p.state.BudgetAnalysis = true;
    const char* names[] = {"产品产量",     "单位产品材料耗用量", "材料单价",
                           "材料耗用总量", "原材料成本",         "单位产品材料成本"};
    const double current[] = {110, 2, 5, 220, 1100, 10};
    const double previous[] = {100, 2, 4, 200, 800, 8};
    const double budget[] = {100, 2.5, 5, 250, 1250, 12.5};
    for (int k = 1; k <= 6; ++k) {
        x.row(k + 1, QString::number(k) + QStringLiteral("、") + QString::fromUtf8(names[k - 1]), current[k - 1],
              previous[k - 1]);
        // The cells are budget, actual less budget, and actual over budget, here consistent with
        // the row above them.
        x.budget(k + 1, {budget[k - 1], current[k - 1] - budget[k - 1], current[k - 1] / budget[k - 1]});
    }
    WriteSingleTextAnalysis(x.run(), userTableTextSubject(x.p.db, "产品主要原材料成本差异分析"));
    const QStringList body = x.body();
    ASSERT_EQ(body.size(), 5) << body.join('|').toStdString();
    EXPECT_TRUE(body[1].startsWith(
        QStringLiteral("    产品主要原材料成本差异分析中数值最大的三项分别是：原材料成本为1,100.00")));
    // Each factor is changed in turn, earlier ones at their current value and later ones at the
    // base: (110 − 100) × 2 × 4 = 80, 110 × (2 − 2) × 4 = 0, 110 × 2 × (5 − 4) = 220. The effects
    // add up to 1100 − 800 = 300.
    EXPECT_EQ(
        body[2],
        QStringLiteral(
            "    以上期为基数的差异分析：原材料成本本期比上期增加了300.00，其中产品产量变动的影响为80.00，"
            "单位产品材料耗用量变动的影响为0.00，材料单价变动的影响为220.00。"));
    // The same steps with the budget as base: 10 × 2.5 × 5 = 125, 110 × (2 − 2.5) × 5 = −275 and
    // 110 × 2 × 0 = 0, together −150 = 1100 − 1250. The total is written as a decrease without a
    // sign, but a single effect keeps its minus.
    EXPECT_EQ(body[3], QStringLiteral("    "
                                      "以本期预算为基数的差异分析：原材料成本实际数比预算数减少了150."
                                      "00，其中产品产量变动的影响为125.00，"
                                      "单位产品材料耗用量变动的影响为-275.00，材料单价变动的影响为0.00。"));
}

} // namespace
