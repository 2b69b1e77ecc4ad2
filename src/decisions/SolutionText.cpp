/*
 * Builds the finished text in one left-to-right pass per line; substituted text is not scanned
 * again, so braces typed in a box stay as typed.
 */
#include "decisions/SolutionText.h"

QString fillSolutionLine(const QString& line, const QStringList& boxes, const QStringList& results) {
    QString out;
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype close = line.at(i) == QLatin1Char('{') ? line.indexOf(QLatin1Char('}'), i) : -1;
        if (close > i) {
            QString token = line.mid(i + 1, close - i - 1);
            const bool result = token.startsWith(QLatin1Char('r'));
            if (result) token.remove(0, 1);
            bool ok = false;
            const int n = token.toInt(&ok);
            const QStringList& source = result ? results : boxes;
            // {0}, {x} or {r3} with only two results fail here; just the opening brace is then
            // copied and scanning goes on at the next character.
            if (ok && n >= 1 && n <= source.size()) {
                out += source[n - 1];
                i = close + 1;
                continue;
            }
        }
        out += line.at(i);
        ++i;
    }
    return out;
}

QString joinSolutionLines(const QStringList& lines, bool breakAfterLast) {
    QString text = lines.join(QLatin1Char('\r'));
    if (breakAfterLast) text += QLatin1Char('\r');
    return text;
}
