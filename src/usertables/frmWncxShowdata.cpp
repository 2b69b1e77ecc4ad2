/*
 * Turns an already built statement and a unit's name into the GridSetup of a read-only query grid;
 * the GridWindow base constructor loads and shows the rows at once, and only the close button is
 * added afterwards.
 */
#include "usertables/frmWncxShowdata.h"

namespace {

GridSetup resultGridSetup(const UserTableQuery::Statement& rows, const QString& unitName) {
    GridSetup s;
    s.windowName = "frmWncxShowdata";
    s.windowCaption = QStringLiteral("万能查询");
    s.gridName = "dtgrdTable";
    s.sourceName = "adoTable";
    s.query = rows.sql;
    s.queryParams = rows.params;
    s.gridCaption = QStringLiteral("编制单位：") + unitName + ' ';
    const double twelfth = 1.0 / 12;
    // Each date column gets a twelfth of the grid, about 100 of 1200 pixels. The picked items are
    // not listed, so they keep their column names and fit their contents. A result without one of
    // these three columns fails the load with the message below.
    s.columns = {{"year", QStringLiteral("年"), twelfth},
                 {"month", QStringLiteral("月"), twelfth},
                 {"day", QStringLiteral("日"), twelfth}};
    s.loadFailureMessage = frmWncxShowdata::failureMessage();
    s.messageTitle = QStringLiteral("查询数据");
    return s;
}

} // namespace

frmWncxShowdata::frmWncxShowdata(AppContext& ctx, const UserTableQuery::Statement& rows,
                                 const QString& unitName, QWidget* parent)
    : GridWindow(ctx, resultGridSetup(rows, unitName), parent) {
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

const QString& frmWncxShowdata::failureMessage() {
    static const QString text = QStringLiteral("右移的待查询项目中可能包含阿拉伯数字加顿号的项目如'1、''2、'"
                                               "等，不能查询，在定义报表时应避免定义这类项"
                                               "目，查询报表数据失败！");
    return text;
}
