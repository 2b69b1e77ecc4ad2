#pragma once

#include "reports/text/ConclusionRun.h"
#include "reports/text/GroupRanking.h"

#include <QString>

// The ranking paragraph of a group's topic (the routine's heading and rankings, joined by "；"), read from
// period 1 of the group's values and the names of the group's units: without the closing "。", or "" when
// the group has fewer than two units or no unit has a value. With a consolidated unit chosen, that unit
// stands for the group total and is not named.
QString groupRankingText(const ConclusionRun& run, const RankingRoutine& routine);
