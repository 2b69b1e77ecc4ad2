/*
 * Writes verdicts that weigh several figures of one unit against each other. Each routine gathers
 * its changes first, returns "" if one of them cannot be formed, and then picks phrases by key and
 * direction. Indices come through ClauseIndices, which reads the run's values for rows of the
 * current topic and calculates the rest, while plain amounts come from the statement objects. A
 * clause is all or nothing: a single missing input drops the whole text, not just its phrase.
 */
#include "reports/text/RuleClauses.h"

#include "common/RunState.h"
#include "model/StatementStore.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/IndicatorEvaluator.h"
#include "reports/indicators/clsIndex.h"
#include "reports/text/ConclusionRun.h"
#include "reports/text/RulePhrases.h"
#include "reports/text/TextTopics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The paragraph break that makes a verdict stand as a paragraph of its own.
const QString OwnParagraph = QStringLiteral("。\r\n    ");

// The direction of an amount from period 2 to period 1; nullopt for a zero base.
std::optional<ChangeDirection> amountDirection(Amount current, Amount previous) {
    if (previous.isZero()) return std::nullopt;
    // Dividing by the absolute base keeps an improving negative amount a rise: from -50 to -20
    // gives +0.6.
    return directionOf((current.toDouble() - previous.toDouble()) / std::fabs(previous.toDouble()));
}

QString p(const char16_t* key, ChangeDirection d) {
    return rulePhrase(QStringView(key), d);
}
QString t(const char16_t* key) {
    return ruleText(QStringView(key));
}

const RuleClauseIndices& compared() {
    return ruleClauseIndices();
}

} // namespace

// Keeps references to the values and the statement store, so both must outlive this object; only
// the id is copied.
ClauseIndices::ClauseIndices(const ValueMatrix& values, TopicId topic, int unit, StatementStore& statements,
                             const QString& corpId)
    : values_(values), topic_(topic), unit_(unit), statements_(statements), corpId_(corpId) {}

// Has two sources for an index, chosen by whether it is a row of the current topic. That is why
// the same index can be read from the matrix in one topic and calculated in another.
std::optional<double> ClauseIndices::value(const IndicatorDef& index, int period) const {
    // Only a numbered catalogue row belongs to a topic; the calculator's own indices are numbered 0.
    if (index.number > 0 && index.topic == topic_) {
        const IndicatorReadings readings(values_);
        // A row of the topic that is absent from the values is an error, not a missing value, so
        // it throws instead of quietly dropping the clause.
        if (!readings.contains(index.numberInTopic, unit_, period))
            throw ConclusionError(QStringLiteral("the values have no %1 of unit %2 in period %3")
                                      .arg(index.name)
                                      .arg(unit_)
                                      .arg(period));
        return readings.cell(index.numberInTopic, unit_, period).number;
    }
    // Any other index the calculator computes from the unit's statement objects of the period and the one
    // after it; no value ("" or "/0") is none.
    const PeriodStatements& s = LoadPeriodStatements(statements_, corpId_);
    // Period 2 is calculated with period 3 as the one after it, so a comparison can draw on three
    // periods of statements.
    clsIndex calculator;
    calculator.CalculateIndexValue(statements_.db(), index.name, s.bs(period), s.income(period),
                                   s.cashflow(period), s.bs(period + 1), s.income(period + 1),
                                   s.cashflow(period + 1));
    if (!calculator.hasValue()) return std::nullopt;
    return calculator.ActValue;
}

// Callers must test valid before using direction: a change that could not be formed still carries
// the default Unchanged, which would read as a real "no change".
IndexChange ClauseIndices::change(const IndicatorDef& index) const {
    const std::optional<double> current = value(index, 1);
    const std::optional<double> previous = value(index, 2);
    IndexChange c;
    // The zero test guards the division below and treats a zero base like a missing value.
    if (!current || !previous || *previous == 0) return c;
    c.valid = true;
    c.current = *current;
    c.previous = *previous;
    c.direction = directionOf((c.current - c.previous) / std::fabs(c.previous));
    return c;
}

