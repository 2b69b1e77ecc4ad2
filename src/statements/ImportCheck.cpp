/*
 * Tests the conditions of an import, then each chosen sheet, and ends at the first refusal with
 * its message and the control to focus. The user-defined table is resolved first, because the
 * later steps need its columns; then come the conditions that need no workbook, then the sheets.
 * Each target that passes adds its own plan to the result, so the plan may already hold targets
 * when a later one is refused: only ready says that it may be used. Exceptions end in one general
 * message.
 */
#include "statements/ImportCheck.h"

#include "common/Database.h"
#include "common/InputChecks.h"
#include "common/StandardAccounts.h"

#include <exception>

namespace {

using Icon = MessageService::Icon;

const QString CheckFailed = QStringLiteral("对导入条件和数据源进行合法性检查失败！");

// A refusal that ends the check: its message and the control to focus.
struct Stop {
    UiMessage message;
    QString focus;
};

// An empty entry and NoSheetEntry both count as no sheet.
bool chosen(const ImportTargetInput& t) {
    return !t.sheet.isEmpty() && t.sheet != NoSheetEntry;
}
bool anyTicked(const ImportTargetInput& t) {
    for (const ImportColumnInput& c : t.columns)
        if (c.ticked) return true;
    return false;
}

// The index is the 0-based column being tested, and the text names the columns before it: index 2
// is column D and gives "B或C". The list must have an entry for every import column.
QString earlierLetters(int index) {
    static const QStringList texts = {"", "B", "B或C", "B、C或D", "B、C、D或E"};
    return texts[index];
}

// Serves one check: result_ gathers messages and plan during run() and is never reset. It holds
// references to the database and the conditions, which must outlive it.
class Check {
  public:
    Check(Database& db, const Workbook* workbook, const ImportConditions& c)
        : db_(db), workbook_(workbook), c_(c) {}

    ImportCheckResult run() {
        try {
            // Done even when no sheet is chosen for the user table, so a wrong name fails the
            // whole check. A blank name is left for the steps below to judge.
            if (!c_.userTable.trimmed().isEmpty()) readUserTable();
        } catch (const std::exception&) {
            // A typed name that is no user-defined table ends the check before it starts.
            return failed();
        }
        if (const auto stop = conditionsStop()) return stopped(*stop);

        result_.messages.append(
            {Icon::Information,
             "请点击“确定”按钮，系统将开始处理数据\n\n系统处理完毕将会给出“检查完毕”提示，请耐心等待！",
             ImportTitle});
        try {
            // Thrown inside the try, so a missing workbook ends in the general failure message
            // after the notice above.
            if (!workbook_) throw WorkbookError("no workbook is open");
            bool anyPassed = false;
            // The statements come before the user table, and their plans are appended in this
            // order, which is the order of work of the import.
            for (ImportTarget t :
                 {ImportTarget::BalanceSheet, ImportTarget::Income, ImportTarget::CashFlow}) {
                if (!chosen(c_.target(t))) continue;
                if (const auto stop = testTarget(t)) return stopped(*stop);
                anyPassed = true;
            }
            const ImportTargetInput& user = c_.target(ImportTarget::UserTable);
            if (chosen(user)) {
                if (c_.userTable.trimmed().isEmpty()) {
                    // With no statement passed either, nothing is left to import, so the check
                    // ends without ready. Otherwise the notice below is enough, and the import
                    // goes on with the statements alone.
                    if (!anyPassed) {
                        result_.messages.append(
                            {Icon::Information, "没有选择要导入的报表，无法导入任何数据", {}});
                        result_.disableImport = true;
                        return result_;
                    }
                    result_.messages.append(
                        {Icon::Information, "没有选择自定义报表，自定义报表不能导入", {}});
                } else if (const auto stop = testTarget(ImportTarget::UserTable)) {
                    return stopped(*stop);
                }
            }
        } catch (const std::exception&) {
            return failed();
        }
        result_.messages.append({Icon::Information, "检查完毕，请继续执行导入操作！", ImportTitle});
        result_.focus = "cmdOk";
        // Set only here, after the last target; every earlier return leaves it false.
        result_.ready = true;
        result_.plan.unitId = c_.unitId();
        result_.plan.periodKind = c_.periodKind;
        result_.plan.figureKind = c_.figureKind;
        return result_;
    }

