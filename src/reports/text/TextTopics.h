#pragma once

#include "common/AnalysisTopic.h"
#include "reports/text/ChangeWording.h"

#include <QList>
#include <QString>

class Database;
struct IndicatorDef;
struct IndustryRow;
struct RankingRoutine;

// What the text writers write for a subject: which indicators get a text row, which closes the topic, how
// values are shown, which rules close a row and which paragraphs stand between the rows. Indicators are
// numbered within the topic from 1 (an indicator table shows indicator k in row k + 1 for one unit).

enum class SubjectKind { Topic, Comprehensive, UserTable };

// A rule-routine clause: the one that closes a text row, or one a conclusion slide shows (the profit and
// income rules' own clauses are written by their topic rule inside the row).
enum class RuleClause {
    None,
    Dupont,
    EquityRatioVsRoe,
    CashCoverage,
    AssetTurnover,
    CurrentAssetTurnover,
    AssetLayout,
    CapitalStructure,
    CashFlowBalance,
    ProfitSource,
    ProfitGrowth,
    EarningsQuality
};

// The topic rule that follows a row's budget clause, read from the unit's statements.
enum class TopicRule { None, Profit, Income, Cost };

// One text row of a topic.
struct TextRowRecipe {
    int indicator = 0;
    ValueClass valueClass = ValueClass::Plain;
    TopicRule rule = TopicRule::None;
    RuleClause clause = RuleClause::None;
    bool inGroups = true;                  // the group writers write it too
    bool dupont = false;                   // the DuPont diagram follows the row's ending
    const IndustryRow* industry = nullptr; // the industry-standard clause; none for a row without one
};

// The texts of the risk and growth topics, written after an indicator's row from the values of the unit's
// indicators from `reads` on.
enum class ValueText { BreakEvenSafety, Leverage, Growth };
struct ValueTextAt {
    int after;
    ValueText text;
    int reads;
};

// Where a group's ranking paragraph goes: inside the last unit's closing row, before its "。", or after it.
enum class RankingPlace { InsideClosingRow, AfterClosingRow };

// The text-family part of a topic's recipe.
struct TopicTextRecipe {
    TopicId topic;
    QList<TextRowRecipe> rows; // in row order
    int closing = 0;           // the row that closes the topic with "。"; 0 when none does (risk, growth)
    QList<ValueTextAt> valueTexts;
    // Which group writers withhold the industry verdict of a row not compared with its previous period.
    bool verdictNeedsComparisonByUnit = false;
    bool verdictNeedsComparisonByIndex = false;
    const RankingRoutine* ranking = nullptr; // a group's ranking paragraph; none for some topics
    RankingPlace rankingPlace = RankingPlace::AfterClosingRow;
    // The values computed after the catalogue's rows of the topic, for the conclusions and the topic's
    // text-and-chart sheet (the indicator report shows none): solvency's 财务杠杆系数 of the risk topic,
    // income's own break-even revenue.
    QList<const IndicatorDef*> extraValues;

    const TextRowRecipe* row(int indicator) const;
    // The indicators of the topic's conclusion values in row order: the catalogue's rows, then extraValues.
    QList<const IndicatorDef*> valueIndicators() const;
};

// The text-family recipes of the eleven topics, in report order.
const QList<TopicTextRecipe>& topicTextRecipes();

struct TextSubject {
    SubjectKind kind = SubjectKind::Topic;
    const TopicTextRecipe* recipe = nullptr; // for a topic
    QString name;                            // the topic text, "综合分析" or the table's name
    int fixedRows = 0;                       // N
    // The rows that carry budget cells: a topic's budget rows; every row of a user-defined table.
    QList<int> budgetRows;
};

// The subject of a topic: its rows are the catalogue's.
TextSubject topicTextSubject(TopicId topic);
// The comprehensive values of the nine-topic reports, with their fixed rows.
TextSubject comprehensiveTextSubject(int fixedRows);
// A user-defined table, whose N is its column count less the six key columns. A table that does not exist
// throws DbError.
TextSubject userTableTextSubject(Database& db, const QString& table);

// The text indicators of a subject; `group` leaves out what the group writers never write (营业成本).
// A user-defined table has every item; the comprehensive values every row.
QList<int> textIndicators(const TextSubject& subject, bool group);
// The indicator whose row closes the subject with "。"; 0 when none does (risk, growth).
int closingIndicator(const TextSubject& subject);

// The nine reason items of the comprehensive values: the indicator offset of the item (its indicator is
// offset + 1)
// and its phrases.
struct ReasonItem {
    int offset;
    QString name;     // "营业收入": "持平", "增长了", "下降了" follow it
    QString zeroName; // the name before "，上期为0，本期为"
};
const QList<ReasonItem>& comprehensiveReasonItems();

// An indicator of a topic's values: the topic and its number within it (from 1).
struct TopicIndicator {
    TopicId topic;
    int indicator;
    // Its catalogue name, by which the comprehensive values find it.
    QString name() const;
};

// What the overall evaluation reads of the comprehensive values: the indicators its verdicts judge, and
// those it compares with their industry standards in the order their phrases are written (each graded by
// its industry clause's verdict).
struct EvaluationRecipe {
    TopicIndicator profit;    // 利润总额
    TopicIndicator revenue;   // 营业收入
    TopicIndicator breakEven; // 盈亏平衡点营业收入
    TopicIndicator safety;    // 经营安全系数
    TopicIndicator marketGrowth;
    TopicIndicator assetGrowth;
    TopicIndicator capitalGrowth;
    QList<TopicIndicator> compared;
};
const EvaluationRecipe& evaluationRecipe();

// The indicators the rule clauses compare or read: a calculator's basic index (a topic's row or one of its
// own) or a topic's row, which the clause then reads from the values it is handed.
struct RuleClauseIndices {
    const IndicatorDef& netMargin;
    const IndicatorDef& returnOnAssets;
    const IndicatorDef& assetTurnover;
    const IndicatorDef& currentAssetTurnover;
    const IndicatorDef& inventoryTurnover;
    const IndicatorDef& receivablesTurnover;
    const IndicatorDef& nonCurrentShare;
    const IndicatorDef& inventoryShare;
    const IndicatorDef& equityRatio;
    const IndicatorDef& cashCurrentCover;
    // The calculator's own cover of interest: no money funds give 0.00, where the cash-flow topic's row
    // shows "/0".
    const IndicatorDef& cashInterestCover;
    const IndicatorDef& returnOnEquity;
    const IndicatorDef& earningsIndex;
    const IndicatorDef& equityMultiplier;
    // The three net flows of the cash-flow balance, rows of the cash-flow topic.
    const IndicatorDef& operatingFlow;
    const IndicatorDef& investingFlow;
    const IndicatorDef& financingFlow;
};
const RuleClauseIndices& ruleClauseIndices();

// The body font of a choice of the layout dialogs: "楷体" is set as "楷体_GB2312"; "" for no choice.
QString bodyFontOf(const QString& choice);
