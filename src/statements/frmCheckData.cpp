/*
 * Lets the user name a unit, a statement table and a date, and runs the consistency check that
 * belongs to that table. The constructor builds the dialog round the key picker and fills it from
 * the database. A click on OK then validates the picker's entry field by field, stops at the first
 * refusal, and shows the check's outcome as a message. The dialog stays open afterwards, so
 * another key can be checked.
 */
#include "statements/frmCheckData.h"

#include "common/MessageService.h"
#include "statements/ConsistencyCheck.h"
#include "statements/FormParts.h"
#include "widgets/FocusHooks.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <exception>

using namespace StatementForms;

namespace {
const QString Title = QStringLiteral("检查数据");
}

frmCheckData::frmCheckData(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), picker_(this, false, QStringLiteral("选择公司：")) {
    setObjectName("frmCheckData");
    setWindowTitle(QStringLiteral("Orvanta"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName("cmdOk");
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    picker_.addButtonRow(buttons);

    QComboBox* table = picker_.cmbTable;
    // Runs when the table box loses the focus, not at each change of its text. Only this table's
    // check takes a day.
    onFocusOut(table, [this, table] {
        picker_.cmbDate->setEnabled(table->currentText() == QStringLiteral("资产负债表"));
    });
    connect(ok, &QPushButton::clicked, this, &frmCheckData::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        picker_.load(ctx_.db, false);
        // Reached only if load did not throw. The exception ends here, so a caller has to ask
        // loaded() whether the lists were filled.
        loaded_ = true;
    } catch (const std::exception&) {
        ctx_.messages.error(LoadFailureMessage, Title);
    }
}

void frmCheckData::onOk() {
    // Returns true after showing the refusal, so that onOk can leave at once; an empty optional
    // means the entry passed.
    const auto refused = [this](const std::optional<StatementKeyChecks::Refusal>& refusal) {
        if (!refusal) return false;
        ctx_.messages.error(refusal->text, Title);
        if (auto* focus = findChild<QWidget*>(refusal->control)) focus->setFocus();
        return true;
    };
    const StatementKeyChecks::Entry entry = picker_.entry();
    if (refused(StatementKeyChecks::unitAndTable(entry))) return;
    if (refused(StatementKeyChecks::yearAndMonth(entry))) return;
    const QString table = entry.table;
    const QString unitId = StatementData::unitIdOfEntry(entry.unit);

    ConsistencyCheck::Outcome outcome;
    if (table == QStringLiteral("资产负债表")) {
        if (refused(StatementKeyChecks::day(entry, true))) return;
        outcome = ConsistencyCheck::checkBalanceSheet(ctx_.db, unitId, entry.year, entry.month, entry.day);
    } else if (table == QStringLiteral("利润表")) {
        outcome = ConsistencyCheck::checkIncomeStatement(ctx_.db, unitId, entry.year, entry.month);
    } else {
        // Takes every table text other than the two compared above.
        outcome = ConsistencyCheck::checkCashFlow(ctx_.db, unitId, entry.year, entry.month);
    }
    ctx_.messages.show(outcome.icon, outcome.text, Title);
}
