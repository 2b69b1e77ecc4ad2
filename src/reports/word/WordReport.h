#pragma once

#include "office/TextFormat.h"

#include <QString>

class Document;
class Table;
struct ReportContext;
struct RunState;

// Opens a report: the title ("集团分析报告" for a group, else the unit name and "分析报告"), the period line
// of period 1, for a group one line per unit, the topic heading, and an empty paragraph where the caller goes
// on.
void BeginWordReport(ReportContext& rc, const QString& heading, const QString& unitName);

// Closes a report: a right-aligned page number in the page header. The handler then delivers the document.
void EndWordReport(ReportContext& rc);

// The head after the title paragraph, shared with the text-and-chart frame: period line, blank line, a
// group's unit lines, heading, insertion paragraph.
void writeHeadAfterTitle(Document& document, const RunState& state, const QString& heading);

// The title paragraph at the end of the document: bold, 18 pt, centred, in the font given (empty: the
// document's font). Text appended later takes its format over until it is changed.
void writeReportTitle(Document& document, const QString& title, const QString& fontName);

// Period 1 as the report heads show it: "（2013年12月）".
QString reportPeriodLine(const RunState& state);

// The lines after the title: the period line (12 pt), a blank line, left-aligned, and for a group one line
// per unit.
void writePeriodAndUnitLines(Document& document, const RunState& state, const QString& periodLine);

// The title text of a report for the current units.
QString reportTitle(const RunState& state, const QString& unitName);

// Adds an indicator table at the insertion paragraph: font 9, fitted to its contents, rows centred, single
// borders on all edges, row 1 the heading row repeated on every page.
Table& addIndicatorTable(Document& document, int rows, int columns);
