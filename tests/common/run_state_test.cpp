/*
 * Checks the run-time state through its two entry points: applyLogin stores who is logged in and
 * for which company, then applyMainWindowStart sets the analysis options to their start values.
 * The demonstration login gets three preset periods, the other logins tried here get none. Since
 * the main window can open more than once in a run, the last test changes one item at a time and
 * opens again, to show which items are reset and which survive. The login has to come first,
 * because the opening keeps what it stored and picks the periods by it.
 */
#include "common/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

TEST(RunState, DemonstrationLoginPresetsThreePeriods) {
    RunState s;
    s.applyLogin("admin", "1", QStringLiteral("演示公司"), QStringLiteral("制造业"));
    // The login by itself sets no periods; the count, which is kept as text, changes with the
    // opening of the main window.
    EXPECT_EQ(s.PeriodCount, "0");
    s.applyMainWindowStart();
    EXPECT_EQ(s.PeriodCount, "3");
    // The newest year comes first: index 0 is 2013 and index 2 is 2011. Index 3 lies beyond the
    // count of three and stays empty.
    EXPECT_EQ(s.PeriodTable[0].ZcfzYear, "2013");
    EXPECT_EQ(s.PeriodTable[2].SXYear, "2011");
    EXPECT_EQ(s.PeriodTable[1].ZcfzDate, "31");
    EXPECT_TRUE(s.PeriodTable[3].ZcfzYear.isEmpty());
    EXPECT_TRUE(s.UnitIsYuan);
    EXPECT_FALSE(s.RefTradeIndex);
}

TEST(RunState, OtherLoginsStartWithoutPeriods) {
    // The user and company texts must match exactly: a capital A in the user name or a trailing
    // blank after the company name is not the demonstration login.
    const std::pair<const char*, const char*> logins[] = {
        {"Admin", "演示公司"}, {"admin", "演示公司 "}, {"u", "甲"}};
    for (const auto& [user, corp] : logins) {
        RunState s;
        s.applyLogin(user, "2", QString::fromUtf8(corp), "");
        s.applyMainWindowStart();
        EXPECT_EQ(s.PeriodCount, "0") << user << corp;
    }
}

TEST(RunState, ConsolidatedIndexOutsideTheGroupMeansNone) {
    RunState s;
    s.UseConsolidated = true;
    s.GroupCorpCount = 3;
    // The index counts from 1 up to and including GroupCorpCount: with three companies 4 gives 0,
    // while 3 is accepted. The 0 stands for no consolidated company.
    s.ConsolidatedCorpIndex = 4;
    EXPECT_EQ(s.consolidatedIndex(), 0);
    s.ConsolidatedCorpIndex = 3;
    EXPECT_EQ(s.consolidatedIndex(), 3);
    // With the switch off the result is 0 although the stored index is still 3, so callers should
    // ask consolidatedIndex() rather than read the field.
    s.UseConsolidated = false;
    EXPECT_EQ(s.consolidatedIndex(), 0);
}

namespace {

// One item of the run-time state: what the main window's opening makes of it, given a state where every item
// holds something else.
struct StartValueCase {
    // Goes into the failure trace, as the two functions cannot name the item they deal with.
    const char* item;
    // Moves the item away from its start value; without that the check would pass even if the
    // opening did nothing.
    std::function<void(RunState&)> disturb;
    std::function<bool(const RunState&)> holdsAfterOpening;
};

} // namespace

