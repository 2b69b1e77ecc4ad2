/*
 * Tests the querying of user-defined tables at three levels: the SQL built from a set of criteria,
 * the checks made on those criteria, and the window that collects them. Query gives each test its
 * own database with one table and helpers to add rows and run a query. The parameterized Checks
 * feed a valid input with a small change to checkInput and need no database. QueryWindow builds on
 * Query, drives the window through its named controls and copies what the result window would show
 * into members, so assertions run after the click has returned.
 */
#include "UserTablesDriver.h"

#include "support/TestProgram.h"
#include "usertables/UserTableCreation.h"
#include "usertables/UserTableQuery.h"
#include "usertables/frmWncx.h"
#include "usertables/frmWncxShowdata.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSqlQueryModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace UserTablesDriver;

namespace {

// A unit entry as the window lists it: the id, a blank, then the name. Rows store just the id "1",
// so the query has to take the entry apart.
const QString Unit = QStringLiteral("1 演示公司");
const QString Table = QStringLiteral("销售日报");
// The order matters: it is the column order of the created table, the order addRow fills values
// in, and the order expected when all items are moved at once.
const QStringList Items{QStringLiteral("销量"), QStringLiteral("单价"), QStringLiteral("金额")};

// Reads the entries from top to bottom, so comparing the result with a list checks the order as
// well as the contents.
QStringList listTexts(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

class Query : public ::testing::Test {
  protected:
    // GoogleTest constructs a new fixture for each test, so each one starts with its own
    // TestProgram. As a base class member it also outlives the window that QueryWindow builds from
    // p.ctx.
    TestProgram p;

    void SetUp() override {
        // A second unit lets a test add rows that differ from a wanted row by unit alone, and
        // gives the window two units to list.
        p.db.exec("INSERT INTO corporation VALUES (2, '第二公司', '制造业')");
        UserTableCreation::createTable(p.db, Table, Items);
    }

    // One row of the table; the items hold the date so a test can see which row came back.
    void addRow(const QString& year, const QString& month, const QString& day, const QString& unit = "1",
                const QString& ysorsj = QStringLiteral("实际数"),
                const QString& period = QStringLiteral("日")) {
        // The parts are joined exactly as given, without zero padding, so year 2024, month 1 and
        // day 1 read back as "2024-1-1". Expected dates must be written the same way.
        const QString date = year + '-' + month + '-' + day;
        // The values go in by position: unit, year, month, day, period kind, figure kind, then the
        // three items. Changing the number of Items means changing the placeholders and values
        // too. The table name is quoted because an SQL parameter can stand for a value but not for
        // an identifier.
        p.db.exec("INSERT INTO " + Database::quoteIdentifier(Table) + " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {unit, year, month, day, period, ysorsj, date, "1", date});
    }

    // Builds a complete, valid input for unit 1 with all items picked. Both dates must have three
    // parts joined by '-', since the parts are read by index without a check; "2023-9-2" gives
    // year "2023", month "9" and day "2".
    UserTableQuery::Input input(const QString& start, const QString& end,
                                const QString& period = QStringLiteral("日")) {
        const QStringList s = start.split('-'), e = end.split('-');
        UserTableQuery::Input in;
        in.unitEntry = Unit;
        in.table = Table;
        in.ysorsj = QStringLiteral("实际数");
        in.period = period;
        in.startYear = s[0], in.startMonth = s[1], in.startDay = s[2];
        in.endYear = e[0], in.endMonth = e[1], in.endDay = e[2];
        in.items = Items;
        return in;
    }

    // The dates of the rows the query finds, in date order.
    QStringList found(const UserTableQuery::Input& in) {
        // Both statements are built from the same input, so each call of found also tests that
        // they select the same rows.
        const UserTableQuery::Statement count = UserTableQuery::countStatement(p.db, in);
        const UserTableQuery::Statement rows = UserTableQuery::rowStatement(p.db, in);
        QStringList dates;
        // The first item holds the row's date, which is enough to identify the row without reading
        // its key columns.
        for (const QSqlRecord& r : p.db.query(rows.sql, rows.params))
            dates << r.value(Items[0]).toString();
        // Sorts by the numeric parts so that tests do not depend on the order in which the
        // database returns rows. As text, "2023-10-1" would come before "2023-9-30".
        std::sort(dates.begin(), dates.end(), [](const QString& a, const QString& b) {
            const QStringList x = a.split('-'), y = b.split('-');
            for (int i = 0; i < 3; ++i)
                if (x[i].toInt() != y[i].toInt()) return x[i].toInt() < y[i].toInt();
            return false;
        });
        // A count that differs from the rows fetched fails the test, but EXPECT lets it go on, so
        // the dates are still returned and compared.
        EXPECT_EQ(p.db.count(count.sql, count.params), dates.size());
        return dates;
    }
};

// ---- The date range ----

TEST_F(Query, ARangeAcrossTheYearEndTakesTheRestOfDecemberAndTheStartOfJanuary) {
    // The first entry names std::tuple and fixes the element type; the bare braces after it are
    // converted to that type. The rows include the days just outside both ends, 2023-12-14 and
    // 2024-1-11, and a neighbouring month on either side.
    for (const auto& [y, m, d] : {std::tuple{"2023", "12", "14"},
                                  {"2023", "12", "15"},
                                  {"2023", "12", "31"},
                                  {"2024", "1", "1"},
                                  {"2024", "1", "10"},
                                  {"2024", "1", "11"},
                                  {"2023", "11", "30"},
                                  {"2024", "2", "1"}})
        addRow(y, m, d);
    EXPECT_EQ(found(input("2023-12-15", "2024-1-10")),
              (QStringList{"2023-12-15", "2023-12-31", "2024-1-1", "2024-1-10"}));
}

TEST_F(Query, EqualStartAndEndTakeOnlyThatDay) {
    addRow("2023", "6", "14");
    addRow("2023", "6", "15");
    addRow("2023", "6", "16");
    EXPECT_EQ(found(input("2023-6-15", "2023-6-15")), QStringList{"2023-6-15"});
}

// Each expectation would change if the parts were compared as text. "10" sorts before "9", so day
// 10 would slip into a range ending on 2023-10-9, and month 10 would sort before month 2 and drop
// out of a range starting in February.
TEST_F(Query, MonthsAndDaysCompareAsNumbersNotAsTexts) {
    addRow("2023", "9", "30");
    addRow("2023", "10", "1");
    addRow("2023", "10", "9");
    addRow("2023", "10", "10");
    addRow("2023", "11", "1");
    addRow("2023", "1", "5");
    EXPECT_EQ(found(input("2023-9-2", "2023-10-9")), (QStringList{"2023-9-30", "2023-10-1", "2023-10-9"}));
    EXPECT_EQ(found(input("2023-2-1", "2023-10-31")),
              (QStringList{"2023-9-30", "2023-10-1", "2023-10-9", "2023-10-10"}));
}

// Of the twelve rows, 2020 keeps December alone because 2020-6-15 is one day before the start.
// 2021 and 2022 keep all three months, and 2023 keeps January and June, the latter exactly on the
// end day. A month test applied to the years between would lose rows such as 2021-1-15.
TEST_F(Query, YearsBetweenCountWholeAndTheEndYearsOnlyFromAndUpToTheirDays) {
    for (const char* year : {"2020", "2021", "2022", "2023"})
        for (const char* month : {"1", "6", "12"})
            addRow(year, month, "15");
    EXPECT_EQ(found(input("2020-6-16", "2023-6-15")),
              (QStringList{"2020-12-15", "2021-1-15", "2021-6-15", "2021-12-15", "2022-1-15", "2022-6-15",
                           "2022-12-15", "2023-1-15", "2023-6-15"}));
}

// Each later row differs from the first in a single criterion: unit 2, budget figures, or the
// monthly period kind. A criterion missing from the SQL would therefore let its own row through.
TEST_F(Query, OnlyTheUnitFigureKindAndPeriodKindChosenCount) {
    addRow("2023", "3", "1");
    addRow("2023", "3", "2", "2");
    addRow("2023", "3", "3", "1", QStringLiteral("预算数"));
    addRow("2023", "3", "4", "1", QStringLiteral("实际数"), QStringLiteral("月"));
    EXPECT_EQ(found(input("2023-1-1", "2023-12-31")), QStringList{"2023-3-1"});
    EXPECT_EQ(found(input("2023-1-1", "2023-12-31", QStringLiteral("月"))), QStringList{"2023-3-4"});
}

// The range runs from 2022 to 2024, so 2023 lies strictly between and its months need no
// comparison with either end. The four odd months must still drop out: a letter, an empty text, a
// fraction and a negative number.
TEST_F(Query, RowsWhoseDateIsNoNumberLieInNoRange) {
    addRow("2023", "3", "1");
    addRow("2023", "x", "1");
    addRow("2023", "", "1");
    addRow("2023", "3.5", "1");
    addRow("2023", "-3", "1");
    EXPECT_EQ(found(input("2022-1-1", "2024-12-31")), QStringList{"2023-3-1"});
}

// The stored row matches the unchanged input, so a hit here would mean that a quote inside a
// criterion had ended the SQL literal and widened the condition. Bound as values, the changed
// texts simply equal nothing stored.
TEST_F(Query, CriteriaAreBoundValuesNeverSql) {
    addRow("2023", "3", "1");
    UserTableQuery::Input in = input("2023-1-1", "2023-12-31");
    in.ysorsj = QStringLiteral("实际数' OR '1'='1");
    EXPECT_TRUE(found(in).isEmpty());
    in = input("2023-1-1", "2023-12-31");
    in.unitEntry = QStringLiteral("1' OR corp_id <> '1 演示公司");
    EXPECT_TRUE(found(in).isEmpty());
}

// Table and item names become identifiers in the SQL and cannot be bound, so they are held against
// what is queryable instead. A name outside that set throws NotQueryable, even for a table that
// exists, such as corporation. For a permitted table, an item name that is not among its item
// columns is refused as well.
TEST_F(Query, OpensOnlyUserTablesAndOnlyTheirItems) {
    UserTableQuery::Input in = input("2023-1-1", "2023-12-31");
    for (const QString& table :
         {QStringLiteral("corporation"), QStringLiteral("利润表"), QStringLiteral("user")}) {
        in.table = table;
        EXPECT_THROW(UserTableQuery::countStatement(p.db, in), UserTableQuery::NotQueryable);
        EXPECT_THROW(UserTableQuery::itemColumns(p.db, table), UserTableQuery::NotQueryable);
    }
    in = input("2023-1-1", "2023-12-31");
    in.items = QStringList{"corp_id"};
    EXPECT_THROW(UserTableQuery::rowStatement(p.db, in), UserTableQuery::NotQueryable);
    EXPECT_EQ(UserTableQuery::itemColumns(p.db, Table), Items);
}

// ---- The checks of OK, in order ----

struct CheckCase {
    // Also becomes the test's name through the generator at the end of the instantiation, so it
    // must be unique and contain just letters and digits.
    const char* label;
    // Applied to an input that passes, so a case states just what it breaks.
    std::function<void(UserTableQuery::Input&)> change;
    // Empty means the input is expected to pass; focus and errorIcon are then not looked at.
    QString message;
    QString focus;
    bool errorIcon = false;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in CheckCase's namespace.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.label;
}

class Checks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Checks, StopAtTheFirstFailingCriterionWithItsMessageAndFocus) {
    // Start and end are the same day, 2023-5-10. Raising one start part by one is then enough to
    // put the start after the end, as day 11 does in StartDayLater.
    UserTableQuery::Input in;
    in.unitEntry = Unit;
    in.table = Table;
    in.startYear = "2023", in.startMonth = "5", in.startDay = "10";
    in.endYear = "2023", in.endMonth = "5", in.endDay = "10";
    in.items = Items;
    GetParam().change(in);
    const auto stop = UserTableQuery::checkInput(in);
    if (GetParam().message.isEmpty()) {
        EXPECT_FALSE(stop.has_value());
        return;
    }
    // ASSERT ends the test here when nothing was stopped; going on would dereference an empty
    // optional.
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->message, GetParam().message);
    EXPECT_EQ(stop->focus, GetParam().focus);
    EXPECT_EQ(stop->errorIcon, GetParam().errorIcon);
}

using In = UserTableQuery::Input;
// Some cases break two criteria to pin the order of the checks: NoUnit also clears the table,
// NoTable also clears the start year, and NoItems also sets a start year after the end year. The
// earlier check must win in each. Empty years get the plain message, while blanks, wrong lengths,
// letters and a leading zero get the error icon. When start and end conflict, the focus goes to
// the end date's field.
INSTANTIATE_TEST_SUITE_P(
    Criteria, Checks,
    ::testing::Values(CheckCase{"AllGiven", [](In&) {}, {}, {}},
                      CheckCase{"NoUnit", [](In& i) { i.unitEntry.clear(), i.table.clear(); },
                                QStringLiteral("没有选择单位，请选择"), "Combo2"},
                      CheckCase{"NoTable", [](In& i) { i.table.clear(), i.startYear.clear(); },
                                QStringLiteral("没有选择要查询的报表，请选择"), "Combo1"},
                      CheckCase{"NoStartYear", [](In& i) { i.startYear.clear(); },
                                QStringLiteral("年份不能为空，请录入年份"), "txtYear"},
                      CheckCase{"BlankStartYear", [](In& i) { i.startYear = "    "; },
                                QStringLiteral("请输入合法年份！"), "txtYear", true},
                      CheckCase{"ShortStartYear", [](In& i) { i.startYear = "99"; },
                                QStringLiteral("请输入合法年份！"), "txtYear", true},
                      CheckCase{"LeadingZeroYear", [](In& i) { i.startYear = "0999"; },
                                QStringLiteral("请输入合法年份！"), "txtYear", true},
                      CheckCase{"LetterInYear", [](In& i) { i.startYear = "20x3"; },
                                QStringLiteral("请输入合法年份！"), "txtYear", true},
                      CheckCase{"NoStartMonth", [](In& i) { i.startMonth.clear(); },
                                QStringLiteral("月份不能为空，请选择月份"), "cmbMonth"},
                      CheckCase{"NoStartDay", [](In& i) { i.startDay.clear(); },
                                QStringLiteral("日期不能为空，请选择日期"), "cmbDate"},
                      CheckCase{"NoEndYear", [](In& i) { i.endYear.clear(); },
                                QStringLiteral("年份不能为空，请录入年份"), "txtYear1"},
                      CheckCase{"LongEndYear", [](In& i) { i.endYear = "20234"; },
                                QStringLiteral("请输入合法年份！"), "txtYear1", true},
                      CheckCase{"NoEndMonth", [](In& i) { i.endMonth.clear(); },
                                QStringLiteral("月份不能为空，请选择月份"), "cmbMonth1"},
                      CheckCase{"NoEndDay", [](In& i) { i.endDay.clear(); },
                                QStringLiteral("日期不能为空，请选择日期"), "cmbDate1"},
                      CheckCase{"NoItems", [](In& i) { i.items.clear(), i.startYear = "2024"; },
                                QStringLiteral("没有选择具体查询的项目，请选择"), "List2"},
                      CheckCase{"StartYearLater", [](In& i) { i.startYear = "2024", i.startMonth = "1"; },
                                QStringLiteral("初始年不能大于终止年，请重新设定"), "txtYear1"},
                      CheckCase{"StartMonthLater", [](In& i) { i.startMonth = "6", i.startDay = "1"; },
                                QStringLiteral("初始月不能大于终止月，请重新设定"), "cmbMonth1"},
                      CheckCase{"StartDayLater", [](In& i) { i.startDay = "11"; },
                                QStringLiteral("初始日不能大于终止日，请重新设定"), "cmbDate1"},
                      CheckCase{"DayThirtyOneOfFebruaryStillComparesAsANumber",
                                [](In& i) {
                                    // Month 2 is before month 3, so the days 31 and 1 are not held
                                    // against each other, and no calendar check rejects the 31st
                                    // of February.
                                    i.startMonth = "2", i.startDay = "31", i.endMonth = "3", i.endDay = "1";
                                },
                                {},
                                {}},
                      CheckCase{"MonthTenAfterMonthNine",
                                [](In& i) { i.startMonth = "9", i.endMonth = "10", i.endDay = "1"; },
                                {},
                                {}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.label); });

// ---- The window ----

class QueryWindow : public Query {
  protected:
    frmWncx* open() {
        window_ = std::make_unique<frmWncx>(p.ctx);
        // Replaces the showing of the result with a copy into the members. Everything is taken as
        // values inside the callback, so tests do not touch the result window after the click has
        // returned.
        window_->showResult = [this](frmWncxShowdata& result) {
            shown_ = true;
            columns_.clear();
            headers_.clear();
            QSqlQueryModel* model = result.model();
            for (int c = 0; c < model->columnCount(); ++c) {
                // The field name is the column in the database and the header is what the user
                // sees. Both are kept because they differ for the date columns, "year" against
                // "年".
                columns_ << model->record().fieldName(c);
                headers_ << model->headerData(c, Qt::Horizontal).toString();
            }
            // Must be set before the first row is read, since the loop below uses it to skip an
            // empty result.
            rows_ = result.rowCount();
            caption_ = result.captionLabel()->text();
            firstRow_.clear();
            for (int c = 0; c < model->columnCount() && rows_ > 0; ++c)
                firstRow_ << model->index(0, c).data().toString();
            editable_ = result.grid()->editTriggers() != QAbstractItemView::NoEditTriggers;
        };
        return window_.get();
    }
    QComboBox* combo(const QString& name) { return child<QComboBox>(*window_, name); }
    QListWidget* list(const QString& name) { return child<QListWidget>(*window_, name); }

