/*
 * Collects one unit, one table and up to five query times, and keeps enabled just the time
 * controls that the chosen count and table call for. input() gathers everything into one
 * PeriodQuery::Input, which OK passes through the input check, the search for missing times and
 * the row selection. The selected rows are written to the scratch values first, and the result
 * window is then built from the same input. A failure at any of these steps shows a message and
 * leaves the dialog open.
 */
#include "statements/frmQueryData.h"

#include "common/MessageService.h"
#include "common/UserTables.h"
#include "statements/FormParts.h"
#include "statements/frmShowData.h"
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
const QString Title = QStringLiteral("查询数据");
// Indexed by the time number in the constructor's loop, so it needs at least PeriodQuery::MaxTimes
// entries.
const char* const TimeLabels[] = {"查询时间一：", "查询时间二：", "查询时间三：", "查询时间四：",
                                  "查询时间五："};
} // namespace

frmQueryData::frmQueryData(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmQueryData");
    setWindowTitle(Title);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    showResult = [](frmShowData& window) { window.exec(); };

    cmbCorp_ = makeNameList(this, "cmbCorp");
    cmbTable_ = makeNameList(this, "cmbTable");
    ysorsj_ = makeList(this, "ysorsj", figureKinds(), true, QStringLiteral("实际数"));
    cmbPeriod_ = makeList(this, "cmbPeriod", {"1", "2", "3", "4", "5"}, true, "1");
    period_ = makeList(this, "period", periodKinds(), true, QStringLiteral("年"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeLabel(this, QStringLiteral("选择单位："), cmbCorp_), 0, 0);
    grid->addWidget(cmbCorp_, 0, 1, 1, 6);
    grid->addWidget(makeLabel(this, QStringLiteral("选择报表："), cmbTable_), 1, 0);
    grid->addWidget(cmbTable_, 1, 1, 1, 4);
    grid->addWidget(ysorsj_, 1, 5, 1, 2);
    grid->addWidget(makeLabel(this, QStringLiteral("选择期数："), cmbPeriod_), 2, 0);
    grid->addWidget(cmbPeriod_, 2, 1, 1, 4);
    grid->addWidget(period_, 2, 5, 1, 2);
    for (int k = 0; k < PeriodQuery::MaxTimes; ++k) {
        years_[k] = makeYearBox(this, PeriodQuery::yearBoxName(k), k == 0 ? 4 : 0);
        months_[k] = makeList(this, PeriodQuery::monthListName(k), monthItems(), false);
        days_[k] = makeList(this, PeriodQuery::dayListName(k), dayItems(), false);
        // Rows 0 to 2 hold the unit, table and count, so the five times take rows 3 to 7 and the
        // buttons row 8. More times would run into the button row.
        const int row = 3 + k;
        grid->addWidget(makeLabel(this, QString::fromUtf8(TimeLabels[k]), years_[k]), row, 0);
        grid->addWidget(years_[k], row, 1);
        grid->addWidget(makeLabel(this, QStringLiteral("年")), row, 2);
        grid->addWidget(months_[k], row, 3);
        grid->addWidget(makeLabel(this, QStringLiteral("月")), row, 4);
        grid->addWidget(days_[k], row, 5);
        grid->addWidget(makeLabel(this, QStringLiteral("日")), row, 6);
        wireDayList(years_[k], months_[k], days_[k]);
    }
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName("cmdOk");
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 8, 0, 1, 7);

    connect(ok, &QPushButton::clicked, this, &frmQueryData::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated is sent for a choice by the user, not for an index set by code, so the constructor
    // has to do the first enabling itself.
    connect(cmbPeriod_, &QComboBox::activated, this, [this] { onPeriodPicked(); });
    // The controls follow a new table when the focus leaves the list, not while the user is still
    // moving through its entries.
    onFocusOut(cmbTable_, [this] { onTableLeft(); });

    // A failed loading ends there, yet the dialog opens: the three statements are always offered, and the
    // time controls keep their first enabling undone (all enabled).
    cmbTable_->addItems(StatementData::fixedTableTexts());
    // Adding entries to an empty combo box makes the first one current; -1 takes that back so that
    // no table is preselected.
    cmbTable_->setCurrentIndex(-1);
    try {
        fillUnits(ctx_.db, cmbCorp_);
        cmbTable_->addItems(UserDefinedTables(ctx_.db));
        cmbTable_->setCurrentIndex(-1);
        applyCountEnabling(1);
    } catch (const std::exception&) {
        ctx_.messages.error(LoadFailureMessage, Title);
    }
}

// Enables the first n times and disables the rest; a day list also needs a table that is not
// month-keyed. With n = 2, the years and months of indexes 0 and 1 are on and those of 2 to 4 off,
// and for a month-keyed table all five day lists are off.
void frmQueryData::applyCountEnabling(int n) {
    const bool dayKeyed = !PeriodQuery::isMonthKeyed(cmbTable_->currentText());
    for (int k = 0; k < PeriodQuery::MaxTimes; ++k) {
        years_[k]->setEnabled(k < n);
        months_[k]->setEnabled(k < n);
        days_[k]->setEnabled(k < n && dayKeyed);
    }
}

void frmQueryData::onPeriodPicked() {
    // A count of 0 means that the text gives no usable number; the controls then stay as they are.
    if (const int n = PeriodQuery::timeCount(cmbPeriod_->currentText())) applyCountEnabling(n);
}

// For the financing table the first time is switched off and the others are left alone. Leaving
// the list with another table and a usable count goes through applyCountEnabling(), which turns
// the first year and month on again.
void frmQueryData::onTableLeft() {
    const QString table = cmbTable_->currentText();
    if (table == StatementData::FinancingTableText) {
        years_[0]->setEnabled(false);
        months_[0]->setEnabled(false);
        days_[0]->setEnabled(false);
        return;
    }
    if (const int n = PeriodQuery::timeCount(cmbPeriod_->currentText())) {
        applyCountEnabling(n);
    } else if (PeriodQuery::isMonthKeyed(table)) {
        for (QComboBox* day : days_)
            day->setEnabled(false);
    }
}

PeriodQuery::Input frmQueryData::input() const {
    PeriodQuery::Input in;
    in.unitEntry = cmbCorp_->currentText();
    in.table = cmbTable_->currentText();
    in.periodCount = cmbPeriod_->currentText();
    in.period = period_->currentText();
    in.ysorsj = ysorsj_->currentText();
    for (int k = 0; k < PeriodQuery::MaxTimes; ++k) {
        // A disabled control keeps its text, so the enabled flags travel along to tell a time in
        // use from a leftover one.
        in.times[k] = {years_[k]->text(),      months_[k]->currentText(), days_[k]->currentText(),
                       years_[k]->isEnabled(), months_[k]->isEnabled(),   days_[k]->isEnabled()};
    }
    return in;
}

void frmQueryData::onOk() {
    const PeriodQuery::Input in = input();
    if (const auto stop = PeriodQuery::checkInput(in)) {
        ctx_.messages.error(stop->message, Title);
        // The check names the control at fault by object name, so the names given in the
        // constructor must agree with those PeriodQuery uses.
        if (auto* focus = findChild<QWidget*>(stop->focus)) focus->setFocus();
        return;
    }
    try {
        if (const auto missing = PeriodQuery::findMissingTime(ctx_.db, in)) {
            ctx_.messages.error(*missing, Title);
            return;
        }
        const QList<QSqlRecord> rows = PeriodQuery::selectRows(ctx_.db, in);
        // Reached only when no query time is missing. It must precede the result window, which is
        // handed the input but not these rows.
        PeriodQuery::FillFieldsAttributeTmpValues(ctx_.db, StatementData::dataTableOf(in.table), rows);
    } catch (const std::exception&) {
        ctx_.messages.error(QStringLiteral("查询数据失败！"), Title);
        return;
    }
    // Lives on the stack until onOk() returns, so a replacement for showResult must not keep the
    // reference.
    frmShowData window(ctx_, in, this);
    showResult(window);
}
