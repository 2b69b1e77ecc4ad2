/*
 * Builds the dialog body in which a self-defined index is entered and turns its controls into the
 * plain input that the add and modify functions check. Both sides of the index go through
 * buildSide(), so numerator and denominator differ only in the Side they fill and in names and
 * captions. Choosing a statement swaps the side's item list, input() reads the controls, and
 * finish() brings the result of the write back to the user. The confirm button gets no handler
 * here; derived classes reach it as a protected member.
 */
#include "masterdata/SelfDefIndexForm.h"

#include "common/MessageService.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SelfDefIndexForm::SelfDefIndexForm(AppContext& ctx, const QString& caption, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
    setWindowTitle(caption);

    txtIndexName_ = new QLineEdit(this);
    txtIndexName_->setObjectName("txtIndexName");
    cmbIndexType_ = new QComboBox(this);
    cmbIndexType_->setObjectName("cmbIndexType");
    cmbIndexType_->addItems(selfDefIndexTopics());
    // Filling an empty combo box selects its first entry, so the selection is cleared to keep an
    // untouched topic apart from a chosen one; input() then reports it as empty.
    cmbIndexType_->setCurrentIndex(-1);

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("自定义指标名称："), txtIndexName_);
    top->addRow(QStringLiteral("自定义指标类型："), cmbIndexType_);

    QGroupBox* nume = buildSide(numerator_, QStringLiteral("自定义指标分子项"), "optNume", "cmbNumerator",
                                QStringLiteral("分子项："));
    QGroupBox* deno = buildSide(denominator_, QStringLiteral("自定义指标分母项"), "optDeno", "cmbDenominator",
                                QStringLiteral("分母项："));

    cmbOk_ = new QPushButton(QStringLiteral("确定"), this);
    cmbOk_->setObjectName("cmbOk");
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the name field
    // would then press one of them. With both switched off, Enter neither confirms nor cancels.
    cmbOk_->setAutoDefault(false);
    auto* cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmbOk_);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(nume);
    layout->addWidget(deno);
    layout->addLayout(buttons);
}

QGroupBox* SelfDefIndexForm::buildSide(Side& side, const QString& title, const QString& prefix,
                                       const QString& comboName, const QString& label) {
    auto* frame = new QGroupBox(title, this);
    side.balanceSheet = new QRadioButton(QStringLiteral("资产负债表"), frame);
    side.balanceSheet->setObjectName(prefix + "Zcfz");
    side.income = new QRadioButton(QStringLiteral("利润表"), frame);
    side.income->setObjectName(prefix + "Sy");
    side.cashFlow = new QRadioButton(QStringLiteral("现金流量表"), frame);
    side.cashFlow->setObjectName(prefix + "Xjll");
    side.items = new QComboBox(frame);
    side.items->setObjectName(comboName);
    side.items->addItems(statementItemEntries(StatementKind::BalanceSheet));
    side.items->setCurrentIndex(-1);
    // Checked before the signals are connected, so this first choice does not run
    // statementChosen(); the balance sheet list was loaded directly just above.
    side.balanceSheet->setChecked(true);

    auto* group = new QButtonGroup(frame);
    group->addButton(side.balanceSheet);
    group->addButton(side.income);
    group->addButton(side.cashFlow);
    const std::pair<QRadioButton*, StatementKind> options[] = {
        {side.balanceSheet, StatementKind::BalanceSheet},
        {side.income, StatementKind::Income},
        {side.cashFlow, StatementKind::CashFlow}};
    // toggled fires for the option going off as well as for the one coming on, and only the latter
    // may load a list. The captured reference to side stays valid after this method because it is
    // one of the form's own members.
    for (const auto& [option, kind] : options)
        connect(option, &QRadioButton::toggled, this, [this, &side, kind = kind](bool on) {
            if (on) statementChosen(side, kind);
        });

    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(side.balanceSheet);
    optionRow->addWidget(side.income);
    optionRow->addWidget(side.cashFlow);
    auto* itemLabel = new QLabel(label, frame);
    itemLabel->setBuddy(side.items);
    auto* row = new QHBoxLayout;
    row->addWidget(itemLabel);
    row->addWidget(side.items, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(optionRow);
    layout->addLayout(row);
    return frame;
}

// A list that already holds the statement's number of entries is taken to be its list and kept, selection
// included.
void SelfDefIndexForm::statementChosen(Side& side, StatementKind kind) {
    if (side.items->count() == statementItemCount(kind)) return;
    side.items->clear();
    side.items->addItems(statementItemEntries(kind));
    side.items->setCurrentIndex(-1);
}

StatementKind SelfDefIndexForm::statementOf(const Side& side) {
    if (side.income->isChecked()) return StatementKind::Income;
    if (side.cashFlow->isChecked()) return StatementKind::CashFlow;
    return StatementKind::BalanceSheet;
}

SelfDefIndexInput SelfDefIndexForm::input() const {
    SelfDefIndexInput in;
    in.name = txtIndexName_->text();
    in.topic = cmbIndexType_->currentIndex() >= 0 ? cmbIndexType_->currentText() : QString();
    in.numeratorStatement = statementOf(numerator_);
    // The whole entry text goes out, number included, since itemOfEntry() needs the number to find
    // the account.
    in.numeratorEntry = numerator_.items->currentIndex() >= 0 ? numerator_.items->currentText() : QString();
    in.denominatorStatement = statementOf(denominator_);
    in.denominatorEntry =
        denominator_.items->currentIndex() >= 0 ? denominator_.items->currentText() : QString();
    return in;
}

void SelfDefIndexForm::showStored(Side& side, const QString& statement, const QString& caption) {
    const auto kind = statementOfName(statement);
    if (!kind) return;
    QRadioButton* option = *kind == StatementKind::Income     ? side.income
                           : *kind == StatementKind::CashFlow ? side.cashFlow
                                                              : side.balanceSheet;
    option->setChecked(true);
    // The list is refilled here whatever the option's signal did: an option already checked emits
    // nothing, and statementChosen() may have kept the old list along with its selection.
    side.items->clear();
    const QStringList entries = statementItemEntries(*kind);
    side.items->addItems(entries);
    side.items->setCurrentIndex(-1);
    // Matching is by caption, and the first hit wins: with entries "1 A" and "2 B", the caption
    // "B" selects index 1. Without a hit the side stays unselected and input() returns an empty
    // entry.
    for (int i = 0; i < entries.size(); ++i) {
        if (itemOfEntry(*kind, entries[i])->caption == caption) {
            side.items->setCurrentIndex(i);
            break;
        }
    }
}

void SelfDefIndexForm::focusField(IndexField field) {
    switch (field) {
    case IndexField::Name:
        txtIndexName_->setFocus();
        break;
    case IndexField::Topic:
        cmbIndexType_->setFocus();
        break;
    case IndexField::Numerator:
        numerator_.items->setFocus();
        break;
    case IndexField::Denominator:
        denominator_.items->setFocus();
        break;
    case IndexField::None:
        break;
    }
}

void SelfDefIndexForm::finish(const IndexResult& result, const QString& title) {
    if (!result.ok) {
        // A refusal leaves the dialog open with its inputs as they are, so only the named field
        // has to be corrected; a failure without a field leaves the focus alone.
        ctx_.messages.error(result.message, title);
        focusField(result.focus);
        return;
    }
    ctx_.messages.info(result.message, title);
    accept();
}