    // Picks an entry of a list, as a click on it does.
    void pick(const QString& name, const QString& text) {
        // Setting the index from code does not emit activated, which Qt sends for user
        // interaction, so the signal is raised by hand. The ASSERT returns from this helper alone;
        // the calling test carries on after an unknown text.
        QComboBox* box = combo(name);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Types a table name and confirms it (Enter or leaving the box).
    void typeTable(const QString& text) {
        // setEditText changes the text without finishing the edit, so the confirming signal is
        // emitted separately. Calling setEditText alone imitates a user who is still typing.
        combo("Combo1")->setEditText(text);
        emit combo("Combo1")->lineEdit()->editingFinished();
    }
    // Years and months come first because entering a day list refits it to its month. A day picked
    // before that could be dropped, as the 31st is once February is set.
    void setDates(const QString& y1, const QString& m1, const QString& d1, const QString& y2,
                  const QString& m2, const QString& d2) {
        type(*window_, "txtYear", y1);
        type(*window_, "txtYear1", y2);
        pick("cmbMonth", m1);
        pick("cmbMonth1", m2);
        enter(combo("cmbDate"));
        pick("cmbDate", d1);
        enter(combo("cmbDate1"));
        pick("cmbDate1", d2);
    }
    static void enter(QWidget* widget) {
        // Sending the event directly runs the widget's focus handling at once, whether or not the
        // widget can really take the focus during a test run.
        QFocusEvent event(QEvent::FocusIn);
        QApplication::sendEvent(widget, &event);
    }
    // The whole query of the window: unit, table, all items, dates.
    void fillAll() {
        combo("Combo2")->setEditText(Unit);
        pick("Combo1", Table);
        click(*window_, "Command2");
        setDates("2023", "1", "1", "2023", "12", "31");
    }

    std::unique_ptr<frmWncx> window_;
    // shown_ and editable_ start at the opposite of what a successful query gives, so an assertion
    // on them cannot pass unless the callback ran.
    bool shown_ = false;
    QStringList columns_, headers_, firstRow_;
    int rows_ = 0;
    QString caption_;
    bool editable_ = true;
};

TEST_F(QueryWindow, TabFollowsTheScreenOrder) {
    frmWncx* w = open();
    // Unit, figure kind, table, period kind; the item list, the move buttons beside it and the chosen
    // items; the two dates; the buttons.
    const QStringList screenOrder{"Combo2",   "ysorsj",   "Combo1",    "period",   "List1",    "Command1",
                                  "Command2", "Command3", "Command4",  "List2",    "txtYear",  "cmbMonth",
                                  "cmbDate",  "txtYear1", "cmbMonth1", "cmbDate1", "Command5", "Command6"};
    QStringList chain;
    // The focus chain is a ring, so the walk ends on returning to the window. It may also pass
    // through unnamed or inner widgets, such as the line edits of combo boxes, which the name
    // filter leaves out.
    for (QWidget* x = w->nextInFocusChain(); x != w; x = x->nextInFocusChain())
        if (screenOrder.contains(x->objectName())) chain << x->objectName();
    EXPECT_EQ(chain, screenOrder);
}

// The fixture's table comes after two that are already there, and corporation is not offered.
// "Nothing chosen" concerns table, unit and day; figure kind and period kind do start with a
// value. With no month set the day list has 31 entries.
TEST_F(QueryWindow, OpensWithTheUserTablesAndUnitsListedAndNothingChosen) {
    open();
    QStringList tables;
    for (int i = 0; i < combo("Combo1")->count(); ++i)
        tables << combo("Combo1")->itemText(i);
    EXPECT_EQ(tables, (QStringList{QStringLiteral("产品主要原材料成本差异分析"),
                                   QStringLiteral("销售收入及销售毛利差异分析"), Table}));
    EXPECT_EQ(combo("Combo2")->count(), 2);
    EXPECT_EQ(combo("Combo2")->itemText(0), Unit);
    EXPECT_TRUE(combo("Combo1")->currentText().isEmpty());
    EXPECT_TRUE(combo("Combo2")->currentText().isEmpty());
    EXPECT_EQ(combo("ysorsj")->currentText(), QStringLiteral("实际数"));
    EXPECT_EQ(combo("period")->currentText(), QStringLiteral("年"));
    EXPECT_EQ(combo("cmbDate")->count(), 31);
    EXPECT_EQ(combo("cmbDate")->currentIndex(), -1);
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(QueryWindow, ItemsAreListedWhenATableIsChosenNotWhileItsNameIsTyped) {
    open();
    combo("Combo1")->setEditText(QStringLiteral("销售"));
    combo("Combo1")->setEditText(QStringLiteral("销售日"));
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(list("List1")->count(), 0);
    typeTable(Table);
    EXPECT_EQ(listTexts(list("List1")), Items);
    EXPECT_TRUE(p.messages.empty());
    // Confirming the same name again keeps what the user has moved.
    list("List1")->setCurrentRow(1);
    click(*window_, "Command1");
    typeTable(Table);
    // Item 1 is still among the chosen ones, so the second confirmation did not reload the lists.
    EXPECT_EQ(listTexts(list("List2")), QStringList{Items[1]});
}

TEST_F(QueryWindow, ChoosingAnotherTableEmptiesBothListsFirst) {
    open();
    pick("Combo1", Table);
    click(*window_, "Command2");
    pick("Combo1", QStringLiteral("产品主要原材料成本差异分析"));
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_EQ(list("List1")->count(), 6);
    EXPECT_EQ(list("List1")->item(0)->text(), QStringLiteral("产品产量"));
}

// corporation does exist in the database, so the refusal rests on the list of user tables and not
// on a failed lookup. The lists of the table chosen before are emptied, and the rejected name
// stays refused when a move button is pressed.
TEST_F(QueryWindow, ATableOffTheListIsNeverOpened) {
    open();
    pick("Combo1", Table);
    typeTable(QStringLiteral("corporation"));
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("所选报表不是自定义报表，请从列表中选择")});
    EXPECT_EQ(list("List1")->count(), 0);
    EXPECT_EQ(list("List2")->count(), 0);
    p.messages.clear();
    click(*window_, "Command2");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("所选报表不是自定义报表，请从列表中选择")});
    EXPECT_EQ(list("List2")->count(), 0);
}

