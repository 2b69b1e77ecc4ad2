#pragma once

#include <QString>

class Database;
class Document;
class Worksheet;
struct RunState;

// What a text writer works on: the database and run-time state, the report document it appends to, the
// scratch sheet its caller filled, and the font choice of the layout dialog that is open ("宋体", "楷体",
// "隶书", or empty when no dialog names one).
struct ConclusionRun {
    Database& db;
    const RunState& state;
    Document& document;
    const Worksheet& sheet;
    QString fontChoice;
};
