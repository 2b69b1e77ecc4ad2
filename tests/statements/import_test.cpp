/*
 * Runs the import of statement figures from a workbook into the database and compares the stored
 * rows, the recorded messages and the remembered caption pairs with what is expected. Most tests
 * build or open a workbook, let checkImport produce a plan and hand that plan to runImportClick,
 * with a lambda standing in for the matching dialog. The check has to come first, because its
 * ready flag and its plan are inputs of the click. Failures are produced by SQLite triggers that
 * refuse an insert, after which the tables and the memory must be as before. The last test also
 * hooks the SQLite connection to see when a transaction is open and how often one is committed.
 */
#include "ImportTestSupport.h"
#include "statements/ImportCheck.h"
#include "statements/ImportClick.h"
#include "statements/ImportMatching.h"
#include "statements/MatchMemory.h"
#include "support/TestProgram.h"

#include <QSqlDriver>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace ImportTest;
using Icon = MessageService::Icon;

namespace {

// Expected as the last message in both tests where a trigger refuses an insert during the import.
const QString Failure = "导入数据错误，请重新设定导入条件，执行“检查”后再导入数据！";

// Checks and imports; the matcher is only asked when accounts are left.
ImportClickOutcome checkAndImport(TestProgram& p, const Workbook& wb, const ImportConditions& c,
                                  const ImportMatcher& matcher = {}, bool clearMemory = false) {
    // The plan comes from this check and goes unchanged into the click. A failed check is only
    // reported, not fatal, so the click still runs with ready set to false.
    const ImportCheckResult check = checkImport(p.db, &wb, c);
    EXPECT_TRUE(check.ready) << check.messages.last().text.toStdString();
    // Messages recorded by an earlier run on the same program are dropped, so a test that compares
    // the whole list sees this click alone.
    p.messages.clear();
    return runImportClick(p.db, p.messages, check.ready, c, check.plan, clearMemory, matcher);
}

// The position in years selects the fixture period: years[0] is period 1, years[1] period 2. With
// {"2005", "2006", "2007"}, account 4 of 2006 must equal fixtureAmount(4, 2) in each of the three
// statements.
void expectFigures(TestProgram& p, const QList<QString>& years) {
    for (StatementKind kind : {StatementKind::BalanceSheet, StatementKind::Income, StatementKind::CashFlow}) {
        const StatementDefinition& def = StandardAccounts::statement(kind);
        // One row per period is expected, so a row written twice or for an extra period shows up
        // here even when the amounts agree.
        EXPECT_EQ(rowsOfUnit(p.db, def.tableName), years.size()) << def.tableName.toStdString();
        for (int period = 1; period <= years.size(); ++period)
            for (int k = 1; k <= def.accountCount(); ++k)
                EXPECT_EQ(stored(p.db, kind, k, years[period - 1]),
                          Amount::fromDouble(fixtureAmount(k, period)))
                    << def.tableName.toStdString() << " account " << k << " period " << period;
    }
}

// A statement sheet whose captions are those of the income statement, then changes.
MemoryWorkbook incomeSheet() {
    // The sheet has index 0. Row k holds the caption of account k in column 1 and its amount for
    // period 1 in column 2, which is why the tests can edit an account by its row number.
    MemoryWorkbook wb;
    fillStatement(wb, wb.addSheet("利润表"), StatementKind::Income, 1);
    return wb;
}

// A single column for December 2005 with an empty day. Tests that import twice into the same
// program have to change the year, since a key that is already stored is refused by the check.
ImportConditions incomeOnly() {
    ImportConditions c = baseConditions();
    choose(c, ImportTarget::Income, "利润表", {{"2005", "12", ""}});
    return c;
}

} // namespace

