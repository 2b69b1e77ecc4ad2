#pragma once

#include "model/PeriodStatements.h"
#include "reports/text/TextTopics.h"

#include <QString>

class ClauseIndices;

// The text of a rule clause for the unit whose statements are loaded and whose indices are given, as its
// rule routine returns it ("" for None): the one place a clause of the topics' recipes is turned into its
// routine.
QString ruleClauseText(RuleClause clause, const ClauseIndices& indices, const PeriodStatements& s);
