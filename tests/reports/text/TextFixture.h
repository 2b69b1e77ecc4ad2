#pragma once

#include "common/RunState.h"
#include "model/StatementStore.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/text/ConclusionRun.h"
#include "support/TestProgram.h"

#include <QStringList>

// A unit (or a group) with statements of 2013 and 2012 analysed newest first, a scratch sheet the test
// fills by hand, and a document holding the caller's heading and the empty paragraph below it.
struct TextFixture {
    TestProgram p;
    ReportFixture f{p};
    Worksheet sheet;
    Document doc;
    std::optional<StatementStore> statements;

    TextFixture() {
        p.loginDemo();
        f.analyse({"2013", "2012"});
        doc.appendParagraph(QStringLiteral("结论"));
    }

    // A run reads the statements as they are stored when it starts.
    ConclusionRun run(const QString& font = {}) {
        statements.emplace(p.db, p.state);
        return {p.db, p.state, *statements, doc, sheet, font};
    }

    // A one-unit row: label, period 1, period 2 and the standard (column 4 with two periods).
    void row(int row, const QString& label, const QString& current, const QString& previous,
             const QString& standard = {}) {
        sheet.setCell(row, 1, label);
        sheet.setCell(row, 2, current);
        sheet.setCell(row, 3, previous);
        if (!standard.isEmpty()) sheet.setCell(row, 4, standard);
    }
    // A group row: label, unit name, period 1, period 2 and the standard (column 5).
    void groupRow(int row, const QString& label, const QString& unit, const QString& current,
                  const QString& previous, const QString& standard = {}) {
        sheet.setCell(row, 1, label);
        sheet.setCell(row, 2, unit);
        sheet.setCell(row, 3, current);
        sheet.setCell(row, 4, previous);
        if (!standard.isEmpty()) sheet.setCell(row, 5, standard);
    }

    // The texts of the paragraphs after the heading.
    QStringList body() const {
        QStringList list;
        for (int i = 2; i <= doc.paragraphCount(); ++i)
            list << doc.paragraph(i).text();
        return list;
    }
};

// Shared by the single-unit and group writer tests.
// Debt up and return on equity up; cash cover of current debts down, of interest unchanged.
inline void solvencyStatements(ReportFixture& f, const QString& id) {
    f.statement(StatementKind::BalanceSheet, id, "2013",
                {{u"资产总计", 1000},
                 {u"负债合计", 600},
                 {u"所有者权益（或股东权益）合计", 400},
                 {u"货币资金", 200},
                 {u"流动负债合计", 400}});
    f.statement(StatementKind::Income, id, "2013", {{u"四、净利润", 80}, {u"财务费用", 10}});
    f.statement(StatementKind::BalanceSheet, id, "2012",
                {{u"资产总计", 1000},
                 {u"负债合计", 500},
                 {u"所有者权益（或股东权益）合计", 500},
                 {u"货币资金", 200},
                 {u"流动负债合计", 200}});
    f.statement(StatementKind::Income, id, "2012", {{u"四、净利润", 50}, {u"财务费用", 10}});
}

inline const QString EquityClause =
    QStringLiteral("，产权比率比上期增加，负债经营效果较好，权益净利率上升，负债经营取得了较好的回报");
inline const QString CoverClause = QStringLiteral(
    "，现金对利息的保障与上期持平，本期现金流动负债保障系数下降，公司短期债务的现金保障有所减弱");
