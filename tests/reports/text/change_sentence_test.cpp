/*
 * Checks the sentence that compares a current value with the previous one, from the shown values
 * through the difference and ratio to the closing word for the size of the change. A table of
 * cases runs whole sentences through valueChangeSentence and compares the exact text. The rounding
 * to hundredths of a percent and the choice of the band word are also tested alone, so a wrong
 * sentence can be traced to its step. The last test covers the fields returned beside the text.
 */
#include "support/QtPrinters.h"
#include "reports/text/ChangeWording.h"

#include <gtest/gtest.h>

namespace {

struct SentenceCase {
    const char* name;
    CellReading current;
    CellReading previous;
    ValueClass cls;
    // Picks the unit word for amounts, 元 or 万元. The number is not scaled: 10 with false reads
    // 10.00万元.
    bool yuan;
    const char16_t* expected;
};

// GoogleTest finds this overload through the namespace of the type, so a failing case is reported
// by its name.
void PrintTo(const SentenceCase& c, std::ostream* os) {
    *os << c.name;
}

CellReading n(double v) {
    return CellReading::of(v);
}

// An invalid current value ends the sentence without mentioning the previous one; an invalid
// previous value still lets the current one be shown. A previous value of zero leaves no base for
// a ratio, so the text stops after both values. The ratio divides by the absolute base: from -100
// to -50 is 50 / 100, growth of 50%, where the signed base would give a decline. Percent values
// differ in points but still have a relative ratio: 10% to 12% is 2.00 points and 20.00%.
const SentenceCase Cases[] = {
    {"current_invalid", CellReading::mark(), n(5), ValueClass::Amount, true,
     u"2013年12月31日为“非法指标”，无法进行比较分析"},
    {"both_invalid", CellReading::mark(), CellReading::mark(), ValueClass::Plain, true,
     u"2013年12月31日为“非法指标”，无法进行比较分析"},
    {"previous_invalid", n(1234.5), CellReading::mark(), ValueClass::Amount, true,
     u"2013年12月31日为1,234.50元，2012年12月31日为“非法指标”，无法进行比较分析"},
    {"zero_previous_amount_wanyuan", n(10), n(0), ValueClass::Amount, false,
     u"2013年12月31日为10.00万元，2012年12月31日为0万元"},
    {"zero_previous_days", n(10), n(0), ValueClass::Days, true,
     u"2013年12月31日为10.00天，2012年12月31日为0天"},
    {"zero_previous_percent", n(0.1), n(0), ValueClass::Percent, true,
     u"2013年12月31日为10.00%，2012年12月31日为0.00%"},
    {"zero_previous_plain", n(1.5), n(0), ValueClass::Plain, true,
     u"2013年12月31日为1.50，2012年12月31日为0"},
    {"unchanged_after_rounding", n(1.00004), n(1), ValueClass::Plain, true,
     u"2013年12月31日为1.00，2012年12月31日为1.00，本期与上期持平"},
    {"tiny_growth_reads_flat_word", n(1.0004), n(1), ValueClass::Plain, true,
     u"2013年12月31日为1.00，2012年12月31日为1.00，本期比上期增长了0.00，增长率为0.04%，基本持平"},
    {"slight_growth", n(108), n(100), ValueClass::Amount, true,
     u"2013年12月31日为108.00元，2012年12月31日为100.00元，本期比上期增长了8.00元，增长率为8.00%，略有增长"},
    {"half_exact", n(150), n(100), ValueClass::Amount, true,
     u"2013年12月31日为150.00元，2012年12月31日为100.00元，本期比上期增长了50.00元，增长率为50.00%"
     u"，增长了一半"},
    {"negative_base_uses_abs", n(-50), n(-100), ValueClass::Plain, true,
     u"2013年12月31日为-50.00，2012年12月31日为-100.00，本期比上期增长了50.00，增长率为50.00%，增长了一半"},
    {"percent_points", n(0.12), n(0.10), ValueClass::Percent, true,
     u"2013年12月31日为12.00%，2012年12月31日为10.00%，本期比上期增长了2.00个百分点，增长率为20.00%"
     u"，有较大幅度增长"},
    {"days_decline", n(30), n(40), ValueClass::Days, true,
     u"2013年12月31日为30.00天，2012年12月31日为40.00天，本期比上期下降了10.00天，下降率为25.00%"
     u"，有较大幅度下降"},
    {"decline_two_times", n(-100), n(100), ValueClass::Amount, false,
     u"2013年12月31日为-100.00万元，2012年12月31日为100.00万元，本期比上期下降了200.00万元，下降率为200.00%"
     u"，下降了两倍"},
    {"grouped_amounts", n(2345678.5), n(1000000), ValueClass::Amount, true,
     u"2013年12月31日为2,345,678.50元，2012年12月31日为1,000,000.00元，本期比上期增长了1,345,678."
     u"50元，增长率为134.57%，"
     u"增长了一倍以上"},
};

class ValueSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(ValueSentence, ReadsAsWritten) {
    const SentenceCase& c = GetParam();
    SentenceContext ctx{QStringLiteral("2013年12月31日"), QStringLiteral("2012年12月31日"), c.yuan, {}};
    EXPECT_EQ(valueChangeSentence(c.current, c.previous, c.cls, ctx).text, QString::fromUtf16(c.expected));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ValueSentence, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BandCase {
    // The signed ratio in hundredths of a percent, so 500 is 5.00% and -10000 is a fall of 100%.
    long long r;
    const char16_t* word;
};

// The values sit on both sides of each limit. Exactly 5000, 10000, 20000 and 30000 have words of
// their own, and one more moves to the "以上" wording, which above 30000 has no further step.
TEST(BandWord, EachPointHasItsOwnWordAndAboveCoversBetween) {
    const WordingThresholds defaults;
    const BandCase cases[] = {
        {4, u"基本持平"},           {499, u"基本持平"},          {500, u"略有增长"},
        {999, u"略有增长"},         {1000, u"有较大幅度增长"},   {4999, u"有较大幅度增长"},
        {5000, u"增长了一半"},      {5001, u"增长了一半以上"},   {9999, u"增长了一半以上"},
        {10000, u"增长了一倍"},     {10001, u"增长了一倍以上"},  {20000, u"增长了两倍"},
        {29999, u"增长了两倍以上"}, {30000, u"增长了三倍"},      {30001, u"增长了三倍以上"},
        {-499, u"基本持平"},        {-500, u"略有下降"},         {-5000, u"下降了一半"},
        {-5001, u"下降了一半以上"}, {-10000, u"下降了一倍"},     {-20001, u"下降了两倍以上"},
        {-30000, u"下降了三倍"},    {-99999, u"下降了三倍以上"},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(bandWord(c.r, defaults), QString::fromUtf16(c.word)) << "r = " << c.r;
}

TEST(BandWord, UserThresholdsMoveTheFirstTwoBands) {
    // Thresholds are whole percents while r is in hundredths: 400 is 4%, between 3 and 8, and 900
    // is 9%, past 8. With the defaults both would read as slight growth.
    EXPECT_EQ(bandWord(400, {3, 8}), QStringLiteral("略有增长"));
    EXPECT_EQ(bandWord(900, {3, 8}), QStringLiteral("有较大幅度增长"));
    // A slight limit above 50 % reads the half point as slight too.
    EXPECT_EQ(bandWord(5000, {5, 60}), QStringLiteral("略有增长"));
    EXPECT_EQ(bandWord(-5000, {5, 60}), QStringLiteral("略有下降"));
}

// Ties show the rounding rule: 0.00015 is 1.5 hundredths and 0.00025 is 2.5, and both give 2.
// Rounding halves away from zero would give 3 for the second.
TEST(RatioHundredths, HalvesGoToEven) {
    EXPECT_EQ(ratioHundredths(0.00005), 0);
    EXPECT_EQ(ratioHundredths(0.00015), 2);
    EXPECT_EQ(ratioHundredths(0.00025), 2);
    EXPECT_EQ(ratioHundredths(-0.00005), 0);
    EXPECT_EQ(ratioHundredths(0.5), 5000);
}

TEST(ValueSentenceResults, KeepWhatTheRulesReadBack) {
    SentenceContext ctx{QStringLiteral("P1"), QStringLiteral("P2"), true, {}};
    const ChangeSentence up =
        valueChangeSentence(CellReading::of(120), CellReading::of(100), ValueClass::Plain, ctx);
    EXPECT_TRUE(up.changeComputed);
    EXPECT_EQ(up.direction, ChangeDirection::Up);
    // The ratio is kept as a fraction, (120 - 100) / 100, not as a percentage.
    EXPECT_DOUBLE_EQ(up.ratio, 0.2);
    const ChangeSentence zero =
        valueChangeSentence(CellReading::of(120), CellReading::of(0), ValueClass::Plain, ctx);
    // Zero is a valid reading, so bothValid alone does not mean that direction and ratio were
    // worked out; changeComputed tells that.
    EXPECT_TRUE(zero.bothValid);
    EXPECT_FALSE(zero.changeComputed);
    const ChangeSentence bad =
        valueChangeSentence(CellReading::of(1), CellReading::mark(), ValueClass::Plain, ctx);
    EXPECT_FALSE(bad.bothValid);
    EXPECT_FALSE(bad.changeComputed);
    const ChangeSentence down =
        valueChangeSentence(CellReading::of(80), CellReading::of(100), ValueClass::Plain, ctx);
    EXPECT_EQ(down.direction, ChangeDirection::Down);
}

} // namespace
