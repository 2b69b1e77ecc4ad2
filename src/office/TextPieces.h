#pragma once

#include <QChar>
#include <QStringView>

// How wide a line of a document's text sets, estimated without the reader's fonts: the pieces a line is
// never broken inside, each with the width it needs. The table layout sizes its columns by it.

// A point is twenty twips, the unit of a document's widths.
inline constexpr int kTwipsPerPoint = 20;

// A piece of a line that is never broken: a run of non-CJK characters between blanks, a date written with
// 年, 月 and 日, or a single CJK character. A line may break between any two pieces; a blank is a piece of
// its own that ends a line without taking room.
struct TextPiece {
    double twips = 0;
    bool blank = false;
    int characters = 0;
};

namespace textpieces {

inline bool isCjk(QChar ch) {
    return ch.unicode() >= 0x2E80;
}

// Advance of one character in ems: CJK a full em; digits and Latin letters as wide as in the broadest
// common substitutes for the named fonts (DejaVu's digits are 0.64 em), thin punctuation about a third, a
// minus sign half an em (宋体's half-width one; DejaVu's is 0.36 em).
inline double advanceEms(QChar ch) {
    if (isCjk(ch)) return 1.0;
    if (ch == QLatin1Char(',') || ch == QLatin1Char('.') || ch == QLatin1Char(':') || ch == QLatin1Char(' '))
        return 0.34;
    if (ch == QLatin1Char('-')) return 0.5;
    return 0.64;
}

// How much wider than the estimate Latin letters may come out in the reader's font; the estimate of digits
// and punctuation is already the broadest.
inline constexpr double kLetterAllowance = 1.15;
// Readers set CJK ideographs and Latin letters or digits apart by a fraction of an em (LibreOffice 0.2).
inline constexpr double kAutoSpaceEms = 0.25;

// The width a character needs at least: CJK characters are a full em in every CJK font, digits and
// punctuation as estimated, the percent sign its own broad width, letters with an allowance.
inline double neededTwips(QChar ch, double fontSize) {
    const double em = fontSize * kTwipsPerPoint;
    if (isCjk(ch)) return em;
    if (ch == QLatin1Char('%')) return 0.96 * em;
    return advanceEms(ch) * em * (ch.isLetter() ? kLetterAllowance : 1.0);
}

// 年, 月 or 日 right after a digit belongs to a date such as "2013年12月", which reads badly when broken.
inline bool continuesDate(QChar previous, QChar ch) {
    return previous.isDigit() && (ch == QChar(0x5E74) || ch == QChar(0x6708) || ch == QChar(0x65E5));
}

inline bool autoSpaced(QChar previous, QChar ch) {
    return !previous.isNull() && isCjk(previous) != isCjk(ch) && previous.isLetterOrNumber() &&
           ch.isLetterOrNumber();
}

} // namespace textpieces

// Calls piece(const TextPiece&) for each piece of the line in order; gives the sum of the line's advances
// in ems.
template <class F> double forEachTextPiece(QStringView line, double fontSize, F&& piece) {
    using namespace textpieces;
    double ems = 0;
    TextPiece current;
    bool started = false;
    bool inRun = false;
    QChar previous;
    for (const QChar ch : line) {
        ems += advanceEms(ch);
        double w = neededTwips(ch, fontSize);
        if (autoSpaced(previous, ch)) w += kAutoSpaceEms * fontSize * kTwipsPerPoint;
        const bool continues = inRun && (continuesDate(previous, ch) || (!ch.isSpace() && !isCjk(ch)));
        if (continues) {
            current.twips += w;
            ++current.characters;
        } else {
            if (started) piece(current);
            current = {w, ch.isSpace(), 1};
            started = true;
            inRun = !ch.isSpace() && !isCjk(ch);
        }
        previous = ch;
    }
    if (started) piece(current);
    return ems;
}
