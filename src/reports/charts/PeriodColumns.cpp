#include "reports/charts/PeriodColumns.h"

#include "office/Worksheet.h"

#include <algorithm>

void ReversePeriodColumns(Worksheet& sheet, int periodCount, int groupCorpCount) {
    if (periodCount < 2 || periodCount > 5) return;
    const int first = groupCorpCount > 1 ? 3 : 2;
    // The spare column of each swap lies past everything used, so no cell of the sheet is lost in it.
    const auto used = sheet.usedRange();
    const int spare = std::max(11, used ? used->lastColumn + 1 : 1);
    for (int left = first, right = first + periodCount - 1; left < right; ++left, --right) {
        sheet.cutColumn(left, spare);
        sheet.cutColumn(right, left);
        sheet.cutColumn(spare, right);
    }
}
