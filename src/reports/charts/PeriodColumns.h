#pragma once

class Worksheet;

// Puts the period columns of the scratch sheet in reverse order, header row and every row included, so
// that charts run from the oldest period to the newest; a second call restores the order. One unit: the
// periods from column B; a group (more than one unit): from column C. The label column, the unit names,
// the 行业标准 column and every other column stay where they are. Works on the sheet in memory only.
void ReversePeriodColumns(Worksheet& sheet, int periodCount, int groupCorpCount);
