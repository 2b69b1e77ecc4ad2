#include "statements/ImportRun.h"

#include "common/Amount.h"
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
    const QString text = block.cell(row, column).valueText();
    if (!isAmountText(text)) throw WorkbookError("not an amount in row " + QString::number(row));
    return Amount::parse(text)->toDb();
}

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

QVector<int> matchAccountsByNameAndMemory(Database& db, qlonglong unitId, const ImportTargetPlan& target,
                                          const ImportProgress& progress) {
    const int n = static_cast<int>(target.accountTexts.size());
    const SheetBlock& block = target.block;
    QVector<int> rows(n, 0);
    for (int k = 1; k <= n; ++k) {
        report(progress, ImportStage::Matching, k, n);
        rows[k - 1] = findAccountRow(block, target.accountTexts[k - 1]);
    }
    const QList<MatchMemory::Pair> memory = MatchMemory::pairs(db, unitId);
    if (memory.isEmpty()) return rows;
    for (int k = 1; k <= n; ++k) {
        report(progress, ImportStage::Matching, k, n);
        for (const MatchMemory::Pair& pair : memory) {
            if (pair.account != target.accountTexts[k - 1].trimmed() || pair.workbookText.isEmpty()) continue;
            // No stop at a hit: the lowest block row with the remembered text wins.
            for (int r = block.firstRow; r <= block.lastRow; ++r)
                if (block.accountText(r) == pair.workbookText) rows[k - 1] = r;
        }
    }
    return rows;
}

void writeImport(Database& db, const ImportPlan& plan, const ImportMatcher& matcher,
                 const ImportProgress& progress) {
    bool numeric = false;
    const qlonglong unitId = plan.unitId.toLongLong(&numeric);
    if (!numeric) throw DbError("the unit id is not a number: " + plan.unitId);
    for (const ImportTargetPlan& target : plan.targets) {
        bool any = false;
        for (bool p : target.passed)
            any = any || p;
        if (!any) continue;

        QVector<int> rows = matchAccountsByNameAndMemory(db, unitId, target, progress);
        if (rows.contains(0) && matcher) {
            report(progress, ImportStage::MatchingByUser, 0, static_cast<int>(rows.size()));
            ImportMatchSession session(db, unitId, target, rows);
            matcher(session);
        }

        const bool userTable = target.target == ImportTarget::UserTable;
        const QString insert = insertStatement(db, target);
        const int n = static_cast<int>(target.accountTexts.size());
        for (int i = 0; i < ImportColumnCount; ++i) {
            if (!target.passed[i]) continue;
            const ImportColumnInput& date = target.dates[i];
            QVariantList values;
            values << (userTable ? QVariant(plan.unitId) : QVariant(unitId)) << date.year << date.month;
            if (importTargetHasDay(target.target)) values << date.day;
            values << plan.periodKind << plan.figureKind;
            for (int k = 1; k <= n; ++k) {
                report(progress, ImportStage::Writing, k, n);
                const int column = importSheetColumn(i);
                values << (userTable ? itemValue(target.block, rows[k - 1], column)
                                     : amountValue(target.block, rows[k - 1], column));
            }
            db.exec(insert, values);
        }
    }
}