TEST(Import, ThreeStatementsOfThreePeriodsFromARealXlsxAndXlsEqualTheWorkbook) {
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("statements.xlsx");
    writeStatementsXlsx(xlsx);
    for (const QString& path : {xlsx, QStringLiteral(FA_FIXTURES_DIR "/statements.xls")}) {
        SCOPED_TRACE(path.toStdString());
        // Each file format gets a fresh program, otherwise the keys written from the first file
        // would make the check of the second one fail.
        TestProgram p;
        addUnit(p.db);
        const auto wb = openWorkbook(path);
        const ImportClickOutcome out = checkAndImport(p, *wb, threeStatements());
        EXPECT_TRUE(out.imported);
        EXPECT_TRUE(out.disableImport);
        // Comparing the whole list also shows that nothing else was said between the opening box
        // and the closing one.
        EXPECT_EQ(
            p.messages.texts(),
            (QStringList{
                "请点击“确定”按钮，系统将开始处理数据\n\n系统处理完毕将会给出“导入完毕”提示，请耐心等待！",
                "导入完毕!"}));
        expectFigures(p, {"2005", "2006", "2007"});
        const DbRows key =
            p.db.query("SELECT corp_id, zcfz_year, zcfz_month, zcfz_date, period, ysorsj FROM 资产负债表 "
                       "WHERE corp_id = 12 ORDER BY zcfz_year");
        ASSERT_EQ(key.size(), 3);
        EXPECT_EQ(key[0].value(0).toLongLong(), 12);
        // Rows are ordered by year, so key[2] is 2007; its year, month and day are joined to
        // compare all three at once.
        EXPECT_EQ(key[2].value(1).toString() + key[2].value(2).toString() + key[2].value(3).toString(),
                  "20071231");
        EXPECT_EQ(key[0].value(4).toString() + key[0].value(5).toString(), "年实际数");
        // the next check refuses the keys just written
        EXPECT_FALSE(checkImport(p.db, wb.get(), threeStatements()).ready);
    }
}

// One workbook covers all the ways an account finds its row. Account 1 is found by name, 3 by
// memory, 2 by the dialog and 20 not at all. Account 4 could be found by name, but its remembered
// pair takes precedence, so it takes 444 from row 26 and not the amount in row 4.
TEST(Import, MatchingByNameThenMemoryThenTheDialog) {
    TestProgram p;
    addUnit(p.db);
    MemoryWorkbook wb = incomeSheet();
    // Rows 1-23 hold the captions with amounts 1001.25 (k = 1) and so on.
    wb.text(0, 2, 1, "营业成本");      // account 2 loses its name: unmatched
    wb.text(0, 24, 1, "一、营业收入"); // a second row named like account 1: the upper one wins
    wb.number(0, 24, 2, 5);
    wb.text(0, 3, 1, "税金");  // account 3 is remembered as "税金" ...
    wb.text(0, 25, 1, "税金"); // ... twice: the lower row wins
    wb.number(0, 25, 2, 333);
    wb.text(0, 4, 1, "销售费用"); // account 4 has its name, but memory pairs it with "费用甲"
    wb.text(0, 26, 1, "费用甲");
    wb.number(0, 26, 2, 444);
    wb.text(0, 20, 1, "gjia"); // the column name is no caption: unmatched
    MatchMemory::remember(p.db, 12, "营业税金及附加", "税金");
    MatchMemory::remember(p.db, 12, "销售费用", "费用甲");

    QStringList asked, offered;
    // Stands in for the dialog and keeps both lists it was offered, so they can be compared after
    // the import has finished.
    const ImportMatcher matcher = [&](ImportMatchSession& s) {
        EXPECT_EQ(s.statementName(), "利润表");
        asked = s.accountItems();
        offered = s.rowItems();
        // Both items start with a number: on the left the account's, on the right the sheet row's.
        // Here they are both 2 because only the caption of row 2 was altered.
        s.match("2 减：营业成本", "2 营业成本"); // gjia is left unmatched
    };
    EXPECT_TRUE(checkAndImport(p, wb, incomeOnly(), matcher).imported);
    // Only accounts without a row are asked for. Among the rows offered next, 3 is free because
    // the lower 税金 in row 25 won, 4 because memory sent account 4 to row 26, and 24 because the
    // upper row of that name won.
    EXPECT_EQ(asked, (QStringList{"2 减：营业成本", "20 固定成本加项"}));
    // free rows: every named row that no account has
    EXPECT_EQ(offered, (QStringList{"2 营业成本", "3 税金", "4 销售费用", "20 gjia", "24 一、营业收入"}));

    const auto amount = [&](int k) { return stored(p.db, StatementKind::Income, k, "2005"); };
    EXPECT_EQ(amount(1), Amount::fromDouble(fixtureAmount(1, 1)));
    // Changing the caption left the amount in row 2 alone, so the pair from the dialog brings back
    // the usual figure of account 2.
    EXPECT_EQ(amount(2), Amount::fromDouble(fixtureAmount(2, 1)));
    EXPECT_EQ(amount(3), Amount::fromDouble(333));
    EXPECT_EQ(amount(4), Amount::fromDouble(444));
    // An account left unmatched does not stop the import; it is stored as a default Amount,
    // although row 20 still has a figure.
    EXPECT_EQ(amount(20), Amount{});
    // the dialog's pair is remembered; the earlier ones stay
    EXPECT_EQ(p.db.count("SELECT count(*) FROM memory WHERE corp_id = 12"), 3);
    // The pair is stored without the numbers shown in the dialog, so it can apply to a workbook
    // where the caption stands in another row.
    EXPECT_EQ(
        p.db.scalar("SELECT exacc FROM memory WHERE corp_id = 12 AND dbacc = '减：营业成本'").toString(),
        "营业成本");

    // The next import of the unit needs no dialog for account 2.
    ImportConditions next = incomeOnly();
    // The 2005 key now exists, so the second import needs another year to pass its check.
    next.targets[1].columns[0].year = "2006";
    QStringList askedAgain;
    // This matcher pairs nothing. Account 2 must therefore get its 2006 amount from the memory,
    // and account 20 is asked for again because no pair was made for it.
    checkAndImport(p, wb, next, [&](ImportMatchSession& s) { askedAgain = s.accountItems(); });
    EXPECT_EQ(askedAgain, QStringList{"20 固定成本加项"});
    EXPECT_EQ(stored(p.db, StatementKind::Income, 2, "2006"), Amount::fromDouble(fixtureAmount(2, 1)));
}

