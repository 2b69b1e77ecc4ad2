/*
 * Pins the result codes of the number and year text checks and the day list built for a year and
 * month, including which code wins when a text breaks several rules.
 */
#include "common/InputChecks.h"

#include <gtest/gtest.h>

TEST(InputChecks, NumberTextCodes) {
    // A 0 means that the characters are acceptable so far, not that the text converts to a number:
    // "." and "-" pass. With several faults one code wins: "a.." gives -6 despite its two points,
    // and "-1-" gives -4 although its second minus is also out of place.
    const std::pair<const char*, int> cases[] = {
        {"12.5", 0},
        {"-3", 0},
        {".", 0},
        {"-", 0},
        {"-.", 0},
        {"5.", 0},
        {"1.2.3", -2},
        {"--1", -4},
        {"1-", -5},
        {" 1", -6},
        {"1,000", -6},
        {"+1", -6},
        {"", -1},
        {"   ", -1},
        {"a..", -6},
        {"1 ", -6},
        {"1.-2", -5},
        {"-1-", -4},
        // Only " " is a blank: a tab or a full-width space is another character.
        {"\t", -6},
        {" \t ", -6},
        {"\xe3\x80\x80", -6},
        {"1\n", -6},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ValidateNumberText(text), code) << text;
}

TEST(InputChecks, YearTextCodes) {
    // Characters are judged before length: " 2013" has five characters but gives -2, not -4.
    const std::pair<const char*, int> cases[] = {
        {"2013", 0},    {"0999", -3},
        {"20a3", -2},   {" 2013", -2},
        {"201", -4},    {"20134", -4},
        {"", -1},       {"  ", -1},
        {"\t", -2},     {"\xe3\x80\x80", -2},
        {"2013\n", -2}, {"\xef\xbc\x92\x30\x31\x33", -2}, // full-width digit
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ValidateYearText(text), code) << text;
}

TEST(InputChecks, DaysOfMonthFollowLeapYearRule) {
    struct Case {
        const char* year;
        const char* month;
        int days;
    };
    // 1900 divides by 100 but not by 400, so February has 28 days, while 2000 has 29. December
    // needs no year, February does, and the month must be written without a leading zero.
    const Case cases[] = {
        {"2000", "2", 29}, {"1900", "2", 28}, {"2012", "2", 29}, {"2013", "2", 28},
        {"13", "2", 0},    {"", "2", 0},      {"2013", "02", 0}, {"2013", "13", 0},
        {"2013", "4", 30}, {"", "12", 31},    {"2013", "", 0},
    };
    for (const Case& c : cases) {
        const QStringList days = DaysOfMonth(c.year, c.month);
        EXPECT_EQ(days.size(), c.days) << c.year << "/" << c.month;
        // first() and last() must not be called on an empty list.
        if (!days.isEmpty()) {
            EXPECT_EQ(days.first(), "1");
            EXPECT_EQ(days.last(), QString::number(c.days));
        }
    }
}
