/*
 * Takes an import from matched accounts to stored rows in two phases. askImportAnswers gives the
 * accounts of a target their block rows by name, then by the unit's remembered pairs, then through
 * the matcher, and only reads the database. writeImport takes the same plan with those answers,
 * prepares the inserts in memory and runs them together with the memory changes. The phases meet
 * in the plan's target order: answers.rows runs parallel to plan.targets, and row 0 stands for an
 * unmatched account throughout.
 */
#include "statements/ImportRun.h"

#include "numbers/Amount.h"
#include "common/Database.h"
#include "statements/ImportMatching.h"
#include "statements/MatchMemory.h"

namespace {

void report(const ImportProgress& progress, ImportStage stage, int k, int n) {
    if (progress) progress(stage, k, n);
}

// The insert of one table with its columns checked against the schema: the key columns, then the accounts.
QString insertStatement(Database& db, const ImportTargetPlan& target) {
    const QStringList existing = db.columns(target.tableName);
    QStringList columns;
    // This order, keys first and accounts after, is the order in which writeImport appends its
    // values; the marks are bound by position, so the two must change together.
    for (const QString& c : target.keyColumns + target.accountColumns) {
        if (!existing.contains(c)) throw DbError("no column " + c + " in " + target.tableName);
        columns << Database::quoteIdentifier(c);
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << "?";
    return "INSERT INTO " + db.checkedTable(target.tableName) + " (" + columns.join(", ") + ") VALUES (" +
           marks.join(", ") + ")";
}

QVariant amountValue(const SheetBlock& block, int row, int column) {
    if (row == 0) return Amount{}.toDb(); // an account left unmatched is stored as 0
    const CellAmount amount = cellAmount(block.cell(row, column));
    // writeImport collects its values before its transaction opens, so a throw here leaves the
    // database untouched.
    if (!amount.amount) throw WorkbookError("not an amount in row " + QString::number(row));
    return amount.amount->toDb();
}

// Both phases skip a target by this same test; if they differed, writeImport would meet an empty
// row list for a target it wants to write.
bool hasPassedColumn(const ImportTargetPlan& target) {
    for (bool p : target.passed)
        if (p) return true;
    return false;
}

// Items of a user-defined table are stored as text without an amount test, so an unmatched account
// gets the text 0 rather than an Amount.
QVariant itemValue(const SheetBlock& block, int row, int column) {
    if (row == 0) return QStringLiteral("0");
    return block.cell(row, column).valueText().trimmed();
}

} // namespace

QString importStageText(ImportStage stage) {
    switch (stage) {
    case ImportStage::Matching:
        return QStringLiteral("匹配科目");
    case ImportStage::MatchingByUser:
        return QStringLiteral("科目匹配");
    case ImportStage::Writing:
        return QStringLiteral("写入数据");
    }
    return {};
}

QVector<int> matchAccountsByNameAndMemory(const ImportTargetPlan& target,
                                          const QList<MatchMemory::Pair>& memory,
                                          const ImportProgress& progress) {
    const int n = static_cast<int>(target.accountTexts.size());
    const SheetBlock& block = target.block;
    QVector<int> rows(n, 0);
    for (int k = 1; k <= n; ++k) {
        report(progress, ImportStage::Matching, k, n);
        rows[k - 1] = findAccountRow(block, target.accountTexts[k - 1]);
    }
    if (memory.isEmpty()) return rows;
    // This pass overrides the first. If a remembered text stands in rows 4 and 9, the account ends
    // with 9 even when its own name was found in row 4; if the text is not in the block, the
    // name's row stays.
    for (int k = 1; k <= n; ++k) {
        report(progress, ImportStage::Matching, k, n);
        for (const MatchMemory::Pair& pair : memory) {
            // Stored pairs are trimmed, so the account text is trimmed for the comparison. An
            // empty remembered text would equal a blank cell inside the block and is passed over.
            if (pair.account != target.accountTexts[k - 1].trimmed() || pair.workbookText.isEmpty()) continue;
            // No stop at a hit: the lowest block row with the remembered text wins.
            for (int r = block.firstRow; r <= block.lastRow; ++r)
                if (block.accountText(r) == pair.workbookText) rows[k - 1] = r;
        }
    }
    return rows;
}

ImportAnswers askImportAnswers(Database& db, const ImportPlan& plan, bool clearMemory,
                               const ImportMatcher& matcher, const ImportProgress& progress) {
    ImportAnswers answers;
    bool numeric = false;
    answers.unitId = plan.unitId.toLongLong(&numeric);
    if (!numeric) throw DbError("the unit id is not a number: " + plan.unitId);
    // When the memory is to be cleared, the stored pairs are not loaded, but they are deleted only
    // in writeImport; the flag carries the request there.
    answers.memory = ImportMemory(
        clearMemory ? QList<MatchMemory::Pair>{} : MatchMemory::pairs(db, answers.unitId), clearMemory);
    for (const ImportTargetPlan& target : plan.targets) {
        if (!hasPassedColumn(target)) {
            // The empty entry keeps the index of answers.rows equal to the target's index in the
            // plan.
            answers.rows.append(QVector<int>{});
            continue;
        }
        QVector<int> rows = matchAccountsByNameAndMemory(target, answers.memory.pairs(), progress);
        // Without a matcher the remaining accounts keep row 0 and are later stored as zero.
        if (rows.contains(0) && matcher) {
            report(progress, ImportStage::MatchingByUser, 0, static_cast<int>(rows.size()));
            ImportMatchSession session(answers.memory, target, rows);
            matcher(session);
        }
        answers.rows.append(rows);
    }
    return answers;
}

void writeImport(Database& db, const ImportPlan& plan, const ImportAnswers& answers,
                 const ImportProgress& progress) {
    if (answers.rows.size() != plan.targets.size()) throw DbError("the answers are not of this import");
    // One database row to write, held back until every cell has been read.
    struct Insert {
        QString sql;
        QVariantList values;
    };
    QList<Insert> inserts;
    for (qsizetype t = 0; t < plan.targets.size(); ++t) {
        const ImportTargetPlan& target = plan.targets[t];
        if (!hasPassedColumn(target)) continue;
        const QVector<int>& rows = answers.rows[t];
        const bool userTable = target.target == ImportTarget::UserTable;
        const QString insert = insertStatement(db, target);
        const int n = static_cast<int>(target.accountTexts.size());
        // The loop below reads rows[k - 1] for each account, so a list of another length must stop
        // here.
        if (rows.size() != n) throw DbError("the answers are not of this import");
        for (int i = 0; i < ImportColumnCount; ++i) {
            if (!target.passed[i]) continue;
            const ImportColumnInput& date = target.dates[i];
            QVariantList values;
            // Unit, year, month, day where the target has one, period kind, figure kind: this must
            // be the order of target.keyColumns. The user-defined table takes the unit id as text,
            // the statements as a number.
            values << (userTable ? QVariant(plan.unitId) : QVariant(answers.unitId)) << date.year
                   << date.month;
            if (importTargetHasDay(target.target)) values << date.day;
            values << plan.periodKind << plan.figureKind;
            for (int k = 1; k <= n; ++k) {
                report(progress, ImportStage::Writing, k, n);
                const int column = importSheetColumn(i);
                values << (userTable ? itemValue(target.block, rows[k - 1], column)
                                     : amountValue(target.block, rows[k - 1], column));
            }
            inserts.append({insert, values});
        }
    }
    db.transaction([&] {
        // Clearing comes first, otherwise it would delete the pairs stored by the next loop.
        if (answers.memory.cleared()) MatchMemory::clear(db, answers.unitId);
        for (const MatchMemory::Pair& pair : answers.memory.newPairs())
            MatchMemory::remember(db, answers.unitId, pair.account, pair.workbookText);
        for (const Insert& insert : inserts)
            db.exec(insert.sql, insert.values);
    });
}
