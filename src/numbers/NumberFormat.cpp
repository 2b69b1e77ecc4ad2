#include "numbers/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t Pow10[] = {1ULL,
                                   10ULL,
                                   100ULL,
                                   1000ULL,
                                   10000ULL,
                                   100000ULL,
                                   1000000ULL,
                                   10000000ULL,
                                   100000000ULL,
                                   1000000000ULL,
                                   10000000000ULL,
                                   100000000000ULL,
                                   1000000000000ULL,
                                   10000000000000ULL,
                                   100000000000000ULL,
                                   1000000000000000ULL,
                                   10000000000000000ULL};

constexpr double ExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A finite value at 15 significant digits: ±mantissa x 10^(exponent - 14), the mantissa of 15 digits (0 for
// zero), rounded half away from zero from the exact binary value.
struct Significant {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

// The digits of "d.ddd...e±x" as written by to_chars: the first `count` of them (padded with zeros), how
// many there are and the exponent.
struct Scientific {
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
};

Scientific readScientific(const char* text, const char* end, int count) {
    Scientific r;
    const char* c = text;
    for (; c < end && *c != 'e'; ++c)
        if (*c != '.' && r.count < count) {
            r.digits = r.digits * 10 + std::uint64_t(*c - '0');
            ++r.count;
        }
    if (c < end) std::from_chars(c + 1 + (c[1] == '+'), end, r.exponent);
    return r;
}

void carry(Significant& s, bool up) {
    if (up && ++s.mantissa == Pow10[15]) {
        s.mantissa = Pow10[14];
        ++s.exponent;
    }
}

// Eighteen correctly rounded digits decide the rounding at the fifteenth, except when the three past it
// read exactly 500: only then may the value lie on the half (or just either side of it), which its exact
// expansion settles.
Significant significantByDigits(double magnitude, bool negative) {
    Significant s;
    s.negative = negative;
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    const Scientific d = readScientific(text, written.ptr, 18);
    s.exponent = d.exponent;
    s.mantissa = d.digits / 1000;
    const std::uint64_t past = d.digits % 1000;
    bool up = past > 500;
    if (past == 500) {
        // A double's exact decimal expansion has at most 767 significant digits.
        char exact[800];
        const auto all = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 780);
        up = readScientific(exact, all.ptr, 16).digits % 10 >= 5;
    }
    carry(s, up);
    return s;
}

Significant significant(double value) {
    Significant s;
    s.negative = std::signbit(value);
    if (value == 0) return s;
    const double magnitude = std::fabs(value);
    // The shortest digits that read back as the value lie closer to it than any other decimal of as many
    // digits, and the fifteen-digit grid is coarser than a double's spacing: with fifteen digits or fewer
    // they are the value at fifteen digits, and with more they round to it unless they end on the half.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    const Scientific d = readScientific(text, written.ptr, 17);
    s.exponent = d.exponent;
    if (d.count <= 15) {
        s.mantissa = d.digits * Pow10[15 - d.count];
        return s;
    }
    const std::uint64_t unit = Pow10[d.count - 15];
    const std::uint64_t rest = d.digits % unit;
    if (rest == unit / 2) return significantByDigits(magnitude, s.negative);
    s.mantissa = d.digits / unit;
    carry(s, rest > unit / 2);
    return s;
}

// A value rounded to `decimals` decimals: the decimal digits of `digits` followed by `zeros` zeros, of
// which the last `decimals` follow the decimal point.
struct Rounded {
    bool negative = false; // false when the rounded value is zero
    std::uint64_t digits = 0;
    int zeros = 0;
    int decimals = 0;
};

Rounded round(double value, int decimals, Rounding rounding) {
    Rounded r;
    r.decimals = std::max(decimals, 0);
    const Significant s = significant(value);
    if (s.mantissa == 0) return r;
    const long long drop = 14LL - s.exponent - r.decimals; // digits of the mantissa cut off
    if (drop <= 0) {
        r.digits = s.mantissa;
        r.zeros = int(-drop);
    } else if (drop <= 15) {
        const std::uint64_t unit = Pow10[drop];
        const std::uint64_t rest = s.mantissa % unit;
        const std::uint64_t half = unit / 2;
        r.digits = s.mantissa / unit;
        const bool up = rounding == Rounding::HalfAwayFromZero
                            ? rest >= half
                            : rest > half || (rest == half && r.digits % 2 == 1);
        r.digits += up ? 1 : 0;
    } // else even the first digit cut off is a zero of the fraction: the value rounds to zero
    r.negative = s.negative && r.digits != 0;
    return r;
}

// Writes the rounded value as "-1,234.50" (with grouping) or "-1234.50", followed by `suffix`.
QString textOf(const Rounded& r, bool grouping, char16_t suffix = 0) {
    int ownDigits = 1;
    while (ownDigits < 20 && r.digits >= Pow10[ownDigits])
        ++ownDigits;
    const int count = std::max(ownDigits + r.zeros, r.decimals + 1); // at least one whole digit
    const int lead = count - (ownDigits + r.zeros); // zeros in front of the digits
    const int whole = count - r.decimals;
    const int groups = grouping ? (whole - 1) / 3 : 0;
    const qsizetype size = (r.negative ? 1 : 0) + whole + groups + (r.decimals > 0 ? 1 + r.decimals : 0) +
                           (suffix ? 1 : 0);
    QString s(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    const auto digit = [&](int i) -> char16_t {
        const int own = i - lead;
        if (own < 0 || own >= ownDigits) return u'0';
        return char16_t(u'0' + (r.digits / Pow10[ownDigits - 1 - own]) % 10);
    };
    if (r.negative) *out++ = u'-';
    for (int i = 0; i < whole; ++i) {
        if (grouping && i > 0 && (whole - i) % 3 == 0) *out++ = u',';
        *out++ = digit(i);
    }
    if (r.decimals > 0) {
        *out++ = u'.';
        for (int i = whole; i < count; ++i)
            *out++ = digit(i);
    }
    if (suffix) *out++ = suffix;
    return s;
}

double valueOf(const Rounded& r) {
    if (r.digits == 0) return 0;
    const long long power = (long long)r.zeros - r.decimals;
    double v;
    if (r.digits < (1ULL << 53) && power >= -22 && power <= 22) {
        // Both operands exact: one correctly rounded operation gives the nearest double.
        const double d = double(r.digits);
        v = power >= 0 ? d * ExactPow10[power] : d / ExactPow10[-power];
    } else {
        // "<digits>e<power>": at most 20 digits, then at most 21 characters of the exponent.
        char text[48];
        char* end = std::to_chars(text, text + 20, r.digits).ptr;
        text[end - text] = 'e';
        end = std::to_chars(text + (end - text) + 1, text + sizeof text, power).ptr;
        const auto parsed = std::from_chars(text, end, v);
        if (parsed.ec == std::errc::result_out_of_range)
            v = power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return r.negative ? -v : v;
}

} // namespace

QString formatNumber(double value, int decimals, Rounding rounding) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return textOf(round(value, decimals, rounding), true);
}

QString formatPlain(double value, int decimals, Rounding rounding) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return textOf(round(value, decimals, rounding), false);
}