TEST(Import, ProgressNamesTheStageItIsIn) {
    struct Case {
        const char* what;
        bool unnamedAccount;
        QStringList steps; // the stages in order, each once, and when the matching dialog was shown
    };
    const Case cases[] = {
        {"every account named", false, {"匹配科目", "写入数据"}},
        {"an account left for the user", true, {"匹配科目", "科目匹配", "dialog", "写入数据"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram p;
        addUnit(p.db);
        MemoryWorkbook wb = incomeSheet();
        if (c.unnamedAccount) wb.text(0, 2, 1, "营业成本");
        QStringList steps;
        // Progress is reported with a counter, so one stage may arrive many times in a row; only a
        // change of step is noted. The dialog writes to the same list, which fixes its place
        // between the stages.
        const auto step = [&steps](const QString& s) {
            if (steps.isEmpty() || steps.last() != s) steps << s;
        };
        bool inRange = true;
        const ImportProgress progress = [&](ImportStage stage, int k, int n) {
            step(importStageText(stage));
            // A count of 0 is accepted only while the user is matching; other stages must stay
            // within 1 to n. The flag stays false after one bad report.
            inRange = inRange && k >= 0 && k <= n && (k > 0 || stage == ImportStage::MatchingByUser);
        };
        const ImportCheckResult check = checkImport(p.db, &wb, incomeOnly());
        ASSERT_TRUE(check.ready);
        const ImportClickOutcome out = runImportClick(
            p.db, p.messages, true, incomeOnly(), check.plan, false,
            [&](ImportMatchSession&) { step("dialog"); }, progress);
        EXPECT_TRUE(out.imported);
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(inRange);
    }
}

// Without the clearing, account 4 would be found through its remembered pair 费用甲 and the dialog
// would not be needed. The pair of unit 1 shows that only the importing unit's memory is emptied.
TEST(Import, ClearingTheMemoryFirstSendsEveryUnnamedAccountToTheDialog) {
    TestProgram p;
    addUnit(p.db);
    MemoryWorkbook wb = incomeSheet();
    wb.text(0, 4, 1, "费用甲");
    MatchMemory::remember(p.db, 12, "销售费用", "费用甲");
    MatchMemory::remember(p.db, 1, "销售费用", "别的单位");
    QStringList asked;
    checkAndImport(
        p, wb, incomeOnly(), [&](ImportMatchSession& s) { asked = s.accountItems(); }, true);
    EXPECT_EQ(asked, QStringList{"4 销售费用"});
    EXPECT_EQ(p.messages.messages.first().text,
              "导入数据的公司已有科目匹配记忆信息已被清除\n在本次导入过程中将生成新的科目匹配记忆信息");
    EXPECT_EQ(p.messages.messages.first().title, "匹配记忆信息");
    // The matcher made no pair, so nothing replaces what was cleared.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM memory WHERE corp_id = 12"), 0);
    EXPECT_EQ(p.db.count("SELECT count(*) FROM memory WHERE corp_id = 1"), 1);
}

// An account has at most one pair per unit. The second call replaces 现金, the third repeats the
// same pair and changes nothing, and the fourth adds another account, which leaves two pairs.
TEST(MatchMemory, ReplacesAPairAtomicallyAndLeavesAnIdenticalOneAlone) {
    TestProgram p;
    MatchMemory::remember(p.db, 12, "货币资金", "现金");
    MatchMemory::remember(p.db, 12, "货币资金", "现金及存款");
    MatchMemory::remember(p.db, 12, "货币资金", "现金及存款");
    MatchMemory::remember(p.db, 12, "存货", "库存 商品");
    const auto pairs = MatchMemory::pairs(p.db, 12);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].account + "=" + pairs[0].workbookText, "货币资金=现金及存款");
    EXPECT_EQ(pairs[1].workbookText, "库存 商品"); // inner blanks are kept

    // From here on inserts into memory fail, so replacing a pair breaks at its insert. The old
    // pair must still be there, or a failed call would lose what the user had taught the program.
    p.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON memory BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(MatchMemory::remember(p.db, 12, "货币资金", "现金"), DbError);
    EXPECT_EQ(MatchMemory::pairs(p.db, 12).first().workbookText, "现金及存款"); // the old pair survives
    // inside an import's transaction too
    EXPECT_THROW(p.db.transaction([&] {
        // The error is swallowed here so that the outer transaction carries on after the failed
        // call and can be seen to still hold both pairs.
        try {
            MatchMemory::remember(p.db, 12, "货币资金", "现金");
        } catch (const DbError&) {
        }
        EXPECT_EQ(MatchMemory::pairs(p.db, 12).size(), 2);
        // Since the first error was caught, this is the one that leaves the transaction and meets
        // the expectation around it.
        throw DbError("end");
    }),
                 DbError);
}

