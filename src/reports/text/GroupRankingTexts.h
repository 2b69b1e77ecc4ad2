#pragma once

#include "common/AnalysisTopic.h"
#include "reports/text/ConclusionRun.h"

#include <QString>

// The ranking paragraphs of a group, read from period 1 of the group's values and the names of the group's units. Each returns its text without the closing "。", or "" when the group
// has fewer than two units or no unit has a value. With a consolidated unit chosen, that unit stands for the
// group total and is not named.
QString groupRankingText(const ConclusionRun& run, TopicId topic);

QString GetGroupProfitContributionText(const ConclusionRun& run);
QString GetGroupOperatingProfitabilityText(const ConclusionRun& run);
QString GetGroupAssetLiquidityText(const ConclusionRun& run);
QString GetGroupAssetTurnoverText(const ConclusionRun& run);
QString GetGroupSolvencyText(const ConclusionRun& run);
QString GetGroupIncomeContributionText(const ConclusionRun& run);
QString GetGroupCashAcquisitionText(const ConclusionRun& run);
QString GetGroupCostExpenseText(const ConclusionRun& run);