  private:
    // Splits the table's columns by position: the first UserTableKeyColumnCount are the keys, the
    // rest the items. Both lists keep the database order, on which existingRows and the plan rely.
    void readUserTable() {
        const QString table = c_.userTable.trimmed();
        if (!isUserDefinedTable(db_, table)) throw DbError("not a user-defined table: " + table);
        const QStringList columns = db_.columns(table);
        // A table with key columns only would give an empty item list and so a plan without
        // accounts.
        if (columns.size() <= UserTableKeyColumnCount) throw DbError("a user-defined table without items");
        userItems_ = columns.mid(UserTableKeyColumnCount);
        userKeys_ = columns.mid(0, UserTableKeyColumnCount);
    }

    std::optional<Stop> conditionsStop() const {
        if (c_.unitCount == 0)
            return Stop{error("没有检索到单位信息，请首先建立相关单位信息！"), "cmbCorpName"};
        if (c_.unit.trimmed().isEmpty()) return Stop{error("没有指定单位名称！"), "cmbCorpName"};
        bool anySheet = false;
        for (const ImportTargetInput& t : c_.targets)
            anySheet = anySheet || chosen(t);
        if (!anySheet) return Stop{error("没有选择任何数据表，无法导入数据！"), "lstZTableName"};
        for (ImportTarget t : AllImportTargets) {
            const ImportTargetInput& in = c_.target(t);
            // Without a table name there is no target to name in the message; run() deals with
            // this case later.
            if (t == ImportTarget::UserTable && c_.userTable.trimmed().isEmpty()) continue;
            // Asks for an empty entry, not for !chosen(in): ticks left beside NoSheetEntry do not
            // stop the check, since run() skips that target.
            if (in.sheet.isEmpty() && anyTicked(in))
                return Stop{error("如果要导入" + targetName(t) +
                                  "数据，请首先在左侧列表框中选择相应Excel表格！\n"
                                  "否则请取消对数据表列的勾选！"),
                            importTargetControls(t).sheetList};
        }
        return std::nullopt;
    }

    // Tests one target from the cheapest condition to the cell values, and appends its plan only
    // when every ticked column has passed. A Stop is a refusal with its own message; what it
    // throws becomes the general one in run().
    std::optional<Stop> testTarget(ImportTarget t) {
        const ImportTargetInput& in = c_.target(t);
        const ImportTargetControls& controls = importTargetControls(t);
        const int ti = static_cast<int>(t);
        if (!anyTicked(in))
            return Stop{error("如果要导入" + targetName(t) +
                              "数据，请勾选表格中对应的数据列！\n"
                              "否则请选择左侧列表框中的“不选”选项！"),
                        controls.checks[0]};

        const int sheet = workbook_->sheetIndex(in.sheet);
        if (sheet < 0) throw WorkbookError("no worksheet named " + in.sheet);
        const AccountBlock block = findAccountBlock(*workbook_, sheet);
        if (!block.found()) return Stop{error(noAccountNamesMessage(in.sheet)), {}};
        // The cells are copied once. The value tests and the plan use this same copy, so the
        // import works on exactly the values that were checked.
        const SheetBlock cells = readSheetBlock(*workbook_, sheet, block);

        for (int i = 0; i < ImportColumnCount; ++i) {
            const ImportColumnInput& col = in.columns[i];
            // Columns without a tick are not tested, and their passed flag stays false.
            if (!col.ticked) continue;
            if (ValidateYearText(col.year) != 0) return Stop{error("请输入合法年份！"), controls.years[i]};
            if (col.month.trimmed().isEmpty()) return Stop{error("请输入月份！"), controls.months[i]};
            if (importTargetHasDay(t) && col.day.trimmed().isEmpty())
                return Stop{error("请输入日期！"), controls.days[i]};
            // Two columns with one date would claim the same key. existingRows cannot notice that,
            // because neither is stored yet.
            for (int e = 0; e < i; ++e) {
                if (sameDate(t, in.columns[e], col))
                    return Stop{error("导入" + targetName(t) + "，对" + importColumnLetter(i) +
                                      "列设定的时间与" + earlierLetters(i) + "列重复，请重新设定！"),
                                controls.years[i]};
            }
            if (existingRows(t, col) != 0)
                return Stop{error("针对" + targetName(t) + importColumnLetter(i) +
                                  "列所做的导入，符合该单位名称和指定时间条件的记录在数据库中已经存在，"
                                  "请重新指定公司或导入时间！"),
                            controls.years[i]};
            // Statement values must be amounts; for the user table a value only has to be there.
            if (const auto refusal =
                    testValueColumn(cells, importSheetColumn(i), t != ImportTarget::UserTable))
                return Stop{error(rowRefusalMessage(in.sheet, importColumnLetter(i), *refusal)), {}};
            result_.passedColumns[ti][i] = true;
        }

        ImportTargetPlan plan;
        plan.target = t;
        plan.block = cells;
        plan.passed = result_.passedColumns[ti];
        for (int i = 0; i < ImportColumnCount; ++i) {
            plan.dates[i] = in.columns[i];
            // Trimmed as existingRows trims them, so the plan carries the key that was looked up.
            // The year stays as typed in both places.
            plan.dates[i].month = in.columns[i].month.trimmed();
            plan.dates[i].day = importTargetHasDay(t) ? in.columns[i].day.trimmed() : QString();
        }
        // importStatement gives null for the user table, whose item names serve as both account
        // text and column name. In both branches entry k - 1 of accountTexts and accountColumns
        // must mean the same account.
        if (const StatementDefinition* def = importStatement(t)) {
            plan.tableName = def->tableName;
            plan.matchName = def->tableName;
            plan.accountTexts = def->accountCaptions();
            plan.accountColumns = def->accountColumns();
            plan.keyColumns = def->keyColumns;
        } else {
            plan.tableName = c_.userTable.trimmed();
            plan.matchName = plan.tableName;
            plan.accountTexts = userItems_;
            plan.accountColumns = userItems_;
            plan.keyColumns = userKeys_;
        }
        result_.plan.targets.append(plan);
        return std::nullopt;
    }

