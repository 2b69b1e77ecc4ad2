/*
 * Holds the fixed tables that steer the text conclusions and builds from them the subjects that
 * writers work on. A topic subject points into a recipe list built once on first use, while
 * comprehensive and user-table subjects carry no recipe and count their rows from 1 to fixedRows.
 * Helpers that serve all three kinds therefore test the kind before they touch the recipe. Rule
 * clauses and the overall evaluation take their indicators from separate tables, also built on
 * first use.
 */
#include "reports/text/TextTopics.h"

#include "common/Database.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/TextSheetIndicators.h"
#include "reports/text/GroupRanking.h"
#include "reports/text/IndustryClause.h"

#include <stdexcept>

namespace {

TextRowRecipe row(int indicator, ValueClass cls, RuleClause clause = RuleClause::None) {
    return {indicator, cls, TopicRule::None, clause};
}

TextRowRecipe ruled(int indicator, ValueClass cls, TopicRule rule) {
    return {indicator, cls, rule};
}

// Fills in what follows from the topic and its rows: each row's industry entry, the ranking
// routine and the closing indicator. The last row closes the topic, so rows 1 and 5 give closing
// 5, and an empty list gives 0. Callers set the remaining flags on the returned recipe.
TopicTextRecipe recipe(TopicId topic, QList<TextRowRecipe> rows, QList<ValueTextAt> valueTexts = {}) {
    TopicTextRecipe r;
    r.topic = topic;
    r.rows = std::move(rows);
    for (TextRowRecipe& row : r.rows)
        row.industry = industryRowOf(topic, row.indicator);
    r.closing = r.rows.isEmpty() ? 0 : r.rows.last().indicator;
    r.valueTexts = std::move(valueTexts);
    r.ranking = rankingRoutineOf(topic);
    return r;
}

QList<TopicTextRecipe> makeRecipes() {
    using V = ValueClass;
    using C = RuleClause;
    using R = TopicRule;
    TopicTextRecipe profit = recipe(TopicId::Profit, {ruled(5, V::Amount, R::Profit)});
    profit.rankingPlace = RankingPlace::InsideClosingRow;

    TopicTextRecipe profitability =
        recipe(TopicId::Profitability, {row(1, V::Percent), row(5, V::Percent, C::Dupont)});
    // rows is indexed by position, not by indicator number: rows[1] is the second entry, here
    // indicator 5. Inserting a row before it would move the flag to another indicator.
    profitability.rows[1].dupont = true;

    TopicTextRecipe operations =
        recipe(TopicId::Operations, {row(2, V::Days, C::AssetTurnover), row(14, V::Days), row(16, V::Days)});
    operations.verdictNeedsComparisonByUnit = true;

    TopicTextRecipe assets = recipe(TopicId::AssetStructure, {row(1, V::Percent, C::CurrentAssetTurnover),
                                                              row(2, V::Percent, C::AssetLayout)});
    assets.verdictNeedsComparisonByUnit = true;

    TopicTextRecipe capital = recipe(TopicId::CapitalStructure, {row(1, V::Percent, C::CapitalStructure)});
    capital.verdictNeedsComparisonByUnit = true;
    capital.verdictNeedsComparisonByIndex = true;

    TopicTextRecipe cost =
        recipe(TopicId::CostExpense, {ruled(1, V::Amount, R::Cost), ruled(2, V::Amount, R::Cost),
                                      ruled(4, V::Amount, R::Cost), ruled(5, V::Amount, R::Cost)});
    cost.rows[1].inGroups = false; // 营业成本: neither its sentence nor its cost-control clause in a group

    TopicTextRecipe cash =
        recipe(TopicId::CashFlow, {row(1, V::Amount), row(2, V::Amount), row(5, V::Amount), row(8, V::Amount),
                                   row(15, V::Plain), row(17, V::Plain, C::CashFlowBalance)});
    cash.verdictNeedsComparisonByUnit = true;
    cash.verdictNeedsComparisonByIndex = true;

    TopicTextRecipe solvency = recipe(
        TopicId::Solvency, {row(1, V::Percent, C::EquityRatioVsRoe), row(2, V::Plain, C::CashCoverage)});
    // Kept as a pointer to the catalogue's definition, which stays numbered in its own topic;
    // valueIndicators() puts it behind the solvency rows.
    solvency.extraValues = {IndicatorCatalogue::find(TopicId::Risk, QStringLiteral("财务杠杆系数"))};

    TopicTextRecipe income = recipe(TopicId::Income, {ruled(1, V::Amount, R::Income)});
    income.extraValues = {&plainBreakEven()};

    // The sequence must match the topics' order(), because topicTextSubject() picks a recipe by
    // position alone. The last two have no text rows, so nothing closes them; their texts hang on
    // valueTexts instead. For Risk, one text follows indicator 2 and reads from 1, the other
    // follows 4 and reads from 3.
    return {
        profit,
        profitability,
        solvency,
        operations,
        assets,
        capital,
        income,
        cost,
        cash,
        recipe(TopicId::Risk, {}, {{2, ValueText::BreakEvenSafety, 1}, {4, ValueText::Leverage, 3}}),
        recipe(TopicId::Growth, {}, {{4, ValueText::Growth, 1}}),
    };
}

} // namespace

