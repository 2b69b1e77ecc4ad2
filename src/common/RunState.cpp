/*
 * Sets the run's shared state at login and at the main window's start, and reads two stored
 * numbers with range checks. applyLogin has to come before applyMainWindowStart, which compares
 * the unit and user names it stored to decide on the demonstration periods.
 */
#include "common/RunState.h"

int RunState::periodCount() const {
    bool ok = false;
    const int n = PeriodCount.toInt(&ok);
    // Texts such as "abc" or "6" give 0, so a loop up to this count stays inside PeriodTable.
    return ok && n >= 0 && n <= MaxPeriods ? n : 0;
}

int RunState::consolidatedIndex() const {
    if (!UseConsolidated) return 0;
    // The index is 1-based and may be left over from a larger group: with GroupCorpCount 3, index
    // 4 gives 0.
    return ConsolidatedCorpIndex >= 1 && ConsolidatedCorpIndex <= GroupCorpCount ? ConsolidatedCorpIndex : 0;
}

void RunState::applyLogin(const QString& userName, const QString& corpId, const QString& corpName,
                          const QString& corpTrade) {
    UserName = userName;
    CorpId = corpId;
    CorpName = corpName;
    CorpTrade = corpTrade;
    PeriodCount = QStringLiteral("0");
    // Ysorsj is not cleared here; applyMainWindowStart sets it for every period.
    for (AnalysisPeriod& p : PeriodTable) {
        p.ZcfzYear.clear();
        p.ZcfzMonth.clear();
        p.ZcfzDate.clear();
        p.SXYear.clear();
        p.SXMonth.clear();
    }
}

void RunState::applyMainWindowStart() {
    PeriodCount = QStringLiteral("0");
    PeriodType = QStringLiteral("年");
    PeriodDays = 365;
    CumulativeDays = 365;
    GroupCorpCount = 0;
    GroupCorps.fill(GroupCorp{}, MaxGroupCorps); // all 40000 texts "", the full 10000 entries again
    UseConsolidated = false;
    ShowByIndex = false;
    RefTradeIndex = false;
    ShowGrowth = false;
    UnitIsYuan = true;
    BudgetAnalysis = false;
    CompareFullYearBudget = false;
    ShowSubtotal = false;
    ShowAccumulated = false;
    ExportExcel = false;
    GeneratePpt = false;
    ManagementForecast = false;
    FlatThreshold = 5;
    SlightChangeThreshold = 10;
    ProfitBaseStability = 0.2;
    RiskResistStrongLow = 0.2;
    RiskResistWeakHigh = 0.1;
    for (AnalysisPeriod& p : PeriodTable)
        p.Ysorsj = QStringLiteral("实际数");

    // This has to follow the resets, which would otherwise put PeriodCount back to "0".
    if (CorpName == QStringLiteral("演示公司") && UserName == QStringLiteral("admin"))
        setDemonstrationPeriods();
}

void RunState::setDemonstrationPeriods() {
    PeriodCount = QStringLiteral("3");
    const char* years[] = {"2013", "2012", "2011"};
    // Entries run from newest to oldest. Only the balance sheet keys take a day, and the entries
    // after the third stay as they are.
    for (int i = 0; i < 3; ++i) {
        AnalysisPeriod& p = PeriodTable[i];
        p.ZcfzYear = p.SXYear = QString::fromLatin1(years[i]);
        p.ZcfzMonth = p.SXMonth = QStringLiteral("12");
        p.ZcfzDate = QStringLiteral("31");
    }
}
