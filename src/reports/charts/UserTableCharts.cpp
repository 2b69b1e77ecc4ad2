/*
 * Draws one chart per item of a user-defined table from rows that already stand on the sheet; the
 * database is asked only whether the table exists and how many columns it has. All pictures are
 * planned before the first is written, so an error in planning leaves the document without any of
 * them.
 */
#include "reports/charts/UserTableCharts.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "common/UserTables.h"
#include "reports/charts/ChartKinds.h"

namespace {

constexpr int kKeyColumns = 6; // corp_id, year, month, day, period, ysorsj

} // namespace

void DrawUserTableCharts(Document& document, Worksheet& sheet, Database& db, const ChartRun& run,
                         const QString& tableName, const QString& chartKindText,
                         const QString& chartTextKindText, int startRow) {
    // The name comes from a list the user chose from, but it reaches the database only as a table that
    // exists.
    if (!UserDefinedTables(db).contains(tableName))
        throw DbError(QStringLiteral("no user-defined table %1").arg(tableName));
    // A table of 9 columns has 3 items; one with nothing but its key columns has none and draws
    // nothing.
    const int items = int(db.columns(tableName).size()) - kKeyColumns;
    if (items <= 0) return;

    const bool group = run.groupCorpCount > 1;
    const int units = group ? run.groupCorpCount : 1;
    const ChartKindUse use = group ? ChartKindUse::Group : ChartKindUse::UserTableSingle;
    // The second text is looked up last, so it wins when both name a kind. When neither does, the
    // kind stays empty and is passed on that way.
    std::optional<ChartType> kind;
    for (const QString& text : {chartKindText, chartTextKindText})
        if (const auto named = ChartKindTable(text, use)) kind = named;
    const bool pie = chartKindText == kPieKindText || chartTextKindText == kPieKindText;

    QList<PlannedChartPicture> pictures;
    int noCounter = 0;
    for (int i = 1; i <= items; ++i) {
        ChartPictureInput input;
        // Each item takes one row per unit: from start row 2 with 3 units, item 2 begins at row 5;
        // for one unit it is row 3.
        input.row = startRow + (i - 1) * units;
        input.units = units;
        input.group = group;
        input.hideRowsAbove = false;
        input.kind = kind;
        if (group || !pie) input.valueAxisTitle = QStringLiteral("单位");
        if (!group) input.seriesName = QString();
        input.sheetNumberWithoutCounter = startRow + i + 1;
        input.lineBreakAfter = true;
        pictures.append(planChartPicture(sheet, run.periodCount, input, noCounter));
    }
    writeChartPictures(document, pictures);
}