// Ranks the positive sources of a positive total profit. With Yylr 100, Tzsy 30, Yywsr 10 and
// Yywzc 15 the amounts are 70, 30 and -5: operations are named as the main source, investment as a
// secondary one, and the third is dropped.
QString GetProfitSourceClause(const PeriodStatements& s) {
    const clsIncome* ic = s.income(1);
    if (!ic || ic->Lrze <= Amount()) return {};
    struct Source {
        const char16_t* key;
        Amount amount;
    };
    // Tzsy is taken out of Yylr because investment is listed as a source of its own and would
    // otherwise count twice.
    QList<Source> sources = {{u"利润来源-营业", ic->Yylr - ic->Tzsy},
                             {u"利润来源-投资", ic->Tzsy},
                             {u"利润来源-营业外", ic->Yywsr - ic->Yywzc}};
    // A source that lost money or brought nothing is not named. If none is left there is no
    // clause, and the guard after this also protects sources[0].
    sources.removeIf([](const Source& x) { return x.amount <= Amount(); });
    if (sources.isEmpty()) return {};
    // The stable sort leaves equal amounts in the order of the list above, so a tie between
    // operations and investment names operations first.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const Source& a, const Source& b) { return a.amount > b.amount; });
    // The source names do not depend on a direction, so the lookup gets Unchanged as a fixed
    // argument.
    QString text = t(u"利润来源-主要") + p(sources[0].key, ChangeDirection::Unchanged);
    for (int i = 1; i < sources.size(); ++i)
        text += t(u"利润来源-次要") + p(sources[i].key, ChangeDirection::Unchanged);
    // The views compare the characters. Comparing the pointers would not do, since two equal
    // literals need not share an address. The advice is added only when this source is the
    // largest, not when it is a secondary one.
    if (QStringView(sources[0].key) == QStringView(u"利润来源-营业外")) text += t(u"利润来源-建议");
    return text;
}

// Compares the growth of total income with that of total costs, then grades the change of profit.
// Income from 1000 to 1100 and costs from 800 to 840 give gi = 0.1 and gc = 0.05, so income grew
// faster and the first phrase takes Up.
QString GetProfitGrowthClause(const PeriodStatements& s) {
    const clsIncome* a = s.income(1);
    const clsIncome* b = s.income(2);
    if (!a || !b) return {};
    const auto income = [](const clsIncome& x) { return (x.Zyywsr + x.Yywsr + x.Tzsy).toDouble(); };
    const auto cost = [](const clsIncome& x) {
        return (x.Zyywcb + x.Yyfy + x.Glfy + x.Cwfy + x.Yywzc).toDouble();
    };
    const double i2 = income(*b), c2 = cost(*b), p2 = b->Lrze.toDouble();
    // Each of the three is a divisor below, so one zero base is enough to drop the clause.
    if (i2 == 0 || c2 == 0 || p2 == 0) return {};
    const double gi = (income(*a) - i2) / std::fabs(i2);
    const double gc = (cost(*a) - c2) / std::fabs(c2);
    const double gp = (a->Lrze.toDouble() - p2) / std::fabs(p2);
    // The two rates are compared unrounded, so Unchanged needs exactly equal values.
    const ChangeDirection faster =
        gi > gc ? ChangeDirection::Up : (gi < gc ? ChangeDirection::Down : ChangeDirection::Unchanged);
    // A ratio of 0.05 is 500 hundredths of a percent. The absolute value grades size alone: gp =
    // -0.6 gives 6000 and the large grade, and its fall is expressed by directionOf(gp). Exactly
    // 500 already belongs to the middle grade.
    const long long r = std::llabs(ratioHundredths(gp));
    // The profit's change graded at 5 % and 50 %.
    const char16_t* grade = r < 500 ? u"利润变动-小" : (r < 5000 ? u"利润变动-中" : u"利润变动-大");
    return QStringLiteral("，") + p(u"收入对成本费用增长率", faster) + QStringLiteral("，") +
           p(grade, directionOf(gp));
}

// Needs the index and both statements, and also a base other than zero for investment income and
// non-operating income. The closing conclusion follows the index alone; the two income phrases do
// not influence it.
QString GetEarningsQualityClause(const ClauseIndices& indices, const PeriodStatements& s) {
    const IndexChange operating = indices.change(compared().earningsIndex);
    const clsIncome* a = s.income(1);
    const clsIncome* b = s.income(2);
    if (!operating.valid || !a || !b) return {};
    const auto investment = amountDirection(a->Tzsy, b->Tzsy);
    const auto nonOperating = amountDirection(a->Yywsr, b->Yywsr);
    if (!investment || !nonOperating) return {};
    return QStringLiteral("，") + p(u"投资收益", *investment) + QStringLiteral("，") +
           p(u"营业外收入", *nonOperating) + QStringLiteral("，") +
           p(u"净收益营运指数", operating.direction) + QStringLiteral("，") +
           p(u"收益质量结论", operating.direction);
}

