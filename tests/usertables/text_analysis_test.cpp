// The text analysis of a user-defined table: the text report's head, one sentence per item comparing the
// two newest periods, the budget comparison that is always read and quoted only when budgets are analysed, the
// font of the dialog, a group's paragraphs per unit, and the values the writers read.
#include "AnalysisFixture.h"
#include "UserTablesDriver.h"

#include "office/DocumentText.h"
#include "common/RunState.h"
#include "office/Paragraph.h"
#include "reports/values/IndicatorReadings.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableConclusions.h"
#include "usertables/UserTableLayout.h"
#include "usertables/UserTableValues.h"

#include <array>
#include <limits>

namespace {

class TextAnalysis : public SalesTableFixture {
  protected:
    void SetUp() override {
        SalesTableFixture::SetUp();
        rows("1", {"150", "40"}, {"100", "50"}, {"50", "60"});
    }
    ReportOutcome text(const QString& font = QStringLiteral("宋体")) {
        return run(UserTableAnalysisKind::Text, T, {}, font);
    }
    QString plain() const { return documentPlainText(rc->document); }
    // The paragraph whose text begins with the given text.
    const Paragraph* paragraphStartingWith(const QString& start) const {
        for (int i = 1; i <= rc->document.paragraphCount(); ++i)
            if (rc->document.paragraph(i).text().startsWith(start)) return &rc->document.paragraph(i);
        return nullptr;
    }
};

TEST_F(TextAnalysis, OneUnitGetsASentencePerItemUnderTheTableHeading) {
    ASSERT_EQ(text(), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(rc->document.paragraph(1).text(), QStringLiteral("演示公司分析报告"));
    EXPECT_TRUE(rc->document.tables().isEmpty());
    const QString all = plain();
    EXPECT_TRUE(all.contains(QStringLiteral("销售日报结论"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("销量2013年12月31日为150.00，2012年12月31日为100.00")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("金额2013年12月31日为40.00，2012年12月31日为50.00")));
    // The oldest period is read but no sentence takes it.
    EXPECT_FALSE(all.contains(QStringLiteral("2011年12月31日")));
    EXPECT_TRUE(all.contains(QStringLiteral("销售日报中数值最大的两项分别是")));
    // The budget comparison is read, but without the budget analysis no sentence carries it.
    budget("1", {"120", "0"});
    ASSERT_EQ(text(), ReportOutcome::Completed);
    EXPECT_FALSE(plain().contains(QStringLiteral("预算数")));
    EXPECT_EQ(rc->document.headerPageNumber(), Alignment::Right);
    EXPECT_FALSE(rc->deliverSheet);
}

TEST_F(TextAnalysis, WithBudgetsEachSentenceComparesPeriodOneWithItsBudget) {
    budget("1", {"120", "0"});
    p.state.BudgetAnalysis = true;
    p.state.ShowGrowth = true; // the growth columns of the table change nothing
    ASSERT_EQ(text(), ReportOutcome::Completed);
    const QString all = plain();
    EXPECT_TRUE(
        all.contains(QStringLiteral("本期预算数为120.00，实际数与预算数之差为30.00，实际数是预算数1.25倍")))
        << all.toStdString();
    // A zero budget: the zero wording with the actual figure as the difference.
    EXPECT_TRUE(all.contains(QStringLiteral("本期预算数为0，实际数与预算数之差为40.00")))
        << all.toStdString();
}

TEST_F(TextAnalysis, WithoutAUniqueBudgetRowNoSentenceHasABudgetPart) {
    p.state.BudgetAnalysis = true;
    ASSERT_EQ(text(), ReportOutcome::Completed);
    EXPECT_FALSE(plain().contains(QStringLiteral("预算数")));
    budget("1", {"1", "1"});
    budget("1", {"2", "2"});
    ASSERT_EQ(text(), ReportOutcome::Completed);
    EXPECT_FALSE(plain().contains(QStringLiteral("预算数")));
}

TEST_F(TextAnalysis, TheFullYearBudgetIsNamedSo) {
    budget("1", {"300", "80"});
    p.state.BudgetAnalysis = true;
    p.state.CompareFullYearBudget = true;
    ASSERT_EQ(text(), ReportOutcome::Completed);
    EXPECT_TRUE(plain().contains(
        QStringLiteral("全年预算数为300.00，实际数与预算数之差为-150.00，实际数是预算数0.50倍")))
        << plain().toStdString();
}

TEST_F(TextAnalysis, TheDialogsFontSetsTheConclusionsNotTheTitle) {
    ASSERT_EQ(text(QStringLiteral("楷体")), ReportOutcome::Completed);
    EXPECT_TRUE(rc->document.paragraph(1).uniformFormat().fontName.isEmpty());
    const Paragraph* body = paragraphStartingWith(QStringLiteral("\t销量"));
    ASSERT_NE(body, nullptr) << plain().toStdString();
    EXPECT_EQ(body->uniformFormat().fontName, QStringLiteral("楷体_GB2312"));

    ASSERT_EQ(text(QStringLiteral("某字体")), ReportOutcome::Completed);
    body = paragraphStartingWith(QStringLiteral("\t销量"));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->uniformFormat().fontName.isEmpty());
}

TEST_F(TextAnalysis, AGroupWritesAParagraphPerUnit) {
    rows("2", {"15", "4"}, {"10", "5"}, {"5", "6"});
    groupOfTwo();
    ASSERT_EQ(text(), ReportOutcome::Completed);
    const QString all = plain();
    EXPECT_EQ(rc->document.paragraph(1).text(), QStringLiteral("集团分析报告"));
    EXPECT_TRUE(all.contains(QStringLiteral("    演示公司：销量2013年12月31日为150.00")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("    第二公司：销量2013年12月31日为15.00"))) << all.toStdString();
}

TEST_F(TextAnalysis, AGroupByIndicatorNamesTheUnitBeforeEachItem) {
    rows("2", {"15", "4"}, {"10", "5"}, {"5", "6"});
    groupOfTwo();
    p.state.ShowByIndex = true;
    ASSERT_EQ(text(), ReportOutcome::Completed);
    const QString all = plain();
    EXPECT_TRUE(all.contains(QStringLiteral("演示公司的销量"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("第二公司的金额"))) << all.toStdString();
}

TEST_F(TextAnalysis, AMissingActualRowOfTheComparisonFailsTheSheet) {
    p.state.PeriodTable[0].SXMonth = "11";
    EXPECT_EQ(text(), ReportOutcome::Stopped);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("查询分析数据是否存在，数据库操作失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("检索数据"));
    EXPECT_EQ(rc->document.paragraphCount(), 1);
}

// The writers read a table's values to the decimals of the analysis, and each item's budget comparison as
// the comparison row gives it; the charts read the period headers with their day.
TEST(UserTableConclusionValues, ReadTheDecimalsAndBudgetsOfTheAnalysis) {
    RunState state;
    state.PeriodTable[0] = {"2013", "12", "31", {}, {}};
    state.PeriodTable[1] = {"2012", "6", "30", {}, {}};
    UserTableLayout layout;
    layout.periods = 2;
    layout.units = 2;
    layout.group = true;
    UserTableSubject subject;
    subject.items = {QStringLiteral("销量"), QStringLiteral("金额")};
    subject.units.units = {{"1", QStringLiteral("甲"), {}}, {"2", QStringLiteral("乙"), {}}};
    subject.units.isGroup = true;
    UserTableValues values;
    values.items = 2;
    values.units = 2;
    values.periods = 2;
    // item, unit, period
    values.values = {1.23456, 2.0, 3.0, 4.0, 100.0 / 3, 0.0, 7.0, std::numeric_limits<double>::infinity()};
    values.budgets = {UnitBudget{true, {0.0, 8.0}, {1.23456, 100.0 / 3}}, UnitBudget{}};

    const ConclusionValues two = userTableConclusionValues(state, layout, subject, values, 2);
    const ConclusionValues four = userTableConclusionValues(state, layout, subject, values, 4);
    const IndicatorReadings a(two.matrix), b(four.matrix);
    EXPECT_EQ(a.value(1, 1, 1), 1.23);
    EXPECT_EQ(b.value(1, 1, 1), 1.2346);
    EXPECT_EQ(b.value(2, 1, 1), 33.3333);
    EXPECT_FALSE(b.hasValue(2, 2, 2)) << "a value that is not finite is \"/0\"";
    EXPECT_EQ(a.name(2), QStringLiteral("金额"));
    EXPECT_EQ(a.unitName(2), QStringLiteral("乙"));
    EXPECT_EQ(two.matrix.periodHeaders(), (QStringList{"2013年12月31日", "2012年6月30日"}));

    // A zero budget has no ratio; a unit without its budget row has no budget.
    ASSERT_TRUE(two.budgets.at(1, 1));
    EXPECT_EQ(two.budgets.at(1, 1)->cells(), (std::array<std::optional<double>, 3>{0.0, 1.23456, std::nullopt}));
    ASSERT_TRUE(two.budgets.at(2, 1));
    EXPECT_EQ(two.budgets.at(2, 1)->budget, 8.0);
    EXPECT_NEAR(*two.budgets.at(2, 1)->ratio, 100.0 / 3 / 8, 1e-12);
    ASSERT_TRUE(two.budgets.at(1, 2));
    EXPECT_FALSE(two.budgets.at(1, 2)->budget.has_value());

    // Without a budget comparison read there is none to quote.
    values.budgets.clear();
    EXPECT_TRUE(userTableConclusionValues(state, layout, subject, values, 2).budgets.isEmpty());
}

} // namespace
