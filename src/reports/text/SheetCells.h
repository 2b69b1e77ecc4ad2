#pragma once

#include "reports/text/ChangeWording.h"

#include <QString>
#include <stdexcept>

class Worksheet;

// A conclusion that cannot be written: a sheet cell that holds neither "/0" nor a number. The writer stops
// there, as the callers' handlers expect, with the text appended so far left in the document.
class ConclusionError : public std::runtime_error {
  public:
    explicit ConclusionError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// A value cell of the scratch sheet: "/0" is compared as text first, anything else must read as a number
// (a percentage as its fraction, a grouped amount as its plain number). Throws ConclusionError otherwise.
CellReading readValueCell(const Worksheet& sheet, int row, int column);

// A standard cell: its number, or 0 for a cell without one ("无", empty, "/0").
double readStandardCell(const Worksheet& sheet, int row, int column);

// A budget cell: "/0", empty or no number reads as "/0" (no budget to compare with).
CellReading readBudgetCell(const Worksheet& sheet, int row, int column);

// The indicator name of a row label: the text after the first "、" (all of it when there is none).
QString labelName(const Worksheet& sheet, int row);
