/*
 * Checks the texts of an analysis period setting and turns them into run state. A check walks the
 * general fields and then each series in turn, and stops at the first refusal, which names the
 * message, the field and the series. Applying repeats the parsing but refuses nothing, so it
 * depends on the check having passed. It copies the series, sorts them newest first and derives
 * the period length from the kind. The position of a kind in the kind list ties the names to their
 * lengths.
 */
#include "masterdata/AnalysisPeriods.h"

#include "common/InputChecks.h"

#include <utility>

// The order is fixed by two users: the table of lengths in periodDaysOfKind and
// CumulativeKindIndex, which must stay the position of the last entry.
QStringList periodKinds() {
    return {QStringLiteral("年"), QStringLiteral("半年"), QStringLiteral("季度"), QStringLiteral("月"),
            QStringLiteral("周"), QStringLiteral("日"),   QStringLiteral("累计")};
}

QString periodSettingsTitle() {
    return QStringLiteral("时间设定");
}
QString periodSettingsSuccessText() {
    return QStringLiteral("设定成功！");
}

std::optional<int> parseCumulativeDays(const QString& text) {
    bool ok = false;
    const int days = text.trimmed().toInt(&ok);
    // "30 " gives 30, while an empty text, "3.5", "0" and "366" give nothing.
    if (!ok || days < 1 || days > MaxCumulativeDays) return std::nullopt;
    return days;
}

int periodDaysOfKind(const QString& kind, int cumulativeDays) {
    static const int days[] = {365, 180, 90, 30, 7, 1};
    const int index = static_cast<int>(periodKinds().indexOf(kind.trimmed()));
    if (index < 0) return 0;
    // The table has six entries and the cumulative kind is index 6, so it must be singled out
    // before the table is read. "季度" is index 2 and gives 90.
    return index == CumulativeKindIndex ? cumulativeDays : days[index];
}

namespace {

PeriodRefusal refuse(const char16_t* text, PeriodField field, int series = 0) {
    return {QString::fromUtf16(text), field, series};
}

// The figure kind takes part, so two series with one date but different kinds are not duplicates.
bool sameBalanceSheetDate(const PeriodSeriesInput& a, const PeriodSeriesInput& b) {
    return a.zcfzYear.trimmed() == b.zcfzYear.trimmed() && a.zcfzMonth.trimmed() == b.zcfzMonth.trimmed() &&
           a.zcfzDate.trimmed() == b.zcfzDate.trimmed() && a.figureKind.trimmed() == b.figureKind.trimmed();
}

// The income statement has no day, but two periods of one income month with different balance-sheet days
// are still different periods, so the day takes part.
bool sameIncomePeriod(const PeriodSeriesInput& a, const PeriodSeriesInput& b) {
    return a.sxYear.trimmed() == b.sxYear.trimmed() && a.sxMonth.trimmed() == b.sxMonth.trimmed() &&
           a.figureKind.trimmed() == b.figureKind.trimmed() &&
           a.zcfzDate.trimmed().toInt() == b.zcfzDate.trimmed().toInt();
}

// k counts from 1, as the refusal reports it, so the series itself is at k - 1.
std::optional<PeriodRefusal> checkSeries(const PeriodSettingsInput& input, int k) {
    const PeriodSeriesInput& s = input.series[k - 1];
    if (ValidateYearText(s.zcfzYear) != 0) return refuse(u"请输入合法年份！", PeriodField::ZcfzYear, k);
    if (s.zcfzMonth.trimmed().isEmpty()) return refuse(u"请输入月份！", PeriodField::ZcfzMonth, k);
    if (s.zcfzDate.trimmed().isEmpty()) return refuse(u"请输入日期！", PeriodField::ZcfzDate, k);
    // Only earlier series are compared, so of two equal ones the later is refused. As k runs up to
    // the count, each pair is met once: for three series 2 with 1, then 3 with 1 and 2.
    for (int j = 1; j < k; ++j)
        if (sameBalanceSheetDate(s, input.series[j - 1]))
            return refuse(u"不能设定相同的分析比较时间！", PeriodField::ZcfzYear, k);
    if (ValidateYearText(s.sxYear) != 0) return refuse(u"请输入合法年份！", PeriodField::SXYear, k);
    if (s.sxMonth.trimmed().isEmpty()) return refuse(u"请输入月份！", PeriodField::SXMonth, k);
    for (int j = 1; j < k; ++j)
        if (sameIncomePeriod(s, input.series[j - 1]))
            return refuse(u"不能设定相同的分析比较时间！", PeriodField::SXYear, k);
    return std::nullopt;
}

int periodCountOf(const QString& countText) {
    bool ok = false;
    const int n = countText.trimmed().toInt(&ok);
    // 0 stands for anything unusable: no number, fewer than 2 or more than the table holds. This
    // bound keeps the loops over the series inside their arrays.
    return ok && n >= 2 && n <= RunState::MaxPeriods ? n : 0;
}

// Compares two periods by the balance-sheet date: positive when b is later than a.
int laterThan(const AnalysisPeriod& a, const AnalysisPeriod& b) {
    const std::pair<const QString*, const QString*> fields[] = {
        {&a.ZcfzYear, &b.ZcfzYear}, {&a.ZcfzMonth, &b.ZcfzMonth}, {&a.ZcfzDate, &b.ZcfzDate}};
    // The first field that differs decides. Numbers are compared, not texts, so month "12" is
    // later than "9"; a text that is no number counts as 0.
    for (const auto& [fa, fb] : fields) {
        const int va = fa->trimmed().toInt();
        const int vb = fb->trimmed().toInt();
        if (va != vb) return vb > va ? 1 : -1;
    }
    return 0;
}

} // namespace