TEST_F(QueryWindow, EmptyingTheTableNameAsksForATable) {
    open();
    pick("Combo1", Table);
    typeTable(QString());
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("没有选择要查询的报表，请选择")});
    EXPECT_EQ(p.messages.last().title, QString());
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    p.messages.clear();
    click(*window_, "Command2");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("没有选择要查询的报表，请选择")});
}

// Moving row 2 and then row 0 leaves items 2 and 0 on the right, in the order picked. Command3
// returns item 2, giving 1 and 2 on the left, and Command2 then brings all three over in column
// order. Command4 moves everything back.
TEST_F(QueryWindow, ItemsMoveOneAtATimeOrAllInColumnOrder) {
    open();
    click(*window_, "Command1");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("没有选择要移动的项目，请选择")});
    pick("Combo1", Table);
    list("List1")->setCurrentRow(2);
    click(*window_, "Command1");
    list("List1")->setCurrentRow(0);
    click(*window_, "Command1");
    EXPECT_EQ(listTexts(list("List2")), (QStringList{Items[2], Items[0]}));
    EXPECT_EQ(listTexts(list("List1")), QStringList{Items[1]});
    list("List2")->setCurrentRow(0);
    click(*window_, "Command3");
    EXPECT_EQ(listTexts(list("List1")), (QStringList{Items[1], Items[2]}));
    click(*window_, "Command2");
    EXPECT_EQ(listTexts(list("List2")), Items);
    EXPECT_EQ(list("List1")->count(), 0);
    click(*window_, "Command4");
    EXPECT_EQ(listTexts(list("List1")), Items);
    EXPECT_EQ(list("List2")->count(), 0);
}

