#include "common/RunState.h"

#include <gtest/gtest.h>

TEST(RunState, DemonstrationLoginPresetsThreePeriods) {
    RunState s;
    s.applyLogin("admin", "1", QStringLiteral("演示公司"), QStringLiteral("制造业"));
    EXPECT_EQ(s.PeriodCount, "0");
    s.applyMainWindowStart();
    EXPECT_EQ(s.PeriodCount, "3");
    EXPECT_EQ(s.PeriodTable[0].ZcfzYear, "2013");
    EXPECT_EQ(s.PeriodTable[2].SXYear, "2011");
    EXPECT_EQ(s.PeriodTable[1].ZcfzDate, "31");
    EXPECT_TRUE(s.PeriodTable[3].ZcfzYear.isEmpty());
    EXPECT_TRUE(s.UnitIsYuan);
    EXPECT_FALSE(s.RefTradeIndex);
}

TEST(RunState, OtherLoginsStartWithoutPeriods) {
    const std::pair<const char*, const char*> logins[] = {{"Admin", "演示公司"}, {"admin", "演示公司 "}, {"u", "甲"}};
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
    s.ConsolidatedCorpIndex = 4;
    EXPECT_EQ(s.consolidatedIndex(), 0);
    s.ConsolidatedCorpIndex = 3;
    EXPECT_EQ(s.consolidatedIndex(), 3);
    s.UseConsolidated = false;
    EXPECT_EQ(s.consolidatedIndex(), 0);
}
