/*
 * Reads each unit's row of the rze table and writes it into the open document as a captioned table
 * under a numbered heading. One item list drives everything: it names the columns to read, the
 * captions to print and the number of table rows. Reading reports an empty item or a missing row
 * as text instead of throwing, so that the section can still write the partial table before it
 * raises the error. Exceptions derived from std::exception end in the section's own catch, which
 * turns them into a message and a false result.
 */
#include "reports/textchart/FinancingNeedSection.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "model/StatementRow.h"
#include "office/Document.h"
#include "reports/values/MatrixValue.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportUnits.h"
#include "reports/word/WordReport.h"
#include "reports/textchart/CombinedChoices.h"

#include <exception>

// Amounts carry no name of their own and are matched to these items by position, so reordering the
// list moves captions and figures together. The list is built on the first call and lives on, so
// the returned reference stays valid.
const QList<FinancingNeedItem>& financingNeedItems() {
    static const QList<FinancingNeedItem> items{
        {QStringLiteral("期初现金"), QStringLiteral("qcxj")},
        {QStringLiteral("现金销售收入"), QStringLiteral("xjxssr")},
        {QStringLiteral("现金收入小计"), QStringLiteral("xjsrxj")},
        {QStringLiteral("付现成本"), QStringLiteral("fxcb")},
        {QStringLiteral("付现各项费用"), QStringLiteral("fxgxfy")},
        {QStringLiteral("付现长期股权投资额"), QStringLiteral("fxcqtze")},
        {QStringLiteral("付现固定资产投资额"), QStringLiteral("fxgdzctze")},
        {QStringLiteral("现金支出小计"), QStringLiteral("xjzcxj")},
        {QStringLiteral("现金多余或（不足）"), QStringLiteral("xjdyhbz")},
        {QStringLiteral("融资额"), QStringLiteral("rze")},
        {QStringLiteral("最低现金持有量"), QStringLiteral("zdxjcyl")},
    };
    return items;
}

// Item i stands in row i + 1, below the header, so the eleven items fill rows 2 to 12. The unit's
// name is set only in row 2, beside the first item.
CellTable financingNeedTable(const QString& unitName, const QList<Amount>& amounts) {
    const QList<FinancingNeedItem>& items = financingNeedItems();
    CellTable table(1 + int(items.size()), 3);
    table.set(1, 1, QStringLiteral("单位名称"));
    table.set(1, 2, QStringLiteral("项目名称"));
    table.set(1, 3, QStringLiteral("金额"));
    table.set(2, 1, unitName);
    for (int i = 1; i <= items.size(); ++i) {
        table.set(1 + i, 2, items[i - 1].caption);
        // Fewer amounts than items is allowed: with 3 amounts, rows 2 to 4 get a figure and rows 5
        // to 12 keep only their caption.
        if (i <= amounts.size()) {
            const Amount amount = amounts[i - 1];
            // The exact amount goes along with its double, since the double alone could lose
            // digits.
            table.set(1 + i, 3, MatrixValue(amount.toDouble(), ValueFormat::Number, amount));
        }
    }
    return table;
}

namespace {

// One unit's stored figures in the items' order: every one, or those before the first empty item, or none
// when the unit has no row; the failure says which.
struct FinancingNeedFigures {
    QList<Amount> amounts;
    // Both fields can be filled at once, so a caller has to test this one and not whether amounts
    // is empty.
    QString failure; // empty when every item was read
};

FinancingNeedFigures readFinancingNeed(Database& db, const QString& corpId) {
    const DbRows rows =
        db.query(QStringLiteral("select * from rze where corp_id = ?"), {corpIdParameter(corpId)});
    FinancingNeedFigures figures;
    if (rows.isEmpty()) {
        figures.failure = QStringLiteral("no financing row for unit ") + corpId;
        return figures;
    }
    // Reading stops at the first empty item, because a later amount would slide into the wrong
    // row. If the fourth item is empty, three amounts come back together with the failure.
    for (const FinancingNeedItem& item : financingNeedItems()) {
        const std::optional<Amount> amount = Amount::fromDb(rows.first().value(item.column));
        if (!amount) {
            figures.failure = QStringLiteral("empty financing item ") + item.column;
            return figures;
        }
        figures.amounts.append(*amount);
    }
    return figures;
}

} // namespace

bool AppendTwFinancingNeedSection(ReportContext& rc, const CombinedChoices& choices) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    Document& document = rc.document;
    try {
        const TextChartLayout layout = choices.layout();
        if (layout.lineSpacing) document.lastParagraph().setLineSpacing(layout.lineSpacing);
        document.appendText(QStringLiteral("\r\r"));
        Paragraph& before = document.lastParagraph();
        before.setAlignment(Alignment::Left);
        before.setFontSize(14);
        // The number is taken before the heading is appended, while the count still stands at the
        // paragraph before it; the font call below uses it to reach the heading once lastParagraph
        // has moved on.
        const int heading = document.paragraphCount();
        document.appendHeading(state.DataCheckState == 0 ? QStringLiteral("十二、未来融资额分析")
                                                         : QStringLiteral("十一、未来融资额分析"));
        if (!layout.fontName.isEmpty()) document.paragraph(heading).setFontName(layout.fontName);
        Paragraph& insertion = document.lastParagraph();
        insertion.toggleBold();
        insertion.setFontSize(12);
        const ReportUnits units = reportUnits(state);
        // This must equal the row count of financingNeedTable, 12 for eleven items, as the cells
        // are written into the Word table made with it.
        const int rows = 1 + int(financingNeedItems().size());
        for (const ReportUnit& unit : units.units) {
            // The query runs before the table is added, so a database error here leaves no empty
            // table for this unit. Tables of earlier units stay in the document.
            const FinancingNeedFigures figures = readFinancingNeed(app.db, unit.id);
            financingNeedTable(unit.name, figures.amounts)
                .write(tableCellWriter(addIndicatorTable(document, rows, 3)));
            // A unit without its row, or with an empty item, fails with what was read of it written.
            if (!figures.failure.isEmpty()) throw DbError(figures.failure);
            if (units.isGroup) document.appendText(QStringLiteral("\r\n"));
        }
        // This second bold toggle is reached only when every unit's table was written without a
        // failure.
        document.lastParagraph().toggleBold();
        return true;
    } catch (const std::exception& e) {
        showStepFailure(rc, e, QString::fromUtf16(FinancingNeedFailedMessage), QString::fromUtf16(FinancingNeedTitle));
        return false;
    }
}