TEST(RunState, MainWindowOpeningAppliesEveryStartValue) {
    // Most entries expect the start value back after the opening. Those labelled as left alone
    // expect the disturbed value instead, so a reset added for one of them fails here too. A new
    // item of the state needs an entry of its own, since nothing derives this list from RunState.
    const StartValueCase cases[] = {
        {"PeriodCount", [](RunState& s) { s.PeriodCount = "4"; },
         [](const RunState& s) { return s.PeriodCount == "0"; }},
        {"PeriodType", [](RunState& s) { s.PeriodType = QStringLiteral("月"); },
         [](const RunState& s) { return s.PeriodType == QStringLiteral("年"); }},
        {"PeriodDays", [](RunState& s) { s.PeriodDays = 30; },
         [](const RunState& s) { return s.PeriodDays == 365; }},
        {"CumulativeDays", [](RunState& s) { s.CumulativeDays = 90; },
         [](const RunState& s) { return s.CumulativeDays == 365; }},
        {"Ysorsj of every period",
         [](RunState& s) {
             // The loop variable has to be a reference; a copy would leave the table undisturbed
             // and the case would prove nothing.
             for (AnalysisPeriod& p : s.PeriodTable)
                 p.Ysorsj = QStringLiteral("预算数");
         },
         [](const RunState& s) {
             return std::all_of(s.PeriodTable.begin(), s.PeriodTable.end(),
                                [](const AnalysisPeriod& p) { return p.Ysorsj == QStringLiteral("实际数"); });
         }},
        {"GroupCorpCount", [](RunState& s) { s.GroupCorpCount = 3; },
         [](const RunState& s) { return s.GroupCorpCount == 0; }},
        {"all GroupCorps texts",
         [](RunState& s) {
             // The first two slots and the last one are filled, so a reset that stops early or
             // misses an end of the list is noticed.
             for (int i : {0, 1, RunState::MaxGroupCorps - 1})
                 s.GroupCorps[i] = GroupCorp{"7", QStringLiteral("乙公司"), QStringLiteral("制造业"), "x"};
         },
         [](const RunState& s) {
             // The size is compared first because all_of is true for an empty list, and a
             // shortened one could pass as well.
             return s.GroupCorps.size() == RunState::MaxGroupCorps &&
                    std::all_of(s.GroupCorps.begin(), s.GroupCorps.end(), [](const GroupCorp& g) {
                        return g.CorpId.isEmpty() && g.CorpName.isEmpty() && g.CorpTrade.isEmpty() &&
                               g.Spare.isEmpty();
                    });
         }},
        {"GroupCorps shrunk by someone", [](RunState& s) { s.GroupCorps.resize(2); },
         [](const RunState& s) { return s.GroupCorps.size() == RunState::MaxGroupCorps; }},
        {"UseConsolidated", [](RunState& s) { s.UseConsolidated = true; },
         [](const RunState& s) { return !s.UseConsolidated; }},
        {"ConsolidatedCorpIndex is left alone", [](RunState& s) { s.ConsolidatedCorpIndex = 2; },
         [](const RunState& s) { return s.ConsolidatedCorpIndex == 2; }},
        {"ShowByIndex", [](RunState& s) { s.ShowByIndex = true; },
         [](const RunState& s) { return !s.ShowByIndex; }},
        {"RefTradeIndex", [](RunState& s) { s.RefTradeIndex = true; },
         [](const RunState& s) { return !s.RefTradeIndex; }},
        {"ShowGrowth", [](RunState& s) { s.ShowGrowth = true; },
         [](const RunState& s) { return !s.ShowGrowth; }},
        {"ShowFinancingNeed is left alone", [](RunState& s) { s.ShowFinancingNeed = true; },
         [](const RunState& s) { return s.ShowFinancingNeed; }},
        {"UnitIsYuan", [](RunState& s) { s.UnitIsYuan = false; },
         [](const RunState& s) { return s.UnitIsYuan; }},
        {"BudgetAnalysis", [](RunState& s) { s.BudgetAnalysis = true; },
         [](const RunState& s) { return !s.BudgetAnalysis; }},
        {"CompareFullYearBudget", [](RunState& s) { s.CompareFullYearBudget = true; },
         [](const RunState& s) { return !s.CompareFullYearBudget; }},
        {"ShowSubtotal", [](RunState& s) { s.ShowSubtotal = true; },
         [](const RunState& s) { return !s.ShowSubtotal; }},
        {"ShowAccumulated", [](RunState& s) { s.ShowAccumulated = true; },
         [](const RunState& s) { return !s.ShowAccumulated; }},
        {"ExportExcel", [](RunState& s) { s.ExportExcel = true; },
         [](const RunState& s) { return !s.ExportExcel; }},
        {"GeneratePpt", [](RunState& s) { s.GeneratePpt = true; },
         [](const RunState& s) { return !s.GeneratePpt; }},
        {"ManagementForecast", [](RunState& s) { s.ManagementForecast = true; },
         [](const RunState& s) { return !s.ManagementForecast; }},
        {"FlatThreshold", [](RunState& s) { s.FlatThreshold = 1; },
         [](const RunState& s) { return s.FlatThreshold == 5; }},
        {"SlightChangeThreshold", [](RunState& s) { s.SlightChangeThreshold = 2; },
         [](const RunState& s) { return s.SlightChangeThreshold == 10; }},
        {"ProfitBaseStability", [](RunState& s) { s.ProfitBaseStability = 0.05; },
         [](const RunState& s) { return s.ProfitBaseStability == 0.2; }},
        {"RiskResistStrongLow", [](RunState& s) { s.RiskResistStrongLow = 0.05; },
         [](const RunState& s) { return s.RiskResistStrongLow == 0.2; }},
        {"RiskResistWeakHigh", [](RunState& s) { s.RiskResistWeakHigh = 0.01; },
         [](const RunState& s) { return s.RiskResistWeakHigh == 0.1; }},
        {"DataCheckState is left alone", [](RunState& s) { s.DataCheckState = -2; },
         [](const RunState& s) { return s.DataCheckState == -2; }},
        {"the login state is left alone", [](RunState&) {},
         [](const RunState& s) {
             // The texts are those passed to applyLogin in the loop below; its second argument
             // comes back as CorpId. The disturb function is empty because the opening itself is
             // what might overwrite them.
             return s.UserName == "zhang" && s.CorpId == "2" && s.CorpName == QStringLiteral("甲公司") &&
                    s.CorpTrade == QStringLiteral("制造业");
         }},
    };
    for (const StartValueCase& c : cases) {
        SCOPED_TRACE(c.item);
        // A fresh state for each case keeps one disturbance from reaching the next.
        RunState s;
        s.applyLogin("zhang", "2", QStringLiteral("甲公司"), QStringLiteral("制造业"));
        s.applyMainWindowStart(); // a main window opened earlier in the run, whose state was then changed
        c.disturb(s);
        // This second opening must assign the values itself: the defaults of a new RunState no
        // longer help once the item has been disturbed. The user zhang is not the demonstration
        // login, so PeriodCount returns to "0" and not to "3".
        s.applyMainWindowStart();
        EXPECT_TRUE(c.holdsAfterOpening(s));
    }
}