// Changing the month leaves the chosen 31 standing until the day list gets the focus. The list
// then shrinks to the 29 days of February 2024 and the choice is cleared. The end date uses its
// own year, so February 2023 gives 28.
TEST_F(QueryWindow, TheDayListFitsTheMonthWhenEnteredAndKeepsAnEarlierChoiceUntilThen) {
    open();
    type(*window_, "txtYear", "2024");
    pick("cmbMonth", "1");
    enter(combo("cmbDate"));
    pick("cmbDate", "31");
    pick("cmbMonth", "2");
    EXPECT_EQ(combo("cmbDate")->currentText(), "31");
    enter(combo("cmbDate"));
    EXPECT_EQ(combo("cmbDate")->count(), 29);
    EXPECT_EQ(combo("cmbDate")->currentIndex(), -1);
    type(*window_, "txtYear1", "2023");
    pick("cmbMonth1", "2");
    enter(combo("cmbDate1"));
    EXPECT_EQ(combo("cmbDate1")->count(), 28);
}

TEST_F(QueryWindow, NoMatchingRowStaysInTheWindow) {
    addRow("2022", "5", "5");
    open();
    fillAll();
    // Matches the row's period kind, so its year 2022 is the one thing that keeps it out.
    pick("period", QStringLiteral("日"));
    click(*window_, "Command5");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("没有查询到符合条件的任何数据")});
    EXPECT_FALSE(shown_);
    EXPECT_EQ(listTexts(list("List2")), Items);
}

