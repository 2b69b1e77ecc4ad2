/*
 * Runs checkImport() on a workbook in memory, a test database and a set of import conditions. The
 * first test starts each case from conditions that pass, spoils one thing and expects a single
 * error with its message and focus. The others follow conditions that pass into the plan, which
 * has to hold its own copy of what was read, and cover the user table, whose rules differ from
 * those of the three statements. The messages are compared in order, since the notice that work
 * begins comes before the faults found later.
 */
#include "ImportTestSupport.h"
#include "statements/ImportCheck.h"
#include "support/TestProgram.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ImportTest;
using Icon = MessageService::Icon;

namespace {

const QString Started =
    "请点击“确定”按钮，系统将开始处理数据\n\n系统处理完毕将会给出“检查完毕”提示，请耐心等待！";
const QString Done = "检查完毕，请继续执行导入操作！";
// One text serves several faults, such as an error value in column A, a missing sheet or a table
// name that is refused, so the cases differ only in whether the start notice came first.
const QString Failed = "对导入条件和数据源进行合法性检查失败！";

// Returns a reference into the conditions, so a case can change them in place; the enum's value is
// the index of the target.
ImportTargetInput& target(ImportConditions& c, ImportTarget t) {
    return c.targets[static_cast<int>(t)];
}

struct Refusal {
    const char* what;
    // Gets all three inputs of the check, so a fault can lie in the conditions, the workbook or
    // the stored rows.
    std::function<void(ImportConditions&, MemoryWorkbook&, Database&)> change;
    QString message;
    // Empty where no input control is to blame, as for a bad cell in the workbook.
    QString focus;
    bool started = true; // the "please wait" notice came before the refusal
};

} // namespace