// The pointer refers into rows, so it holds only while this recipe lives and its rows stay
// unchanged. An indicator without a text row gives nullptr.
const TextRowRecipe* TopicTextRecipe::row(int indicator) const {
    for (const TextRowRecipe& r : rows)
        if (r.indicator == indicator) return &r;
    return nullptr;
}

QList<const IndicatorDef*> TopicTextRecipe::valueIndicators() const {
    return IndicatorCatalogue::ofTopic(topic) + extraValues;
}

QString TopicIndicator::name() const {
    // Indicator 1 is at list position 0; the number must lie between 1 and the topic's catalogue
    // count.
    return IndicatorCatalogue::ofTopic(topic).at(indicator - 1)->name;
}

namespace {

const IndicatorDef& basicIndex(const char16_t* name) {
    const IndicatorDef* def = IndicatorCatalogue::basicIndex(QString::fromUtf16(name));
    // The result is bound to a reference, which can't express "not found", so a misspelt name must
    // stop here.
    if (!def) throw std::logic_error("a rule clause compares an index the catalogue does not have");
    return *def;
}

const IndicatorDef& topicRow(TopicId topic, const char16_t* name) {
    const IndicatorDef* def = IndicatorCatalogue::find(topic, QString::fromUtf16(name));
    if (!def) throw std::logic_error("a rule clause reads a row the topic does not have");
    return *def;
}

} // namespace

const RuleClauseIndices& ruleClauseIndices() {
    // Initialised by position, and every member has the same type: swapping two lines would still
    // compile but make clauses compare the wrong index. Keep this order equal to the member order
    // of RuleClauseIndices.
    static const RuleClauseIndices indices{
        basicIndex(u"营业净利率"),
        basicIndex(u"总资产净利率"),
        basicIndex(u"总资产周转率"),
        basicIndex(u"流动资产周转率"),
        basicIndex(u"存货周转率"),
        basicIndex(u"应收账款周转率"),
        basicIndex(u"非流动资产占总资产比例"),
        basicIndex(u"存货占流动资产比例"),
        basicIndex(u"产权比例"),
        basicIndex(u"现金流动负债保障系数"),
        basicIndex(u"现金利息保障系数"),
        basicIndex(u"权益报酬率"),
        basicIndex(u"净收益营运指数"),
        basicIndex(u"权益乘数"),
        topicRow(TopicId::CashFlow, u"经营活动现金净流量"),
        topicRow(TopicId::CashFlow, u"投资活动现金净流量"),
        topicRow(TopicId::CashFlow, u"筹资活动现金净流量"),
    };
    return indices;
}

const EvaluationRecipe& evaluationRecipe() {
    // The numbers are topic indicators, not list positions. Each compared entry also has a text
    // row in its topic's recipe, so renumbering a topic means changing both places.
    static const EvaluationRecipe recipe{
        .profit = {TopicId::Profit, 5},
        .revenue = {TopicId::Income, 1},
        .breakEven = {TopicId::Risk, 1},
        .safety = {TopicId::Risk, 2},
        .marketGrowth = {TopicId::Growth, 1},
        .assetGrowth = {TopicId::Growth, 2},
        .capitalGrowth = {TopicId::Growth, 3},
        .compared = {{TopicId::Solvency, 1},
                     {TopicId::Solvency, 2},
                     {TopicId::CapitalStructure, 1},
                     {TopicId::Operations, 14},
                     {TopicId::Operations, 16},
                     {TopicId::AssetStructure, 1},
                     {TopicId::CashFlow, 15}},
    };
    return recipe;
}

