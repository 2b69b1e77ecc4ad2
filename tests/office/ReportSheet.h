#pragma once

#include "office/Worksheet.h"

// A scratch sheet as the reports make it for the charts' tests: one or more units over five periods and the
// standard, in percent or as amounts; the second unit's values run negative, the third has a gap.
Worksheet reportSheet(int units, bool percent);
