/*
 * Tests the analysis-period rules at two levels: first the plain functions, fed with hand-built
 * settings, then the two Qt windows, driven through child controls looked up by object name. Each
 * window is built on the context of a TestProgram, whose state receives an accepted setting and
 * whose message list records what the user was told. The setting dialog reacts to focus events as
 * well as to changed text, so its tests leave the count box first, then enter year, month and day
 * in that order, and press OK last. The display window is filled from the state when it is
 * constructed, so its tests prepare the state beforehand.
 */
#include "masterdata/AnalysisPeriods.h"
#include "masterdata/frmQueryACTime.h"
#include "masterdata/frmSetACTime.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Omitted income arguments take over the balance-sheet year and month, while an empty string is
// kept as typed. So series("2012", "12", "31") has income month "12", but adding "2012", "" leaves
// the income month missing.
PeriodSeriesInput series(const char* year, const char* month, const char* day, const char* sxYear = nullptr,
                         const char* sxMonth = nullptr) {
    PeriodSeriesInput s;
    s.zcfzYear = year;
    s.zcfzMonth = month;
    s.zcfzDate = day;
    s.sxYear = sxYear ? sxYear : year;
    s.sxMonth = sxMonth ? sxMonth : month;
    return s;
}

// The count is free text and need not match the number of series given, which lets a test pass
// three series with a count of "2".
PeriodSettingsInput settings(const char* count, std::initializer_list<PeriodSeriesInput> list,
                             const char* kind = "年") {
    PeriodSettingsInput in;
    in.countText = count;
    in.kindText = QString::fromUtf8(kind);
    in.cumulativeDaysText = "365";
    int k = 0;
    // The index is not checked against the array, so the list must not be longer than in.series;
    // the longest one used here has five entries.
    for (const PeriodSeriesInput& s : list)
        in.series[k++] = s;
    return in;
}

const QString Same = QStringLiteral("不能设定相同的分析比较时间！");
const QString BadYear = QStringLiteral("请输入合法年份！");

} // namespace

// Every case differs from a valid setting in the one point it names. A refusal carries the control
// to focus and a series number that starts at 1; 0 goes with the count and the kind, which belong
// to no series. For a duplicate the later series is named: when series 1 and 3 of three are equal,
// the refusal says 3.
TEST(PeriodChecks, RefusalsInOrderWithTheirFocus) {
    struct Case {
        const char* what;
        PeriodSettingsInput input;
        QString message; // empty: passes
        // These defaults let a passing case end after its empty message; the loop does not read
        // field and series for such a case.
        PeriodField field = PeriodField::Count;
        int series = 0;
    };
    PeriodSettingsInput noCount = settings("", {series("2013", "12", "31"), series("2012", "12", "31")});
    PeriodSettingsInput noKind = settings("2", {series("2013", "12", "31"), series("2012", "12", "31")});
    // A lone blank has to be refused just like an empty kind.
    noKind.kindText = " ";
    // Two groups of cases pin down the comparison. 2013-1-12 and 2013-11-2 would both read 2013112
    // if the parts were simply joined, so they must be compared apart. Income periods count as
    // equal only together with the balance-sheet day: income 2013-12 twice is refused with days 31
    // and 31, although the balance-sheet years differ, and passes with days 31 and 30.
    const Case cases[] = {
        {"empty count", noCount, QStringLiteral("没有指定分析期间数目！"), PeriodField::Count},
        {"empty kind", noKind, QStringLiteral("没有指定分析期间类型！"), PeriodField::Kind},
        {"empty year", settings("2", {series("", "12", "31"), series("2012", "12", "31")}), BadYear,
         PeriodField::ZcfzYear, 1},
        {"year 0213", settings("2", {series("2013", "12", "31"), series("0213", "12", "31")}), BadYear,
         PeriodField::ZcfzYear, 2},
        {"year 213", settings("2", {series("213", "12", "31"), series("2012", "12", "31")}), BadYear,
         PeriodField::ZcfzYear, 1},
        {"no month", settings("2", {series("2013", "", "31"), series("2012", "12", "31")}),
         QStringLiteral("请输入月份！"), PeriodField::ZcfzMonth, 1},
        {"no day", settings("2", {series("2013", "12", "31"), series("2012", "12", "")}),
         QStringLiteral("请输入日期！"), PeriodField::ZcfzDate, 2},
        {"same balance-sheet date", settings("2", {series("2013", "12", "31"), series("2013", "12", "31")}),
         Same, PeriodField::ZcfzYear, 2},
        {"same date as the first of three",
         settings("3", {series("2013", "6", "30"), series("2012", "12", "31"), series("2013", "6", "30")}),
         Same, PeriodField::ZcfzYear, 3},
        {"1-12 and 11-2 differ", settings("2", {series("2013", "1", "12"), series("2013", "11", "2")}), {}},
        {"bad income year", settings("2", {series("2013", "12", "31", "20x3"), series("2012", "12", "31")}),
         BadYear, PeriodField::SXYear, 1},
        {"no income month",
         settings("2", {series("2013", "12", "31"), series("2012", "12", "31", "2012", "")}),
         QStringLiteral("请输入月份！"), PeriodField::SXMonth, 2},
        {"same income month and day",
         settings("2", {series("2013", "12", "31", "2013", "12"), series("2012", "12", "31", "2013", "12")}),
         Same, PeriodField::SXYear, 2},
        {"same income month, other day",
         settings("2", {series("2013", "12", "31", "2013", "12"), series("2013", "12", "30", "2013", "12")}),
         {}},
        {"series beyond the count are not checked",
         settings("2", {series("2013", "12", "31"), series("2012", "12", "31"), series("", "", "")}),
         {}},
        {"five periods",
         settings("5", {series("2013", "12", "31"), series("2012", "12", "31"), series("2011", "12", "31"),
                        series("2010", "12", "31"), series("2009", "12", "31")}),
         {}},
    };
    for (const Case& c : cases) {
        const auto refusal = checkPeriodSettings(c.input);
        if (c.message.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, which is exactly
            // when there is a refusal to dereference.
            EXPECT_FALSE(refusal) << c.what << ": " << refusal->message.toStdString();
            continue;
        }
        // ASSERT leaves the test here if nothing was refused, so the lines below never dereference
        // an empty result.
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->message, c.message) << c.what;
        EXPECT_EQ(refusal->field, c.field) << c.what;
        EXPECT_EQ(refusal->series, c.series) << c.what;
    }
}