std::optional<PeriodRefusal> checkPeriodSettings(const PeriodSettingsInput& input) {
    const int count = periodCountOf(input.countText);
    if (count == 0) return refuse(u"没有指定分析期间数目！", PeriodField::Count);
    if (input.kindText.trimmed().isEmpty() || periodDaysOfKind(input.kindText, 1) == 0)
        return refuse(u"没有指定分析期间类型！", PeriodField::Kind);
    if (periodKinds().indexOf(input.kindText.trimmed()) == CumulativeKindIndex &&
        !parseCumulativeDays(input.cumulativeDaysText))
        return refuse(u"营运分析累计天数应为1到365之间的整数！", PeriodField::CumulativeDays);
    for (int k = 1; k <= count; ++k)
        if (auto refusal = checkSeries(input, k)) return refusal;
    return std::nullopt;
}

void sortPeriodsNewestFirst(std::array<AnalysisPeriod, RunState::MaxPeriods>& periods, int count) {
    // After each pass of i, position i holds the newest of the remaining periods. Years 2021,
    // 2023, 2022 become 2023, 2021, 2022 after the first pass and 2023, 2022, 2021 after the
    // second. A count of 0 or 1 changes nothing.
    for (int i = 0; i < count - 1; ++i)
        for (int j = i + 1; j < count; ++j)
            if (laterThan(periods[i], periods[j]) > 0) std::swap(periods[i], periods[j]);
}

void applyPeriodSettings(RunState& state, const PeriodSettingsInput& input) {
    const int count = periodCountOf(input.countText);
    state.PeriodCount = input.countText.trimmed();
    for (int k = 0; k < count; ++k) {
        const PeriodSeriesInput& s = input.series[k];
        AnalysisPeriod& p = state.PeriodTable[k];
        p.ZcfzYear = s.zcfzYear;
        p.ZcfzMonth = s.zcfzMonth;
        p.ZcfzDate = s.zcfzDate;
        p.SXYear = s.sxYear;
        p.SXMonth = s.sxMonth;
    }
    // Sorting waits until all series are copied and covers only the first count entries, so older
    // entries beyond them cannot move in.
    sortPeriodsNewestFirst(state.PeriodTable, count);
    state.PeriodType = input.kindText.trimmed();
    // For other kinds the stored number of days is left alone. This must come before PeriodDays is
    // set, which reads it: "累计" with "45" makes both 45.
    if (periodKinds().indexOf(state.PeriodType) == CumulativeKindIndex)
        state.CumulativeDays = parseCumulativeDays(input.cumulativeDaysText).value_or(state.CumulativeDays);
    state.PeriodDays = periodDaysOfKind(state.PeriodType, state.CumulativeDays);
}

std::optional<QString> periodKindLine(int periodDays, int cumulativeDays) {
    const std::pair<int, const char16_t*> lines[] = {
        {1, u"分析报告将执行按照 [ 日 ] 进行分析"},     {7, u"分析报告将执行按照 [ 周 ] 进行分析"},
        {30, u"分析报告将执行按照 [ 月份 ] 进行分析"},  {90, u"分析报告将执行按照 [ 季度 ] 进行分析"},
        {180, u"分析报告将执行按照 [ 半年 ] 进行分析"}, {365, u"分析报告将执行按照 [ 整年 ] 进行分析"},
    };
    // Fixed lengths are tried first, so a cumulative period of 90 days gets the "季度" line; one of
    // 45 days falls through to the cumulative line.
    for (const auto& [days, line] : lines)
        if (periodDays == days) return QString::fromUtf16(line);
    if (periodDays == cumulativeDays) return QStringLiteral("分析报告将执行按照 [ 累计 ] 进行分析");
    return std::nullopt;
}
