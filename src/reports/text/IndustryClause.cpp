/*
 * Turns a ratio and its industry standard into wording: the standard, the gap in the indicator's
 * own form, and a verdict graded by the relative gap. A fixed table maps topic and indicator
 * number to a form and an optional verdict, whose tiers are built once by the functions above it.
 * industryClause writes the running clause through verdictText, while verdictPhrase gives the bare
 * phrase to callers that supply their own lead. Verdict sizes are hundredths of a percent of the
 * standard, so a bound of 5000 is 50 %.
 */
#include "reports/text/IndustryClause.h"

#include "numbers/NumberFormat.h"

#include <cmath>

namespace {

using T = VerdictTier::Test;

// The common shape: below a gap of 50 % "较…", from 50 % on "很…".
IndustryVerdict twoGrades(const char16_t* level, const char16_t* aboveWeak, const char16_t* aboveStrong,
                          const char16_t* belowWeak, const char16_t* belowStrong) {
    IndustryVerdict v;
    v.level = QString::fromUtf16(level);
    // A null weak phrase leaves this side without tiers: it then says nothing, unless the caller
    // fills it with its own. With both phrases given, 4999 takes the weak one and exactly 5000
    // already the strong one.
    if (aboveWeak)
        v.above = {{T::Below, 5000, QString::fromUtf16(aboveWeak)},
                   {T::Else, 0, QString::fromUtf16(aboveStrong)}};
    if (belowWeak)
        v.below = {{T::Below, 5000, QString::fromUtf16(belowWeak)},
                   {T::Else, 0, QString::fromUtf16(belowStrong)}};
    return v;
}

const IndustryVerdict& operatingMargin() {
    static const IndustryVerdict v = twoGrades(u"说明营业获利能力达到行业平均水平", u"营业获利能力较强",
                                               u"营业获利能力很强", u"营业获利能力较弱", u"营业获利能力很弱");
    return v;
}
const IndustryVerdict& assetReturn() {
    static const IndustryVerdict v =
        twoGrades(u"企业资产获利能力达到行业平均水平", u"企业资产获利能力较强", u"企业资产获利能力很强",
                  u"企业资产获利能力较弱", u"企业资产获利能力很弱");
    return v;
}
// A higher debt ratio and more turnover days read as weaker.
const IndustryVerdict& debtRatio() {
    static const IndustryVerdict v = twoGrades(u"长期偿债能力处于行业平均水平", u"长期偿债能力较弱",
                                               u"长期偿债能力很弱", u"长期偿债能力较强", u"长期偿债能力很强");
    return v;
}
const IndustryVerdict& currentRatio() {
    static const IndustryVerdict v = twoGrades(u"短期偿债能力处于行业平均水平", u"短期偿债能力较强",
                                               u"短期偿债能力很强", u"短期偿债能力较弱", u"短期偿债能力很弱");
    return v;
}
const IndustryVerdict& assetTurnoverDays() {
    static const IndustryVerdict v =
        twoGrades(u"总资产周转能力处于行业平均水平", u"总资产周转能力较弱", u"总资产周转能力很弱",
                  u"总资产周转能力较强", u"总资产周转能力很强");
    return v;
}
const IndustryVerdict& inventoryDays() {
    static const IndustryVerdict v = [] {
        IndustryVerdict x = twoGrades(u"存货周转能力处于行业平均水平", nullptr, nullptr, u"存货周转能力较强",
                                      u"存货周转能力很强");
        // The bounds must rise, because the first tier that holds wins. 1200 (12 %) passes the
        // first two tests and stops at the third; 5000 fails every Below and meets Equal; 5001
        // reaches Else.
        x.above = {
            {T::Below, 500, QStringLiteral("存货周转能力较弱")},
            {T::Below, 1000, QStringLiteral("存货周转能力较弱，应关注存货积压问题")},
            {T::Below, 5000, QStringLiteral("存货周转能力较弱，应采取措施，清理积压存货，加速存货周转")},
            {T::Equal, 5000, QStringLiteral("存货周转能力很弱，应采取措施，清理积压存货，加速存货周转")},
            {T::Else, 0,
             QStringLiteral("存货周转能力很弱，应采取断然措施，清理积压存货，加速存货周转，迅速扭转局面")},
        };
        return x;
    }();
    return v;
}
const IndustryVerdict& receivableDays() {
    static const IndustryVerdict v = [] {
        IndustryVerdict x = twoGrades(u"应收账款周转能力处于行业平均水平", nullptr, nullptr,
                                      u"应收账款周转能力较强", u"应收账款周转能力很强");
        x.above = {
            {T::Below, 500, QStringLiteral("应收账款周转能力较弱")},
            {T::Below, 1000, QStringLiteral("应收账款周转能力较弱，应关注欠款催收问题")},
            {T::Below, 5000,
             QStringLiteral("应收账款周转能力较弱，应采取措施，分析账龄，专人负责，催收欠款")},
            {T::Equal, 5000,
             QStringLiteral("应收账款周转能力很弱，应采取措施，分析账龄，专人负责，催收欠款")},
            {T::Else, 0,
             QStringLiteral(
                 "应收账款周转能力很弱，应采取果断措施，分析账龄，专人负责，催缴欠款，迅速扭转局面")},
        };
        return x;
    }();
    return v;
}
const IndustryVerdict& currentAssetShare() {
    static const IndustryVerdict v = [] {
        IndustryVerdict x = twoGrades(u"企业整体资产流动性处于行业平均水平", u"企业整体资产流动性较强",
                                      u"企业整体资产流动性很强", nullptr, nullptr);
        // There is no Equal tier here, so exactly 5000 shares the Else text, unlike the two
        // turnover verdicts above, where it has a text of its own.
        x.below = {
            {T::Below, 500, QStringLiteral("企业整体资产流动性较弱")},
            {T::Below, 1000, QStringLiteral("企业整体资产流动性较弱，应关注资产流动性")},
            {T::Below, 5000, QStringLiteral("企业整体资产流动性较弱，应采取措施，提高资产流动性")},
            {T::Else, 0, QStringLiteral("企业整体资产流动性很弱，应采取措施，提高资产流动性")},
        };
        return x;
    }();
    return v;
}
// Below the industry's equity ratio nothing is said.
const IndustryVerdict& equityRatio() {
    static const IndustryVerdict v =
        twoGrades(u"总体资本结构与行业结构相似", u"债务风险较大", u"债务风险很大", nullptr, nullptr);
    return v;
}
// The cash-cover rows open their level with the comparison lead too.
const IndustryVerdict& cashCurrentCover() {
    static const IndustryVerdict v = [] {
        IndustryVerdict x = twoGrades(u"现金对流动负债保障能力处于行业平均水平",
                                      u"现金对流动负债保障能力较强", u"现金对流动负债保障能力很强",
                                      u"现金对流动负债保障能力较弱", u"现金对流动负债保障能力很弱");
        x.levelCompared = true;
        return x;
    }();
    return v;
}
const IndustryVerdict& cashDebtCover() {
    static const IndustryVerdict v = [] {
        IndustryVerdict x =
            twoGrades(u"现金对总负债保障能力处于行业平均水平", u"现金对总负债保障能力较强",
                      u"现金对总负债保障能力很强", u"现金对总负债保障能力较弱", u"现金对总负债保障能力很弱");
        x.levelCompared = true;
        return x;
    }();
    return v;
}

// Topic and indicator together are the key; the first match wins, so a second line with the same
// key would never be found.
struct Entry {
    TopicId topic;
    int indicator;
    IndustryRow row;
};

// The rows point to verdicts that are function-local statics: they are built on first use of the
// table and stay valid until the program ends. A null verdict (AssetStructure 2) gives the
// standard and the gap only.
const QList<Entry>& entries() {
    static const QList<Entry> list = {
        {TopicId::Profitability, 1, {StandardForm::Percent, &operatingMargin()}},
        {TopicId::Profitability, 5, {StandardForm::Percent, &assetReturn()}},
        {TopicId::Solvency, 1, {StandardForm::Percent, &debtRatio()}},
        {TopicId::Solvency, 2, {StandardForm::Number, &currentRatio()}},
        {TopicId::Operations, 2, {StandardForm::Days, &assetTurnoverDays()}},
        {TopicId::Operations, 14, {StandardForm::Days, &inventoryDays()}},
        {TopicId::Operations, 16, {StandardForm::Days, &receivableDays()}},
        {TopicId::AssetStructure, 1, {StandardForm::Percent, &currentAssetShare()}},
        {TopicId::AssetStructure, 2, {StandardForm::Percent, nullptr}},
        {TopicId::CapitalStructure, 1, {StandardForm::Percent, &equityRatio()}},
        {TopicId::CashFlow, 15, {StandardForm::Number, &cashCurrentCover()}},
        {TopicId::CashFlow, 17, {StandardForm::Number, &cashDebtCover()}},
    };
    return list;
}

QString shownStandard(double x, StandardForm form) {
    switch (form) {
    case StandardForm::Percent:
        return formatGroupedPercent(x);
    case StandardForm::Number:
        return formatNumber(x);
    case StandardForm::Days:
        return formatNumber(x) + QStringLiteral("天");
    }
    return {};
}

QString shownGap(double x, StandardForm form) {
    if (form == StandardForm::Percent) return formatNumber(x * 100.0) + QStringLiteral("个百分点");
    return shownStandard(x, form);
}

// size is the magnitude of r. A list without an Else tier can run out, and an empty one does so at
// once; both give the empty text.
QString tierText(const QList<VerdictTier>& tiers, long long size) {
    for (const VerdictTier& t : tiers) {
        switch (t.test) {
        case T::Below:
            if (size < t.bound) return t.text;
            break;
        case T::Equal:
            if (size == t.bound) return t.text;
            break;
        case T::Else:
            return t.text;
        }
    }
    return {};
}

} // namespace