// Names the return on equity first and then the three factors whose product it is in DuPont
// analysis. All four changes are needed, since the breakdown would be incomplete without one of
// its factors.
QString GetDupontClause(const ClauseIndices& indices) {
    const IndexChange roe = indices.change(compared().returnOnEquity);
    const IndexChange margin = indices.change(compared().netMargin);
    const IndexChange turnover = indices.change(compared().assetTurnover);
    const IndexChange multiplier = indices.change(compared().equityMultiplier);
    if (!roe.valid || !margin.valid || !turnover.valid || !multiplier.valid) return {};
    // Begins with a full stop and a line break, so it closes the row's sentence and must be
    // appended after the clauses that belong to that sentence.
    return OwnParagraph + t(u"杜邦-开头") + p(u"权益报酬率", roe.direction) + t(u"杜邦-其中") +
           p(u"营业净利率", margin.direction) + QStringLiteral("，") +
           p(u"总资产周转率-杜邦", turnover.direction) + QStringLiteral("，") +
           p(u"权益乘数", multiplier.direction);
}

// Crosses two directions: the equity ratio chooses the key and the return on equity chooses the
// phrase under it, nine combinations in all. If the ratio rises while the return falls, the
// verdict is the Down phrase of 负债经营-增债.
QString GetEquityRatioVsRoeClause(const ClauseIndices& indices) {
    const IndexChange ratio = indices.change(compared().equityRatio);
    const IndexChange roe = indices.change(compared().returnOnEquity);
    if (!ratio.valid || !roe.valid) return {};
    const char16_t* verdict =
        ratio.direction == ChangeDirection::Up
            ? u"负债经营-增债"
            : (ratio.direction == ChangeDirection::Down ? u"负债经营-减债" : u"负债经营-持平");
    // Chosen by the same test as the verdict, so that advice and verdict speak of the same case.
    const char16_t* advice =
        ratio.direction == ChangeDirection::Up
            ? u"负债经营-增债建议"
            : (ratio.direction == ChangeDirection::Down ? u"负债经营-减债建议" : u"负债经营-持平建议");
    return QStringLiteral("，") + p(u"产权比例", ratio.direction) + QStringLiteral("，") +
           p(verdict, roe.direction) + QStringLiteral("，") + p(u"权益净利率", roe.direction) +
           QStringLiteral("，") + p(advice, roe.direction);
}

// The conclusion follows the cover of current liabilities, not that of interest, so the two can
// point in different directions.
QString GetCashCoverageClause(const ClauseIndices& indices) {
    const IndexChange current = indices.change(compared().cashCurrentCover);
    const IndexChange interest = indices.change(compared().cashInterestCover);
    if (!current.valid || !interest.valid) return {};
    return QStringLiteral("，") + p(u"现金利息保障系数", interest.direction) + QStringLiteral("，") +
           p(u"现金流动负债保障系数", current.direction) + QStringLiteral("，") +
           p(u"短期债务保障结论", current.direction);
}

// Mixes two indices with revenue taken straight from the statements, so it needs both kinds of
// source. Zero revenue in period 2 drops the clause even when both indices are valid.
QString GetAssetTurnoverClause(const ClauseIndices& indices, const PeriodStatements& s) {
    const IndexChange turnover = indices.change(compared().assetTurnover);
    const IndexChange roa = indices.change(compared().returnOnAssets);
    const clsIncome* a = s.income(1);
    const clsIncome* b = s.income(2);
    if (!turnover.valid || !roa.valid || !a || !b) return {};
    const auto revenue = amountDirection(a->Zyywsr, b->Zyywsr);
    if (!revenue) return {};
    return t(u"与上期对比") + p(u"总资产周转率", turnover.direction) + QStringLiteral("，") +
           p(u"总资产净利率", roa.direction) + QStringLiteral("，") + p(u"营业收入", *revenue);
}

