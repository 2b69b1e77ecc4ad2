#pragma once

#include "common/AnalysisTopic.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/text/TextTopics.h"

#include <QHash>
#include <QList>

// What the scratch sheet of a text-and-chart report carries of the industry standards.
enum class SheetStandards {
    All,        // the "行业标准" header and every fixed indicator's standard
    FromFirst,  // the header, and standards from the recipe's firstSheetStandard on (cash flow: 11 to 22)
    HeaderOnly, // the header without any standard below it (income)
    None,       // neither header nor standards: the standards go into the Word table only (profit, cost)
};

// Where the conclusion slide of a topic's section of the combined report takes its text from.
enum class SlideSource {
    RuleClauses, // rule clauses of the unit's statements
    ValueRow,    // one of the topic's value texts (risk: leverage, growth: growth)
    TextRow,     // the text of one text row (cost and expense); its slide is put in place before the
                 // conclusions and kept only when that row could be compared
};
struct ConclusionSlide {
    SlideSource source = SlideSource::RuleClauses;
    // RuleClauses: the clauses in order; the first reads as a sentence (clauseSentence), the rest follow as
    // written.
    QList<RuleClause> clauses;
    // ValueRow: which value text; row is the indicator it reads from on, as the topic's text recipe has it.
    ValueText valueText = ValueText::Leverage;
    // ValueRow: as above; TextRow: the text row's indicator.
    int row = 0;
};

// The recipe of one topic's text-and-chart report: everything in which the topics differ, as data. The one
// routine of the family (TextChartReport) follows it; the combined text-and-chart report takes the same
// headline indicators for its sections.
struct TextChartRecipe {
    TopicId topic = TopicId::Profit;
    // The fixed indicators of the scratch sheet in row order (indicator n in row n + 1 for one unit). Mostly
    // the catalogue's topic; solvency adds 财务杠杆系数, income its own break-even revenue.
    QList<const IndicatorDef*> fixed;
    // The numbers (1-based, into `fixed`) of the headline indicators of the Word table, in table order.
    QList<int> headline;
    SheetStandards sheetStandards = SheetStandards::All;
    int firstSheetStandard = 1;
    // The charts run from the oldest period to the newest; the budget topics' charts keep the newest first.
    bool oldestFirst = true;
    // The fixed indicators whose rows carry the three budget cells (budget, actual less budget, actual over
    // budget) of period 1: the topic's budget rows (AnalysisTopic::budgetRows).
    QList<int> budgetRows;
    // The conclusion slide of the topic's section of the combined report.
    ConclusionSlide slide;
    // The comprehensive text-and-chart report's own labels of some fixed rows (numbers into `fixed`): a name
    // its table and sheet show instead of the indicator's, and the rows whose sheet label keeps a blank
    // after "、".
    QHash<int, QString> comprehensiveTableNames;
    QList<int> comprehensiveSheetBlanks;

    const AnalysisTopic& analysisTopic() const { return AnalysisTopics::topic(topic); }
    int fixedCount() const { return int(fixed.size()); }
    // Headline indicator w (1-based) of the Word table.
    const IndicatorDef& headlineIndicator(int w) const { return *fixed[headline[w - 1] - 1]; }
    bool sheetHasStandardHeader() const { return sheetStandards != SheetStandards::None; }
    // Whether the sheet carries the standard of fixed indicator n (1-based).
    bool sheetHasStandard(int n) const {
        return sheetStandards == SheetStandards::All ||
               (sheetStandards == SheetStandards::FromFirst && n >= firstSheetStandard);
    }
    bool hasBudget() const { return !budgetRows.isEmpty(); }
};

namespace TextChartRecipes {

// The eleven topics' recipes in report order.
const QList<TextChartRecipe>& all();
const TextChartRecipe& of(TopicId topic);

} // namespace TextChartRecipes
