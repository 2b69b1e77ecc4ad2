#pragma once

#include "numbers/Amount.h"

#include <QString>

class Database;

// The four derived figures of a unit's financing table row (rze), from its entered figures.
struct FinancingFigures {
    Amount qcxj;      // 期初现金
    Amount xjxssr;    // 现金销售收入
    Amount fxcb;      // 付现成本
    Amount fxgxfy;    // 付现各项费用
    Amount fxcqtze;   // 付现长期股权投资额
    Amount fxgdzctze; // 付现固定资产投资额
    Amount zdxjcyl;   // 最低现金持有量

    Amount xjsrxj() const { return xjxssr + qcxj; }
    Amount xjzcxj() const { return fxcb + fxgxfy + fxcqtze + fxgdzctze; }
    Amount xjdyhbz() const { return xjsrxj() - xjzcxj(); }
    // The financing need: what the minimum cash holding lacks, or 0 when the surplus covers it.
    Amount rze() const { return xjdyhbz() < zdxjcyl ? zdxjcyl - xjdyhbz() : Amount(); }
};

// Recomputes the derived columns (xjsrxj, xjzcxj, xjdyhbz, rze) of the unit's rze row from its stored
// entered columns, in one statement. Throws DbError (also when the unit has no row).
void RecomputeFinancingNeed(Database& db, qint64 unitId);
