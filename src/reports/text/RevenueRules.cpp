/*
 * Words two kinds of judgement on the income statement: how the net margin moved between two
 * periods, and whether a cost line kept pace with revenue. The two public functions are
 * independent of each other and keep no state. The cost clause first sorts the pair of changes
 * into a case, then uses that case as an index into a text table, so the enum and both tables must
 * keep the same order and length.
 */
#include "reports/text/RevenueRules.h"

#include "numbers/NumberFormat.h"
#include "reports/text/ChangeWording.h"

#include <cmath>

// Compares the margins after rounding, so the growth quoted agrees with the rounded margins. With
// np1 12, c 100, np2 10 and p 100, m1 is 0.12, m2 is 0.10 and gm is 0.2, a growth of 20%.
QString netMarginClause(double c, double p, double np1, double np2, int decimals, const QString& currentLabel,
                        const QString& previousLabel) {
    if (c == 0 || p == 0 || np2 == 0) return {};
    const double m1 = roundHalfAway(np1 / c, decimals);
    const double m2 = roundHalfAway(np2 / p, decimals);
    // A small profit can round to a zero margin even though np2 is not 0, for example 0.00004 at 4
    // decimals, and the next line divides by it.
    if (m2 == 0) return {};
    // The absolute base keeps the sign right after a loss: from -0.10 to 0.05 gives +1.5, a
    // growth.
    const double gm = (m1 - m2) / std::fabs(m2);
    const QString head =
        QStringLiteral("，营业净利率") + currentLabel + QStringLiteral("为") + formatGroupedPercent(m1);
    if (gm > 0)
        return head + QStringLiteral("，比") + previousLabel + QStringLiteral("增长了") +
               formatGroupedPercent(gm) + QStringLiteral("，取得了较好的营业回报效果");
    if (gm < 0)
        return head + QStringLiteral("，比") + previousLabel + QStringLiteral("下降了") +
               formatGroupedPercent(-gm) + QStringLiteral("，营业回报效果较差");
    return head + QStringLiteral("，与") + previousLabel +
           QStringLiteral("持平，取得了与比较期间相同的营业回报效果");
}

namespace {

// The eleven cases in order: flat (v<g, v>g, v=g), growth (v<g, v>g with g≥0, v>g with g<0, v=g),
// decline (v<g with g≤0, v<g with g>0, v>g, v=g).
enum Case {
    FlatBelow,
    FlatAbove,
    FlatEqual,
    UpBelow,
    UpAboveG,
    UpAboveFalling,
    UpEqual,
    DownBelowFalling,
    DownBelowRising,
    DownAbove,
    DownEqual
};

// 成本费用 has texts of its own; the three single lines share one set with the line's name put in.
const char16_t* const TotalTexts[] = {
    u"，而营业收入在增长，成本费用控制有效，营业回报相对取得较好效果",
    u"，但营业收入在下降，成本费用控制相对不力，营业回报相对取得较差效果，应加强成本费用控制，提高营业回报率",
    u"，而营业收入也无增长，营业回报取得与比较期间相同效果",
    u"，成本费用增长速度低于营业收入增长速度，成本费用控制有效，营业回报相对取得较好效果",
    u"，成本费用增长速度高于营业收入增长速度，成本费用控制不力，营业回报相对取得较差效果，应加强成本费用控制"
    u"，"
    u"提高营业回报率",
    u"，成本费用在增长，而营业收入在下降，成本费用控制不力，营业回报取得较差效果，应加强成本费用控制，提高营"
    u"业回报率",
    u"，成本费用增长速度等于营业收入增长速度，营业回报取得与比较期间相同效果",
    u"，成本费用下降速度快于营业收入下降速度，市场开拓相对取得较好效果",
    u"，成本费用在下降，营业收入在增长，成本费用得到控制，市场开拓取得较好效果",
    u"，成本费用下降速度慢于营业收入下降速度，成本费用控制无成效，市场开拓相对取得较差效果",
    u"，成本费用下降速度等于营业收入下降速度，市场开拓相对取得与比较期间相同效果",
};
// Each text must spell the line as 营业成本, because costControlClause replaces exactly that word for
// the other two lines.
const char16_t* const LineTexts[] = {
    u"，而营业收入在增长，营业成本控制有效",
    u"，但营业收入在下降，营业成本控制相对不力，应加强营业成本控制",
    u"，营业收入也没增加，营业成本控制与比较期间效果相同",
    u"，营业成本增长速度低于营业收入增长速度，营业成本控制有效",
    u"，营业成本增长速度高于营业收入增长速度，营业成本控制不力，应加强营业成本控制",
    u"，营业成本在增长，而营业收入在下降，营业成本控制不力，应加强营业成本控制",
    u"，营业成本增长速度等于营业收入增长速度，营业成本控制与比较期间效果相同",
    u"，营业成本下降速度快于营业收入下降速度，营业成本相对得到控制",
    u"，营业成本在下降，营业收入在增长，营业成本得到控制",
    u"，营业成本下降速度慢于营业收入下降速度，营业成本控制无成效，应加强营业成本控制",
    u"，营业成本下降速度等于营业收入下降速度，营业成本控制与比较期间效果相同",
};

// Flatness is judged on the ratio in hundredths of a percent, the comparison with g on the
// unrounded numbers. So v = 0.00002 with g = 0.05 counts as flat and below revenue, not as growth.
Case caseOf(double v, double g) {
    const long long r = ratioHundredths(v);
    if (r == 0) return v < g ? FlatBelow : (v > g ? FlatAbove : FlatEqual);
    if (v > 0) {
        if (v < g) return UpBelow;
        // With v = 0.10, g = 0.04 gives UpAboveG and g = -0.03 gives UpAboveFalling; g = 0 goes
        // with the first. UpBelow needs no such split, since g is then above a positive v.
        if (v > g) return g >= 0 ? UpAboveG : UpAboveFalling;
        return UpEqual;
    }
    // With v = -0.08, g = -0.03 gives DownBelowFalling and g = 0.02 gives DownBelowRising. In
    // DownAbove revenue must itself be falling, because g lies below a negative v.
    if (v < g) return g <= 0 ? DownBelowFalling : DownBelowRising;
    if (v > g) return DownAbove;
    return DownEqual;
}

} // namespace

QString costControlClause(CostLine line, double v, double g) {
    const Case c = caseOf(v, g);
    if (line == CostLine::CostAndExpense) return QString::fromUtf16(TotalTexts[c]);
    QString text = QString::fromUtf16(LineTexts[c]);
    // CostOfSales matches neither replacement and keeps the table's wording.
    if (line == CostLine::SellingExpense)
        text.replace(QStringLiteral("营业成本"), QStringLiteral("营业费用"));
    if (line == CostLine::AdminExpense) text.replace(QStringLiteral("营业成本"), QStringLiteral("管理费用"));
    return text;
}