// Surrounding blanks are tolerated, so " 200 " gives 200, but a fraction such as "12.5" is refused
// rather than rounded. Both ends of the range are tested together with their outer neighbours 0
// and 366.
TEST(PeriodChecks, CumulativeDaysMustBeAWholeNumberFrom1To365) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1},
        {"365", 365},
        {" 200 ", 200},
        {"0", std::nullopt},
        {"366", std::nullopt},
        {"-5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"12.5", std::nullopt},
    };
    for (const auto& [text, days] : cases) {
        EXPECT_EQ(parseCumulativeDays(text), days) << text;
        // Count and dates are valid here, so a refusal can come from the days alone.
        PeriodSettingsInput in =
            settings("2", {series("2013", "12", "31"), series("2012", "12", "31")}, "累计");
        in.cumulativeDaysText = text;
        const auto refusal = checkPeriodSettings(in);
        // The parser and the full check have to agree: the setting is refused exactly when the
        // text yields no number.
        EXPECT_EQ(refusal.has_value(), !days.has_value()) << text;
        if (refusal) {
            EXPECT_EQ(refusal->field, PeriodField::CumulativeDays);
        }
        // Another kind never reads the days.
        in.kindText = "月";
        EXPECT_FALSE(checkPeriodSettings(in)) << text;
    }
}

