#include "statements/frmCheckData.h"

#include "common/InputChecks.h"
#include "common/MessageService.h"
#include "statements/ConsistencyCheck.h"
#include "statements/DataTables.h"
#include "statements/FormParts.h"
#include "statements/StatementKeyDialog.h"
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

namespace {
const QString Title = QStringLiteral("检查数据");
}

frmCheckData::frmCheckData(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmCheckData");
    setWindowTitle(QStringLiteral("Orvanta"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    cmbCorp_ = makeList(this, "cmbCorp", {}, false);
    cmbTable_ = makeList(this, "cmbTable", {}, false);
    txtYear_ = makeYearBox(this, "txtYear");
    cmbMonth_ = makeList(this, "cmbMonth", monthItems(), false);
    cmbDate_ = makeList(this, "cmbDate", dayItems(), false);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName("cmdOk");
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName("cmdCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeLabel(this, QStringLiteral("选择公司："), cmbCorp_), 0, 0);
    grid->addWidget(cmbCorp_, 0, 1, 1, 6);
    grid->addWidget(makeLabel(this, QStringLiteral("选择报表："), cmbTable_), 1, 0);
    grid->addWidget(cmbTable_, 1, 1, 1, 6);
    grid->addWidget(makeLabel(this, QStringLiteral("选择时间："), txtYear_), 2, 0);
    grid->addWidget(txtYear_, 2, 1);
    grid->addWidget(makeLabel(this, QStringLiteral("年")), 2, 2);
    grid->addWidget(cmbMonth_, 2, 3);
    grid->addWidget(makeLabel(this, QStringLiteral("月")), 2, 4);
    grid->addWidget(cmbDate_, 2, 5);
    grid->addWidget(makeLabel(this, QStringLiteral("日")), 2, 6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 7);

    wireDayList(txtYear_, cmbMonth_, cmbDate_);
    onFocusOut(cmbTable_,
               [this] { cmbDate_->setEnabled(cmbTable_->currentText() == QStringLiteral("资产负债表")); });
    connect(ok, &QPushButton::clicked, this, &frmCheckData::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        fillUnits(ctx_.db, cmbCorp_);
        fillTables(ctx_.db, cmbTable_, false);
        loaded_ = true;
    } catch (const std::exception&) {
        ctx_.messages.error(LoadFailureMessage, Title);
    }
}

void frmCheckData::onOk() {
    const auto refuse = [this](const QString& text, QWidget* focus) {
        ctx_.messages.error(text, Title);
        focus->setFocus();
    };
    if (cmbCorp_->currentText().isEmpty()) return refuse(QStringLiteral("请选择单位！"), cmbCorp_);
    const QString table = cmbTable_->currentText();
    if (table.isEmpty()) return refuse(QStringLiteral("请选择报表类型！"), cmbTable_);
    const QString year = txtYear_->text();
    if (ValidateYearText(year) != 0) return refuse(QStringLiteral("请输入合法年份！"), txtYear_);
    const QString month = cmbMonth_->currentText();
    if (month.isEmpty()) return refuse(QStringLiteral("请输入月份！"), cmbMonth_);
    const QString unitId = StatementData::unitIdOfEntry(cmbCorp_->currentText());

    ConsistencyCheck::Outcome outcome;
    if (table == QStringLiteral("资产负债表")) {
        if (cmbDate_->currentText().isEmpty()) return refuse(QStringLiteral("请输入日期！"), cmbDate_);
        outcome = ConsistencyCheck::checkBalanceSheet(ctx_.db, unitId, year, month, cmbDate_->currentText());
    } else if (table == QStringLiteral("利润表")) {
        outcome = ConsistencyCheck::checkIncomeStatement(ctx_.db, unitId, year, month);
    } else {
        outcome = ConsistencyCheck::checkCashFlow(ctx_.db, unitId, year, month);
    }
    ctx_.messages.show(outcome.icon, outcome.text, Title);
}
