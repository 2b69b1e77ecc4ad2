/*
 * Lays out the controls that name a stored row and turns their current texts into an Entry for
 * checking, a DataTable or a RowKey. The checks are free functions over an Entry and touch no
 * widgets; date() chains the year, month and day checks and stops at the first refusal. The
 * constructor has to install the grid before addButtonRow() can extend it. The texts are read
 * afresh at each call, so a result describes the boxes at that moment.
 */
#include "statements/StatementKeyPicker.h"

#include "common/InputChecks.h"
#include "statements/FormParts.h"
#include "widgets/DayList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace StatementKeyChecks {

std::optional<Refusal> unitAndTable(const Entry& entry) {
    if (entry.unit.isEmpty()) return Refusal{QStringLiteral("请选择单位！"), "cmbCorp"};
    if (entry.table.isEmpty()) return Refusal{QStringLiteral("请选择报表类型！"), "cmbTable"};
    return std::nullopt;
}

// Blanks alone count as a missing year when askForMissingYear is set. Otherwise an empty year goes
// straight to ValidateYearText, where a result other than 0 means refusal. The year comes before
// the month, so with both wrong the user is sent to txtYear first.
std::optional<Refusal> yearAndMonth(const Entry& entry, bool askForMissingYear) {
    if (askForMissingYear && entry.year.trimmed().isEmpty())
        return Refusal{QStringLiteral("请输入年份！"), "txtYear"};
    if (ValidateYearText(entry.year) != 0) return Refusal{QStringLiteral("请输入合法年份！"), "txtYear"};
    if (entry.month.isEmpty()) return Refusal{QStringLiteral("请输入月份！"), "cmbMonth"};
    return std::nullopt;
}

std::optional<Refusal> day(const Entry& entry, bool keyedByDay) {
    if (keyedByDay && entry.day.isEmpty()) return Refusal{QStringLiteral("请输入日期！"), "cmbDate"};
    return std::nullopt;
}

std::optional<Refusal> date(const Entry& entry, const StatementData::DataTable& table,
                            bool askForMissingYear) {
    // This must precede the year check, or a financing row would be refused for date boxes that
    // are no part of its key.
    if (table.isFinancing()) return std::nullopt;
    if (auto refusal = yearAndMonth(entry, askForMissingYear)) return refusal;
    return day(entry, table.hasDay());
}

} // namespace StatementKeyChecks

using namespace StatementForms;

namespace {
// Rows 0 and 1 hold the unit and the table; the buttons follow the date row.
constexpr int KeyRow = 2;
constexpr int ButtonRow = 3;
} // namespace

// The owner must not have a layout yet, since the new grid installs itself as the owner's layout.
StatementKeyPicker::StatementKeyPicker(QWidget* owner, bool withKinds, const QString& unitCaption)
    : owner_(owner), withKinds_(withKinds) {
    // Made in screen order, so that the tab order follows the rows.
    cmbCorp = makeNameList(owner, "cmbCorp");
    cmbTable = makeNameList(owner, "cmbTable");
    if (withKinds) ysorsj = makeList(owner, "ysorsj", figureKinds(), true, QStringLiteral("实际数"));
    txtYear = makeYearBox(owner, "txtYear");
    cmbMonth = makeList(owner, "cmbMonth", monthItems(), false);
    cmbDate = makeList(owner, "cmbDate", dayItems(), false);
    if (withKinds) period = makeList(owner, "period", periodKinds(), true, QStringLiteral("年"));

    // The index of the rightmost column, which also serves as the unit list's span because that
    // list starts at column 1. With kinds, the unit covers columns 1 to 7, the table 1 to 5 and
    // ysorsj 6 to 7; without them, unit and table both cover 1 to 6.
    const int lastColumn = withKinds ? 7 : 6;
    auto* grid = new QGridLayout(owner);
    grid->addWidget(makeLabel(owner, unitCaption, cmbCorp), 0, 0);
    grid->addWidget(cmbCorp, 0, 1, 1, lastColumn);
    grid->addWidget(makeLabel(owner, QStringLiteral("选择报表："), cmbTable), 1, 0);
    grid->addWidget(cmbTable, 1, 1, 1, withKinds ? 5 : lastColumn);
    if (withKinds) grid->addWidget(ysorsj, 1, 6, 1, 2);
    grid->addWidget(makeLabel(owner, QStringLiteral("选择时间："), txtYear), KeyRow, 0);
    grid->addWidget(txtYear, KeyRow, 1);
    grid->addWidget(makeLabel(owner, QStringLiteral("年")), KeyRow, 2);
    grid->addWidget(cmbMonth, KeyRow, 3);
    grid->addWidget(makeLabel(owner, QStringLiteral("月")), KeyRow, 4);
    grid->addWidget(cmbDate, KeyRow, 5);
    grid->addWidget(makeLabel(owner, QStringLiteral("日")), KeyRow, 6);
    if (withKinds) grid->addWidget(period, KeyRow, 7);

    wireDayList(txtYear, cmbMonth, cmbDate);
}

void StatementKeyPicker::load(Database& db, bool withUserTables) {
    fillUnits(db, cmbCorp);
    fillTables(db, cmbTable, withUserTables);
}

void StatementKeyPicker::addButtonRow(QHBoxLayout* buttons) {
    // The unchecked cast relies on the owner still having the grid that the constructor installed;
    // an owner that replaces its layout breaks it.
    auto* grid = static_cast<QGridLayout*>(owner_->layout());
    // The span counts columns from 0, so it is one more than the constructor's lastColumn: 8 with
    // kinds, 7 without.
    grid->addLayout(buttons, ButtonRow, 0, 1, withKinds_ ? 8 : 7);
}

StatementKeyChecks::Entry StatementKeyPicker::entry() const {
    return {cmbCorp->currentText(), cmbTable->currentText(), txtYear->text(), cmbMonth->currentText(),
            cmbDate->currentText()};
}

StatementData::DataTable StatementKeyPicker::chosenTable() const {
    return StatementData::dataTableOf(cmbTable->currentText());
}

// The values are matched to RowKey's fields by position, with period before ysorsj; swapping two
// texts would still compile. Without the kinds both pointers are null and their fields stay empty.
StatementData::RowKey StatementKeyPicker::chosenKey() const {
    return {StatementData::unitIdOfEntry(cmbCorp->currentText()),
            txtYear->text(),
            cmbMonth->currentText(),
            cmbDate->currentText(),
            period ? period->currentText() : QString(),
            ysorsj ? ysorsj->currentText() : QString()};
}

QString StatementKeyPicker::unitName() const {
    return StatementData::unitNameOfEntry(cmbCorp->currentText());
}