// The cases are chosen so that comparing as text would give another order: "9" sorts above "10" as
// text, and "5" above "30" and "12", whereas the numbers give 10 before 9 and 30, 12, 5.
TEST(PeriodSort, NewestFirstByBalanceSheetDateAsNumbers) {
    struct Case {
        const char* what;
        std::vector<std::array<const char*, 3>> typed;
        std::vector<std::array<const char*, 3>> sorted;
    };
    const Case cases[] = {
        {"oldest first",
         {{"2011", "12", "31"}, {"2012", "12", "31"}, {"2013", "6", "30"}},
         {{"2013", "6", "30"}, {"2012", "12", "31"}, {"2011", "12", "31"}}},
        {"month 10 after month 9",
         {{"2013", "9", "30"}, {"2013", "10", "31"}},
         {{"2013", "10", "31"}, {"2013", "9", "30"}}},
        {"day 5 before day 30",
         {{"2013", "6", "5"}, {"2013", "6", "30"}, {"2013", "6", "12"}},
         {{"2013", "6", "30"}, {"2013", "6", "12"}, {"2013", "6", "5"}}},
        {"five mixed",
         {{"2010", "3", "1"},
          {"2013", "1", "1"},
          {"2011", "12", "31"},
          {"2013", "12", "1"},
          {"2012", "2", "29"}},
         {{"2013", "12", "1"},
          {"2013", "1", "1"},
          {"2012", "2", "29"},
          {"2011", "12", "31"},
          {"2010", "3", "1"}}},
    };
    for (const Case& c : cases) {
        // Entries past the typed ones stay empty. The sort is told how many entries count, so the
        // empty ones must not be mixed in.
        std::array<AnalysisPeriod, RunState::MaxPeriods> periods{};
        for (size_t i = 0; i < c.typed.size(); ++i) {
            periods[i].ZcfzYear = c.typed[i][0];
            periods[i].ZcfzMonth = c.typed[i][1];
            periods[i].ZcfzDate = c.typed[i][2];
            // A sort that moved just the date fields would leave "9m" beside month 10; the marker
            // proves that whole periods change places.
            periods[i].SXMonth =
                QString(c.typed[i][1]) + "m"; // marks which period an income month belongs to
        }
        sortPeriodsNewestFirst(periods, static_cast<int>(c.typed.size()));
        for (size_t i = 0; i < c.sorted.size(); ++i) {
            EXPECT_EQ(periods[i].ZcfzYear, c.sorted[i][0]) << c.what << " #" << i;
            EXPECT_EQ(periods[i].ZcfzMonth, c.sorted[i][1]) << c.what << " #" << i;
            EXPECT_EQ(periods[i].ZcfzDate, c.sorted[i][2]) << c.what << " #" << i;
            EXPECT_EQ(periods[i].SXMonth, QString(c.sorted[i][1]) + "m") << c.what << " #" << i;
        }
    }
}

// The periods are given oldest first with income months 11, 10 and 5, all different from the
// balance-sheet months, so the result shows that the sort takes place on the way into the state
// and keeps each income month with its date.
TEST(PeriodApply, WritesCountSortedPeriodsKindAndDays) {
    RunState state;
    applyPeriodSettings(
        state, settings("3",
                        {series("2011", "12", "31", "2011", "11"), series("2012", "12", "31", "2012", "10"),
                         series("2013", "6", "30", "2013", "5")},
                        "季度"));
    EXPECT_EQ(state.PeriodCount, "3");
    EXPECT_EQ(state.PeriodType, "季度");
    // The length is derived from the kind: a quarter counts as 90 days whatever the dates are.
    EXPECT_EQ(state.PeriodDays, 90);
    const std::array<const char*, 3> expected[] = {
        {"2013", "6", "5"}, {"2012", "12", "10"}, {"2011", "12", "11"}}; // year, month, income month
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(state.PeriodTable[i].ZcfzYear, expected[i][0]);
        EXPECT_EQ(state.PeriodTable[i].ZcfzMonth, expected[i][1]);
        EXPECT_EQ(state.PeriodTable[i].SXMonth, expected[i][2]);
        EXPECT_EQ(state.PeriodTable[i].SXYear, expected[i][0]);
    }

    // Two periods after five: entries 3 to 5 keep what they held.
    applyPeriodSettings(state, settings("5", {series("2013", "12", "31"), series("2012", "12", "31"),
                                              series("2011", "12", "31"), series("2010", "12", "31"),
                                              series("2009", "12", "31")}));
    applyPeriodSettings(state, settings("2", {series("2001", "1", "1"), series("2000", "1", "1")}));
    EXPECT_EQ(state.PeriodCount, "2");
    EXPECT_EQ(state.PeriodTable[0].ZcfzYear, "2001");
    // The five years were stored as 2013, 2012, 2011, 2010, 2009, so index 2 still holds 2011 and
    // index 4 still holds 2009. A reader of the table must therefore stop at PeriodCount and
    // cannot take a filled entry as a sign of a valid period.
    EXPECT_EQ(state.PeriodTable[2].ZcfzYear, "2011");
    EXPECT_EQ(state.PeriodTable[4].ZcfzYear, "2009");
}

