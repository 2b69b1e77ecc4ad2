#include "reports/text/OverallVerdicts.h"

#include "common/RunState.h"
#include "reports/text/EvaluationValues.h"
#include "reports/text/TextTopics.h"

namespace {

// 0 for a positive value, 1 for exactly 0, 2 for a negative one: the index of the verdict tables.
int signIndex(double v) {
    return v > 0 ? 0 : v == 0 ? 1 : 2;
}

const char16_t* const marketClauses[3] = {u"市场规模在扩张", u"市场规模与上期持平", u"市场规模在缩减"};

// By market sign, then asset sign.
const char16_t* const assetClauses[3][3] = {
    {u"，推动了总资产规模的扩张", u"，并没有推动总资产规模的扩张", u"，总资产规模反而在减小"},
    {u"，总资产规模在扩张", u"，总资产规模也没有扩张", u"，总资产规模在减小"},
    {u"，但总资产规模在扩张", u"，总资产规模停止扩张", u"，总资产规模在减小"},
};

// By market sign and asset sign (row 3 × market + asset), then capital sign.
const char16_t* const capitalClauses[9][3] = {
    {u"，也推动了资本进一步扩张，为企业未来经营和投资，提供了相应的债务性及权益性资金保障",
     u"，但没有推动资本进一步积累，为企业未来经营和投资，提供了相应的债务性资金保障",
     u"，资本反而在缩减，为企业未来经营和投资，提供了相应的债务性资金保障"},
    {u"，但推动了资本进一步扩张，为企业未来经营和投资，提供了相应的权益性资金保障",
     u"，也没有推动资本进一步积累", u"，资本反而在缩减"},
    {u"，但推动了资本进一步扩张，为企业未来经营和投资，提供了相应的权益性资金保障",
     u"，且没有推动资本进一步积累", u"，资本也在缩减"},
    {u"，推动了资本进一步扩张，为企业未来经营和投资，提供了相应的债务性及权益性资金保障",
     u"，但没有推动资本进一步积累，为企业未来经营和投资，提供了相应的债务性资金保障",
     u"，资本反而在缩减，为企业未来经营和投资，提供了相应的债务性资金保障"},
    {u"，但资本积累在进一步扩大，为企业未来经营和投资，提供了相应的权益性资金保障", u"，资本也没有进一步积累",
     u"，资本反而在缩减"},
    {u"，但资本积累在进一步扩大，为企业未来经营和投资，提供了相应的权益性资金保障",
     u"，资本积累也没有进一步扩大", u"，资本积累在缩减"},
    {u"，资本却在进一步扩张，为企业未来经营和投资，提供了相应的权益性资金保障",
     u"，而资本没有进一步积累，为企业未来经营和投资，提供了相应的债务性资金保障",
     u"，资本在缩减，为企业未来经营和投资，提供了相应的债务性资金保障"},
    {u"，资本却在进一步扩张，为企业未来经营和投资，提供了相应的权益性资金保障", u"，资本也没有进一步积累",
     u"，资本在缩减"},
    {u"，资本却在进一步扩张，为企业未来经营和投资，提供了相应的权益性资金保障", u"，资本没有进一步积累",
     u"，资本在缩减"},
};

CellReading read(const EvaluationValues& values, const TopicIndicator& at, int unit) {
    return values.current(at.topic, at.name(), unit);
}

} // namespace

QString GetSafetyMarginVerdict(const EvaluationValues& values, int unit, const RunState& state) {
    const EvaluationRecipe& r = evaluationRecipe();
    const CellReading breakEven = read(values, r.breakEven, unit);
    if (breakEven.invalid) return {};
    const CellReading revenue = read(values, r.revenue, unit);
    // Revenue is an amount and never "/0"; values that say otherwise give nothing to judge.
    if (revenue.invalid) return {};
    if (breakEven.number < revenue.number) {
        const CellReading k = read(values, r.safety, unit);
        if (k.invalid) return {};
        if (k.number >= state.RiskResistStrongLow)
            return QStringLiteral("生产经营的安全性较好，抵抗市场风险的能力较强。");
        if (k.number >= state.RiskResistWeakHigh)
            return QStringLiteral("生产经营的安全性应关注，抵抗市场风险的能力不强。");
        return QStringLiteral("生产经营的安全性较低，抵抗市场风险的能力较差。");
    }
    if (breakEven.number == revenue.number)
        return QStringLiteral("企业发生亏损的可能性很大，抵抗市场风险的能力很低。");
    return QStringLiteral("企业抵抗市场风险的能力很低，企业应该大力开拓市场，同时有效控制支出。");
}

QString GetGrowthVerdict(const EvaluationValues& values, int unit) {
    const EvaluationRecipe& r = evaluationRecipe();
    const CellReading market = read(values, r.marketGrowth, unit);
    if (market.invalid) return {};
    const CellReading assets = read(values, r.assetGrowth, unit);
    const CellReading capital = read(values, r.capitalGrowth, unit);
    const int m = signIndex(market.number);
    QString text = QString::fromUtf16(marketClauses[m]);
    // The capital clause follows the market and asset signs: without an asset growth rate it has no place.
    const int a = assets.invalid ? -1 : signIndex(assets.number);
    if (a >= 0) text += QString::fromUtf16(assetClauses[m][a]);
    if (!capital.invalid && a >= 0)
        text += QString::fromUtf16(capitalClauses[3 * m + a][signIndex(capital.number)]);
    return text + QStringLiteral("。");
}
