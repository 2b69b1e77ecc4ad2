#pragma once

#include "reports/text/TextTopics.h"
#include "reports/text/UnitStatements.h"

#include <QString>

class ClauseIndices;

// The text of a rule clause for the unit whose statements and indices are given, as its rule routine returns
// it ("" for None): the one place a clause of the topics' recipes is turned into its routine. Only the
// clauses that read the statement objects ask for them.
QString ruleClauseText(RuleClause clause, const ClauseIndices& indices, const UnitStatements& s);