TEST(PeriodApply, PeriodDaysOfEveryKind) {
    const std::pair<const char*, int> kinds[] = {{"年", 365}, {"半年", 180}, {"季度", 90}, {"月", 30},
                                                 {"周", 7},   {"日", 1},     {"累计", 200}};
    for (const auto& [kind, days] : kinds) {
        RunState state;
        // 123 differs from the typed 200, so a write by any other kind would show up below.
        state.CumulativeDays = 123;
        PeriodSettingsInput in =
            settings("2", {series("2013", "12", "31"), series("2012", "12", "31")}, kind);
        in.cumulativeDaysText = "200";
        applyPeriodSettings(state, in);
        EXPECT_EQ(state.PeriodDays, days) << kind;
        // Only "累计" writes the cumulative days.
        EXPECT_EQ(state.CumulativeDays, QString::fromUtf8(kind) == "累计" ? 200 : 123) << kind;
    }
}

// The fixed lengths win over the cumulative days: 30 with 30 cumulative days still reads as a
// month. The cumulative line appears when the length is no fixed one and equals the cumulative
// days, as with 200 and 200; 200 against 100 matches nothing and yields no line.
TEST(PeriodDisplay, KindLineFollowsPeriodDays) {
    struct Case {
        int periodDays;
        int cumulativeDays;
        const char* line; // nullptr: the line keeps its caption
    };
    const Case cases[] = {
        {1, 365, "分析报告将执行按照 [ 日 ] 进行分析"},
        {7, 365, "分析报告将执行按照 [ 周 ] 进行分析"},
        {30, 365, "分析报告将执行按照 [ 月份 ] 进行分析"},
        {90, 365, "分析报告将执行按照 [ 季度 ] 进行分析"},
        {180, 365, "分析报告将执行按照 [ 半年 ] 进行分析"},
        {365, 365, "分析报告将执行按照 [ 整年 ] 进行分析"},
        {200, 200, "分析报告将执行按照 [ 累计 ] 进行分析"},
        {30, 30, "分析报告将执行按照 [ 月份 ] 进行分析"},
        {200, 100, nullptr},
    };
    for (const Case& c : cases) {
        const auto line = periodKindLine(c.periodDays, c.cumulativeDays);
        if (c.line)
            EXPECT_EQ(line, QString::fromUtf8(c.line)) << c.periodDays;
        else
            EXPECT_FALSE(line) << c.periodDays;
    }
}

// ---- the dialog ----

namespace {

// Delivers the event directly and synchronously, so the dialog's reaction is finished on return
// and the window need not be shown. The application's real focus widget does not change, so a test
// about that needs a visible, active window instead.
void sendFocus(QWidget* w, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(w, &event);
}

struct PeriodDialog {
    // Must stay declared before the dialog: members are constructed in this order and destroyed in
    // reverse, so the context exists for the dialog's whole life.
    TestProgram p;
    frmSetACTime dialog{p.ctx};

    template <typename T> T* get(const QString& name) {
        T* w = dialog.findChild<T*>(name);
        // ADD_FAILURE records the problem without leaving the function, so a null pointer can
        // still be returned.
        if (!w) ADD_FAILURE() << "no control " << name.toStdString();
        return w;
    }
    QComboBox* combo(const QString& name) { return get<QComboBox>(name); }
    QLineEdit* edit(const QString& name) { return get<QLineEdit>(name); }

    // Leaves the count box at a count, as the user does before typing dates.
    void chooseCount(int count) {
        // Entering the box enables all five series and leaving it disables those beyond the count.
        // Setting the text without the closing focus-out would leave the wrong set of inputs
        // enabled.
        sendFocus(combo("cmbACNum"), QEvent::FocusIn);
        combo("cmbACNum")->setCurrentText(QString::number(count));
        sendFocus(combo("cmbACNum"), QEvent::FocusOut);
    }
    // k starts at 1, as in the control names. The year comes first because the length of the day
    // list depends on it as well as on the month.
    void typeSeries(int k, const QString& year, const QString& month, const QString& day) {
        const QString d = QString::number(k);
        edit("txt" + d + "ZYear")->setText(year);
        QComboBox* m = combo("cmb" + d + "ZMonth");
        // Entering the month list empties the day list, so this has to happen before a day is
        // chosen.
        sendFocus(m, QEvent::FocusIn);
        m->setCurrentText(month);
        QComboBox* dayList = combo("cmb" + d + "ZDate");
        // Entering the day list fills it for the year and month typed so far and leaves no day
        // selected; a day set earlier would be lost.
        sendFocus(dayList, QEvent::FocusIn);
        dayList->setCurrentText(day);
    }
    void ok() { get<QPushButton>("cmdOk")->click(); }
    bool seriesEnabled(int k) { return edit("txt" + QString::number(k) + "ZYear")->isEnabled(); }
};

} // namespace

