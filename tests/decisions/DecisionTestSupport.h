#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable names for QString in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// A worked solution split into its paragraphs (the document's lines), as the reader sees them.
inline QStringList solutionLines(const QString& text) {
    return text.split(QLatin1Char('\r'));
}

// Lines given as UTF-8 literals.
inline QStringList utf8Lines(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}
