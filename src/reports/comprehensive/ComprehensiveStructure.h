#pragma once

#include "reports/comprehensive/ComprehensiveLayout.h"
#include "reports/values/MatrixValue.h"
#include "reports/run/SelfDefIndices.h"

#include <QString>
#include <functional>

class IndustryStandards;
struct ReportUnits;
struct RunState;

// The header row: "指标名称", for a group "单位名称", the period headers (newest first) and "行业标准" when
// the layout has the standard column.
void writeComprehensiveHeader(const RunState& state, const ComprehensiveLayout& layout,
                              const CellWriter& write);

// One unit: the label of every fixed row ("n、name", n the row's number in the layout) and, with the
// standard column, the standard of the industry strTrade in the format of the indicator's kind (turnover
// days rescaled to the period). Throws DbError when the industry has no standards row.
void ZB_ZH_GenReportStructure_Single(IndustryStandards& standards, const RunState& state,
                                     const QString& strTrade, const ComprehensiveLayout& layout,
                                     const CellWriter& write);

// A group: the same for every row of every fixed block, each unit's standard from its own industry.
void ZB_ZH_GenReportStructure_Group(IndustryStandards& standards, const RunState& state,
                                    const ReportUnits& units, const ComprehensiveLayout& layout,
                                    const CellWriter& write);

// The self-defined rows after the fixed ones: labels numbered on from the fixed indicators and "无" as
// their standard.
void writeSelfDefLabels(const QList<SelfDefIndex>& selfDefs, const ComprehensiveLayout& layout,
                        const CellWriter& write);

// A group's unit names in column 2 of every block, fixed and self-defined.
void writeUnitNames(const ReportUnits& units, const ComprehensiveLayout& layout,
                    const CellWriter& write);