// A count of "2" is preselected, yet it enables nothing by itself: the inputs stay closed until
// the focus has gone into the count box and out again.
TEST(SetACTime, OpensWithEveryPeriodInputDisabledUntilTheCountIsLeft) {
    PeriodDialog d;
    EXPECT_EQ(d.dialog.windowTitle(), "设定分析时间");
    EXPECT_EQ(d.combo("cmbACNum")->currentText(), "2");
    EXPECT_EQ(d.combo("cmbACType")->currentText(), "年");
    EXPECT_FALSE(d.combo("ljts")->isEnabled());
    EXPECT_EQ(d.combo("ljts")->currentText(), "365");
    EXPECT_EQ(d.combo("ljts")->count(), 365);
    // The first item is the longest span, and it is also the value shown at the start.
    EXPECT_EQ(d.combo("ljts")->itemText(0), "365");
    // With no month chosen yet, the day list offers the full 31 days.
    EXPECT_EQ(d.combo("cmb1ZDate")->count(), 31);
    for (int k = 1; k <= 5; ++k) {
        const QString n = QString::number(k);
        for (const QString& name : {"txt" + n + "ZYear", "txt" + n + "SXYear"})
            EXPECT_FALSE(d.edit(name)->isEnabled()) << name.toStdString();
        for (const QString& name : {"cmb" + n + "ZMonth", "cmb" + n + "ZDate", "cmb" + n + "SXMonth"})
            EXPECT_FALSE(d.combo(name)->isEnabled()) << name.toStdString();
    }

    sendFocus(d.combo("cmbACNum"), QEvent::FocusIn);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(d.seriesEnabled(k)) << k;
    sendFocus(d.combo("cmbACNum"), QEvent::FocusOut);
    const bool afterTwo[] = {true, true, false, false, false};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(d.seriesEnabled(k), afterTwo[k - 1]) << k;

    d.chooseCount(3);
    const bool afterThree[] = {true, true, true, false, false};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(d.seriesEnabled(k), afterThree[k - 1]) << k;
    // The loops above look at the year box alone; these two lines sample other controls, the
    // income month of the last enabled series and the day of the first disabled one.
    EXPECT_TRUE(d.combo("cmb3SXMonth")->isEnabled());
    EXPECT_FALSE(d.combo("cmb4ZDate")->isEnabled());
}

TEST(SetACTime, CumulativeDaysOnlyForTheCumulativeKind) {
    PeriodDialog d;
    QComboBox* kind = d.combo("cmbACType");
    // Walks through whatever kinds the list offers instead of naming them, so a newly added kind
    // is held to the same rule.
    for (int i = 0; i < kind->count(); ++i) {
        kind->setCurrentIndex(i);
        EXPECT_EQ(d.combo("ljts")->isEnabled(), kind->currentText() == "累计") << i;
    }
}

