/*
 * Builds the sentence that compares a current value with a previous one, from small helpers for
 * values, differences and band words. Invalid values and a zero previous value end the sentence
 * early. Otherwise the ratio is rounded to whole hundredths of a percent, and that integer chooses
 * the direction and the band word. The printed figures are formatted from the unrounded values.
 */
#include "reports/text/ChangeWording.h"

#include "numbers/NumberFormat.h"

#include <cmath>

long long ratioHundredths(double x) {
    // The formatter's own rounding: taken at 15 significant digits, so 0.00015 counts as the half it reads.
    return static_cast<long long>(roundedValue(x * 10000.0, 0, Rounding::HalfToEven));
}

ChangeDirection directionOf(double ratio) {
    const long long r = ratioHundredths(ratio);
    return r == 0 ? ChangeDirection::Unchanged : (r > 0 ? ChangeDirection::Up : ChangeDirection::Down);
}

namespace {

// One step of the wording scale: a change of exactly this point takes the exact word, and one
// between it and the next row's point takes the other. Rows must ascend, since bandWord stops at
// the first that fits.
struct Band {
    long long point; // the change in hundredths of a percent that has a word of its own
    const char16_t* exact;
    const char16_t* above;
};

// Above the user's two limits: "有较大幅度" up to a half, then each half, one, two and three times has its
// own word and "以上" everything strictly between.
constexpr Band GrowthBands[] = {
    {5000, u"增长了一半", u"增长了一半以上"},
    {10000, u"增长了一倍", u"增长了一倍以上"},
    {20000, u"增长了两倍", u"增长了两倍以上"},
    {30000, u"增长了三倍", u"增长了三倍以上"},
};
constexpr Band DeclineBands[] = {
    {5000, u"下降了一半", u"下降了一半以上"},
    {10000, u"下降了一倍", u"下降了一倍以上"},
    {20000, u"下降了两倍", u"下降了两倍以上"},
    {30000, u"下降了三倍", u"下降了三倍以上"},
};

QString unitWord(bool unitIsYuan) {
    return unitIsYuan ? QStringLiteral("元") : QStringLiteral("万元");
}

} // namespace

QString bandWord(long long r, const WordingThresholds& thresholds) {
    const bool up = r > 0;
    const long long size = up ? r : -r;
    // The limits are in percent and r is in hundredths of a percent, so the default 5 becomes 500:
    // a change of 4.99% (499) is flat, while 5.00% already counts as slight.
    const double flat = thresholds.flat * 100.0;
    const double slight = thresholds.slight * 100.0;
    if (size < flat) return QStringLiteral("基本持平");
    if (size < slight) return up ? QStringLiteral("略有增长") : QStringLiteral("略有下降");
    if (size < 5000) return up ? QStringLiteral("有较大幅度增长") : QStringLiteral("有较大幅度下降");
    // From here size is at least 5000, the point of the first row in both tables, so the loop
    // finds a word.
    const auto& bands = up ? GrowthBands : DeclineBands;
    // A growth of 123.45% has size 12345: the first row fails both tests, and the second gives
    // "增长了一倍以上" because 12345 lies below 20000.
    for (const Band& b : bands) {
        if (size == b.point) return QString::fromUtf16(b.exact);
        const Band* next = &b + 1;
        // The end test must come first, because the last row has no successor to read; that row
        // takes every larger change.
        if (next == std::end(bands) || size < next->point) return QString::fromUtf16(b.above);
    }
    return {};
}

QString shownValue(double x, ValueClass cls, bool unitIsYuan) {
    switch (cls) {
    case ValueClass::Amount:
        return formatNumber(x) + unitWord(unitIsYuan);
    case ValueClass::Days:
        return formatNumber(x) + QStringLiteral("天");
    case ValueClass::Percent:
        return formatGroupedPercent(x);
    case ValueClass::Plain:
        return formatNumber(x);
    }
    return {};
}

QString shownDifference(double difference, ValueClass cls, bool unitIsYuan) {
    // Percentages are held as fractions, so a difference of 0.0234 reads "2.34个百分点".
    if (cls == ValueClass::Percent) return formatNumber(difference * 100.0) + QStringLiteral("个百分点");
    return shownValue(difference, cls, unitIsYuan);
}

QString zeroPreviousText(ValueClass cls, bool unitIsYuan) {
    switch (cls) {
    case ValueClass::Amount:
        return QStringLiteral("为0") + unitWord(unitIsYuan);
    case ValueClass::Days:
        return QStringLiteral("为0天");
    case ValueClass::Percent:
        return QStringLiteral("为0.00%");
    case ValueClass::Plain:
        return QStringLiteral("为0");
    }
    return {};
}

ChangeSentence valueChangeSentence(const CellReading& current, const CellReading& previous, ValueClass cls,
                                   const SentenceContext& context) {
    static const QString Illegal = QStringLiteral("为“非法指标”，无法进行比较分析");
    ChangeSentence s;
    const QString& p1 = context.currentLabel;
    const QString& p2 = context.previousLabel;
    // With no current value the sentence ends here, and the previous period is not mentioned.
    if (current.invalid) {
        s.text = p1 + Illegal;
        return s;
    }
    const QString head = p1 + QStringLiteral("为") + shownValue(current.number, cls, context.unitIsYuan) +
                         QStringLiteral("，") + p2;
    if (previous.invalid) {
        s.text = head + Illegal;
        return s;
    }
    s.bothValid = true;
    s.current = current.number;
    s.previous = previous.number;
    // No rate can be formed against 0, so the sentence ends with the two values: bothValid is set,
    // but changeComputed stays false.
    if (previous.number == 0) {
        s.text = head + zeroPreviousText(cls, context.unitIsYuan);
        return s;
    }
    s.changeComputed = true;
    // Dividing by the absolute value keeps the sign of the change when the previous value is
    // negative: from -100 to -50 gives 0.5, a growth.
    s.ratio = (current.number - previous.number) / std::fabs(previous.number);
    s.text = head + QStringLiteral("为") + shownValue(previous.number, cls, context.unitIsYuan);
    const long long r = ratioHundredths(s.ratio);
    // Values that differ slightly can still land here: from 1,000,000 to 1,000,010 the ratio is
    // 0.00001, which rounds to 0.
    if (r == 0) {
        s.direction = ChangeDirection::Unchanged;
        s.text += QStringLiteral("，本期与上期持平");
    } else if (r > 0) {
        s.direction = ChangeDirection::Up;
        s.text += QStringLiteral("，本期比上期增长了") +
                  shownDifference(current.number - previous.number, cls, context.unitIsYuan) +
                  QStringLiteral("，增长率为") + formatGroupedPercent(s.ratio) + QStringLiteral("，") +
                  bandWord(r, context.thresholds);
    } else {
        s.direction = ChangeDirection::Down;
        // Difference and rate are both turned round so that the words for a fall carry positive
        // figures: from 200 to 150 reads as a fall of 50 at a rate of 25%.
        s.text += QStringLiteral("，本期比上期下降了") +
                  shownDifference(previous.number - current.number, cls, context.unitIsYuan) +
                  QStringLiteral("，下降率为") + formatGroupedPercent(-s.ratio) + QStringLiteral("，") +
                  bandWord(r, context.thresholds);
    }
    return s;
}