// Unlike the statements, this table receives cells as text: " 一百 " is stored without its outer
// blanks, the number 120 as "120" and 1.5 as "1.5". An item without a row gets "0".
TEST(Import, AUserDefinedTableTakesTextsAndZeroTextsForUnmatchedItems) {
    TestProgram p;
    addUnit(p.db);
    MemoryWorkbook wb;
    const int s = wb.addSheet("差异分析");
    wb.text(s, 1, 1, "销售数量");
    wb.text(s, 1, 2, " 一百 ");
    wb.number(s, 1, 3, 120);
    // The caption does not equal the item 销售单价, so the row stays free and is offered word for
    // word. Its quote and SQL must be handled as plain text, which the last check confirms by
    // looking for the corporation table.
    wb.text(s, 2, 1, "销售单价'; drop table corporation; --");
    wb.text(s, 2, 2, "x");
    wb.text(s, 2, 3, "y");
    wb.text(s, 3, 1, "销售收入");
    wb.text(s, 3, 2, "O'Brien");
    wb.number(s, 3, 3, 1.5);
    ImportConditions c = baseConditions();
    c.userTable = "销售收入及销售毛利差异分析";
    // The first period is read from column 2 and the second from column 3 of the sheet.
    choose(c, ImportTarget::UserTable, "差异分析", {{"2005", "6", "30"}, {"2005", "12", "31"}});
    int dialogs = 0;
    EXPECT_TRUE(checkAndImport(p, wb, c, [&](ImportMatchSession& s) {
                    ++dialogs;
                    EXPECT_EQ(s.statementName(), "销售收入及销售毛利差异分析");
                    EXPECT_EQ(s.rowItems(), QStringList{"2 销售单价'; drop table corporation; --"});
                }).imported);
    // Two periods are imported, yet the matching is asked for once, because it belongs to the
    // sheet and not to a column.
    EXPECT_EQ(dialogs, 1);
    const DbRows rows =
        p.db.query("SELECT * FROM 销售收入及销售毛利差异分析 WHERE corp_id = '12' ORDER BY month");
    ASSERT_EQ(rows.size(), 2);
    // The order depends on how month is compared: as text "12" comes before "6", as a number after
    // it. The row is therefore chosen by its month and not by its position.
    const QSqlRecord& june = rows[1].value("month").toString() == "6" ? rows[1] : rows[0];
    EXPECT_EQ(june.value("day").toString(), "30");
    EXPECT_EQ(june.value("销售数量").toString(), "一百");
    EXPECT_EQ(june.value("销售收入").toString(), "O'Brien");
    EXPECT_EQ(june.value("销售单价").toString(), "0");
    const QSqlRecord& december = rows[1].value("month").toString() == "12" ? rows[1] : rows[0];
    EXPECT_EQ(december.value("销售数量").toString(), "120");
    EXPECT_EQ(december.value("销售收入").toString(), "1.5");
    EXPECT_TRUE(p.db.tableExists("corporation"));
}

