/*
 * Builds a read-only result grid for a period query from a single setup passed to the base window,
 * then adds the statement heading, cell drawing and close button. The periods appear as a fixed
 * set of scratch columns, of which only those the query uses are visible. The values in them must
 * already be filled in when the window is built, since here they are only displayed.
 */
#include "statements/frmShowData.h"

#include "common/MessageService.h"
#include "common/RunState.h"
#include "statements/DataCellDelegate.h"
#include "statements/FormParts.h"
#include "statements/ItemDictionary.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <exception>

namespace {

// Runs while the base class is being initialised, so it works from its arguments alone and touches
// no member of the window.
GridSetup setupFor(AppContext& ctx, const PeriodQuery::Input& input) {
    const StatementData::DataTable table = StatementData::dataTableOf(input.table);
    const int n = PeriodQuery::timeCount(input.periodCount);
    GridSetup gridSetup;
    gridSetup.windowName = "frmShowData";
    gridSetup.windowCaption = QStringLiteral("查询数据");
    gridSetup.gridName = "dtgrdTable";
    gridSetup.sourceName = "adoTable";
    gridSetup.table = "fieldsattribute";
    gridSetup.sortColumn = "field_id";
    gridSetup.filter = QStringLiteral("0");
    gridSetup.messageTitle = QStringLiteral("查询数据");
    gridSetup.loadFailureMessage = QStringLiteral("查询报表数据失败！");
    gridSetup.statementSize = true;
    gridSetup.gridCaption =
        frmShowData::titleLine(table, StatementData::unitNameOfEntry(input.unitEntry), ctx.state.UnitIsYuan);
    for (const char* hidden : {"field_id", "id_in_table", "field_name_abbr", "statement_name"})
        gridSetup.columns.append({QString::fromLatin1(hidden), {}, 0, true});
    gridSetup.columns.append({"field_name_cn", QStringLiteral("项目名称"), 0.25});
    // Every scratch column gets an entry, and those from n on are hidden at width 0. With n = 3
    // each visible period takes 0.75 / 3 = 0.25, which with the 0.25 of the item names fills the
    // width. The division sits inside the k < n branch, so n = 0 never divides.
    for (int k = 0; k < PeriodQuery::MaxTimes; ++k) {
        GridColumn column{ItemDictionary::scratchColumn(k), {}, 0, k >= n};
        if (k < n) {
            column.caption = PeriodQuery::timeHeader(input, k);
            column.width = 0.75 / n; // the periods share what the item names leave
            column.format = table.holdsAmounts() ? GridFormat::Number : GridFormat::None;
        }
        gridSetup.columns.append(column);
    }
    try {
        gridSetup.filter = ItemDictionary::rowFilter(ItemDictionary::items(ctx.db, table.dictionary));
    } catch (const std::exception&) {
        // The exception stops here: the message appears, the filter keeps its starting "0", and
        // the window is still constructed.
        ctx.messages.error(gridSetup.loadFailureMessage, gridSetup.messageTitle);
    }
    return gridSetup;
}

} // namespace

frmShowData::frmShowData(AppContext& ctx, const PeriodQuery::Input& input, QWidget* parent)
    : GridWindow(ctx, setupFor(ctx, input), parent) {
    StatementForms::addStatementHeading(this, input.table);
    QStringList values;
    for (int k = 0; k < PeriodQuery::MaxTimes; ++k)
        values << ItemDictionary::scratchColumn(k);
    // The delegate receives all the scratch columns, hidden ones included, so the list needs no
    // period count.
    DataCellDelegate::install(*this, values, StatementData::dataTableOf(input.table).holdsAmounts(),
                              Qt::AlignRight | Qt::AlignVCenter);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

QString frmShowData::titleLine(const StatementData::DataTable& table, const QString& unitName,
                               bool unitIsYuan) {
    using StatementData::DataKind;
    // The padding depends on the table kind. A four-character unit name on a balance sheet puts 5
    // + 4 + 26 = 35 characters before the amount unit.
    int blanks = 2;
    switch (table.kind) {
    case DataKind::BalanceSheet:
        blanks = 26;
        break;
    case DataKind::Income:
        blanks = 25;
        break;
    case DataKind::CashFlow:
        blanks = 24;
        break;
    case DataKind::Financing:
        blanks = 15;
        break;
    case DataKind::UserTable:
        blanks = 2;
        break;
    }
    QString line = QStringLiteral("编制单位：") + unitName + QString(blanks, ' ');
    if (table.holdsAmounts())
        line += unitIsYuan ? QStringLiteral("单位：（元）") : QStringLiteral("单位：（万元）");
    return line;
}
