/*
 * Builds the modal dialog around a StatementKeyPicker: the picker lays out the key rows, the two
 * buttons go under them, and the lists are loaded last. The chosen table decides which date boxes
 * can be edited, worked out again when the table list loses the focus. The OK button does no more
 * than call onOk(), so the subclass decides whether the dialog closes; refused() turns the result
 * of a key check into a message and a focus change for it.
 */
#include "statements/StatementKeyDialog.h"

#include "common/MessageService.h"
#include "statements/FormParts.h"
#include "widgets/FocusHooks.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

StatementKeyDialog::StatementKeyDialog(AppContext& ctx, const QString& objectName, const QString& caption,
                                       const QString& title, QWidget* parent)
    : QDialog(parent), ctx_(ctx), title_(title), picker_(this, true, QStringLiteral("选择单位：")) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    cmdOk_ = new QPushButton(QStringLiteral("确定"), this);
    cmdOk_->setObjectName("cmdOk");
    cmdCancel_ = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel_->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    picker_.addButtonRow(buttons);

    onFocusOut(picker_.cmbTable, [this] { applyTableEnabling(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The exception must not leave the constructor: loaded_ stays false instead, which callers
    // test through loaded().
    try {
        picker_.load(ctx_.db, true);
        loaded_ = true;
    } catch (const std::exception&) {
        ctx_.messages.error(StatementForms::LoadFailureMessage, title_);
    }
}

void StatementKeyDialog::applyTableEnabling() {
    // The day box needs both a dated table and one keyed by day. Disabling a box keeps its text,
    // and chosenKey() still reads it.
    const StatementData::DataTable table = chosenTable();
    const bool dated = table.hasDate();
    picker_.txtYear->setEnabled(dated);
    picker_.cmbMonth->setEnabled(dated);
    picker_.cmbDate->setEnabled(dated && table.hasDay());
}

void StatementKeyDialog::refuse(const QString& text, QWidget* focus) {
    ctx_.messages.error(text, title_);
    if (focus) focus->setFocus();
}

bool StatementKeyDialog::refused(const std::optional<StatementKeyChecks::Refusal>& refusal) {
    if (!refusal) return false;
    // The refusal names its control by object name. When no child bears that name, findChild gives
    // null and the message appears without a focus change.
    refuse(refusal->text, findChild<QWidget*>(refusal->control));
    return true;
}