// Clears the memory, makes a new pair in the dialog and then fails at the cash flow table. Rows,
// clearing and new pair must all be undone together.
TEST(Import, AFailureHalfWayLeavesNothingWrittenAndNeedsANewCheck) {
    TestProgram p;
    addUnit(p.db);
    MemoryWorkbook wb = statementsWorkbook();
    wb.text(1, 2, 1, "营业成本");
    MatchMemory::remember(p.db, 12, "货币资金", "旧文字");
    // Inserts into the other two statement tables are still allowed, so finding no rows there
    // means that none of their figures were kept.
    p.db.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON 现金流量表 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const ImportCheckResult check = checkImport(p.db, &wb, threeStatements());
    ASSERT_TRUE(check.ready);
    const ImportClickOutcome out =
        runImportClick(p.db, p.messages, true, threeStatements(), check.plan, true,
                       [](ImportMatchSession& s) { s.match("2 减：营业成本", "2 营业成本"); });
    EXPECT_FALSE(out.imported);
    EXPECT_TRUE(out.clearReady);
    EXPECT_TRUE(out.disableImport);
    EXPECT_EQ(p.messages.last().text, Failure);
    EXPECT_EQ(p.messages.last().icon, Icon::Error);
    for (const char* table : {"资产负债表", "利润表", "现金流量表"})
        EXPECT_EQ(rowsOfUnit(p.db, table), 0);
    // the cleared memory and the new pair went back with the rows
    const auto memory = MatchMemory::pairs(p.db, 12);
    // One pair with the old text proves two things: the clearing was undone, and the pair made for
    // 营业成本 is gone.
    ASSERT_EQ(memory.size(), 1);
    EXPECT_EQ(memory.first().workbookText, "旧文字");

    p.db.exec("DROP TRIGGER refuse");
    const ImportCheckResult again = checkImport(p.db, &wb, threeStatements());
    EXPECT_TRUE(again.ready); // no key was left behind
}

// The refusals come before any matching or writing, so an empty plan and an empty matcher are
// enough here.
TEST(Import, RefusesWithoutAPassedCheckOrAUnit) {
    TestProgram p;
    addUnit(p.db);
    const ImportClickOutcome notReady =
        runImportClick(p.db, p.messages, false, threeStatements(), {}, false, {});
    EXPECT_EQ(p.messages.last().text,
              "由于导入条件改变，请首先执行“检查”操作，对导入条件和要导入的数据进行合法性检查！");
    EXPECT_EQ(notReady.focus, "cmdCheckData");
    EXPECT_TRUE(notReady.disableImport);

    ImportConditions noUnit = threeStatements();
    noUnit.unit.clear();
    EXPECT_EQ(runImportClick(p.db, p.messages, true, noUnit, {}, false, {}).focus, "cmbCorpName");
    EXPECT_EQ(p.messages.last().text, "没有指定要导入的单位名称！");
    // The unit name is still empty as well, so this also shows that the missing list of units is
    // reported ahead of the missing choice.
    noUnit.unitCount = 0;
    runImportClick(p.db, p.messages, true, noUnit, {}, false, {});
    EXPECT_EQ(p.messages.last().text, "没有检索到单位信息，请首先建立相关单位信息！");
    // Each of the three refusals gave exactly one message; the box announcing the start did not
    // appear.
    EXPECT_EQ(p.messages.messages.size(), 3);
}