// The copy runs one way, from balance sheet to income: typing 2012 fills both years, while
// changing the income year to 2011 leaves the balance-sheet year at 2012.
TEST(SetACTime, IncomePeriodFollowsTheBalanceSheetAndDaysFollowTheMonth) {
    PeriodDialog d;
    d.chooseCount(2);
    d.edit("txt1ZYear")->setText("2012");
    EXPECT_EQ(d.edit("txt1SXYear")->text(), "2012");
    d.edit("txt1SXYear")->setText("2011"); // can be changed afterwards
    EXPECT_EQ(d.edit("txt1ZYear")->text(), "2012");

    d.combo("cmb1ZMonth")->setCurrentIndex(1); // "2"
    EXPECT_EQ(d.combo("cmb1SXMonth")->currentText(), "2");

    sendFocus(d.combo("cmb1ZDate"), QEvent::FocusIn);
    EXPECT_EQ(d.combo("cmb1ZDate")->count(), 29); // 2012 is a leap year
    // Filling the list must not preselect a day, otherwise a day nobody chose could pass the
    // check.
    EXPECT_EQ(d.combo("cmb1ZDate")->currentIndex(), -1);
    // Index 28 is day 29, which this list has because the year is 2012.
    d.combo("cmb1ZDate")->setCurrentIndex(28);

    // Choosing the month again empties the day; OK then stops at the day.
    sendFocus(d.combo("cmb1ZMonth"), QEvent::FocusIn);
    EXPECT_EQ(d.combo("cmb1ZDate")->count(), 0);
    // Series 2 is complete, so the emptied day of series 1 is the one thing left for OK to refuse.
    d.typeSeries(2, "2011", "12", "31");
    d.ok();
    ASSERT_FALSE(d.p.messages.empty());
    EXPECT_EQ(d.p.messages.last().text, "请输入日期！");
    EXPECT_EQ(d.p.messages.last().title, "时间设定");
    EXPECT_EQ(d.p.messages.last().icon, MessageService::Icon::Error);
    // The count box stood at 2, so "0" shows that the refused setting did not reach the state.
    EXPECT_EQ(d.p.state.PeriodCount, "0");
}

TEST(SetACTime, LeavingAnInvalidYearEmptiesItAndTheIncomeYear) {
    for (const char* year : {"", "0213", "213", "20a3"}) {
        // A new dialog for each year keeps the message count at exactly one per case.
        PeriodDialog d;
        d.chooseCount(2);
        d.edit("txt1ZYear")->setText(year);
        sendFocus(d.edit("txt1ZYear"), QEvent::FocusOut);
        ASSERT_EQ(d.p.messages.messages.size(), 1) << year;
        EXPECT_EQ(d.p.messages.last().text, "输入的年份无效！");
        EXPECT_EQ(d.p.messages.last().title, "年份错误");
        EXPECT_TRUE(d.edit("txt1ZYear")->text().isEmpty());
        // Typing the year had already copied it to the income side, so clearing the balance-sheet
        // box alone would leave the bad year there.
        EXPECT_TRUE(d.edit("txt1SXYear")->text().isEmpty());
    }
    // Counterpart with a valid year: leaving the box gives no message and keeps the text.
    PeriodDialog valid;
    valid.chooseCount(2);
    valid.edit("txt1ZYear")->setText("2013");
    sendFocus(valid.edit("txt1ZYear"), QEvent::FocusOut);
    EXPECT_TRUE(valid.p.messages.empty());
    EXPECT_EQ(valid.edit("txt1ZYear")->text(), "2013");
}

TEST(SetACTime, SuccessWritesTheStateNewestFirst) {
    PeriodDialog d;
    d.p.loginDemo();
    d.chooseCount(3);
    d.typeSeries(1, "2011", "12", "31");
    d.typeSeries(2, "2012", "12", "31");
    d.typeSeries(3, "2013", "6", "30");
    // Has to follow typeSeries, because choosing month 6 there also sets the income month to 6.
    // The 5 then identifies this period after sorting.
    d.combo("cmb3SXMonth")->setCurrentText("5");
    d.combo("cmbACType")->setCurrentText("累计");
    d.combo("ljts")->setCurrentText("200");
    d.ok();
    ASSERT_EQ(d.p.messages.messages.size(), 1);
    EXPECT_EQ(d.p.messages.last().text, "设定成功！");
    EXPECT_EQ(d.p.messages.last().title, "时间设定");
    EXPECT_EQ(d.p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.p.state.PeriodCount, "3");
    EXPECT_EQ(d.p.state.PeriodType, "累计");
    // For the cumulative kind the period length is the number chosen in the days list.
    EXPECT_EQ(d.p.state.PeriodDays, 200);
    EXPECT_EQ(d.p.state.PeriodTable[0].ZcfzYear, "2013");
    EXPECT_EQ(d.p.state.PeriodTable[0].SXMonth, "5");
    // 2011 was typed as series 1 and ends up last, so the dialog's order is not the stored order.
    EXPECT_EQ(d.p.state.PeriodTable[2].ZcfzYear, "2011");
}

