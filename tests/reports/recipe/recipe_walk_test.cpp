// Every topic in every family: a piece missing from a topic's recipe, or a piece that points past the
// topic's indicator rows, fails here rather than in a report the user runs.

#include "reports/charts/ChartPairs.h"
#include "reports/charts/ChartSets.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/recipe/TopicRecipe.h"
#include "reports/text/GroupRanking.h"
#include "reports/text/IndustryClause.h"
#include "reports/textchart/CombinedRecipe.h"
#include "reports/textchart/TextChartRecipes.h"
#include "shell/TreeNavigation.h"
#include "support/TopicPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

class TopicRecipeWalk : public ::testing::TestWithParam<TopicId> {
  protected:
    const TopicRecipe& recipe() const { return TopicRecipes::of(GetParam()); }
    int rowCount() const { return int(recipe().indicators.size()); }
    bool isRow(int k) const { return k >= 1 && k <= rowCount(); }
};

TEST_P(TopicRecipeWalk, NamesTheTopicInEveryFamilyMenu) {
    const TopicRecipe& r = recipe();
    ASSERT_NE(r.topic, nullptr);
    EXPECT_EQ(r.id(), GetParam());
    EXPECT_TRUE(r.menuCaption().startsWith(r.topic->text)) << r.menuCaption().toStdString();
    std::set<QString> items;
    for (const ReportFamilyRules& f : AnalysisTopics::families()) {
        EXPECT_EQ(r.menuItem(f.family), f.menu + '_' + r.topic->suffix);
        EXPECT_EQ(r.messageTitle(f.family), f.titlePrefix + r.topic->text);
        EXPECT_TRUE(r.heading(f.family).startsWith(r.topic->text));
        items.insert(r.menuItem(f.family));
    }
    EXPECT_EQ(items.size(), AnalysisTopics::families().size());
}

TEST_P(TopicRecipeWalk, TheTreeWindowHasTheTopicLeafInEveryFamily) {
    const TopicRecipe& r = recipe();
    for (const ReportFamilyRules& f : AnalysisTopics::families()) {
        const std::vector<TreeNode>& nodes = treeNodes();
        const auto leaf = std::find_if(nodes.begin(), nodes.end(), [&](const TreeNode& n) {
            return n.kind == TreeNode::Kind::MenuItem && n.item.objectName() == r.menuItem(f.family);
        });
        ASSERT_NE(leaf, nodes.end()) << r.menuItem(f.family).toStdString();
        EXPECT_EQ(leaf->caption, r.treeLabel());
    }
}

TEST_P(TopicRecipeWalk, HasItsIndicatorRowsInOrder) {
    const TopicRecipe& r = recipe();
    ASSERT_GT(rowCount(), 0);
    for (int k = 1; k <= rowCount(); ++k) {
        const IndicatorDef* def = r.indicators[k - 1];
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->topic, GetParam());
        EXPECT_EQ(def->numberInTopic, k);
        EXPECT_FALSE(def->name.isEmpty());
    }
}

TEST_P(TopicRecipeWalk, HasAChartPerIndicatorRowAndAHeadlineChartOnOneOfThem) {
    const TopicRecipe& r = recipe();
    ASSERT_NE(r.chartSet, nullptr);
    EXPECT_EQ(r.chartSet->topic, GetParam());
    ASSERT_EQ(r.chartSet->charts.size(), rowCount());
    // Series are named by their rows, but for the two names the charts have always shown.
    const QList<std::pair<TopicId, int>> ownSeriesNames = {{TopicId::Solvency, 5}, {TopicId::Income, 2}};
    for (int k = 1; k <= rowCount(); ++k) {
        const QString series = r.chartSet->charts[k - 1].seriesName().trimmed();
        EXPECT_FALSE(series.isEmpty()) << k;
        if (ownSeriesNames.contains({GetParam(), k})) continue;
        EXPECT_EQ(series.toStdString(), r.indicators[k - 1]->name.toStdString()) << k;
    }

    ASSERT_NE(r.chartPair, nullptr);
    EXPECT_EQ(r.chartPair->topic, GetParam());
    ASSERT_TRUE(r.chartPair->charts.size() == 1 || r.chartPair->charts.size() == 2);
    for (const ChartPairMember& m : r.chartPair->charts) {
        ASSERT_TRUE(isRow(m.number)) << m.number;
        EXPECT_EQ(m.seriesName.trimmed().toStdString(), r.indicators[m.number - 1]->name.toStdString());
    }
}

TEST_P(TopicRecipeWalk, ClosesItsTextRowsWithOneOfThem) {
    const TopicRecipe& r = recipe();
    for (int k : r.textRows)
        EXPECT_TRUE(isRow(k)) << k;
    for (int k : r.groupTextRows)
        EXPECT_TRUE(r.textRows.contains(k)) << k;
    if (r.textRows.isEmpty()) {
        EXPECT_EQ(r.closingRow, 0);
    } else {
        EXPECT_EQ(r.closingRow, r.textRows.last());
        EXPECT_TRUE(r.groupTextRows.contains(r.closingRow));
    }
    // The industry clause is written into a text row: a clause row without text would never be read.
    for (int k : r.industryRows)
        EXPECT_TRUE(r.textRows.contains(k)) << k;
    for (int k = 1; k <= int(r.indicators.size()); ++k)
        EXPECT_EQ(industryRowOf(GetParam(), k) != nullptr, r.industryRows.contains(k)) << k;
}

