// The number formatter against a reference that rounds the plain way: the value written with 15 significant
// digits as text, those digits rounded as a person would, the result parsed back. The formatter must agree
// with it on every value, the awkward ones above all: halves just below and above, values at 15 and 16
// significant digits, long runs of nines, the ends of the double range.
#include "numbers/NumberFormat.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// A rounded decimal kept as text, so comparing it with the formatter involves no binary
// arithmetic. The referenceRound function leaves at least one digit in whole, exactly as many
// digits in fraction as decimals were asked for, and sets negative only if some digit is not zero.
struct ReferenceDecimal {
    bool negative = false;
    QString whole;
    QString fraction;

    QString text(bool grouping) const {
        QString s = negative ? QStringLiteral("-") : QString();
        for (qsizetype i = 0; i < whole.size(); ++i) {
            // A comma goes before a digit when a multiple of three digits remains: in 1234567 that
            // is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The test i > 0
            // keeps 123 from starting with a comma.
            if (grouping && i > 0 && (whole.size() - i) % 3 == 0) s += QLatin1Char(',');
            s += whole[i];
        }
        if (!fraction.isEmpty()) s += QLatin1Char('.') + fraction;
        return s;
    }
};

// Works on decimal digits throughout; the double is used only to print them. The value must be
// finite, because the text of an infinity or NaN has no 'e' to split at.
ReferenceDecimal referenceRound(double value, int decimals, Rounding rounding) {
    ReferenceDecimal r;
    decimals = std::max(decimals, 0);
    // One digit before the point and 14 after make 15 significant digits. This step decides what
    // counts as a half: 1.005 is stored slightly off, but reads 1.00500000000000 here and so
    // rounds to 1.01.
    const QByteArray sig = QByteArray::number(value, 'e', 14);
    const char* text = sig.constData();
    const bool neg = *text == '-';
    if (neg) ++text;
    const char* e = std::strchr(text, 'e');
    const int exponent = std::atoi(e + 1);
    std::string digits;
    for (const char* c = text; c < e; ++c)
        if (*c != '.') digits.push_back(*c);
    // The number of digits before the decimal point: 1234.565 has exponent 3, so 4.
    int pointPos = exponent + 1;
    // Values below one get leading zeros until one digit stands before the point. For 0.005 the
    // exponent is -3 and pointPos is -2, so three zeros go in and the digits read 0005..., that is
    // 0.005.
    if (pointPos <= 0) {
        digits.insert(0, std::size_t(-pointPos + 1), '0');
        pointPos = 1;
    }
    const int keep = pointPos + decimals;
    // The first dropped digit must exist even when more places are asked for than the 15 digits
    // fill, as with 30 decimals; the missing ones are zeros.
    if (digits.size() < std::size_t(keep) + 1) digits.resize(std::size_t(keep) + 1, '0');
    std::string kept = digits.substr(0, std::size_t(keep));
    const char first = digits[std::size_t(keep)];
    // The sign was set aside, so going up means away from zero for negative values too.
    bool up = first >= '5';
    // Only a 5 followed by nothing but zeros is a tie, and it goes up when the last kept digit is
    // odd: at two decimals 0.125 gives 0.12 and 2.355 gives 2.36. Any later digit other than zero
    // makes it more than a half.
    if (first == '5' && rounding == Rounding::HalfToEven) {
        up = (kept.empty() ? 0 : kept.back() - '0') % 2 == 1;
        for (std::size_t i = std::size_t(keep) + 1; i < digits.size(); ++i)
            if (digits[i] != '0') up = true;
    }
    if (up) {
        // The carry turns trailing nines into zeros and adds one to the first digit that is not a
        // nine.
        int i = int(kept.size()) - 1;
        for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
            kept[std::size_t(i)] = '0';
        if (i >= 0) {
            ++kept[std::size_t(i)];
        } else {
            // All kept digits were nines, so the number grows by a digit and the point moves with
            // it: 999.995 at two decimals keeps 99999, becomes 00000, then 100000 with four digits
            // before the point, 1000.00.
            kept.insert(kept.begin(), '1');
            ++pointPos;
        }
    }
    std::size_t lead = 0;
    while (lead + 1 < std::size_t(pointPos) && kept[lead] == '0')
        ++lead;
    r.whole = QString::fromLatin1(kept.data() + lead, qsizetype(std::size_t(pointPos) - lead));
    r.fraction = QString::fromLatin1(kept.data() + pointPos, qsizetype(kept.size() - std::size_t(pointPos)));
    // A negative value that rounds to zero loses its sign: -0.005 at no decimals is 0, not -0.
    r.negative = neg && kept.find_first_not_of('0') != std::string::npos;
    return r;
}

