#pragma once

#include <QString>
#include <QStringList>

// Fills a line of a worked solution: "{n}" stands for the text of box n (from 1) exactly as typed,
// "{rn}" for the n-th computed result. Anything else is copied.
QString fillSolutionLine(const QString& line, const QStringList& boxes, const QStringList& results);

// The lines joined by carriage returns, each a paragraph of the document; with breakAfterLast the text
// ends in one more, so the document's last paragraph is empty.
QString joinSolutionLines(const QStringList& lines, bool breakAfterLast);
