#include "common/AnalysisDataCheck.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/DbError.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "common/StandardAccounts.h"

#include <QList>
#include <algorithm>
#include <exception>

namespace {

const QString Title = QStringLiteral("检索数据");
// clang-format off
const QString NoCashFlowWarning = QStringLiteral("没有发现任何现金流量表数据，将无法进行现金流量分析以及对涉及到现金流量表数据的自定义指标进行分析！");
// clang-format on

struct Unit {
    QString corpId;
    QString name; // empty when messages name no unit
};

// The group's units when it has more than one; its one unit; else the current unit.
QList<Unit> analysedUnits(const RunState& s) {
    const int count = std::min<int>(s.GroupCorpCount, static_cast<int>(s.GroupCorps.size()));
    if (count > 1) {
        QList<Unit> units;
        units.reserve(count);
        for (int j = 0; j < count; ++j)
            units.append({s.GroupCorps[j].CorpId, s.GroupCorps[j].CorpName});
        return units;
    }
    if (count == 1) return {{s.GroupCorps[0].CorpId, QString()}};
    return {{s.CorpId, QString()}};
}

// corp_id is a whole number: a numeric id is bound as a number, anything else as text (matches no row).
QVariant corpIdParameter(const QString& corpId) {
    bool ok = false;
    const qlonglong id = corpId.toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(corpId);
}

// "SELECT <what> FROM <statement> WHERE <key of the unit and period>" with its bound values.
DbRows selectByKey(Database& db, StatementKind kind, const QString& what, const QString& corpId,
                   const AnalysisPeriod& period, const QString& periodType) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    const bool bs = kind == StatementKind::BalanceSheet;
    QStringList terms;
    QVariantList params;
    for (const QString& column : def.keyColumns) {
        terms << Database::quoteIdentifier(column) + QStringLiteral(" = ?");
        if (column == QLatin1String("corp_id"))
            params << corpIdParameter(corpId);
        else if (column == def.yearColumn)
            params << (bs ? period.ZcfzYear : period.SXYear);
        else if (column == def.monthColumn)
            params << (bs ? period.ZcfzMonth : period.SXMonth);
        else if (column == def.dayColumn)
            params << period.ZcfzDate;
        else if (column == QLatin1String("period"))
            params << periodType;
        else
            params << period.Ysorsj;
    }
    return db.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3")
            .arg(what, Database::quoteIdentifier(def.tableName), terms.join(QStringLiteral(" AND "))),
        params);
}

qint64 countRows(Database& db, StatementKind kind, const QString& corpId, const AnalysisPeriod& period,
                 const QString& periodType) {
    const DbRows rows = selectByKey(db, kind, QStringLiteral("count(*)"), corpId, period, periodType);
    return rows.isEmpty() ? 0 : rows.first().value(0).toLongLong();
}

// Where a unit's check stopped.
struct UnitCheck {
    QString failure; // the message of a missing or duplicated balance sheet or income statement
    int missingCashFlow = 0;
};

UnitCheck checkUnit(Database& db, const RunState& s, const Unit& unit, int periods) {
    UnitCheck result;
    for (int k = 1; k <= periods; ++k) {
        const AnalysisPeriod& period = s.PeriodTable[k - 1];
        const QString prefix = QStringLiteral("没有找到") + unit.name + QStringLiteral("唯一的第") +
                               QString::number(k) + QStringLiteral("个分析时间的");
        if (countRows(db, StatementKind::BalanceSheet, unit.corpId, period, s.PeriodType) != 1) {
            result.failure = prefix + QStringLiteral("资产负债表数据，分析失败！");
            return result;
        }
        if (countRows(db, StatementKind::Income, unit.corpId, period, s.PeriodType) != 1) {
            result.failure = prefix + QStringLiteral("利润表数据，分析失败！");
            return result;
        }
        // A cash-flow statement stored twice is as unusable as none.
        if (countRows(db, StatementKind::CashFlow, unit.corpId, period, s.PeriodType) != 1)
            ++result.missingCashFlow;
    }
    return result;
}

int runCheck(AppContext& ctx) {
    const RunState& s = ctx.state;
    const int n = s.periodCount();
    const QList<Unit> units = analysedUnits(s);
    const bool group = s.GroupCorpCount > 1;

    int without = 0; // units with no cash-flow statement at all
    for (const Unit& unit : units) {
        const UnitCheck c = checkUnit(ctx.db, s, unit, n);
        if (!c.failure.isEmpty()) {
            ctx.messages.error(c.failure, Title);
            return DataCheck::Incomplete;
        }
        if (c.missingCashFlow == n) {
            ++without;
        } else if (c.missingCashFlow > 0) {
            ctx.messages.error(QStringLiteral("由于") + unit.name +
                                   QStringLiteral("缺少个别时间的现金流量表数据，分析失败！"),
                               Title);
            return DataCheck::PartialCashFlow;
        }
    }
    if (!group) return without == 1 ? DataCheck::NoCashFlow : DataCheck::Complete;

    if (without == static_cast<int>(units.size())) {
        ctx.messages.warning(NoCashFlowWarning, Title);
        return DataCheck::NoCashFlow;
    }
    if (without > 0) {
        ctx.messages.error(QStringLiteral("个别单位没有导入指定时间的现金流量表数据，分析失败！"), Title);
        return DataCheck::PartialCashFlow;
    }
    return DataCheck::Complete;
}

} // namespace

int CheckAnalysisDataExists(AppContext& ctx) {
    int state = DataCheck::Incomplete;
    try {
        state = runCheck(ctx);
    } catch (const std::exception&) {
        // An unchecked analysis must not run on the state an earlier check left.
        ctx.messages.error(QStringLiteral("查询分析数据是否存在，数据库操作失败！"), Title);
        state = DataCheck::Incomplete;
    }
    ctx.state.DataCheckState = state;
    return state;
}

void ProbeStatementRows(AppContext& ctx, const QString& corpId, int periodIndex) {
    const RunState& s = ctx.state;
    if (periodIndex < 1 || periodIndex > RunState::MaxPeriods)
        throw DbError(QStringLiteral("no analysis period %1").arg(periodIndex));
    const AnalysisPeriod& period = s.PeriodTable[periodIndex - 1];
    const auto columns = [](std::initializer_list<const char16_t*> names) {
        QStringList quoted;
        for (const char16_t* name : names)
            quoted << Database::quoteIdentifier(QString::fromUtf16(name));
        return quoted.join(',');
    };
    const struct {
        StatementKind kind;
        QString columns;
    } reads[] = {
        {StatementKind::BalanceSheet,
         columns({u"交易性金融资产", u"应收账款", u"存货", u"长期股权投资", u"固定资产"})},
        {StatementKind::Income, columns({u"一、营业收入"})},
    };
    for (const auto& r : reads) {
        // The values are not used: the probe only proves the rows can be read.
        if (selectByKey(ctx.db, r.kind, r.columns, corpId, period, s.PeriodType).isEmpty())
            throw DbError(QStringLiteral("%1: no row of unit %2 for analysis period %3")
                              .arg(StandardAccounts::statement(r.kind).tableName, corpId)
                              .arg(periodIndex));
    }
}

void ProbeAnalysisData(AppContext& ctx) {
    const int n = ctx.state.periodCount();
    for (const Unit& unit : analysedUnits(ctx.state))
        for (int k = 1; k <= n; ++k)
            ProbeStatementRows(ctx, unit.corpId, k);
}
