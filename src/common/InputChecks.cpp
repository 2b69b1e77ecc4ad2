/*
 * Checks typed figures and dates character by character and answers with codes, lists or numbers.
 * Nothing is kept between calls, so the functions can be used in any order. DaysOfMonth leans on
 * ValidateYearText before it converts a year, but only for February. leadingNumber stands apart
 * from the checks: it accepts a plus sign, an exponent and trailing text, which ValidateNumberText
 * refuses.
 */
#include "common/InputChecks.h"

namespace {

// Only the blank " " counts as blank: a tab or a full-width space is a character the checks refuse by kind.
bool isBlankOnly(const QString& text) {
    // An empty text never enters the loop and so counts as blank, which is why the validators give
    // -1 for both.
    for (const QChar c : text)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

} // namespace

int ValidateNumberText(const QString& text) {
    if (isBlankOnly(text)) return -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= '0' && c <= '9') continue;
        if (c == '.') {
            // The whole text is searched as soon as the first "." is met, so "1.2x.3" gives -2
            // before the "x" is reached.
            const int first = text.indexOf('.');
            if (text.indexOf('.', first + 1) >= 0) return -2;
            continue;
        }
        if (c == '-') {
            const int first = text.indexOf('-');
            // The duplicate test comes before the position test: "1-2-3" gives -4, while "1-2"
            // gives -5.
            if (text.indexOf('-', first + 1) >= 0) return -4;
            if (first != 0) return -5;
            continue;
        }
        return -6;
    }
    return 0;
}

int ValidateYearText(const QString& text) {
    if (isBlankOnly(text)) return -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < '0' || c > '9') return -2;
        if (i == 0 && c == '0') return -3;
    }
    // Length is judged last, so "20a" gives -2 for its letter and only an all-digit text such as
    // "201" gives -4.
    return text.size() == 4 ? 0 : -4;
}

QStringList DaysOfMonth(const QString& yearText, const QString& monthText) {
    if (isBlankOnly(monthText)) return {};
    static const QStringList longMonths = {"1", "3", "5", "7", "8", "10", "12"};
    static const QStringList shortMonths = {"4", "6", "9", "11"};
    int n = 0;
    if (longMonths.contains(monthText)) {
        n = 31;
    } else if (shortMonths.contains(monthText)) {
        n = 30;
    } else if (monthText == "2") {
        // An invalid year leaves n at 0 and the list empty; the other months never look at the
        // year.
        if (ValidateYearText(yearText) == 0) {
            const int y = yearText.toInt();
            // For example 2000 and 2012 have 29 days, 1900 and 2013 have 28.
            const bool leap = y % 400 == 0 || (y % 4 == 0 && y % 100 != 0);
            n = leap ? 29 : 28;
        }
    }
    QStringList days;
    for (int d = 1; d <= n; ++d)
        days << QString::number(d);
    return days;
}

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    // The bound is tested before the character is read, so an index equal to n is allowed and ends
    // each digit loop.
    const auto isDigit = [&](qsizetype k) {
        return k < n && text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9');
    };
    qsizetype digits = 0;
    while (isDigit(i))
        ++i, ++digits;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (isDigit(i))
            ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers, while
    // "-" or "." alone gives 0.
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        // k looks ahead while i stays put until a digit is found: "12e" is read as 12, "12e3x" as
        // 12000.
        qsizetype k = i + 1;
        if (k < n && (text.at(k) == QLatin1Char('+') || text.at(k) == QLatin1Char('-'))) ++k;
        if (isDigit(k)) {
            while (isDigit(k))
                ++k;
            i = k;
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    // A number too large for a double, such as "1e999", clears ok and therefore gives 0 instead of
    // infinity.
    return ok ? value : 0;
}
