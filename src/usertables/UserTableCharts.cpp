/*
 * Plans one chart picture per item of a user-defined table, then writes the pictures to the
 * document and keeps their sheets. The table's existence is checked first, because the column
 * count read from it decides how many charts there are. Group and one-unit matrices share the loop
 * and differ in chart kinds, axis title and series name.
 */
#include "usertables/UserTableCharts.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "common/UserTables.h"
#include "reports/charts/ChartKinds.h"
#include "reports/values/ValueMatrix.h"

namespace {

constexpr int kKeyColumns = 6; // corp_id, year, month, day, period, ysorsj

} // namespace

void DrawUserTableCharts(Document& document, Worksheet& sheet, Database& db, const ChartValues& values,
                         const QString& tableName, const QString& chartKindText,
                         const QString& chartTextKindText) {
    // The name comes from a list the user chose from, but it reaches the database only as a table that
    // exists.
    if (!UserDefinedTables(db).contains(tableName))
        throw DbError(QStringLiteral("no user-defined table %1").arg(tableName));
    // The smaller count wins, so no chart asks for an item the matrix lacks: 10 columns give 10 -
    // 6 = 4 items, or 3 if the matrix holds 3. A table with key columns only gives 0 and the loop
    // is skipped.
    const int items =
        std::min(int(db.columns(tableName).size()) - kKeyColumns, values.matrix.layout().indicators);

    const bool group = values.matrix.layout().group;
    const ChartKindUse use = group ? ChartKindUse::Group : ChartKindUse::UserTableSingle;
    // Stays empty when neither text names a kind valid for this use.
    std::optional<ChartType> kind;
    for (const QString& text : {chartKindText, chartTextKindText})
        if (const auto named = ChartKindTable(text, use)) kind = named;
    const bool pie = chartKindText == kPieKindText || chartTextKindText == kPieKindText;

    QList<PlannedChartPicture> pictures;
    int noCounter = 0;
    for (int i = 1; i <= items; ++i) {
        ChartPictureInput input;
        input.indicator = i;
        input.group = group;
        input.kind = kind;
        if (group || !pie) input.valueAxisTitle = QStringLiteral("单位");
        if (!group) input.seriesName = QString();
        input.sheetNumberWithoutCounter = i + 3;
        input.lineBreakAfter = true;
        pictures.append(planChartPicture(values, input, noCounter));
    }
    // Planning is finished for all items before this first write, so an exception while planning
    // leaves the document without any of these charts.
    writeChartPictures(document, pictures);
    keepChartSheets(sheet, pictures);
}
