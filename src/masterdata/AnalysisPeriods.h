#pragma once

#include "common/RunState.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The work behind the analysis periods dialog: checking what the user typed, sorting the periods newest first
// and writing the period state. The dialog only gathers the texts of its controls into PeriodSettingsInput.

// The period kinds in list order; the position decides the period length.
QStringList periodKinds();
inline constexpr int CumulativeKindIndex = 6;
inline constexpr int MaxCumulativeDays = 365;

// The texts of one series (one analysis period) as its controls hold them.
struct PeriodSeriesInput {
    QString zcfzYear;
    QString zcfzMonth;
    QString zcfzDate;
    QString sxYear;
    QString sxMonth;
    QString figureKind = QStringLiteral("实际数");
};

struct PeriodSettingsInput {
    QString countText;          // "2" to "5"
    QString kindText;           // one of periodKinds()
    QString cumulativeDaysText; // the days of a "累计" period, read only for that kind
    std::array<PeriodSeriesInput, RunState::MaxPeriods> series{};
};

// The control a refused input sends the focus to.
enum class PeriodField { Count, Kind, CumulativeDays, ZcfzYear, ZcfzMonth, ZcfzDate, SXYear, SXMonth };

struct PeriodRefusal {
    QString message;
    PeriodField field;
    int series = 0; // 1-based series of the field; 0 for the settings frame
};

// Title of every message of the OK check and of the success notice.
QString periodSettingsTitle();
QString periodSettingsSuccessText();

// The whole number of days of a cumulative period, or nothing when the text is not a whole number from 1 to
// 365 (the analyses divide by it).
std::optional<int> parseCumulativeDays(const QString& text);

// PeriodDays of a kind: "年" 365, "半年" 180, "季度" 90, "月" 30, "周" 7, "日" 1, "累计" the cumulative days.
// 0 for an unknown kind.
int periodDaysOfKind(const QString& kind, int cumulativeDays);

// The checks of "确定" in their order; nothing when every input passes.
std::optional<PeriodRefusal> checkPeriodSettings(const PeriodSettingsInput& input);

// Orders the first count periods newest first by the balance-sheet year, month and day, each compared as a
// number; the income fields move with their period.
void sortPeriodsNewestFirst(std::array<AnalysisPeriod, RunState::MaxPeriods>& periods, int count);

// Writes a checked setting into the state: count, the periods sorted newest first, kind, cumulative days
// (only for "累计") and PeriodDays. Entries beyond the count keep what they held. Call only after
// checkPeriodSettings found nothing.
void applyPeriodSettings(RunState& state, const PeriodSettingsInput& input);

// The line naming the period kind the reports use, chosen by PeriodDays; nothing when PeriodDays matches no
// kind, so the display keeps its caption.
std::optional<QString> periodKindLine(int periodDays, int cumulativeDays);
