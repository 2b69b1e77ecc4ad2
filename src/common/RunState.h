#pragma once

#include <QString>
#include <QVector>
#include <array>

// One analysis period: keys of the balance sheet (and user tables) and of the income/cash-flow statements.
struct AnalysisPeriod {
    QString ZcfzYear;
    QString ZcfzMonth;
    QString ZcfzDate;
    QString SXYear;
    QString SXMonth;
    QString Ysorsj = QStringLiteral("实际数");
};

// One unit of a group analysis.
struct GroupCorp {
    QString CorpId;
    QString CorpName;
    QString CorpTrade;
    QString Spare;
};

// Everything one run of the program remembers. Owned by the application and passed by reference; never
// saved, every start begins from the start values below.
struct RunState {
    static constexpr int MaxPeriods = 5;
    static constexpr int MaxGroupCorps = 10000;

    // Login state.
    QString UserName;
    QString CorpId;
    QString CorpName;
    QString CorpTrade;

    // Analysis periods: newest first; PeriodCount is "0" or "2" to "5".
    QString PeriodCount = QStringLiteral("0");
    std::array<AnalysisPeriod, MaxPeriods> PeriodTable{};
    QString PeriodType = QStringLiteral("年");
    int PeriodDays = 365;
    int CumulativeDays = 365;

    // Group of units; only the first GroupCorpCount entries are meaningful. The main window's start makes
    // all MaxGroupCorps entries; until then no unit is chosen and the list stays empty, so the program's
    // start does not pay for a megabyte of empty entries before its login window shows.
    int GroupCorpCount = 0;
    QVector<GroupCorp> GroupCorps;
    bool UseConsolidated = false;
    int ConsolidatedCorpIndex = 0; // 1-based position in GroupCorps
    bool ShowByIndex = false;

    // Report options.
    bool RefTradeIndex = false;
    bool ShowGrowth = false;
    bool ShowFinancingNeed = false;
    bool UnitIsYuan = true;
    bool BudgetAnalysis = false;
    bool CompareFullYearBudget = false;
    bool ShowSubtotal = false;
    bool ShowAccumulated = false;
    bool ExportExcel = false;
    bool GeneratePpt = false;
    bool ManagementForecast = false;

    // Wording parameters.
    double FlatThreshold = 5;
    double SlightChangeThreshold = 10;
    double ProfitBaseStability = 0.2;
    double RiskResistStrongLow = 0.2;
    double RiskResistWeakHigh = 0.1;

    // Result of the last analysis data check: 0, 1, -1 or -2.
    int DataCheckState = 0;

    // The number of periods as a number (0 when none are set or the text is not a count).
    int periodCount() const;
    // The consolidated unit's 1-based index, or 0 when there is none or it lies outside the group.
    int consolidatedIndex() const;

    // What a successful login sets: the user and unit, no periods.
    void applyLogin(const QString& userName, const QString& corpId, const QString& corpName,
                    const QString& corpTrade);
    // The start values the main window applies when it opens (the group emptied, the options and wording
    // parameters reset), with the demonstration periods for the administrator of the demonstration unit.
    // ConsolidatedCorpIndex, ShowFinancingNeed and DataCheckState keep their values.
    void applyMainWindowStart();
    // The three demonstration periods: the year ends of 2013, 2012 and 2011.
    void setDemonstrationPeriods();
};
