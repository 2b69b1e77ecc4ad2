/*
 * Lists the stored periods of one table for a single unit or for all units. The dialog gathers the
 * choices into an AllPeriodsQuery::Input and counts the matching rows, and a count of at least one
 * opens the result window. That window does not receive the counted rows: it derives its own SQL
 * and columns from the same input, through setupFor().
 */
#include "statements/frmQueryTotalData.h"

#include "common/Database.h"
#include "common/MessageService.h"
#include "statements/DataCellDelegate.h"
#include "statements/DataTables.h"
#include "statements/FormParts.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

using namespace StatementForms;

namespace {

const QString Title = QStringLiteral("查询全部期间");

// Called while the base class of frmShowTotalData is being constructed, so it is a free function
// that works from its arguments alone and must return a complete setup.
GridSetup setupFor(AppContext& ctx, const AllPeriodsQuery::Input& input) {
    GridSetup gridSetup;
    gridSetup.windowName = "frmShowTotalData";
    gridSetup.windowCaption = Title;
    gridSetup.gridName = "dtgrdTable";
    gridSetup.sourceName = "adoTable";
    gridSetup.messageTitle = QStringLiteral("查询全部数据期间");
    gridSetup.loadFailureMessage = QStringLiteral("查询报表数据期间失败！");
    // Valid SQL that yields no rows. It stays in place when the view cannot be built, so the
    // window still has a query to run and comes up empty after the message.
    gridSetup.query = QStringLiteral("SELECT NULL WHERE 0");
    // With all units chosen there is no single unit to name, so the grid caption is left unset.
    if (!AllPeriodsQuery::isAllUnits(input))
        gridSetup.gridCaption =
            QStringLiteral("编制单位：") + StatementData::unitNameOfEntry(input.unitEntry) + QString(10, ' ');
    try {
        // Everything that comes from the view is set after this call has succeeded, so a throw
        // here leaves the placeholder query without columns. Captions are paired with columns by
        // position and must be at least as many.
        const AllPeriodsQuery::View view = AllPeriodsQuery::view(ctx.db, input);
        gridSetup.query = view.sql;
        for (int i = 0; i < view.columns.size(); ++i)
            gridSetup.columns.append({view.columns[i], view.captions[i]});
    } catch (const std::exception&) {
        ctx.messages.error(gridSetup.loadFailureMessage, gridSetup.messageTitle);
    }
    return gridSetup;
}

} // namespace

frmShowTotalData::frmShowTotalData(AppContext& ctx, const AllPeriodsQuery::Input& input, QWidget* parent)
    : GridWindow(ctx, setupFor(ctx, input), parent) {
    StatementForms::addStatementHeading(this, input.table);
    // Every column of the dates is centred.
    QStringList columns;
    for (const GridColumn& column : gridSetup().columns)
        columns << column.name;
    // The names come from the finished setup because the set of columns depends on the view; after
    // a failed view the list is empty.
    DataCellDelegate::install(*this, columns, false, Qt::AlignCenter);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

frmQueryTotalData::frmQueryTotalData(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmQueryTotalData");
    setWindowTitle(Title);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    showResult = [](frmShowTotalData& window) { window.exec(); };

    cmbCorp_ = makeNameList(this, "cmbCorp");
    cmbTable_ = makeNameList(this, "cmbTable");
    ysorsj_ = makeList(this, "ysorsj", figureKinds(), true, QStringLiteral("实际数"));
    period_ = makeList(this, "period", periodKinds(), true, QStringLiteral("年"));
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName("cmdOk");
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName("cmdCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeLabel(this, QStringLiteral("选择单位："), cmbCorp_), 0, 0);
    grid->addWidget(cmbCorp_, 0, 1, 1, 2);
    grid->addWidget(makeLabel(this, QStringLiteral("选择报表："), cmbTable_), 1, 0);
    grid->addWidget(cmbTable_, 1, 1, 1, 2);
    grid->addWidget(ysorsj_, 2, 1);
    grid->addWidget(period_, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    connect(ok, &QPushButton::clicked, this, &frmQueryTotalData::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        fillUnits(ctx_.db, cmbCorp_);
        // Gives the all-units entry a number no stored unit has, in the same "number name" form as
        // a unit entry. With a highest corp_id of 12 it becomes 13; with no units max() is NULL,
        // which converts to 0, and the entry gets 1.
        const qint64 next = ctx_.db.scalar("SELECT max(corp_id) FROM corporation").toLongLong() + 1;
        cmbCorp_->addItem(QString::number(next) + ' ' + AllPeriodsQuery::AllUnitsName);
        // Leaves no unit selected, so onOk() insists on a deliberate choice.
        cmbCorp_->setCurrentIndex(-1);
        fillTables(ctx_.db, cmbTable_);
        // Comes last, so a throw while either list is being filled skips it.
        loaded_ = true;
    } catch (const std::exception&) {
        ctx_.messages.error(LoadFailureMessage, Title);
    }
}

AllPeriodsQuery::Input frmQueryTotalData::input() const {
    // Filled by position: unit, table, period kind, figure kind. All four are texts, so the
    // compiler would not notice two of them swapped.
    return {cmbCorp_->currentText(), cmbTable_->currentText(), period_->currentText(),
            ysorsj_->currentText()};
}

void frmQueryTotalData::onOk() {
    if (cmbCorp_->currentText().isEmpty()) {
        ctx_.messages.error(QStringLiteral("请选择单位！"), Title);
        cmbCorp_->setFocus();
        return;
    }
    if (cmbTable_->currentText().isEmpty()) {
        ctx_.messages.error(QStringLiteral("请选择报表类型！"), Title);
        cmbTable_->setFocus();
        return;
    }
    const AllPeriodsQuery::Input in = input();
    qint64 rows = 0;
    try {
        // Counting first lets a failure or an empty result be reported here, with the dialog still
        // open for another choice, instead of in an empty grid.
        rows = AllPeriodsQuery::countRows(ctx_.db, in);
    } catch (const std::exception&) {
        ctx_.messages.error(QStringLiteral("查询全部期间失败！"), Title);
        return;
    }
    if (rows < 1) {
        ctx_.messages.error(QStringLiteral("没有找到符合检索条件的数据记录！"), Title);
        return;
    }
    // Queries anew, so rows stored or deleted since the count show up in the grid. The window ends
    // with this method, so showResult must be done with it on return.
    frmShowTotalData window(ctx_, in, this);
    showResult(window);
}
