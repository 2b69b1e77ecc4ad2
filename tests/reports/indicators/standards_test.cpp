// Industry standards: the turnover-day divisor of every period length and the shown text of each kind.
#include "common/DbError.h"
#include "reports/indicators/IndustryStandards.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

struct DivisorCase {
    int periodDays;
    int cumulativeDays;
    double divisor;
};

void PrintTo(const DivisorCase& c, std::ostream* os) {
    *os << c.periodDays << " days, cumulative " << c.cumulativeDays;
}

class DaysDivisor : public ::testing::TestWithParam<DivisorCase> {};

TEST_P(DaysDivisor, DividesStoredYearDaysForThePeriod) {
    const DivisorCase& c = GetParam();
    EXPECT_DOUBLE_EQ(TurnoverDaysDivisor(c.periodDays, c.cumulativeDays), c.divisor);
}

INSTANTIATE_TEST_SUITE_P(PeriodKinds, DaysDivisor,
                         ::testing::Values(DivisorCase{365, 365, 1},           // 年
                                           DivisorCase{180, 365, 2},           // 半年
                                           DivisorCase{90, 365, 4},            // 季度
                                           DivisorCase{30, 365, 12},           // 月
                                           DivisorCase{7, 365, 48},            // 周, not 52
                                           DivisorCase{1, 365, 365},           // 日
                                           DivisorCase{200, 200, 365.0 / 200}, // 累计
                                           DivisorCase{180, 180, 2},           // 累计 of a fixed length
                                           DivisorCase{7, 7, 48}, DivisorCase{365, 200, 1}),
                         [](const ::testing::TestParamInfo<DivisorCase>& info) {
                             return "Days" + std::to_string(info.param.periodDays) + "Cumulative" +
                                    std::to_string(info.param.cumulativeDays);
                         });

const IndicatorDef& def(TopicId topic, const char* name) {
    return *IndicatorCatalogue::find(topic, name);
}

TEST(StandardText, FormatsEachKindOfStandard) {
    // Amounts: the stored text, unformatted.
    EXPECT_EQ(standardValue(def(TopicId::Profit, "净利润"), QVariant("12345.678"), 365, 365).shown(),
              "12345.678");
    EXPECT_EQ(standardValue(def(TopicId::Profit, "净利润"), QVariant("无"), 365, 365).shown(), "无");
    // Ratios: the stored fraction as a grouped percentage.
    EXPECT_EQ(standardValue(def(TopicId::Solvency, "资产负债率"), QVariant(0.08), 365, 365).shown(), "8.00%");
    EXPECT_EQ(standardValue(def(TopicId::Solvency, "资产负债率"), QVariant(12.5), 365, 365).shown(),
              "1,250.00%");
    // Multiples and rates: numbers, not rescaled.
    EXPECT_EQ(standardValue(def(TopicId::Operations, "总资产周转率"), QVariant(5), 30, 365).shown(), "5.00");
    EXPECT_EQ(standardValue(def(TopicId::Risk, "经营杠杆系数"), QVariant(1234.5), 365, 365).shown(),
              "1,234.50");
    // Days: rescaled to the period.
    EXPECT_EQ(standardValue(def(TopicId::Operations, "总资产周转天数"), QVariant(73), 30, 365).shown(),
              "6.08");
    EXPECT_EQ(standardValue(def(TopicId::Operations, "现金周转天数"), QVariant(73), 200, 200).shown(),
              "40.00");
    EXPECT_EQ(standardValue(def(TopicId::Operations, "存货周转天数"), QVariant(73), 365, 365).shown(),
              "73.00");
    // A word stored where a number belongs is shown as stored.
    EXPECT_EQ(standardValue(def(TopicId::Growth, "市场规模增长率"), QVariant("无"), 365, 365).shown(), "无");
    // An empty standard cannot be shown.
    EXPECT_THROW(standardValue(def(TopicId::Growth, "市场规模增长率"), QVariant(), 365, 365).shown(),
                 DbError);
}

// The sheet reads a standard as the cell its shown text made when typed in: a formatted figure is its rounded
// number in the sheet's format, a stored text is typed in as stored.
TEST(StandardText, TheSheetCellIsTheShownStandardAsTheSheetReadsIt) {
    struct Case {
        TopicId topic;
        const char* name;
        QVariant stored;
        int periodDays;
        bool figure;
    };
    const Case cases[] = {
        {TopicId::Profit, "净利润", QVariant("12345.678"), 365, false},
        {TopicId::Profit, "净利润", QVariant("无"), 365, false},
        {TopicId::Solvency, "资产负债率", QVariant(0.08), 365, true},
        {TopicId::Solvency, "资产负债率", QVariant(12.5), 365, true},
        {TopicId::Solvency, "资产负债率", QVariant("0.123456"), 365, true},
        {TopicId::Operations, "总资产周转率", QVariant(5), 30, true},
        {TopicId::Risk, "经营杠杆系数", QVariant(1234.5), 365, true},
        {TopicId::Risk, "经营杠杆系数", QVariant(-999.995), 365, true},
        {TopicId::Operations, "总资产周转天数", QVariant(73), 30, true},
        {TopicId::Growth, "市场规模增长率", QVariant("无"), 365, false},
    };
    for (const Case& c : cases) {
        const StandardValue v = standardValue(def(c.topic, c.name), c.stored, c.periodDays, 365);
        EXPECT_EQ(v.figure.has_value(), c.figure) << c.name;
        EXPECT_EQ(v.shown(), standardValue(def(c.topic, c.name), c.stored, c.periodDays, 365).shown())
            << c.name;
        EXPECT_EQ(v.sheetCell(), coerceCellText(v.shown())) << c.name << " " << v.shown().toStdString();
    }
}

TEST(IndustryStandardsRows, ReadsTheEditableRowOfAnIndustry) {
    TestProgram p;
    p.db.exec("UPDATE tradeindex SET \"流动比率\" = 2.5, \"净利润\" = '100.5' WHERE trade = '制造业' AND "
              "isdefault = 0");
    p.db.exec("UPDATE tradeindex SET \"流动比率\" = 9 WHERE trade = '制造业' AND isdefault <> 0");
    IndustryStandards standards(p.db);
    EXPECT_EQ(standards.value(def(TopicId::Solvency, "流动比率"), "制造业", 365, 365).shown(), "2.50");
    EXPECT_EQ(standards.value(def(TopicId::Profit, "净利润"), "制造业", 365, 365).shown(), "100.5");
    EXPECT_THROW(standards.row("没有的行业"), DbError);
}

} // namespace