TEST(SetACTime, RefusedSettingChangesNothing) {
    PeriodDialog d;
    d.p.loginDemo(); // three demonstration periods
    // A copy taken after the login, so it holds the demonstration periods that a refused setting
    // must leave in place.
    const RunState before = d.p.state;
    d.chooseCount(2);
    d.typeSeries(1, "2013", "12", "31");
    d.typeSeries(2, "2013", "12", "31");
    d.combo("cmbACType")->setCurrentText("累计");
    // Two things are wrong at once, the days and the equal dates. The first OK reports the days,
    // and once they are 30 the second reports the dates, which fixes the order of the two checks.
    d.combo("ljts")->setCurrentText("0");
    d.ok();
    EXPECT_EQ(d.p.messages.last().text, "营运分析累计天数应为1到365之间的整数！");
    d.combo("ljts")->setCurrentText("30");
    d.ok();
    EXPECT_EQ(d.p.messages.last().text, "不能设定相同的分析比较时间！");
    EXPECT_NE(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.p.state.PeriodCount, before.PeriodCount);
    EXPECT_EQ(d.p.state.PeriodDays, before.PeriodDays);
    EXPECT_EQ(d.p.state.PeriodType, before.PeriodType);
    // The demonstration data has 2012 in this entry and the refused input has 2013, so even a
    // partial write would be noticed.
    EXPECT_EQ(d.p.state.PeriodTable[1].ZcfzYear, before.PeriodTable[1].ZcfzYear);
}

TEST(SetACTime, RefusalMovesTheFocusToTheControlNamed) {
    PeriodDialog d;
    d.dialog.show();
    // focusWidget() gives a widget only while one of the application's windows is active, so the
    // dialog is shown and activated before OK is pressed.
    QApplication::setActiveWindow(&d.dialog);
    d.chooseCount(2);
    d.typeSeries(1, "2013", "12", "31");
    d.typeSeries(2, "2013", "12", "31");
    d.ok();
    EXPECT_EQ(d.p.messages.last().text, "不能设定相同的分析比较时间！");
    // The refusal names series 2, the later of the equal pair, and that number selects the
    // control.
    EXPECT_EQ(QApplication::focusWidget(), d.edit("txt2ZYear"));
    d.dialog.reject();
}

// ---- the display ----

TEST(QueryACTime, WithoutPeriodsShowsBareCaptions) {
    // No demonstration login takes place, so the state holds no periods and the labels keep just
    // their units.
    TestProgram p;
    frmQueryACTime window(p.ctx);
    EXPECT_EQ(window.windowTitle(), "查询分析时间");
    EXPECT_EQ(window.findChild<QLabel*>("lblAZcfzYear")->text(), "年");
    EXPECT_EQ(window.findChild<QLabel*>("lblASXMonth")->text(), "月");
    EXPECT_EQ(window.findChild<QLabel*>("lblAZcfzDate")->text(), "日");
    EXPECT_EQ(window.findChild<QLabel*>("lblAnaPeriodtype")->text(), "当前分析执行按    ");
}

TEST(QueryACTime, ShowsTheSetPeriodsAndTheKindLine) {
    TestProgram p;
    p.loginDemo(); // 2013, 2012, 2011 on 12-31
    // Equal values that are no fixed length make the kind line read as cumulative. They are set
    // before the window is built, since nothing here refreshes it later.
    p.state.PeriodDays = 200;
    p.state.CumulativeDays = 200;
    frmQueryACTime window(p.ctx);
    // The letters A to E stand for the first to fifth period. Three periods are set, so D and E
    // show bare units.
    const std::pair<const char*, const char*> shown[] = {
        {"lblAZcfzYear", "2013 年"}, {"lblAZcfzMonth", "12 月"}, {"lblAZcfzDate", "31 日"},
        {"lblBSXYear", "2012 年"},   {"lblCSXMonth", "12 月"},   {"lblCZcfzYear", "2011 年"},
        {"lblDZcfzYear", "年"},      {"lblESXMonth", "月"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(window.findChild<QLabel*>(name)->text(), text) << name;
    EXPECT_EQ(window.findChild<QLabel*>("lblAnaPeriodtype")->text(), "分析报告将执行按照 [ 累计 ] 进行分析");
    // isVisibleTo tells whether the label would appear if the window were shown; plain isVisible
    // would be false for every label of a window that was never shown.
    EXPECT_FALSE(window.findChild<QLabel*>("Label10")->isVisibleTo(&window));
}