const QList<TopicTextRecipe>& topicTextRecipes() {
    // Built once and never changed afterwards, which keeps the recipe pointers held by subjects
    // valid.
    static const QList<TopicTextRecipe> recipes = makeRecipes();
    return recipes;
}

TextSubject topicTextSubject(TopicId topic) {
    const AnalysisTopic& t = AnalysisTopics::topic(topic);
    TextSubject s;
    s.kind = SubjectKind::Topic;
    // order() counts from 1, so the first topic takes element 0.
    s.recipe = &topicTextRecipes()[t.order() - 1];
    s.name = t.text;
    s.fixedRows = IndicatorCatalogue::countOfTopic(topic);
    s.budgetRows = t.budgetRows;
    return s;
}

TextSubject comprehensiveTextSubject(int fixedRows) {
    TextSubject s;
    s.kind = SubjectKind::Comprehensive;
    s.name = QStringLiteral("综合分析");
    s.fixedRows = fixedRows;
    return s;
}

TextSubject userTableTextSubject(Database& db, const QString& table) {
    TextSubject s;
    s.kind = SubjectKind::UserTable;
    s.name = table;
    // The name comes from the caller's table list: it must name an existing table.
    db.checkedTable(table);
    // Ten columns give 4 rows; a table of six columns or fewer gives 0 rather than a negative
    // count.
    s.fixedRows = std::max(0, int(db.columns(table).size()) - 6);
    for (int k = 1; k <= s.fixedRows; ++k)
        s.budgetRows << k;
    return s;
}

// Only a topic heeds `group`. Cost gives 1, 2, 4, 5 for one unit and 1, 4, 5 for a group, as its
// second row has inGroups off.
QList<int> textIndicators(const TextSubject& subject, bool group) {
    QList<int> list;
    if (subject.kind != SubjectKind::Topic) {
        for (int k = 1; k <= subject.fixedRows; ++k)
            list << k;
        return list;
    }
    for (const TextRowRecipe& r : subject.recipe->rows)
        if (!group || r.inGroups) list << r.indicator;
    return list;
}

int closingIndicator(const TextSubject& subject) {
    // The last row closes; with no rows this is 0, the same answer as for a topic that nothing
    // closes.
    if (subject.kind != SubjectKind::Topic) return subject.fixedRows;
    return subject.recipe->closing;
}

// The list order is not the offset order: 72 comes last, after 75. An item at offset 65 is
// indicator 66. The two names of offset 66 differ in one character, so neither can stand in for
// the other.
const QList<ReasonItem>& comprehensiveReasonItems() {
    static const QList<ReasonItem> list = {
        {65, QStringLiteral("营业收入"), QStringLiteral("营业收入")},
        {66, QStringLiteral("其它业务利润"), QStringLiteral("其他业务利润")},
        {67, QStringLiteral("营业外收入"), QStringLiteral("营业外收入")},
        {68, QStringLiteral("投资收益"), QStringLiteral("投资收益")},
        {71, QStringLiteral("营业成本"), QStringLiteral("营业成本")},
        {73, QStringLiteral("营业费用"), QStringLiteral("营业费用")},
        {74, QStringLiteral("管理费用"), QStringLiteral("管理费用")},
        {75, QStringLiteral("财务费用"), QStringLiteral("财务费用")},
        {72, QStringLiteral("营业外支出"), QStringLiteral("营业外支出")},
    };
    return list;
}

// The counterpart of fontChoiceOf(), which maps "楷体_GB2312" back to "楷体". A choice outside the
// three known ones gives an empty string, just as no choice does.
QString bodyFontOf(const QString& choice) {
    if (choice == QStringLiteral("宋体") || choice == QStringLiteral("隶书")) return choice;
    if (choice == QStringLiteral("楷体")) return QStringLiteral("楷体_GB2312");
    return {};
}
