#pragma once

#include "reports/values/ValueMatrix.h"

#include <QList>

class IndustryStandards;
class StatementStore;
struct HeadlineRow;
struct ReportUnits;
struct RunState;

// The values of a Word table's headline rows for every unit and period, in the table's row order: a sheet
// row's taken from the sheet's matrix, any other computed by the ratio engine from the unit's statements;
// with the rows' labels, the sheet's period headers and unit names and, when standards are compared (the
// layout's standard column), each unit's standard of the row ("/" where the industry table keeps none).
// Throws DbError on a missing statement or standard.
ValueMatrix headlineValues(const QList<HeadlineRow>& rows, const ValueMatrix& sheet, const ReportUnits& units,
                           const RunState& state, StatementStore& statements, IndustryStandards& standards,
                           bool withStandards);
