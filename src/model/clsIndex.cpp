#include "model/clsIndex.h"

#include "common/Database.h"
#include "numbers/NumberFormat.h"
#include "model/clsBS.h"
#include "model/clsIncome.h"

namespace {

// A quotient before it is shown: the divisor rule decides whether it has a value.
struct Ratio {
    double numerator = 0;
    double divisor = 1;
    bool invalid = false;
};

Ratio plain(Amount numerator, Amount divisor) {
    return {numerator.toDouble(), divisor.toDouble(), divisor.isZero()};
}

// X over the average of the current and the previous balance sheet's X, or the current X alone when there
// is no previous balance sheet. The sum is formed exactly, so only an exact zero base has no value.
Ratio averaged(Amount numerator, Amount clsBS::*x, const clsBS& cur, const clsBS* pre) {
    const Amount base = pre ? cur.*x + pre->*x : cur.*x;
    return {numerator.toDouble(), pre ? base.toDouble() / 2 : base.toDouble(), base.isZero()};
}

enum class Shown { Number, Percent };

struct Formula {
    const char16_t* name;
    Shown shown;
    bool needsBS;
    bool needsIncome;
    // Only the statements the formula needs are dereferenced; the previous balance sheet may be null.
    Ratio (*ratio)(const clsBS* bs, const clsIncome* ic, const clsBS* preBS);
};

const Formula Formulas[] = {
    {u"营业净利率", Shown::Percent, false, true,
     [](const clsBS*, const clsIncome* ic, const clsBS*) { return plain(ic->Jlr, ic->Zyywsr); }},
    {u"总资产净利率", Shown::Percent, true, true,
     [](const clsBS* bs, const clsIncome* ic, const clsBS* pre) {
         return averaged(ic->Jlr, &clsBS::Zczj, *bs, pre);
     }},
    {u"总资产周转率", Shown::Number, true, true,
     [](const clsBS* bs, const clsIncome* ic, const clsBS* pre) {
         return averaged(ic->Zyywsr, &clsBS::Zczj, *bs, pre);
     }},
    {u"流动资产周转率", Shown::Number, true, true,
     [](const clsBS* bs, const clsIncome* ic, const clsBS* pre) {
         return averaged(ic->Zyywsr, &clsBS::Ldzchj, *bs, pre);
     }},
    {u"存货周转率", Shown::Number, true, true,
     [](const clsBS* bs, const clsIncome* ic, const clsBS* pre) {
         return averaged(ic->Zyywcb, &clsBS::Ch, *bs, pre);
     }},
    {u"应收账款周转率", Shown::Number, true, true,
     [](const clsBS* bs, const clsIncome* ic, const clsBS* pre) {
         return averaged(ic->Zyywsr, &clsBS::Yingszk, *bs, pre);
     }},
    {u"非流动资产占总资产比例", Shown::Percent, true, false,
     [](const clsBS* bs, const clsIncome*, const clsBS*) { return plain(bs->Zczj - bs->Ldzchj, bs->Zczj); }},
    {u"存货占流动资产比例", Shown::Percent, true, false,
     [](const clsBS* bs, const clsIncome*, const clsBS*) { return plain(bs->Ch, bs->Ldzchj); }},
    // Debt over a negative equity says nothing, so it has no value like a zero equity.
    {u"产权比例", Shown::Percent, true, false,
     [](const clsBS* bs, const clsIncome*, const clsBS*) {
         return Ratio{bs->Fzhj.toDouble(), bs->Gdqyhj.toDouble(), bs->Gdqyhj <= Amount()};
     }},
    {u"现金流动负债保障系数", Shown::Number, true, false,
     [](const clsBS* bs, const clsIncome*, const clsBS*) { return plain(bs->Hbzj, bs->Ldfzhj); }},
    // Only positive financial expenses covered by non-negative funds give a meaningful cover.
    {u"现金利息保障系数", Shown::Number, true, true,
     [](const clsBS* bs, const clsIncome* ic, const clsBS*) {
         return Ratio{bs->Hbzj.toDouble(), ic->Cwfy.toDouble(), ic->Cwfy <= Amount() || bs->Hbzj < Amount()};
     }},
    {u"权益报酬率", Shown::Percent, true, true,
     [](const clsBS* bs, const clsIncome* ic, const clsBS*) { return plain(ic->Jlr, bs->Gdqyhj); }},
    {u"净收益营运指数", Shown::Number, false, true,
     [](const clsBS*, const clsIncome* ic, const clsBS*) { return plain(ic->Yylr, ic->Lrze); }},
    {u"权益乘数", Shown::Number, true, false,
     [](const clsBS* bs, const clsIncome*, const clsBS*) { return plain(bs->Zczj, bs->Gdqyhj); }},
    {u"负债净利率", Shown::Percent, true, true,
     [](const clsBS* bs, const clsIncome* ic, const clsBS*) { return plain(ic->Jlr, bs->Fzhj); }},
};

const Formula* formulaOf(const QString& name) {
    for (const Formula& f : Formulas)
        if (name == QStringView(f.name)) return &f;
    return nullptr;
}

} // namespace

void clsIndex::Class_Initialize() {
    NameCN.clear();
    NameENG.clear();
    IndexType.clear();
    DisValue.clear();
    ActValue = 0;
    IsAbsValue = false;
    IDInAll = 0;
    IDInType = 0;
}

bool clsIndex::hasValue() const {
    return !DisValue.isEmpty() && DisValue != InvalidValueMark;
}

QStringList clsIndex::indexNames() {
    QStringList names;
    for (const Formula& f : Formulas)
        names << QString::fromUtf16(f.name);
    return names;
}

bool clsIndex::LoadIndexInfo(Database& db, const QString& name) {
    const QString key = name.trimmed();
    if (key.isEmpty()) {
        Class_Initialize();
        return false;
    }
    // Two rows are enough to know the name is not unique.
    const DbRows rows =
        db.query(QStringLiteral("SELECT index_id, index_type, isabsval, id_in_type FROM basicindex "
                                "WHERE index_name_cn = ? LIMIT 2"),
                 {key});
    if (rows.size() != 1) {
        Class_Initialize();
        return false;
    }
    const QSqlRecord& r = rows.first();
    NameCN = name;
    IndexType = r.value("index_type").toString();
    IsAbsValue = r.value("isabsval").toInt() != 0;
    IDInAll = r.value("index_id").toInt();
    IDInType = r.value("id_in_type").toInt();
    return true;
}

void clsIndex::CalculateIndexValue(Database& db, const QString& strIndexName, const clsBS* clsCurBS,
                                   const clsIncome* clsCurIncome, const clsCashflow*, const clsBS* clsPreBS,
                                   const clsIncome*, const clsCashflow*) {
    try {
        if (!LoadIndexInfo(db, strIndexName)) return;
    } catch (...) {
        Class_Initialize();
        throw;
    }
    DisValue.clear();
    ActValue = 0;
    // A name the table holds but no formula computes has no value either, rather than a stale one.
    const Formula* f = formulaOf(strIndexName.trimmed());
    if (!f) return;
    if ((f->needsBS && !clsCurBS) || (f->needsIncome && !clsCurIncome)) return;

    const Ratio r = f->ratio(clsCurBS, clsCurIncome, clsPreBS);
    if (r.invalid) {
        DisValue = InvalidValueMark;
        return;
    }
    ActValue = r.numerator / r.divisor;
    DisValue = f->shown == Shown::Percent ? formatGroupedPercent(ActValue) : formatNumber(ActValue);
}