    // Compares texts, not numbers: month "1 " equals "1", but "01" does not.
    bool sameDate(ImportTarget t, const ImportColumnInput& a, const ImportColumnInput& b) const {
        return a.year == b.year && a.month.trimmed() == b.month.trimmed() &&
               (!importTargetHasDay(t) || a.day.trimmed() == b.day.trimmed());
    }

    // Counts the stored rows with this column's key. The values are bound by position, so they
    // must follow the order of the key columns: unit, year, month, day where the target has one,
    // period kind, figure kind.
    qint64 existingRows(ImportTarget t, const ImportColumnInput& col) {
        QVariantList params;
        QStringList keys;
        QString table;
        if (const StatementDefinition* def = importStatement(t)) {
            table = def->tableName;
            keys = def->keyColumns;
            bool ok = false;
            // Statements take the unit id as a number, the user table takes it as text: the entry
            // "7 X" binds 7 here and "7" below.
            params << c_.unitId().toLongLong(&ok);
            if (!ok) throw DbError("the unit id is not a number: " + c_.unitId());
        } else {
            table = c_.userTable.trimmed();
            keys = userKeys_;
            params << c_.unitId();
        }
        params << col.year << col.month.trimmed();
        if (importTargetHasDay(t)) params << col.day.trimmed();
        params << c_.periodKind << c_.figureKind;
        QStringList tests;
        // Names cannot be bound as parameters, so table and column go through the database's own
        // check before they enter the SQL.
        for (const QString& k : keys)
            tests << db_.checkedColumn(table, k) + " = ?";
        return db_.count("SELECT count(*) FROM " + db_.checkedTable(table) + " WHERE " + tests.join(" AND "),
                         params);
    }

    QString targetName(ImportTarget t) const {
        if (const StatementDefinition* def = importStatement(t)) return def->tableName;
        return c_.userTable.trimmed();
    }

    static UiMessage error(const QString& text) { return {Icon::Error, text, ImportTitle}; }

    // Keeps the messages gathered so far and the flags of the columns that passed; ready is still
    // false.
    ImportCheckResult stopped(const Stop& stop) {
        result_.messages.append(stop.message);
        result_.focus = stop.focus;
        return result_;
    }

    ImportCheckResult failed() {
        result_.messages.append(error(CheckFailed));
        // The general failure points at no control, so the focus stays where it is.
        result_.focus.clear();
        return result_;
    }

    Database& db_;
    const Workbook* workbook_;
    const ImportConditions& c_;
    // Set by readUserTable; both stay empty when no user table is named.
    QStringList userItems_;
    QStringList userKeys_;
    ImportCheckResult result_;
};

} // namespace

ImportCheckResult checkImport(Database& db, const Workbook* workbook, const ImportConditions& conditions) {
    return Check(db, workbook, conditions).run();
}