namespace {

// Watches the program's own connection: whether a transaction is open on it and how many it committed.
class TransactionWatch {
  public:
    // The driver returns its connection inside a QVariant. The type name is compared before the
    // cast because reading another type as sqlite3* would be undefined; on a mismatch the handle
    // stays null and watching() tells the test. constData() points to the stored pointer, hence
    // the extra dereference.
    explicit TransactionWatch(Database& db) {
        const QVariant v = db.handle().driver()->handle();
        if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
            handle_ = *static_cast<sqlite3* const*>(v.constData());
        // SQLite keeps one commit hook per connection and gets the address of this object, which
        // must stay where it is until the destructor removes the hook.
        if (handle_) sqlite3_commit_hook(handle_, &TransactionWatch::committed, this);
    }
    // The connection must still be open here, so a watch has to be declared after the program that
    // owns the database.
    ~TransactionWatch() {
        if (handle_) sqlite3_commit_hook(handle_, nullptr, nullptr);
    }
    bool watching() const { return handle_ != nullptr; }
    // SQLite leaves autocommit mode between BEGIN and the end of the transaction, so 0 means one
    // is open. Needs a handle, so check watching() first.
    bool open() const { return sqlite3_get_autocommit(handle_) == 0; }
    int commits = 0;

  private:
    // Called by SQLite as a commit is about to happen. A result other than 0 would turn that
    // commit into a rollback, so the watch would alter what it observes.
    static int committed(void* self) {
        ++static_cast<TransactionWatch*>(self)->commits;
        return 0;
    }
    sqlite3* handle_ = nullptr;
};

// Records, with every box and question, whether the database was held then and how much was committed.
class WatchingMessages : public RecordingMessageService {
  public:
    explicit WatchingMessages(const TransactionWatch& watch) : watch_(watch) {}
    void show(Icon icon, const QString& text, const QString& title) override {
        // The state is noted before the message is passed on, so it is the state at the moment the
        // user would start to read.
        seen(text);
        RecordingMessageService::show(icon, text, title);
    }
    bool ask(const QString& text, const QString& title, bool defaultYes) override {
        seen(text);
        return RecordingMessageService::ask(text, title, defaultYes);
    }
    void seen(const QString& what) {
        // Gives entries such as "导入完毕! held=0 commits=1", which the test compares as one text.
        moments << QString("%1 held=%2 commits=%3").arg(what).arg(watch_.open()).arg(watch_.commits);
    }
    QStringList moments;

  private:
    // Only a reference is kept, so the watch must outlive this object.
    const TransactionWatch& watch_;
};

// Every row of the tables an import may touch, as text, to compare the database before and after.
QStringList contents(Database& db, const QStringList& tables) {
    // Each row becomes one line, the table name followed by its values joined with "|". Reading in
    // rowid order makes two lists equal only if the rows also come in the same order.
    QStringList out;
    for (const QString& table : tables)
        for (const QSqlRecord& r :
             db.query("SELECT * FROM " + Database::quoteIdentifier(table) + " ORDER BY rowid")) {
            QStringList values;
            for (int i = 0; i < r.count(); ++i)
                values << r.value(i).toString();
            out << table + ": " + values.join('|');
        }
    return out;
}

} // namespace