TEST(ImportCheck, RefusesWithTheMessageAndFocusOfTheFirstFault) {
    using C = ImportConditions;
    using W = MemoryWorkbook;
    // Sheets count from 0, rows and columns from 1: text(0, 5, 3, " ") blanks C5 of the balance
    // sheet, and the message names column C, row 5. The condition columns start at B, so
    // columns[1] is column C and columns[4] is F. The caption put into row 24 of the income sheet
    // has no amount beside it, so it is reported at B24.
    const QList<Refusal> cases = {
        {"no unit in the database", [](C& c, W&, Database&) { c.unitCount = 0; },
         "没有检索到单位信息，请首先建立相关单位信息！", "cmbCorpName", false},
        {"no unit chosen", [](C& c, W&, Database&) { c.unit = " "; }, "没有指定单位名称！", "cmbCorpName",
         false},
        {"no sheet chosen",
         [](C& c, W&, Database&) {
             // The columns stay ticked, yet the refusal is the one for no sheet at all, so that
             // check comes before the one for ticked columns without a sheet.
             for (ImportTargetInput& t : c.targets)
                 t.sheet = NoSheetEntry;
         },
         "没有选择任何数据表，无法导入数据！", "lstZTableName", false},
        {"income columns ticked without a sheet",
         [](C& c, W&, Database&) { target(c, ImportTarget::Income).sheet.clear(); },
         "如果要导入利润表数据，请首先在左侧列表框中选择相应Excel表格！\n否则请取消对数据表列的勾选！",
         "lstSTableName", false},
        {"user-table columns ticked without a sheet",
         [](C& c, W&, Database&) {
             // The message quotes the name of the chosen user table, so one has to be set here.
             c.userTable = "销售收入及销售毛利差异分析";
             target(c, ImportTarget::UserTable).columns[0].ticked = true;
         },
         "如果要导入销售收入及销售毛利差异分析数据，请首先在左侧列表框中选择相应Excel表格！\n否则请取消对数据"
         "表列的勾选！",
         "List1", false},
        {"a sheet without ticked columns",
         [](C& c, W&, Database&) {
             for (auto& col : target(c, ImportTarget::CashFlow).columns)
                 col.ticked = false;
         },
         "如果要导入现金流量表数据，请勾选表格中对应的数据列！\n否则请选择左侧列表框中的“不选”选项！",
         "chkXB"},
        {"a two-digit year",
         [](C& c, W&, Database&) { target(c, ImportTarget::Income).columns[1].year = "06"; },
         "请输入合法年份！", "txtSCYear"},
        {"a blank after the year",
         [](C& c, W&, Database&) { target(c, ImportTarget::BalanceSheet).columns[0].year = "2005 "; },
         "请输入合法年份！", "txtZBYear"},
        {"no month", [](C& c, W&, Database&) { target(c, ImportTarget::CashFlow).columns[2].month = ""; },
         "请输入月份！", "cmbXDMonth"},
        {"no day", [](C& c, W&, Database&) { target(c, ImportTarget::BalanceSheet).columns[1].day = ""; },
         "请输入日期！", "cmbZCDate"},
        {"column C dated like B",
         [](C& c, W&, Database&) { target(c, ImportTarget::BalanceSheet).columns[1].year = "2005"; },
         "导入资产负债表，对C列设定的时间与B列重复，请重新设定！", "txtZCYear"},
        {"an unticked earlier column still counts",
         [](C& c, W&, Database&) {
             // Columns F and E get the same date and E is unticked, yet F is refused. The message
             // lists all the columns before F, not just the one that clashes.
             auto& cols = target(c, ImportTarget::CashFlow).columns;
             cols[4] = {true, "2009", "12", ""};
             cols[3] = {false, "2009", "12", ""};
         },
         "导入现金流量表，对F列设定的时间与B、C、D或E列重复，请重新设定！", "txtXFYear"},
        {"a stored row with the key",
         [](C& c, W&, Database& db) {
             // The row has the unit, year, month and kinds of income column D, so the refusal
             // names D and its year box. The income statement's key has no day.
             db.exec("INSERT INTO 利润表 (corp_id, sy_year, sy_month, period, ysorsj) VALUES (12, '2007', "
                     "'12', '年', '实际数')");
             Q_UNUSED(c);
         },
         "针对利润表D列所做的导入，符合该单位名称和指定时间条件的记录在数据库中已经存在，请重新指定公司或导入"
         "时间！",
         "txtSDYear"},
        {"a blank value", [](C&, W& w, Database&) { w.text(0, 5, 3, " "); },
         "Excel文件的表格“资产负债表”第C列，第5行位置没有找到期望数据，导入失败！", ""},
        {"a title row without values", [](C&, W& w, Database&) { w.text(1, 24, 1, "利润表附注"); },
         "Excel文件的表格“利润表”第B列，第24行位置没有找到期望数据，导入失败！", ""},
        {"a grouped amount text", [](C&, W& w, Database&) { w.text(2, 3, 4, "1,234.00"); },
         "Excel文件的表格“现金流量表”第D列，第3行位置的数据不是有效的金额表示格式，导入失败！", ""},
        {"a lone point", [](C&, W& w, Database&) { w.text(2, 3, 2, "."); },
         "Excel文件的表格“现金流量表”第B列，第3行位置的数据不是有效的金额表示格式，导入失败！", ""},
        {"a lone minus", [](C&, W& w, Database&) { w.text(0, 40, 2, "-"); },
         "Excel文件的表格“资产负债表”第B列，第40行位置的数据不是有效的金额表示格式，导入失败！", ""},
        {"a sheet without names",
         [](C& c, W& w, Database&) {
             // The only name stands in row 4 of column A, which is already below the range where
             // the first name is looked for.
             const int s = w.addSheet("空表");
             w.text(s, 4, 1, "货币资金");
             target(c, ImportTarget::BalanceSheet).sheet = "空表";
         },
         "在Excel文件的表格空表的起始列即A列的预期范围内，没有发现任何会计科目名称，数据源不合法！", ""},
        {"an error value in column A",
         [](C&, W& w, Database&) { w.set(1, 2, 1, WorkbookCell::fromError("#REF!")); }, Failed, ""},
        {"a sheet that is gone",
         [](C& c, W&, Database&) { target(c, ImportTarget::Income).sheet = "不存在"; }, Failed, ""},
        {"a typed table name that is no table", [](C& c, W&, Database&) { c.userTable = "不存在的表"; },
         Failed, "", false},
        {"a system table typed as user table", [](C& c, W&, Database&) { c.userTable = "corporation"; },
         Failed, "", false},
    };
    for (const Refusal& r : cases) {
        SCOPED_TRACE(r.what);
        // Program, workbook and conditions are made anew for each case, so no change carries over
        // to the next one.
        TestProgram p;
        addUnit(p.db);
        MemoryWorkbook wb = statementsWorkbook();
        ImportConditions c = threeStatements();
        r.change(c, wb, p.db);
        const ImportCheckResult result = checkImport(p.db, &wb, c);
        EXPECT_FALSE(result.ready);
        // last() must not be called on an empty list, so the test stops here if there is no
        // message.
        ASSERT_FALSE(result.messages.isEmpty());
        EXPECT_EQ(result.messages.last(), (UiMessage{Icon::Error, r.message, "导入数据"}));
        EXPECT_EQ(result.focus, r.focus);
        // The exact count shows that the check ends at the first fault: the error alone, or the
        // start notice and the error.
        EXPECT_EQ(result.messages.size(), r.started ? 2 : 1);
        if (r.started) {
            EXPECT_EQ(result.messages.first(), (UiMessage{Icon::Information, Started, "导入数据"}));
        }
    }
}

