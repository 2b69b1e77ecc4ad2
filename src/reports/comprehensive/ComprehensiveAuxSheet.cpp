/*
 * Plans the comprehensive layout, then writes the frame and the values to a worksheet inside one
 * database transaction, and turns a standard exception into a message and a false result.
 */
#include "reports/comprehensive/ComprehensiveAuxSheet.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "office/Worksheet.h"
#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/comprehensive/ComprehensiveSections.h"

#include <exception>

bool GenerateComprehensiveAuxIndicatorSheet(AppContext& app, Worksheet& sheet, StatementStore* statements) {
    try {
        app.db.transaction([&] {
            const ComprehensivePlan plan = ComprehensivePlan::make(app, app.state.RefTradeIndex);
            plan.writeFrame(app, sheetCellWriter(sheet));
            writeComprehensiveSheetValues(app, plan, sheet, {}, statements);
        });
    } catch (const std::exception&) {
        // The exception's own text is dropped, so every failure caught here reads the same to the
        // user.
        app.messages.error(QStringLiteral("辅助excel表格操作失败！"), QStringLiteral("辅助分析"));
        return false;
    }
    return true;
}