TEST_P(TopicRecipeWalk, WritesItsTextFromItsOwnTextRecipe) {
    const TopicRecipe& r = recipe();
    ASSERT_NE(r.text, nullptr);
    EXPECT_EQ(r.text->topic, GetParam());
    EXPECT_EQ(r.textSubject.recipe, r.text);
    EXPECT_EQ(r.textSubject.name, r.topic->text);
    EXPECT_EQ(r.textSubject.fixedRows, r.indicators.size());
    EXPECT_EQ(r.textSubject.budgetRows, r.topic->budgetRows);
    for (const TextRowRecipe& row : r.text->rows) {
        EXPECT_TRUE(isRow(row.indicator)) << row.indicator;
        // The DuPont clause and its diagram go together.
        EXPECT_EQ(row.dupont, row.clause == RuleClause::Dupont) << row.indicator;
    }
    for (const ValueTextAt& at : r.text->valueTexts) {
        EXPECT_TRUE(isRow(at.after)) << at.after;
        EXPECT_TRUE(isRow(at.reads)) << at.reads;
    }
    // A topic writes rows or value texts, never neither.
    EXPECT_NE(r.text->rows.isEmpty(), r.text->valueTexts.isEmpty());
    // Only a group's by-unit writer places the ranking, at the closing row: a ranking needs one.
    if (r.ranking) {
        EXPECT_NE(r.closingRow, 0);
    }
}

TEST_P(TopicRecipeWalk, ComparesItsBudgetRowsWhereverBudgetsAreCompared) {
    const TopicRecipe& r = recipe();
    const QList<int>& rows = r.topic->budgetRows;
    ASSERT_EQ(r.budgetIndicators.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(isRow(rows[i])) << rows[i];
        EXPECT_EQ(r.budgetIndicators[i], r.indicators[rows[i] - 1]);
        // A budget row has text, so the clause the budget cells feed is written.
        EXPECT_TRUE(r.textRows.contains(rows[i])) << rows[i];
    }
    EXPECT_EQ(r.textChart->budgetRows, rows);
    EXPECT_EQ(r.textChart->hasBudget(), r.hasBudget());
    // The combined section compares at least the topic's own budget rows.
    EXPECT_EQ(r.combinedSection->budget.isEmpty(), !r.hasBudget());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ASSERT_GT(r.combinedSection->budget.size(), i);
        EXPECT_EQ(r.combinedSection->budget[i].sheetRow, rows[i]);
    }
}

TEST_P(TopicRecipeWalk, RanksAndEvaluatesOnlyItsOwnRows) {
    const TopicRecipe& r = recipe();
    if (r.ranking) {
        EXPECT_EQ(r.ranking->topic, GetParam());
        EXPECT_FALSE(r.ranking->heading.isEmpty());
        EXPECT_FALSE(r.ranking->rankings.isEmpty());
    }
    // The evaluation grades each of its indicators by the verdict of the row's industry clause.
    for (const QString& name : r.evaluationIndicators) {
        const IndicatorDef* def = IndicatorCatalogue::find(GetParam(), name);
        ASSERT_NE(def, nullptr) << name.toStdString();
        const IndustryRow* industry = industryRowOf(GetParam(), def->numberInTopic);
        ASSERT_NE(industry, nullptr) << name.toStdString();
        EXPECT_NE(industry->verdict, nullptr) << name.toStdString();
    }
}

TEST_P(TopicRecipeWalk, HasATextChartReportAndACombinedSectionWithHeadlines) {
    const TopicRecipe& r = recipe();
    ASSERT_NE(r.textChart, nullptr);
    EXPECT_EQ(r.textChart->topic, GetParam());
    ASSERT_FALSE(r.textChart->fixed.isEmpty());
    ASSERT_FALSE(r.textChart->headline.isEmpty());
    for (int n : r.textChart->headline)
        EXPECT_TRUE(n >= 1 && n <= r.textChart->fixedCount()) << n;

    ASSERT_NE(r.combinedSection, nullptr);
    EXPECT_EQ(r.combinedSection->topic, GetParam());
    EXPECT_EQ(r.combinedSection->sheet, r.textChart);
    ASSERT_GE(r.combinedSection->headlines.size(), r.textChart->headline.size());
    for (const HeadlineRow& h : r.combinedSection->headlines) {
        EXPECT_NE(h.def, nullptr) << h.label.toStdString();
        // A row that is no sheet row shows an indicator beyond the topic's rows, which the catalogue keeps.
        EXPECT_TRUE(h.sheetRow > 0 || IndicatorCatalogue::beyondRows(GetParam()).contains(h.def))
            << h.label.toStdString();
    }
}