// Of the three rows, May lies before the range and 6-6 belongs to unit 2, which leaves 2023-6-5.
// The picked items follow the date columns in the order they were moved, item 2 before item 0.
// Both hold the same date text, so that order shows in the column names and headers.
TEST_F(QueryWindow, TheResultShowsTheDatesAndThePickedItemsInTheirOrder) {
    addRow("2023", "5", "5");
    addRow("2023", "6", "5");
    addRow("2023", "6", "6", "2");
    open();
    combo("Combo2")->setEditText(Unit);
    pick("Combo1", Table);
    pick("period", QStringLiteral("日"));
    list("List1")->setCurrentRow(2);
    click(*window_, "Command1");
    list("List1")->setCurrentRow(0);
    click(*window_, "Command1");
    setDates("2023", "6", "1", "2023", "6", "30");
    click(*window_, "Command5");

    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    ASSERT_TRUE(shown_);
    EXPECT_EQ(columns_, (QStringList{"year", "month", "day", Items[2], Items[0]}));
    EXPECT_EQ(headers_, (QStringList{QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日"),
                                     Items[2], Items[0]}));
    EXPECT_EQ(rows_, 1);
    EXPECT_EQ(firstRow_, (QStringList{"2023", "6", "5", "2023-6-5", "2023-6-5"}));
    EXPECT_EQ(caption_, QStringLiteral("编制单位：演示公司 "));
    EXPECT_FALSE(editable_);
}

