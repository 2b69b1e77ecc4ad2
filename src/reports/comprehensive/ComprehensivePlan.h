#pragma once

#include "reports/comprehensive/ComprehensiveLayout.h"
#include "reports/comprehensive/ComprehensiveStructure.h"
#include "reports/run/ReportUnits.h"
#include "reports/run/SelfDefIndices.h"

struct AppContext;

// What the comprehensive table and sheet hold for the run-time state: the units, the self-defined indices
// of every topic (one list, so labels and values keep one order) and where everything lies.
struct ComprehensivePlan {
    ReportUnits units;
    QList<SelfDefIndex> selfDefs;
    ComprehensiveLayout layout;

    // After a successful data check: cash-flow rows only when it found every statement (DataCheckState 0).
    static ComprehensivePlan make(AppContext& app, bool standardColumn);

    // Header, labels, standards (with the standard column), self-defined labels and a group's unit names.
    // Throws DbError when an industry shown has no standards row.
    void writeFrame(AppContext& app, const CellWriter& write) const;
};
