#pragma once

#include <QString>

// The value-and-change sentence that opens every text row of a conclusion: both periods' values, and the
// change between them with its amount, rate and band word.

// A change as the wording rules see it.
enum class ChangeDirection { Up, Unchanged, Down };

// How a value is shown in a sentence: amounts carry "元"/"万元", days "天", percentages change by
// "个百分点", plain numbers carry nothing.
enum class ValueClass { Amount, Days, Percent, Plain };

// The user's limits of "基本持平" and "略有增长/下降", in percent (defaults 5 and 10).
struct WordingThresholds {
    double flat = 5;
    double slight = 10;
};

// One value as the rules read it: "/0" or the number shown (a percentage as its fraction).
struct CellReading {
    bool invalid = false;
    double number = 0;

    static CellReading mark() { return {true, 0}; }
    static CellReading of(double value) { return {false, value}; }
};

// The wording tests count a ratio in hundredths of a percent: x × 10000 rounded to an integer, halves to
// even. 0 after rounding is no change.
long long ratioHundredths(double x);

// The direction of a ratio by the rounding above.
ChangeDirection directionOf(double ratio);

// The band word of a rounded change r (hundredths of a percent, not 0).
QString bandWord(long long r, const WordingThresholds& thresholds);

// V(x) of a class: "1,234.50元", "12.00天", "12.34%", "1,234.50".
QString shownValue(double x, ValueClass cls, bool unitIsYuan);
// The change amount of a class: the difference as V, "个百分点" for percentages.
QString shownDifference(double difference, ValueClass cls, bool unitIsYuan);
// What follows P2 when the previous value is 0: "为0元", "为0天", "为0.00%", "为0".
QString zeroPreviousText(ValueClass cls, bool unitIsYuan);

// The sentence with what the topic rules read back.
struct ChangeSentence {
    QString text;
    bool bothValid = false;      // neither value is "/0"
    bool changeComputed = false; // both valid and the previous value not 0
    double current = 0;
    double previous = 0;
    double ratio = 0; // (c − p) / |p| when a change was computed
    // Set only when a change was computed; the callers keep their own running direction otherwise.
    ChangeDirection direction = ChangeDirection::Unchanged;
};

struct SentenceContext {
    QString currentLabel;  // P1: "2013年12月31日" or "2013年12月"
    QString previousLabel; // P2
    bool unitIsYuan = true;
    WordingThresholds thresholds;
};

ChangeSentence valueChangeSentence(const CellReading& current, const CellReading& previous, ValueClass cls,
                                   const SentenceContext& context);
