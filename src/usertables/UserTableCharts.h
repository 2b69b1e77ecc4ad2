#pragma once

#include "reports/charts/ChartSets.h"

class Database;

// The charts of a user-defined table's analyses: one per item of the table (its columns after the six key
// columns), from the item's values (every unit's for a group). The caption is the whole item name; the value
// axis reads "单位"; a one-unit series has an empty name; no standard column. Each chart sheet is named
// "sheet" and the item's number + 2. The kind comes from the two kind texts of the analyses' dialogs, the
// second winning when both name a kind. The table must be a user-defined table of the database (DbError
// otherwise, before anything is written).
void DrawUserTableCharts(Document& document, Worksheet& sheet, Database& db, const ChartValues& values,
                         const QString& tableName, const QString& chartKindText,
                         const QString& chartTextKindText);
