#pragma once

#include "common/AnalysisTopic.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QList>

// The income topic's break-even revenue: (销售费用 + 管理费用 + 财务费用) / ((R - C) / R) of the income
// statement, without the cost-split adjustments of the risk topic's; "/0" unless revenue exceeds the cost of
// sales. Its standard is the risk indicator's column, shown as stored.
const IndicatorDef& plainBreakEven();
