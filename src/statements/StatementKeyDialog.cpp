#include "statements/StatementKeyDialog.h"

#include "common/MessageService.h"
#include "statements/FormParts.h"
#include "widgets/DayList.h"
#include "widgets/FocusHooks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

using namespace StatementForms;

namespace StatementForms {
QStringList periodKinds() {
    return {QStringLiteral("年"), QStringLiteral("半年"), QStringLiteral("季度"), QStringLiteral("月"),
            QStringLiteral("周"), QStringLiteral("日"),   QStringLiteral("累计")};
}
QStringList figureKinds() {
    return {QStringLiteral("实际数"), QStringLiteral("预算数")};
}
QStringList monthItems() {
    QStringList items;
    for (int m = 1; m <= 12; ++m)
        items << QString::number(m);
    return items;
}
QStringList dayItems() {
    QStringList items;
    for (int d = 1; d <= 31; ++d)
        items << QString::number(d);
    return items;
}
} // namespace StatementForms

StatementKeyDialog::StatementKeyDialog(AppContext& ctx, const QString& objectName, const QString& caption,
                                       const QString& title, QWidget* parent)
    : QDialog(parent), ctx_(ctx), title_(title) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    cmbCorp_ = makeList(this, "cmbCorp", {}, false);
    cmbTable_ = makeList(this, "cmbTable", {}, false);
    ysorsj_ = makeList(this, "ysorsj", figureKinds(), true, QStringLiteral("实际数"));
    txtYear_ = makeYearBox(this, "txtYear");
    cmbMonth_ = makeList(this, "cmbMonth", monthItems(), false);
    cmbDate_ = makeList(this, "cmbDate", dayItems(), false);
    period_ = makeList(this, "period", periodKinds(), true, QStringLiteral("年"));
    cmdOk_ = new QPushButton(QStringLiteral("确定"), this);
    cmdOk_->setObjectName("cmdOk");
    cmdCancel_ = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel_->setObjectName("cmdCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeLabel(this, QStringLiteral("选择单位："), cmbCorp_), 0, 0);
    grid->addWidget(cmbCorp_, 0, 1, 1, 7);
    grid->addWidget(makeLabel(this, QStringLiteral("选择报表："), cmbTable_), 1, 0);
    grid->addWidget(cmbTable_, 1, 1, 1, 5);
    grid->addWidget(ysorsj_, 1, 6, 1, 2);
    grid->addWidget(makeLabel(this, QStringLiteral("选择时间："), txtYear_), 2, 0);
    grid->addWidget(txtYear_, 2, 1);
    grid->addWidget(makeLabel(this, QStringLiteral("年")), 2, 2);
    grid->addWidget(cmbMonth_, 2, 3);
    grid->addWidget(makeLabel(this, QStringLiteral("月")), 2, 4);
    grid->addWidget(cmbDate_, 2, 5);
    grid->addWidget(makeLabel(this, QStringLiteral("日")), 2, 6);
    grid->addWidget(period_, 2, 7);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    grid->addLayout(buttons, 3, 0, 1, 8);

    wireDayList(txtYear_, cmbMonth_, cmbDate_);
    onFocusOut(cmbTable_, [this] { applyTableEnabling(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    try {
        fillUnits(ctx_.db, cmbCorp_);
        fillTables(ctx_.db, cmbTable_);
        loaded_ = true;
    } catch (const std::exception&) {
        ctx_.messages.error(LoadFailureMessage, title_);
    }
}

void StatementKeyDialog::applyTableEnabling() {
    const StatementData::DataTable table = chosenTable();
    const bool dated = table.hasDate();
    txtYear_->setEnabled(dated);
    cmbMonth_->setEnabled(dated);
    cmbDate_->setEnabled(dated && table.hasDay());
}

StatementData::DataTable StatementKeyDialog::chosenTable() const {
    return StatementData::dataTableOf(cmbTable_->currentText());
}

StatementData::RowKey StatementKeyDialog::chosenKey() const {
    return {StatementData::unitIdOfEntry(cmbCorp_->currentText()),
            txtYear_->text(),
            cmbMonth_->currentText(),
            cmbDate_->currentText(),
            period_->currentText(),
            ysorsj_->currentText()};
}

QString StatementKeyDialog::unitName() const {
    return StatementData::unitNameOfEntry(cmbCorp_->currentText());
}

void StatementKeyDialog::refuse(const QString& text, QWidget* focus) {
    ctx_.messages.error(text, title_);
    if (focus) focus->setFocus();
}

bool StatementKeyDialog::checkUnitAndTable() {
    if (cmbCorp_->currentText().isEmpty()) {
        refuse(QStringLiteral("请选择单位！"), cmbCorp_);
        return false;
    }
    if (cmbTable_->currentText().isEmpty()) {
        refuse(QStringLiteral("请选择报表类型！"), cmbTable_);
        return false;
    }
    return true;
}