TEST(ImportCheck, PassesThreeStatementsAndHandsOnWhatItRead) {
    TestProgram p;
    addUnit(p.db);
    MemoryWorkbook wb = statementsWorkbook();
    ImportConditions c = threeStatements();
    // An unticked column may leave its date empty; it is not held to the year and month checks.
    target(c, ImportTarget::Income).columns[0] = {false, "", "", ""}; // C and D only
    // Blanks around a month are trimmed, and the plan below holds "6", whereas a blank after a
    // year is refused.
    target(c, ImportTarget::CashFlow).columns[1].month = " 6 ";
    // the same date with the other figure kind is another key
    p.db.exec("INSERT INTO 资产负债表 (corp_id, zcfz_year, zcfz_month, zcfz_date, period, ysorsj) "
              "VALUES (12, '2005', '12', '31', '年', '预算数')");
    const ImportCheckResult result = checkImport(p.db, &wb, c);
    ASSERT_TRUE(result.ready) << result.messages.last().text.toStdString();
    EXPECT_EQ(result.messages, (QList<UiMessage>{{Icon::Information, Started, "导入数据"},
                                                 {Icon::Information, Done, "导入数据"}}));
    EXPECT_EQ(result.focus, "cmdOk");
    EXPECT_EQ(result.plan.unitId, "12");
    // The targets keep the order balance sheet, income, cash flow; the user table has no sheet and
    // gets no entry.
    ASSERT_EQ(result.plan.targets.size(), 3);
    const ImportTargetPlan& bs = result.plan.targets[0];
    EXPECT_EQ(bs.tableName, "资产负债表");
    EXPECT_EQ(bs.block.firstRow, 1);
    EXPECT_EQ(bs.block.lastRow, 62); // two blank rows inside the block
    // The block spans rows 1 to 62 including its two blank rows, but the texts leave those out: 62
    // - 2 = 60.
    EXPECT_EQ(bs.accountTexts.size(), 60);
    // One flag per column from B to F: B was unticked above, C and D passed, E and F are not
    // imported.
    EXPECT_EQ(result.plan.targets[1].passed, (std::array<bool, 5>{false, true, true, false, false}));
    EXPECT_EQ(result.plan.targets[2].dates[1].month, "6");
    EXPECT_EQ(result.plan.targets[1].accountColumns.last(), "bjian");
    // Changing the workbook afterwards changes nothing of what the import will write.
    wb.number(0, 1, 2, 99);
    EXPECT_EQ(bs.block.cell(1, 2).number, fixtureAmount(1, 1));
}