// Values where a careless rounding goes wrong.
std::vector<double> awkwardValues() {
    // Some of these become halves only at 15 digits: 1.4999999999999998 reads as 1.50000000000000
    // and must round to 2 at no decimals.
    std::vector<double> v = {0.0,
                             -0.0,
                             2.345,
                             -2.345,
                             2.355,
                             0.125,
                             0.005,
                             -0.005,
                             0.0049999999999999,
                             0.00500000000000001,
                             1.005,
                             1.015,
                             1.025,
                             8.675,
                             999.995,
                             9999999.995,
                             0.285,
                             1.4999999999999998,
                             0.49999999999999994,
                             1234.565,
                             1e-300,
                             4.9e-324,
                             -4.9e-324,
                             1e15,
                             123456789012345.5,
                             1234567890123455.0,  // an exact half at the sixteenth digit
                             1234567890123445.0,  // the same with an even fifteenth digit
                             100000000000000.5,   // 1e14 + 0.5, exactly a half
                             9999999999999995.0,  // the half of the largest fifteen nines
                             999999999999999.4,
                             999999999999999.5,
                             0.1 + 0.2,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             1e22,
                             1e23,
                             9.999999999999999e22,
                             4503599627370495.5,
                             9007199254740993.0,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             0.015,
                             0.045,
                             1.0000000000000002,
                             0.9999999999999999,
                             123.456e100};
    // Halves of every cent and ten-thousandth of a few ranges, and their neighbours.
    for (int k = -600; k <= 600; ++k) {
        const double half = (k + 0.5) / 100.0;
        // The neighbours differ from the half only beyond the fifteenth digit, so they must round
        // exactly as it does.
        v.insert(v.end(), {half, std::nextafter(half, 1e300), std::nextafter(half, -1e300)});
        v.push_back((k * 37 + 0.5) / 10000.0);
        // Reaches about 740,740 either way, which brings grouping commas into the comparison.
        v.push_back(k * 1234.5678 + 0.005);
    }
    // Exact halves at the sixteenth significant digit.
    for (int k = 0; k < 200; ++k)
        v.push_back(double(1000000000000000LL + 10 * k + 5));
    return v;
}

// The seed is fixed, so a failure can be repeated. The first loop spreads values over ordinary
// magnitudes; the second takes raw bit patterns to reach the whole exponent range.
std::vector<double> randomValues() {
    std::mt19937_64 random(20131231);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 18);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::vector<double> v;
    for (int i = 0; i < 10000; ++i)
        v.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 2000; ++i) {
        double d;
        const std::uint64_t b = bits(random);
        std::memcpy(&d, &b, sizeof d);
        // Bit patterns that are infinities or NaN are dropped, since referenceRound cannot take
        // them.
        if (std::isfinite(d)) v.push_back(d);
    }
    return v;
}

double referenceValue(const ReferenceDecimal& r) {
    return r.text(false).toDouble();
}

void expectAgreement(const std::vector<double>& values, const std::vector<int>& decimalsList) {
    int disagreements = 0;
    for (double value : values)
        for (int decimals : decimalsList)
            for (Rounding rounding : {Rounding::HalfAwayFromZero, Rounding::HalfToEven}) {
                const ReferenceDecimal ref = referenceRound(value, decimals, rounding);
                const QString grouped = formatNumber(value, decimals, rounding);
                const QString plain = formatPlain(value, decimals, rounding);
                const double rounded = roundedValue(value, decimals, rounding);
                const double refValue = referenceValue(ref);
                // The sign bit is compared separately because 0.0 == -0.0 holds; a result of zero
                // must come back as positive zero.
                const bool same = grouped == ref.text(true) && plain == ref.text(false) &&
                                  (rounded == refValue || (std::isnan(rounded) && std::isnan(refValue))) &&
                                  std::signbit(rounded) == std::signbit(refValue);
                // Counting goes on past the twentieth disagreement while the printing stops, so
                // the final check still shows the full total.
                if (!same && ++disagreements <= 20)
                    ADD_FAILURE() << QByteArray::number(value, 'g', 17).constData() << " to " << decimals
                                  << (rounding == Rounding::HalfToEven ? " half to even" : " half away")
                                  << ": " << plain.toStdString() << " / " << rounded << ", reference "
                                  << ref.text(false).toStdString() << " / " << refValue;
            }
    EXPECT_EQ(disagreements, 0);
}

} // namespace

TEST(NumberFormatReference, AwkwardValuesRoundAsTheDigitsSay) {
    expectAgreement(awkwardValues(), {0, 1, 2, 4, 12, 30});
}

TEST(NumberFormatReference, PercentagesRoundTheHundredfoldValue) {
    for (double value : awkwardValues()) {
        // The hundredfold of the largest doubles overflows to infinity, and the formatter must
        // then show the mark for an invalid value.
        if (!std::isfinite(value * 100.0)) {
            EXPECT_EQ(formatPercent(value), InvalidValueMark);
            continue;
        }
        // The multiplication comes before the rounding, as in the test's name: 1234.565 becomes
        // 123456.50%, or 123,456.50% grouped.
        const ReferenceDecimal ref = referenceRound(value * 100.0, 2, Rounding::HalfAwayFromZero);
        EXPECT_EQ(formatPercent(value), ref.text(false) + '%') << value;
        EXPECT_EQ(formatGroupedPercent(value), ref.text(true) + '%') << value;
    }
}

TEST(NumberFormatReference, RandomValuesAgree) {
    expectAgreement(randomValues(), {0, 2, 4});
}
