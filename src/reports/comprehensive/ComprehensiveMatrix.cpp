/*
 * Computes the comprehensive table in memory: the plan fixes the size of the matrix, the frame and
 * the values are written into it through one cell writer, and the caller gets both together or
 * nothing.
 */
#include "reports/comprehensive/ComprehensiveMatrix.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "reports/comprehensive/ComprehensiveSections.h"
#include "numbers/UnreadableStoredAmount.h"

#include <exception>

std::optional<ComprehensiveValues> computeComprehensiveValues(AppContext& app, StatementStore* statements) {
    std::optional<ComprehensiveValues> values;
    try {
        app.db.transaction([&] {
            ComprehensivePlan plan = ComprehensivePlan::make(app, app.state.RefTradeIndex);
            ValueMatrix matrix = unitPeriodMatrix(plan.layout.grid(), app.state, plan.units);
            // The table's own writers fill the matrix, the sheet's presentation of every value.
            const CellWriter write = matrixCellWriter(matrix);
            plan.writeFrame(app, write);
            writeComprehensiveValues(app, plan, ComprehensiveTarget::Sheet, write, {}, 0, statements);
            // The plan and the matrix are moved out only after the last write, because the steps
            // above still use them.
            values = ComprehensiveValues{std::move(plan), std::move(matrix)};
        });
    } catch (const std::exception& e) {
        app.messages.error(failureMessage(e, QStringLiteral("辅助excel表格操作失败！")),
                           QStringLiteral("辅助分析"));
        // Returns an explicit empty result, so nothing is handed out even if the transaction fails
        // after the values were set.
        return std::nullopt;
    }
    return values;
}
