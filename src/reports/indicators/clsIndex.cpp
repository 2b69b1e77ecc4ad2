#include "reports/indicators/clsIndex.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "model/clsBS.h"
#include "model/clsIncome.h"
#include "numbers/NumberFormat.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/IndicatorEvaluator.h"

#include <QHash>
#include <QSqlRecord>
#include <optional>

namespace {

// The statement objects as the engine's source: the current balance sheet and income statement and the
// previous balance sheet, read through the amounts their members hold (a reset object is all zeros).
class StatementObjects : public StatementSource {
  public:
    StatementObjects(const clsBS* bs, const clsIncome* income, const clsBS* previousBS)
        : bs_(bs), income_(income), previousBS_(previousBS) {}

    Amount amount(StatementKind statement, const QString& column, PeriodSlot slot) override {
        std::optional<Amount> a;
        if (statement == StatementKind::BalanceSheet) {
            const clsBS* bs = slot == PeriodSlot::Previous ? previousBS_ : bs_;
            if (bs) a = bs->mappedAmount(column);
        } else if (statement == StatementKind::Income && slot == PeriodSlot::Current && income_) {
            a = income_->mappedAmount(column);
        }
        if (!a) throw DbError(QStringLiteral("the index calculator holds no %1").arg(column));
        return *a;
    }
    // The previous balance sheet only enters the averages.
    bool hasPrevious() const override { return previousBS_ != nullptr; }

  private:
    const clsBS* bs_;
    const clsIncome* income_;
    const clsBS* previousBS_;
};

// One basicindex row as the look-up reads it.
struct BasicIndexRow {
    QString type;
    bool isAbsValue = false;
    int id = 0;
    int idInType = 0;
};

// The basicindex rows by name, read once and kept while the connection writes nothing: the combined
// report looks names up for every unit and indicator, and the table is the program's own.
const QList<BasicIndexRow>& basicIndexRows(Database& db, const QString& name) {
    struct Kept {
        QString connection;
        quint64 writes = 0;
        QHash<QString, QList<BasicIndexRow>> byName;
    };
    thread_local std::optional<Kept> kept;
    if (!kept || kept->connection != db.connectionName() || kept->writes != db.writeCount()) {
        kept.reset();
        Kept rows{db.connectionName(), db.writeCount(), {}};
        for (const QSqlRecord& r : db.query(QStringLiteral(
                 "SELECT index_name_cn, index_id, index_type, isabsval, id_in_type FROM basicindex"))) {
            QList<BasicIndexRow>& named = rows.byName[r.value("index_name_cn").toString()];
            // Two rows are enough to know the name is not unique.
            if (named.size() < 2)
                named.append({r.value("index_type").toString(), r.value("isabsval").toInt() != 0,
                              r.value("index_id").toInt(), r.value("id_in_type").toInt()});
        }
        kept = std::move(rows);
    }
    static const QList<BasicIndexRow> none;
    const auto found = kept->byName.constFind(name);
    return found == kept->byName.cend() ? none : *found;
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
    valid_ = false;
}

QStringList clsIndex::indexNames() {
    return IndicatorCatalogue::basicIndexNames();
}

bool clsIndex::LoadIndexInfo(Database& db, const QString& name) {
    const QString key = name.trimmed();
    if (key.isEmpty()) {
        Class_Initialize();
        return false;
    }
    const QList<BasicIndexRow>& rows = basicIndexRows(db, key);
    if (rows.size() != 1) {
        Class_Initialize();
        return false;
    }
    const BasicIndexRow& r = rows.first();
    NameCN = name;
    IndexType = r.type;
    IsAbsValue = r.isAbsValue;
    IDInAll = r.id;
    IDInType = r.idInType;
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
    valid_ = false;
    // A name the table holds but no formula computes has no value either, rather than a stale one.
    const IndicatorDef* def = IndicatorCatalogue::basicIndex(strIndexName.trimmed());
    if (!def) return;
    if ((def->reads(StatementKind::BalanceSheet) && !clsCurBS) ||
        (def->reads(StatementKind::Income) && !clsCurIncome))
        return;
    StatementObjects source(clsCurBS, clsCurIncome, clsPreBS);
    const IndicatorValue value = evaluateIndicator(*def, source, 0, {});
    // DisValue is the value as a report shows it: the calculator is a sink of its own value.
    DisValue = matrixValueOf(def->kind, value).shown();
    if (value.isValid()) {
        ActValue = *value.number;
        valid_ = true;
    }
}
