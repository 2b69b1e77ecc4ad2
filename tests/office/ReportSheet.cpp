/*
 * Fills a worksheet by formula with one header row and one row per unit, so the same arguments
 * give the same cells.
 */
#include "ReportSheet.h"

Worksheet reportSheet(int units, bool percent) {
    Worksheet sheet;
    for (int k = 0; k < 5; ++k)
        sheet.setCell(1, 3 + k, QStringLiteral("%1年12月").arg(2009 + k));
    sheet.setCell(1, 8, QStringLiteral("行业标准"));
    for (int u = 0; u < units; ++u) {
        sheet.setCell(2 + u, 1, QStringLiteral("1、资产负债率"));
        sheet.setCell(2 + u, 2, QStringLiteral("第%1公司").arg(u + 1));
        for (int k = 0; k <= 5; ++k) {
            // For u = 1, k = 5 gives 102 % 90 = 12 and 12 + 5.25 - 40 = -22.75, while k = 0 gives
            // 2.25.
            const double v = ((u * 37 + k * 13) % 90) + 5.25 - (u == 1 ? 40 : 0);
            sheet.setCell(2 + u, 3 + k,
                          u == 2 && k == 1 ? QStringLiteral("/0")
                          : percent        ? QStringLiteral("%1%").arg(v, 0, 'f', 2)
                                           : QString::number(v * 1234.5, 'f', 2));
        }
    }
    return sheet;
}