TEST_F(QueryWindow, AFailingCheckLeavesEveryControlAsItWas) {
    open();
    fillAll();
    // The end year is 2023 from fillAll, so this puts the start after the end. The wrong year must
    // stay in its box for the user to correct.
    type(*window_, "txtYear", "2024");
    click(*window_, "Command5");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("初始年不能大于终止年，请重新设定")});
    EXPECT_EQ(child<QLineEdit>(*window_, "txtYear")->text(), "2024");
    EXPECT_EQ(listTexts(list("List2")), Items);
    p.messages.clear();
    type(*window_, "txtYear", "20x3");
    click(*window_, "Command5");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("请输入合法年份！")});
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
}

// The entry is not empty and so gets past the check for a missing unit. Without a blank it cannot
// be split into id and name, which surfaces as a query error message and not as an empty result.
TEST_F(QueryWindow, AUnitEntryWithoutItsBlankIsAQueryError) {
    open();
    fillAll();
    combo("Combo2")->setEditText("1");
    click(*window_, "Command5");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("数据查询错误")});
    EXPECT_FALSE(shown_);
}

// Item names that begin with a digit and contain punctuation are not valid bare SQL identifiers,
// so they work just when quoted throughout. The row carries period kind "年" because the window's
// default is left in place.
TEST_F(QueryWindow, ItemNamesLikeNumberedHeadingsAreQueriedToo) {
    UserTableCreation::createTable(p.db, QStringLiteral("编号表"),
                                   {QStringLiteral("1、收入"), QStringLiteral("2、成本")});
    p.db.exec("INSERT INTO \"编号表\" VALUES ('1', '2023', '3', '31', '年', '实际数', '100', '80')");
    open();
    fillAll();
    // Switching the table empties the items fillAll had chosen, so they have to be moved over
    // again before the query.
    pick("Combo1", QStringLiteral("编号表"));
    click(*window_, "Command2");
    click(*window_, "Command5");
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    ASSERT_TRUE(shown_);
    EXPECT_EQ(firstRow_, (QStringList{"2023", "3", "31", "100", "80"}));
}

} // namespace