const IndustryRow* industryRowOf(TopicId topic, int indicator) {
    for (const Entry& e : entries())
        if (e.topic == topic && e.indicator == indicator) return &e.row;
    return nullptr;
}

// A negative r is negated so that both sides can use positive bounds: -6000 is tested as 6000
// against the tiers below.
QString verdictPhrase(const IndustryVerdict& verdict, long long r) {
    if (r == 0) return verdict.level;
    return r > 0 ? tierText(verdict.above, r) : tierText(verdict.below, -r);
}

QString verdictText(const IndustryVerdict& verdict, long long r) {
    const QString phrase = verdictPhrase(verdict, r);
    // Checked before the lead is added, so that a silent side leaves no dangling comma or
    // comparison lead.
    if (phrase.isEmpty()) return {};
    const bool compared = r != 0 || verdict.levelCompared;
    return (compared ? QStringLiteral("，与行业水平对比，") : QStringLiteral("，")) + phrase;
}

QString industryClause(const CellReading& current, double standard, const IndustryRow& row,
                       bool verdictAllowed) {
    QString s = QStringLiteral("，行业标准值为") + shownStandard(standard, row.form);
    // Tested before the current value, so a zero standard is reported as incomparable even when
    // the current reading is invalid. It also keeps zero out of the division below.
    if (standard == 0) return s + QStringLiteral("，无法进行行业比较");
    if (current.invalid) return s;
    const double d = current.number - standard;
    const long long gap = ratioHundredths(d);
    // Two scales are at work: the gap words use d itself, the verdict uses d over the standard.
    // Inventory days of 112 against 100 are 12 days higher, and 0.12 gives 1200, the third tier
    // above.
    if (gap == 0)
        s += QStringLiteral("，与行业标准值持平");
    else if (d > 0)
        s += QStringLiteral("，比行业标准值高了") + shownGap(d, row.form);
    else
        s += QStringLiteral("，比行业标准值低了") + shownGap(-d, row.form);
    // The absolute standard keeps the sign of d: -3 against -4 gives 1 / 4, so 2500 above the
    // standard, where dividing by -4 would turn it into below.
    if (row.verdict && verdictAllowed)
        s += verdictText(*row.verdict, ratioHundredths(d / std::fabs(standard)));
    return s;
}
