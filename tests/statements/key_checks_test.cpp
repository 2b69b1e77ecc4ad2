// The checks of a statement row's key that the key dialogs share: the first refusal, its message and the
// control the focus goes to.
#include "statements/StatementKeyPicker.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using StatementKeyChecks::Entry;
using StatementKeyChecks::Refusal;

// Passes the checks for the balance table, so a case that spoils a field of a copy can blame the
// refusal on that change.
const Entry Complete{QStringLiteral("1 演示公司"), QStringLiteral("资产负债表"), "2012", "12", "31"};

// Changes a copy, so one case's edit does not reach the next. A plain function pointer is enough,
// since the lambdas passed here capture nothing.
Entry with(void (*change)(Entry&)) {
    Entry e = Complete;
    change(e);
    return e;
}

// Joins message and control, so that one comparison covers both: a missing unit gives
// 请选择单位！@cmbCorp, no refusal gives a dash.
QString told(const std::optional<Refusal>& refusal) {
    return refusal ? refusal->text + '@' + refusal->control : QStringLiteral("-");
}

TEST(StatementKeyChecks, TheFirstRefusalInTheOrderTheUserMendsTheKey) {
    const StatementData::DataTable balance = StatementData::dataTableOf(QStringLiteral("资产负债表"));
    const StatementData::DataTable income = StatementData::dataTableOf(QStringLiteral("利润表"));
    const StatementData::DataTable financing = StatementData::dataTableOf(StatementData::FinancingTableText);
    // askForMissingYear picks the wording for a year left out: 请输入年份 when set, 请输入合法年份 when not.
    // With it set, 201 is still refused as not legal. A missing day is refused for the balance
    // table but accepted for the income table.
    struct Case {
        const char* what;
        Entry entry;
        StatementData::DataTable table;
        bool askForMissingYear;
        QString refusal;
    } cases[] = {
        {"complete", Complete, balance, false, "-"},
        {"no unit", with([](Entry& e) { e.unit.clear(); }), balance, false, "请选择单位！@cmbCorp"},
        {"no table", with([](Entry& e) { e.table.clear(); }), balance, false, "请选择报表类型！@cmbTable"},
        {"no year", with([](Entry& e) { e.year.clear(); }), balance, false, "请输入合法年份！@txtYear"},
        {"no year, asked for", with([](Entry& e) { e.year = " "; }), balance, true, "请输入年份！@txtYear"},
        {"a year of three digits", with([](Entry& e) { e.year = "201"; }), balance, true,
         "请输入合法年份！@txtYear"},
        {"no month", with([](Entry& e) { e.month.clear(); }), balance, false, "请输入月份！@cmbMonth"},
        {"no day", with([](Entry& e) { e.day.clear(); }), balance, false, "请输入日期！@cmbDate"},
        {"no day where none is needed", with([](Entry& e) { e.day.clear(); }), income, false, "-"},
        {"the financing table has no date", with([](Entry& e) { e.year = e.month = e.day = {}; }), financing,
         true, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Refusal> refusal = StatementKeyChecks::unitAndTable(c.entry);
        // Runs only when unit and table passed, so a refusal of theirs comes before one about the
        // date.
        if (!refusal) refusal = StatementKeyChecks::date(c.entry, c.table, c.askForMissingYear);
        EXPECT_EQ(told(refusal), c.refusal);
    }
}

} // namespace
