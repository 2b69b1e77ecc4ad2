#include "reports/textchart/FinancingNeedSection.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "model/StatementRow.h"
#include "office/Document.h"
#include "office/Table.h"
#include "reports/values/MatrixValue.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportUnits.h"
#include "reports/word/WordReport.h"
#include "reports/textchart/CombinedChoices.h"

#include <exception>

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

namespace {

void writeUnitTable(AppContext& app, Document& document, const ReportUnit& unit) {
    const DbRows rows =
        app.db.query(QStringLiteral("select * from rze where corp_id = ?"), {corpIdParameter(unit.id)});
    Table& table = addIndicatorTable(document, 1 + int(financingNeedItems().size()), 3);
    table.setText(1, 1, QStringLiteral("单位名称"));
    table.setText(1, 2, QStringLiteral("项目名称"));
    table.setText(1, 3, QStringLiteral("金额"));
    table.setText(2, 1, unit.name);
    int row = 2;
    for (const FinancingNeedItem& item : financingNeedItems())
        table.setText(row++, 2, item.caption);
    // A unit without its row fails here, with the table's captions already written.
    if (rows.isEmpty()) throw DbError(QStringLiteral("no financing row for unit ") + unit.id);
    row = 2;
    const CellWriter cell = tableCellWriter(table);
    for (const FinancingNeedItem& item : financingNeedItems()) {
        const std::optional<Amount> amount = Amount::fromDb(rows.first().value(item.column));
        if (!amount) throw DbError(QStringLiteral("empty financing item ") + item.column);
        cell(row++, 3, MatrixValue(amount->toDouble(), ValueFormat::Number, *amount));
    }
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
        const int heading = document.paragraphCount();
        document.appendHeading(state.DataCheckState == 0 ? QStringLiteral("十二、未来融资额分析")
                                                         : QStringLiteral("十一、未来融资额分析"));
        if (!layout.fontName.isEmpty()) document.paragraph(heading).setFontName(layout.fontName);
        Paragraph& insertion = document.lastParagraph();
        insertion.toggleBold();
        insertion.setFontSize(12);
        const ReportUnits units = reportUnits(state);
        for (const ReportUnit& unit : units.units) {
            writeUnitTable(app, document, unit);
            if (units.isGroup) document.appendText(QStringLiteral("\r\n"));
        }
        document.lastParagraph().toggleBold();
        return true;
    } catch (const std::exception&) {
        app.messages.error(QString::fromUtf16(FinancingNeedFailedMessage),
                           QString::fromUtf16(FinancingNeedTitle));
        return false;
    }
}