// All four changes must be valid, yet the phrases are independent of each other: each follows its
// own index and no joint conclusion is drawn.
QString GetCurrentAssetTurnoverClause(const ClauseIndices& indices) {
    const IndexChange turnover = indices.change(compared().currentAssetTurnover);
    const IndexChange share = indices.change(compared().inventoryShare);
    const IndexChange inventory = indices.change(compared().inventoryTurnover);
    const IndexChange receivables = indices.change(compared().receivablesTurnover);
    if (!turnover.valid || !share.valid || !inventory.valid || !receivables.valid) return {};
    return t(u"与自身比") + p(u"存货占流动资产比例", share.direction) + QStringLiteral("，") +
           p(u"流动资产周转率", turnover.direction) + QStringLiteral("，") +
           p(u"存货周转率", inventory.direction) + QStringLiteral("，") +
           p(u"应收账款周转率", receivables.direction);
}

// The layout conclusion takes its direction from asset turnover; the share of non-current assets
// is only reported.
QString GetAssetLayoutClause(const ClauseIndices& indices) {
    const IndexChange turnover = indices.change(compared().assetTurnover);
    const IndexChange share = indices.change(compared().nonCurrentShare);
    if (!turnover.valid || !share.valid) return {};
    return QStringLiteral("，") + p(u"非流动资产占总资产比例", share.direction) + QStringLiteral("，") +
           p(u"总资产运营能力", turnover.direction) + QStringLiteral("，") +
           p(u"资产布局结论", turnover.direction);
}

QString GetCapitalStructureClause(const ClauseIndices& indices) {
    const IndexChange ratio = indices.change(compared().equityRatio);
    const IndexChange roe = indices.change(compared().returnOnEquity);
    if (!ratio.valid || !roe.valid) return {};
    // With an unchanged ratio one fixed text replaces the whole clause, and the return on equity
    // plays no part in the wording. It is still required, because the validity test comes first.
    if (ratio.direction == ChangeDirection::Unchanged) return t(u"资本结构-持平");
    const char16_t* verdict = ratio.direction == ChangeDirection::Up ? u"资本结构-增债" : u"资本结构-减债";
    return QStringLiteral("，") + p(u"权益净利率", roe.direction) + QStringLiteral("，") +
           p(verdict, roe.direction);
}

// Uses period 1 only, so unlike the other index clauses it does not need a previous period. The
// signs of the three flows select the main text, and a second sentence may say whether the inflows
// cover the outflows.
QString GetCashFlowBalanceClause(const ClauseIndices& indices) {
    const std::optional<double> operating = indices.current(compared().operatingFlow);
    const std::optional<double> investing = indices.current(compared().investingFlow);
    const std::optional<double> financing = indices.current(compared().financingFlow);
    if (!operating || !investing || !financing) return {};
    const double op = *operating, inv = *investing, fin = *financing;
    // Zero counts as minus, which matches the <= 0 tests below; the two must stay in step. Flows
    // of 120, -80 and -30 give the key 现金流-+--.
    const auto sign = [](double x) { return x > 0 ? QLatin1Char('+') : QLatin1Char('-'); };
    const QString pattern = QStringLiteral("现金流-") + sign(op) + sign(inv) + sign(fin);
    QString text = OwnParagraph + ruleText(pattern);
    // Where one flow has to cover the gap of the others, say whether it does.
    const auto cover = [&](double source, double need, const QString& what) {
        // An exact match counts as covered. Outflows are negated by the caller, so source and need
        // are both compared as positive amounts.
        return (source >= need ? t(u"资金缺口-能") : t(u"资金缺口-不能")) + what + t(u"资金缺口-结尾");
    };
    // At most one of these five conditions holds, since each describes a different sign pattern.
    // The patterns +++, -++ and --- add no cover sentence.
    if (op > 0 && inv > 0 && fin <= 0) text += cover(op + inv, -fin, QStringLiteral("还债"));
    if (op > 0 && inv <= 0 && fin > 0) text += cover(op, -inv, QStringLiteral("投资"));
    // With flows of 120, -80 and -30 the need is 80 + 30 = 110, which 120 covers.
    if (op > 0 && inv <= 0 && fin <= 0) text += cover(op, -inv - fin, QStringLiteral("投资和还债"));
    // With flows of -20, 50 and -40 the need is 20 + 40 = 60, which 50 does not cover.
    if (op <= 0 && inv > 0 && fin <= 0) text += cover(inv, -op - fin, QStringLiteral("经营和还债"));
    if (op <= 0 && inv <= 0 && fin > 0) text += cover(fin, -op - inv, QStringLiteral("经营和投资"));
    return text;
}
