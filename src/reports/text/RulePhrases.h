#pragma once

#include "reports/text/ChangeWording.h"

#include <QString>
#include <QStringView>

// The wording of the rule routines that pick one of many clauses: one phrase per factor and direction
// (rising, unchanged, falling), and the fixed remarks, all in one table so the wording is replaced in one
// place. A key the table does not hold is a programming error and throws std::logic_error.

// The phrase of a factor for a direction.
QString rulePhrase(QStringView key, ChangeDirection direction);
// A fixed text.
QString ruleText(QStringView key);
