/*
 * Collects a query on a user-defined table (unit, data kind, period, items and a date range) and
 * opens a result window for it. Choosing a table fills List1_ with its item columns; the move
 * buttons carry items to List2_, whose contents become the query's items. onOk takes one snapshot
 * with input(), has it checked, counts the matching rows and runs the row statement once before
 * the window opens. chosenTable_ holds the last table text handled, so the two signals that report
 * a choice do not list it twice.
 */
#include "usertables/frmWncx.h"

#include "common/Database.h"
#include "common/InputChecks.h"
#include "common/MessageService.h"
#include "statements/DataTables.h"
#include "statements/FormParts.h"
#include "usertables/frmWncxShowdata.h"
#include "widgets/DayList.h"
#include "widgets/FocusHooks.h"
#include "widgets/TabOrder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

using namespace StatementForms;

namespace {

const QString NoTable = QStringLiteral("没有选择要查询的报表，请选择");
const QString NotListed = QStringLiteral("所选报表不是自定义报表，请从列表中选择");
const QString DatabaseFailed = QStringLiteral("数据库错误");

// Gives "1" to "3" for 3, and an empty list for anything below 1.
QStringList numbers(int last) {
    QStringList texts;
    for (int n = 1; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

QListWidget* makeItemList(QWidget* parent, const QString& objectName) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // Enter in the table box confirms the table; with auto-default on, it would press a button as
    // well.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmWncx::frmWncx(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmWncx");
    setWindowTitle(QStringLiteral("万能查询"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    // exec() returns once the window has closed; whatever stands here must do the same, because
    // onOk passes a local window.
    showResult = [](frmWncxShowdata& window) { window.exec(); };

    Combo2_ = makeNameList(this, "Combo2", true);
    ysorsj_ = makeList(this, "ysorsj", {QStringLiteral("实际数"), QStringLiteral("预算数")}, true,
                       QStringLiteral("实际数"));
    Combo1_ = makeNameList(this, "Combo1", true);
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    period_ =
        makeList(this, "period",
                 {QStringLiteral("年"), QStringLiteral("半年"), QStringLiteral("季度"), QStringLiteral("月"),
                  QStringLiteral("周"), QStringLiteral("日"), QStringLiteral("累计")},
                 true, QStringLiteral("年"));
    List1_ = makeItemList(this, "List1");
    List2_ = makeItemList(this, "List2");
    txtYear_ = makeYearBox(this, "txtYear", 4);
    cmbMonth_ = makeList(this, "cmbMonth", numbers(12), false);
    cmbDate_ = makeList(this, "cmbDate", numbers(31), false);
    txtYear1_ = makeYearBox(this, "txtYear1", 0);
    cmbMonth1_ = makeList(this, "cmbMonth1", numbers(12), false);
    cmbDate1_ = makeList(this, "cmbDate1", numbers(31), false);

    auto* layout = new QVBoxLayout(this);
    auto* choices = new QGridLayout;
    choices->addWidget(makeLabel(this, QStringLiteral("请选择分析单位："), Combo2_), 0, 0);
    choices->addWidget(Combo2_, 0, 1);
    choices->addWidget(ysorsj_, 0, 2);
    choices->addWidget(makeLabel(this, QStringLiteral("选择要查询的自定义报表："), Combo1_), 1, 0);
    choices->addWidget(Combo1_, 1, 1);
    choices->addWidget(period_, 1, 2);
    choices->setColumnStretch(1, 1);
    layout->addLayout(choices);

    QPushButton* right = makeButton(this, "Command1", QStringLiteral("右    移"));
    QPushButton* allRight = makeButton(this, "Command2", QStringLiteral("全部右移"));
    QPushButton* left = makeButton(this, "Command3", QStringLiteral("左    移"));
    QPushButton* allLeft = makeButton(this, "Command4", QStringLiteral("全部左移"));
    auto* lists = new QGridLayout;
    lists->addWidget(makeLabel(this, QStringLiteral("待选的报表项目"), List1_), 0, 0);
    lists->addWidget(makeLabel(this, QStringLiteral("待查询的报表项目"), List2_), 0, 2);
    lists->addWidget(List1_, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* b : {right, allRight, left, allLeft})
        moves->addWidget(b);
    moves->addStretch();
    lists->addLayout(moves, 1, 1);
    lists->addWidget(List2_, 1, 2);
    layout->addLayout(lists, 1);

    auto* dates = new QHBoxLayout;
    dates->addWidget(makeLabel(this, QStringLiteral("请选择查询时间："), txtYear_));
    const auto addDate = [this, dates](QLineEdit* year, QComboBox* month, QComboBox* day) {
        dates->addWidget(year);
        dates->addWidget(makeLabel(this, QStringLiteral("年")));
        dates->addWidget(month);
        dates->addWidget(makeLabel(this, QStringLiteral("月")));
        dates->addWidget(day);
        dates->addWidget(makeLabel(this, QStringLiteral("日")));
    };
    addDate(txtYear_, cmbMonth_, cmbDate_);
    dates->addWidget(makeLabel(this, QStringLiteral("至"), txtYear1_));
    addDate(txtYear1_, cmbMonth1_, cmbDate1_);
    dates->addStretch();
    layout->addLayout(dates);

    QPushButton* ok = makeButton(this, "Command5", QStringLiteral("确   定"));
    QPushButton* cancel = makeButton(this, "Command6", QStringLiteral("取   消"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(640, 480);
    // The move buttons stand between the two lists: Tab reaches them there, not after the dates.
    followLayoutTabOrder(this);

    // The day list fits the month (and February the year) each time it is entered.
    onFocusIn(cmbDate_, [this] { FillDayCombo(txtYear_, cmbMonth_, cmbDate_); });
    onFocusIn(cmbDate1_, [this] { FillDayCombo(txtYear1_, cmbMonth1_, cmbDate1_); });
    // The items are listed once a table is chosen: picked from the list, or typed and confirmed.
    connect(Combo1_, &QComboBox::activated, this, [this] { chooseTable(); });
    // Also fires when the focus leaves the box after a pick from the list; chooseTable drops that
    // repeat.
    connect(Combo1_->lineEdit(), &QLineEdit::editingFinished, this, [this] { chooseTable(); });
    connect(right, &QPushButton::clicked, this, [this] { moveCurrent(List1_, List2_); });
    connect(left, &QPushButton::clicked, this, [this] { moveCurrent(List2_, List1_); });
    // moveAll takes the target list first, moveCurrent the source.
    connect(allRight, &QPushButton::clicked, this,
            [this] { moveAll(List2_, List1_, QStringLiteral("右移项目错误")); });
    connect(allLeft, &QPushButton::clicked, this,
            [this] { moveAll(List1_, List2_, QStringLiteral("左移项目错误")); });
    connect(ok, &QPushButton::clicked, this, &frmWncx::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        // Tables and units share one handler: if the tables cannot be read, the units are not
        // tried and one message covers both.
        Combo1_->addItems(UserTableQuery::queryableTables(ctx_.db));
        fillUnits(ctx_.db, Combo2_);
    } catch (const std::exception&) {
        tell(DatabaseFailed);
    }
    // Filling a box may select its first entry; both are emptied so that the user has to choose.
    for (QComboBox* list : {Combo1_, Combo2_}) {
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
}

void frmWncx::tell(const QString& text, QWidget* focus) {
    ctx_.messages.info(text, QString());
    if (focus) focus->setFocus();
}

// Copies the texts as they stand in the boxes, typed or picked, without checking them; the items
// keep the order of List2_.
UserTableQuery::Input frmWncx::input() const {
    UserTableQuery::Input in;
    in.unitEntry = Combo2_->currentText();
    in.table = Combo1_->currentText();
    in.ysorsj = ysorsj_->currentText();
    in.period = period_->currentText();
    in.startYear = txtYear_->text();
    in.startMonth = cmbMonth_->currentText();
    in.startDay = cmbDate_->currentText();
    in.endYear = txtYear1_->text();
    in.endMonth = cmbMonth1_->currentText();
    in.endDay = cmbDate1_->currentText();
    for (int i = 0; i < List2_->count(); ++i)
        in.items << List2_->item(i)->text();
    return in;
}

void frmWncx::chooseTable() {
    const QString table = Combo1_->currentText();
    if (table == chosenTable_) return; // confirming the same choice again lists nothing anew
    // Remembered before the checks: a message box takes the focus and can make editingFinished
    // fire again, and that second call must find the text unchanged.
    chosenTable_ = table;
    if (table.isEmpty()) return tell(NoTable, Combo1_);
    List1_->clear();
    listItems(List1_, DatabaseFailed);
    // Emptied even when the listing failed, as its items belong to the table chosen before.
    List2_->clear();
}

// Appends the item columns of the table named in Combo1_, so callers clear the target first.
// Returns false after the user has been told of a failure.
bool frmWncx::listItems(QListWidget* target, const QString& failure) {
    try {
        // The columns are read before the list is touched, so a failure adds nothing.
        target->addItems(UserTableQuery::itemColumns(ctx_.db, Combo1_->currentText()));
        return true;
    } catch (const UserTableQuery::NotQueryable&) {
        tell(NotListed, Combo1_);
    } catch (const std::exception&) {
        tell(failure);
    }
    return false;
}

// The item goes to the end of the other list, so List2_ holds singly moved items in the order they
// were moved.
void frmWncx::moveCurrent(QListWidget* from, QListWidget* to) {
    QListWidgetItem* current = from->currentItem();
    if (!current) return tell(QStringLiteral("没有选择要移动的项目，请选择"));
    to->addItem(current->text());
    // takeItem hands the item over to the caller, which has to delete it.
    delete from->takeItem(from->row(current));
}

// Lists the table's columns anew instead of moving rows: with A and C in one list and B in the
// other, the target is cleared, gets A, B and C in the order itemColumns gives, and the source is
// then emptied. No item ends up listed twice.
void frmWncx::moveAll(QListWidget* to, QListWidget* from, const QString& failure) {
    to->clear();
    if (Combo1_->currentText().isEmpty()) return tell(NoTable, Combo1_);
    if (listItems(to, failure)) from->clear();
}

void frmWncx::onOk() {
    // One snapshot serves check, count and rows, so all three see the same input.
    const UserTableQuery::Input in = input();
    if (const auto stop = UserTableQuery::checkInput(in)) {
        if (stop->errorIcon)
            ctx_.messages.error(stop->message, QString());
        else
            ctx_.messages.info(stop->message, QString());
        // stop->focus is an object name, so the names set in the constructor must match those
        // checkInput gives; an unknown name moves no focus.
        if (auto* focus = findChild<QWidget*>(stop->focus)) focus->setFocus();
        return;
    }
    try {
        // Counting first turns an empty result into a message instead of an empty window.
        const UserTableQuery::Statement count = UserTableQuery::countStatement(ctx_.db, in);
        if (ctx_.db.count(count.sql, count.params) < 1)
            return tell(QStringLiteral("没有查询到符合条件的任何数据"));
    } catch (const UserTableQuery::NotQueryable&) {
        return tell(NotListed, Combo1_);
    } catch (const std::exception&) {
        return tell(QStringLiteral("数据查询错误"));
    }

    UserTableQuery::Statement rows;
    try {
        rows = UserTableQuery::rowStatement(ctx_.db, in);
        ctx_.db.query(rows.sql, rows.params); // proves the statement before a window opens on it
    } catch (...) {
        // Takes in anything thrown, NotQueryable included, under one message.
        return ctx_.messages.info(frmWncxShowdata::failureMessage(), QStringLiteral("查询数据"));
    }
    // Lives on the stack, so it is destroyed on return, before its parent could delete it.
    frmWncxShowdata window(ctx_, rows, StatementData::unitNameOfEntry(in.unitEntry), this);
    showResult(window);
}
