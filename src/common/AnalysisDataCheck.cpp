#include "common/AnalysisDataCheck.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/DbError.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "common/StandardAccounts.h"
#include "common/StatementSelection.h"
#include "numbers/UnreadableStoredAmount.h"

#include <QList>
#include <algorithm>
#include <array>
#include <exception>
#include <vector>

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
    const QStringList ids = analysedCorpIds(s);
    const bool named = s.GroupCorpCount > 1;
    QList<Unit> units;
    units.reserve(ids.size());
    for (int j = 0; j < ids.size(); ++j)
        units.append({ids[j], named ? s.GroupCorps[j].CorpName : QString()});
    return units;
}

QStringList idsOf(const QList<Unit>& units) {
    QStringList ids;
    ids.reserve(units.size());
    for (const Unit& u : units)
        ids << u.corpId;
    return ids;
}

// How many rows every unit and period has in one statement table, by one query for all of them.
class RowCounts {
  public:
    RowCounts(Database& db, const RunState& s, StatementKind kind, const QStringList& ids, int n)
        : n_(std::size_t(n)), counts_(std::size_t(ids.size()) * std::size_t(n), 0) {
        // The keys of the rows alone, counted here: cheaper than having SQLite sort them into groups.
        const StatementSelection selection(s, kind, ids, 1, n);
        selection.read(db, selection.keyColumns(), QString(),
                       [&](const DbCursor&, int unit, int period) { ++counts_[at(unit, period)]; });
    }
    // Unit u (from 0) in period k (from 1).
    qint64 of(int u, int k) const { return counts_[at(u, k)]; }

  private:
    std::size_t at(int u, int k) const { return std::size_t(u) * n_ + std::size_t(k - 1); }

    std::size_t n_;
    std::vector<qint64> counts_;
};

// Where a unit's check stopped.
struct UnitCheck {
    QString failure; // the message of a missing or duplicated balance sheet or income statement
    int missingCashFlow = 0;
};

// Whether unit u (from 0) has exactly one statement of the kind for period k (from 1).
using PresenceAt = std::function<bool(StatementKind kind, int u, int k)>;

UnitCheck checkUnit(const PresenceAt& present, const Unit& unit, int u, int periods) {
    UnitCheck result;
    for (int k = 1; k <= periods; ++k) {
        const QString prefix = QStringLiteral("没有找到") + unit.name + QStringLiteral("唯一的第") +
                               QString::number(k) + QStringLiteral("个分析时间的");
        if (!present(StatementKind::BalanceSheet, u, k)) {
            result.failure = prefix + QStringLiteral("资产负债表数据，分析失败！");
            return result;
        }
        if (!present(StatementKind::Income, u, k)) {
            result.failure = prefix + QStringLiteral("利润表数据，分析失败！");
            return result;
        }
        // A cash-flow statement stored twice is as unusable as none.
        if (!present(StatementKind::CashFlow, u, k)) ++result.missingCashFlow;
    }
    return result;
}