QString formatPercent(double value, int decimals, Rounding rounding) {
    const double percent = value * 100.0;
    if (!std::isfinite(percent)) return InvalidValueMark; // a value near the end of the range overflows
    return textOf(round(percent, decimals, rounding), false, u'%');
}

QString formatGroupedPercent(double value, int decimals, Rounding rounding) {
    const double percent = value * 100.0;
    if (!std::isfinite(percent)) return InvalidValueMark; // a value near the end of the range overflows
    return textOf(round(percent, decimals, rounding), true, u'%');
}

QString formatAmount(Amount value) {
    // Exact: the ten-thousandths rounded to hundredths half away from zero.
    const std::int64_t u = value.units();
    Rounded r;
    r.digits = (std::uint64_t(u < 0 ? -u : u) + 50) / 100;
    r.decimals = 2;
    r.negative = u < 0 && r.digits != 0;
    return textOf(r, true);
}

double roundedValue(double value, int decimals, Rounding rounding) {
    if (!std::isfinite(value)) return value;
    return valueOf(round(value, decimals, rounding));
}

double generalValue(double value) {
    if (value == 0 || !std::isfinite(value)) return value;
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    return roundedValue(value, std::clamp(14 - magnitude, 0, 30));
}

QString formatGeneral(double value) {
    if (!std::isfinite(value)) return InvalidValueMark;
    if (value == 0) return QStringLiteral("0");
    // Enough decimals for 15 significant digits; formatPlain rounds at 15 significant digits itself.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    QString text = formatPlain(value, std::clamp(14 - magnitude, 0, 30));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
