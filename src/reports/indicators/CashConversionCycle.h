#pragma once

#include "reports/indicators/IndicatorEvaluator.h"

// The cash conversion cycle ("现金周转天数") of one unit and period: inventory days + receivable days -
// payable days over balances averaged with period k+1 while it exists. A part whose balance or flow is zero
// is left out; nothing left gives the invalid value ("/0"). Every report that shows the operations topic
// takes the cycle from here, through the indicator engine; the sinks write it where its row lies.
IndicatorValue YY_XJZZTS(StatementSource& source, double periodDays);