// Runs the same import twice, once to its end and once with its last insert refused. No
// transaction may be open while a box or dialog waits, since that would hold the database for as
// long as the user thinks.
TEST(Import, AsksEverythingFirstAndWritesInOneTransactionAfterTheLastAnswer) {
    const QString started =
        "请点击“确定”按钮，系统将开始处理数据\n\n系统处理完毕将会给出“导入完毕”提示，请耐心等待！";
    const QString cleared =
        "导入数据的公司已有科目匹配记忆信息已被清除\n在本次导入过程中将生成新的科目匹配记忆信息";
    const QString sure = "确定要将这两个科目匹配吗？";
    struct Case {
        const char* what;
        bool failAtTheEnd; // the last insert of the import is refused
    };
    for (const Case& c : {Case{"written", false}, Case{"refused at its last insert", true}}) {
        SCOPED_TRACE(c.what);
        TestProgram p;
        addUnit(p.db);
        // A user-defined table whose item is named like a balance-sheet account: it is written last.
        p.db.exec("CREATE TABLE \"备查\" (corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, "
                  "ysorsj TEXT, \"货币资金\" TEXT)");
        // This pair must vanish with the clearing on success and be back after the failure; the
        // pair of unit 7 must survive both.
        MatchMemory::remember(p.db, 12, "存货", "库存");
        MatchMemory::remember(p.db, 7, "存货", "别的单位的库存");
        MemoryWorkbook wb = statementsWorkbook();
        wb.text(0, 1, 1, "现金");     // balance sheet: account 1 for the dialog
        wb.text(1, 2, 1, "营业成本"); // income statement: account 2 for the dialog
        const int extra = wb.addSheet("备查");
        // There is no third dialog for this sheet, so the pair made moments earlier has to be
        // usable before anything is committed.
        wb.text(extra, 1, 1, "现金"); // found through the pair the balance sheet's dialog makes
        wb.text(extra, 1, 2, "一百");
        ImportConditions conditions = threeStatements();
        conditions.userTable = "备查";
        choose(conditions, ImportTarget::UserTable, "备查", {{"2005", "12", "31"}});
        if (c.failAtTheEnd)
            p.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON \"备查\" BEGIN SELECT RAISE(ABORT, 'disk "
                      "full'); END");
        const QStringList tables = {"memory", "资产负债表", "利润表", "现金流量表", "备查"};
        // Taken before the check and the click, so the comparison after a failure covers all that
        // either of them might have changed.
        const QStringList before = contents(p.db, tables);
        const ImportCheckResult check = checkImport(p.db, &wb, conditions);
        ASSERT_TRUE(check.ready) << check.messages.last().text.toStdString();

        // Created only after the tables, memory and trigger are set up, so their commits are not
        // counted and the number starts at 0.
        TransactionWatch watch(p.db);
        ASSERT_TRUE(watch.watching());
        WatchingMessages messages(watch);
        QStringList dialogs;
        // Logs the dialog itself and then its question, so both moments appear in the list. The
        // first account is paired with the first free row, which is the altered caption in both
        // dialogs.
        const ImportMatcher matcher = [&](ImportMatchSession& s) {
            messages.seen("dialog " + s.statementName());
            dialogs << s.accountItems();
            // as the matching dialog does: the question, then the pair
            if (messages.ask(sure, ImportTitle, true))
                s.match(s.accountItems().first(), s.rowItems().first());
        };
        const ImportClickOutcome out =
            runImportClick(p.db, messages, true, conditions, check.plan, true, matcher);

        // The closing message is the only moment whose commit count may differ: 1 after success, 0
        // after the refused insert.
        const QString end = c.failAtTheEnd ? Failure : QStringLiteral("导入完毕!");
        // Nothing is held or written while the user reads or decides; the one commit comes after.
        EXPECT_EQ(messages.moments.join('\n').toStdString(),
                  QStringList({cleared + " held=0 commits=0", started + " held=0 commits=0",
                               "dialog 资产负债表 held=0 commits=0", sure + " held=0 commits=0",
                               "dialog 利润表 held=0 commits=0", sure + " held=0 commits=0",
                               end + QString(" held=0 commits=%1").arg(c.failAtTheEnd ? 0 : 1)})
                      .join('\n')
                      .toStdString());
        EXPECT_EQ(dialogs, (QStringList{"1 货币资金", "2 减：营业成本"}));
        EXPECT_EQ(watch.commits, c.failAtTheEnd ? 0 : 1);
        // After success and failure alike no transaction may be left open, or later work on the
        // connection would join it.
        EXPECT_FALSE(watch.open());
        EXPECT_EQ(out.imported, !c.failAtTheEnd);
        if (c.failAtTheEnd) {
            EXPECT_TRUE(out.clearReady);
            EXPECT_EQ(contents(p.db, tables), before); // the cleared memory and the new pairs went back too
            continue;
        }
        for (const char* table : {"资产负债表", "利润表", "现金流量表"})
            EXPECT_EQ(rowsOfUnit(p.db, table), 3);
        // Row 1 was renamed to 现金 with its amount untouched, so the usual figure here shows that
        // the dialog's pair was used.
        EXPECT_EQ(stored(p.db, StatementKind::BalanceSheet, 1, "2005"),
                  Amount::fromDouble(fixtureAmount(1, 1)));
        EXPECT_EQ(p.db.scalar("SELECT \"货币资金\" FROM \"备查\" WHERE corp_id = '12'").toString(), "一百");
        // The unit's memory was cleared and holds the two new pairs; another unit's is untouched.
        QStringList memory;
        for (const MatchMemory::Pair& pair : MatchMemory::pairs(p.db, 12))
            memory << pair.account + "=" + pair.workbookText;
        // 存货=库存 is gone for good, and 存货 gets no new pair because its row was found by name.
        EXPECT_EQ(memory, (QStringList{"货币资金=现金", "减：营业成本=营业成本"}));
        EXPECT_EQ(MatchMemory::pairs(p.db, 7).size(), 1);
    }
}
