/*
 * Reads a unit's entered financing figures, lets FinancingFigures derive the four results and
 * writes them back to the same row.
 */
#include "statements/FinancingNeed.h"

#include "common/Database.h"

#include <QSqlRecord>

void RecomputeFinancingNeed(Database& db, qint64 unitId) {
    const DbRows rows = db.query("SELECT qcxj, xjxssr, fxcb, fxgxfy, fxcqtze, fxgdzctze, zdxjcyl "
                                 "FROM rze WHERE corp_id = ?",
                                 {unitId});
    if (rows.isEmpty()) throw DbError("no financing row of unit " + QString::number(unitId));
    const QSqlRecord& r = rows.first();
    // An empty column counts as 0. The indexes follow the SELECT list, which must keep the order
    // of the FinancingFigures members.
    const auto amount = [&](int i) { return Amount::fromDb(r.value(i)).value_or(Amount()); };
    FinancingFigures f{amount(0), amount(1), amount(2), amount(3), amount(4), amount(5), amount(6)};
    // With 150 of cash in, 120 out and a minimum of 40, xjdyhbz is 30 and rze is 10.
    db.exec("UPDATE rze SET xjsrxj = ?, xjzcxj = ?, xjdyhbz = ?, rze = ? WHERE corp_id = ?",
            {f.xjsrxj().toDb(), f.xjzcxj().toDb(), f.xjdyhbz().toDb(), f.rze().toDb(), unitId});
}