TEST(ImportCheck, AUserTableSheetWithoutATableIsOnlyANotice) {
    TestProgram p;
    addUnit(p.db);
    MemoryWorkbook wb = statementsWorkbook();

    // Chooses a sheet for the user table but names no table; with no statement chosen either,
    // nothing is left to import and the import is disabled.
    ImportConditions onlyList = baseConditions();
    choose(onlyList, ImportTarget::UserTable, "利润表", {{"2005", "1", "1"}});
    const ImportCheckResult nothing = checkImport(p.db, &wb, onlyList);
    EXPECT_FALSE(nothing.ready);
    EXPECT_TRUE(nothing.disableImport);
    EXPECT_EQ(nothing.messages.last(),
              (UiMessage{Icon::Information, "没有选择要导入的报表，无法导入任何数据", ""}));

    // With a statement added, the same gap no longer stops the check: the notice comes second of
    // three messages and the plan holds the income statement alone.
    ImportConditions withStatement = onlyList;
    choose(withStatement, ImportTarget::Income, "利润表", {{"2005", "12", ""}});
    const ImportCheckResult passed = checkImport(p.db, &wb, withStatement);
    EXPECT_TRUE(passed.ready);
    ASSERT_EQ(passed.messages.size(), 3);
    EXPECT_EQ(passed.messages[1],
              (UiMessage{Icon::Information, "没有选择自定义报表，自定义报表不能导入", ""}));
    EXPECT_EQ(passed.plan.targets.size(), 1);
}

TEST(ImportCheck, AUserTableTakesAnyTextButNeedsItsDay) {
    TestProgram p;
    addUnit(p.db);
    MemoryWorkbook wb;
    const int s = wb.addSheet("差异");
    wb.text(s, 1, 1, "销售数量");
    // A text that is no amount, which a statement's sheet would be refused for, is accepted in a
    // user table.
    wb.text(s, 1, 2, "一百");
    wb.text(s, 2, 1, "销售单价");
    wb.number(s, 2, 2, 3.5);
    ImportConditions c = baseConditions();
    // The blanks around the name are trimmed before the table is looked up; the plan holds the
    // bare name.
    c.userTable = " 销售收入及销售毛利差异分析 ";
    // An empty day is refused here, while the income statement above passes with one, because the
    // user table's key includes the day.
    choose(c, ImportTarget::UserTable, "差异", {{"2005", "3", ""}});
    EXPECT_EQ(checkImport(p.db, &wb, c).messages.last().text, "请输入日期！");
    EXPECT_EQ(checkImport(p.db, &wb, c).focus, "Combo9");

    target(c, ImportTarget::UserTable).columns[0].day = "31";
    const ImportCheckResult result = checkImport(p.db, &wb, c);
    ASSERT_TRUE(result.ready) << result.messages.last().text.toStdString();
    ASSERT_EQ(result.plan.targets.size(), 1);
    EXPECT_EQ(result.plan.targets[0].tableName, "销售收入及销售毛利差异分析");
    EXPECT_EQ(result.plan.targets[0].accountTexts.first(), "销售数量");
    EXPECT_EQ(result.plan.targets[0].keyColumns,
              (QStringList{"corp_id", "year", "month", "day", "period", "ysorsj"}));

    // a key of the user table is compared as text
    p.db.exec("INSERT INTO 销售收入及销售毛利差异分析 (corp_id, year, month, day, period, ysorsj) VALUES "
              "('12', '2005', '3', '31', '年', '实际数')");
    // The same conditions passed just before, so only the stored row can cause this refusal.
    EXPECT_EQ(
        checkImport(p.db, &wb, c).messages.last().text,
        "针对销售收入及销售毛利差异分析B列所做的导入，符合该单位名称和指定时间条件的记录在数据库中已经存在，"
        "请重新指定公司或导入时间！");
}
