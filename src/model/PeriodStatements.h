#pragma once

#include "model/clsBS.h"
#include "model/clsCashflow.h"
#include "model/clsIncome.h"

#include <QString>
#include <array>
#include <optional>

class StatementStore;

// The statement objects of analysis periods 1 to 3 of the unit whose conclusions are being written; the
// rule routines read only these. A period the run does not have, or a cash-flow statement when the data
// check found none for some period, is not there (nullopt); a row that is missing or not unique leaves its
// object empty (not loaded, amounts 0).
struct PeriodStatements {
    std::array<std::optional<clsBS>, 3> BS;
    std::array<std::optional<clsIncome>, 3> Income;
    std::array<std::optional<clsCashflow>, 3> Cashflow;

    // Period k (1 to 3) when it is there and loaded, else nullptr: the form the index calculator takes.
    const clsBS* bs(int k) const;
    const clsIncome* income(int k) const;
    const clsCashflow* cashflow(int k) const;
};

// The objects of one unit, built from the run's statements and periods the first time they are asked for and
// kept with those statements for the rest of the run. A failed query throws DbError and keeps nothing.
const PeriodStatements& LoadPeriodStatements(StatementStore& statements, const QString& corpId);

// Builds the objects of one unit afresh.
PeriodStatements BuildPeriodStatements(StatementStore& statements, const QString& corpId);
