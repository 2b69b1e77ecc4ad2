/*
 * Decides whether a user-defined table can be analysed and, if so, returns the subject the
 * analyses work on. It first counts the rows for every unit and period, then reads the item texts,
 * so the second pass can rely on exactly one row per key. The first failure shows one message and
 * ends the check.
 */
#include "usertables/UserTableChecks.h"

#include "common/AppContext.h"
#include "common/InputChecks.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "usertables/UserTableSource.h"

#include <exception>

namespace {

// Each arg call fills the lowest-numbered placeholder left, so the calls must follow the
// numbering: period then table for one unit, unit name first for a group.
QString missingRowMessage(const UserTableSubject& s, const ReportUnit& unit, int period) {
    if (!s.group())
        return QStringLiteral("没有找到唯一的第%1个分析时间的%2数据，不能分析").arg(period).arg(s.table);
    return QStringLiteral("没有找到%1唯一的第%2个分析时间的%3数据，不能分析！")
        .arg(unit.name)
        .arg(period)
        .arg(s.table);
}

} // namespace

std::optional<UserTableSubject> CheckUserTableData(AppContext& app, const QString& table) {
    const RunState& state = app.state;
    UserTableSubject subject;
    subject.table = table;
    subject.units = reportUnits(state);
    subject.periods = state.periodCount();
    try {
        const UserTableSource source(app.db, table);
        // Two units and three periods mean up to six counts. Both 0 and 2 rows fail the test.
        for (const ReportUnit& unit : subject.units.units)
            for (int k = 1; k <= subject.periods; ++k)
                if (source.count(UserTableSource::periodKey(state, unit.id, k)) != 1) {
                    app.messages.info(missingRowMessage(subject, unit, k),
                                      QString::fromUtf16(DataCheckTitle));
                    return std::nullopt;
                }
        subject.items = source.items();
        for (const ReportUnit& unit : subject.units.units)
            for (int k = 1; k <= subject.periods; ++k)
                for (const QString& text : source.itemTexts(UserTableSource::periodKey(state, unit.id, k)))
                    if (ValidateNumberText(text) != 0) {
                        app.messages.info(QString::fromUtf16(NotNumericItems), QString());
                        return std::nullopt;
                    }
    } catch (const std::exception&) {
        // Also catches a failure while the source is being constructed, so a database error never
        // reaches the caller as an exception.
        app.messages.error(QString::fromUtf16(DataCheckFailed), QString::fromUtf16(DataCheckTitle));
        return std::nullopt;
    }
    return subject;
}