TEST_P(TopicRecipeWalk, TakesItsSlideTextFromOneOfItsRows) {
    const TopicRecipe& r = recipe();
    EXPECT_EQ(r.slideTitle(), r.topic->text);
    ASSERT_EQ(r.slide, &r.textChart->slide);
    switch (r.slide->source) {
    case SlideSource::RuleClauses:
        EXPECT_EQ(r.slide->row, 0);
        ASSERT_FALSE(r.slide->clauses.isEmpty());
        EXPECT_FALSE(r.slide->clauses.contains(RuleClause::None));
        break;
    case SlideSource::ValueRow: {
        // The slide quotes one of the topic's value texts, read where the text writers read it.
        EXPECT_TRUE(isRow(r.slide->row)) << r.slide->row;
        const bool written = std::any_of(r.text->valueTexts.begin(), r.text->valueTexts.end(), [&](auto& at) {
            return at.text == r.slide->valueText && at.reads == r.slide->row;
        });
        EXPECT_TRUE(written);
        EXPECT_TRUE(r.slide->clauses.isEmpty());
        break;
    }
    case SlideSource::TextRow:
        // The slide quotes the row's text: it must be one the text writers write.
        EXPECT_TRUE(r.textRows.contains(r.slide->row)) << r.slide->row;
        EXPECT_TRUE(r.slide->clauses.isEmpty());
        break;
    }
}

TEST_P(TopicRecipeWalk, RelabelsOnlyItsOwnSheetRowsInTheComprehensiveReport) {
    const TextChartRecipe& sheet = *recipe().textChart;
    const auto isSheetRow = [&](int n) { return n >= 1 && n <= sheet.fixedCount(); };
    for (auto it = sheet.comprehensiveTableNames.begin(); it != sheet.comprehensiveTableNames.end(); ++it) {
        EXPECT_TRUE(isSheetRow(it.key())) << it.key();
        EXPECT_FALSE(it.value().isEmpty()) << it.key();
    }
    for (int n : sheet.comprehensiveSheetBlanks)
        EXPECT_TRUE(isSheetRow(n)) << n;
}

const QList<TopicId> allTopics = [] {
    QList<TopicId> ids;
    for (const AnalysisTopic& t : AnalysisTopics::all())
        ids << t.id;
    return ids;
}();

INSTANTIATE_TEST_SUITE_P(EveryTopic, TopicRecipeWalk, ::testing::ValuesIn(allTopics),
                         [](const ::testing::TestParamInfo<TopicId>& info) {
                             return AnalysisTopics::topic(info.param).suffix.toStdString();
                         });

TEST(TopicRecipes, HoldTheElevenTopicsInReportOrder) {
    ASSERT_EQ(TopicRecipes::all().size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(TopicRecipes::all()[i].id(), AnalysisTopics::all()[i].id);
}

// Which topics compare with the budget is one fact: the text reports' budget clause, the scratch sheet's
// budget cells and the combined sections all follow it.
TEST(TopicRecipes, OnlyProfitIncomeAndCostCompareWithTheBudget) {
    QStringList withBudget;
    for (const TopicRecipe& r : TopicRecipes::all())
        if (r.hasBudget()) {
            QStringList names;
            for (const IndicatorDef* d : r.budgetIndicators)
                names << d->name;
            withBudget << r.topic->text + ':' + names.join(',');
        }
    EXPECT_EQ(withBudget, QStringList({"利润分析:利润总额", "收入分析:营业收入",
                                       "成本费用分析:成本费用,营业成本,营业费用,管理费用"}));
}

// The overall evaluation names its indicators by topic and number: each must be a row of its topic, and each
// it compares with the standards must have the industry clause that grades it.
TEST(TopicRecipes, TheOverallEvaluationReadsRowsOfItsTopics) {
    const EvaluationRecipe& e = evaluationRecipe();
    QList<TopicIndicator> read = {e.profit,       e.revenue,     e.breakEven,    e.safety,
                                  e.marketGrowth, e.assetGrowth, e.capitalGrowth};
    const QStringList names = {"利润总额",       "营业收入",         "盈亏平衡点营业收入", "经营安全系数",
                               "市场规模增长率", "总资产规模增长率", "资本规模增长率"};
    for (qsizetype i = 0; i < read.size(); ++i) {
        ASSERT_TRUE(read[i].indicator >= 1 &&
                    read[i].indicator <= IndicatorCatalogue::countOfTopic(read[i].topic));
        EXPECT_EQ(read[i].name(), names[i]);
    }
    ASSERT_FALSE(e.compared.isEmpty());
    for (const TopicIndicator& c : e.compared) {
        ASSERT_TRUE(c.indicator >= 1 && c.indicator <= IndicatorCatalogue::countOfTopic(c.topic));
        const IndustryRow* row = industryRowOf(c.topic, c.indicator);
        ASSERT_NE(row, nullptr) << c.name().toStdString();
        EXPECT_NE(row->verdict, nullptr) << c.name().toStdString();
    }
}

} // namespace
