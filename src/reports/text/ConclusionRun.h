#pragma once

#include "reports/text/ChangeWording.h"

#include <QString>
#include <stdexcept>

class AuxIndicatorSheet;
class Database;
class Document;
class StatementStore;
class Worksheet;
struct RunState;

// What a text writer works on: the database and run-time state, the run's statements, the report document
// it appends to, the scratch sheet its caller filled, and the font choice of the layout dialog that is open
// ("宋体", "楷体", "隶书", or empty when no dialog names one).
struct ConclusionRun {
    Database& db;
    const RunState& state;
    StatementStore& statements;
    Document& document;
    const Worksheet& sheet;
    QString fontChoice;
};

// A conclusion that cannot be written: a sheet cell that holds neither "/0" nor a number, or a statement the
// rules need is missing. The writer stops there, as the callers' handlers expect, with the text appended so
// far left in the document.
class ConclusionError : public std::runtime_error {
  public:
    explicit ConclusionError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// The value of indicator j of unit u in period k as the writers read it: "/0" is compared as text first,
// anything else must read as a number (a percentage as its fraction, a grouped amount as its plain number).
// Throws ConclusionError otherwise.
CellReading readValue(const AuxIndicatorSheet& sheet, int indicator, int unit, int period);
