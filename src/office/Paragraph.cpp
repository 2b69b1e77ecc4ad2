/*
 * Holds a paragraph as a list of runs plus the format of its mark. The mark is also the format
 * that appended text and pictures take, so character setters change it along with the runs and
 * later additions follow. Alignment, spacing and keeping live in a separate paragraph format and
 * leave the runs alone.
 */
#include "office/Paragraph.h"

Paragraph::Paragraph(const ParagraphFormat& format, const RunFormat& mark) : format_(format), mark_(mark) {}

QString Paragraph::text() const {
    QString all;
    for (const Run& run : runs_)
        all += run.text;
    return all;
}

QList<Picture> Paragraph::pictures() const {
    QList<Picture> found;
    for (const Run& run : runs_)
        if (run.picture) found.append(*run.picture);
    return found;
}

// Runs that differ give the mark's format, so a caller cannot tell a mixed paragraph from a
// uniform one by the result. Picture runs count in the comparison too.
RunFormat Paragraph::uniformFormat() const {
    if (runs_.isEmpty()) return mark_;
    const RunFormat& first = runs_.front().format;
    for (const Run& run : runs_)
        if (!(run.format == first)) return mark_;
    return first;
}

template <typename F> void Paragraph::forEachFormat(F f) {
    for (Run& run : runs_)
        f(run.format);
    f(mark_);
}

void Paragraph::setFontName(const QString& name) {
    forEachFormat([&](RunFormat& r) { r.fontName = name; });
}

void Paragraph::setFontSize(double points) {
    forEachFormat([&](RunFormat& r) { r.fontSize = points; });
}

void Paragraph::setBold(bool bold) {
    forEachFormat([&](RunFormat& r) { r.bold = bold; });
}

void Paragraph::toggleBold() {
    // An empty paragraph is judged by its mark; one with text by its text, as Word judges a range.
    bool allBold = runs_.isEmpty() ? mark_.bold : true;
    for (const Run& run : runs_)
        allBold = allBold && run.format.bold;
    // With one bold and one plain run, the first call makes both bold and the second makes both
    // plain; the mark follows each time.
    setBold(!allBold);
}

void Paragraph::setAlignment(Alignment alignment) {
    format_.alignment = alignment;
}

void Paragraph::setLineSpacing(std::optional<LineSpacing> spacing) {
    format_.lineSpacing = spacing;
}

void Paragraph::setKeepWithNext(bool keep) {
    format_.keepWithNext = keep;
}

void Paragraph::setKeepLinesTogether(bool keep) {
    format_.keepLinesTogether = keep;
}

void Paragraph::appendText(const QString& text) {
    // Adding no run keeps an empty paragraph empty, so its format is still judged by the mark.
    if (text.isEmpty()) return;
    // Text joins the last run only if the formats match: "ab" then "cd" gives one run "abcd". A
    // picture's run is left out because the .docx writer draws the picture and skips that run's
    // text.
    if (!runs_.isEmpty() && !runs_.back().picture && runs_.back().format == mark_) {
        runs_.back().text += text;
        return;
    }
    runs_.append(Run{mark_, text, std::nullopt});
}

void Paragraph::appendPicture(const Picture& picture) {
    runs_.append(Run{mark_, QString(), picture});
}