// Every unit and period judged in the order the messages follow.
int runCheck(AppContext& ctx, const QList<Unit>& units, const PresenceAt& present) {
    const RunState& s = ctx.state;
    const int n = s.periodCount();
    const bool group = s.GroupCorpCount > 1;
    int without = 0; // units with no cash-flow statement at all
    for (int u = 0; u < units.size(); ++u) {
        const Unit& unit = units[u];
        const UnitCheck c = checkUnit(present, unit, u, n);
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

// Runs the check and keeps its outcome; a failed read is a failed check.
int keptCheck(AppContext& ctx, const std::function<int()>& check) {
    int state = DataCheck::Incomplete;
    try {
        state = check();
    } catch (const UnreadableStoredAmount& e) {
        // Another program's amount that no sum can take or no reader can read: said where it is, so that it
        // can be mended.
        ctx.messages.error(e.message(), Title);
        state = DataCheck::Incomplete;
    } catch (const std::exception&) {
        // An unchecked analysis must not run on the state an earlier check left.
        ctx.messages.error(QStringLiteral("查询分析数据是否存在，数据库操作失败！"), Title);
        state = DataCheck::Incomplete;
    }
    ctx.state.DataCheckState = state;
    return state;
}

} // namespace

int CheckAnalysisDataExists(AppContext& ctx) {
    return keptCheck(ctx, [&] {
        const int n = ctx.state.periodCount();
        const QList<Unit> units = analysedUnits(ctx.state);
        // Every unit and period of a table in one grouped query.
        const QStringList ids = idsOf(units);
        const RowCounts bs(ctx.db, ctx.state, StatementKind::BalanceSheet, ids, n);
        const RowCounts income(ctx.db, ctx.state, StatementKind::Income, ids, n);
        const RowCounts cashFlow(ctx.db, ctx.state, StatementKind::CashFlow, ids, n);
        return runCheck(ctx, units, [&](StatementKind kind, int u, int k) {
            const RowCounts& counts = kind == StatementKind::BalanceSheet ? bs
                                      : kind == StatementKind::Income     ? income
                                                                          : cashFlow;
            return counts.of(u, k) == 1;
        });
    });
}

int CheckAnalysisDataExists(AppContext& ctx, const StatementPresence& present) {
    return keptCheck(ctx, [&] {
        const QList<Unit> units = analysedUnits(ctx.state);
        return runCheck(ctx, units,
                        [&](StatementKind kind, int u, int k) { return present(kind, units[u].corpId, k); });
    });
}

namespace {

// Reads the probe's columns of the balance sheets and income statements of the units for periods first to
// last, one query per table; throws DbError for the first unit and period (in that order) without its row.
void probeRows(AppContext& ctx, const QStringList& ids, int first, int last) {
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
    const std::size_t n = std::size_t(last - first + 1);
    const auto at = [&](int unit, int period) { return std::size_t(unit) * n + std::size_t(period - first); };
    std::vector<std::array<bool, 2>> found(std::size_t(ids.size()) * n, {false, false});
    for (std::size_t r = 0; r < std::size(reads); ++r) {
        const StatementSelection selection(ctx.state, reads[r].kind, ids, first, last);
        // The values are not used: the probe only proves the rows can be read.
        selection.read(ctx.db, selection.keyColumns() + QLatin1Char(',') + reads[r].columns, QString(),
                       [&](const DbCursor&, int unit, int period) { found[at(unit, period)][r] = true; });
    }
    for (int u = 0; u < ids.size(); ++u)
        for (int k = first; k <= last; ++k)
            for (std::size_t r = 0; r < std::size(reads); ++r)
                if (!found[at(u, k)][r])
                    throw DbError(QStringLiteral("%1: no row of unit %2 for analysis period %3")
                                      .arg(StandardAccounts::statement(reads[r].kind).tableName, ids[u])
                                      .arg(k));
}

} // namespace

void ProbeStatementRows(AppContext& ctx, const QString& corpId, int periodIndex) {
    if (periodIndex < 1 || periodIndex > RunState::MaxPeriods)
        throw DbError(QStringLiteral("no analysis period %1").arg(periodIndex));
    probeRows(ctx, {corpId}, periodIndex, periodIndex);
}

void ProbeAnalysisData(AppContext& ctx) {
    const int n = ctx.state.periodCount();
    if (n > 0) probeRows(ctx, analysedCorpIds(ctx.state), 1, n);
}

void ProbeAnalysisData(AppContext& ctx, const StatementPresence& present) {
    const QStringList ids = analysedCorpIds(ctx.state);
    const int n = ctx.state.periodCount();
    for (const QString& id : ids)
        for (int k = 1; k <= n; ++k)
            for (StatementKind kind : {StatementKind::BalanceSheet, StatementKind::Income})
                if (!present(kind, id, k))
                    throw DbError(QStringLiteral("%1: no row of unit %2 for analysis period %3")
                                      .arg(StandardAccounts::statement(kind).tableName, id)
                                      .arg(k));
}
