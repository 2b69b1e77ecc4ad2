#pragma once

#include "common/RunState.h"
#include "model/StatementStore.h"
#include "office/Document.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/text/ConclusionRun.h"
#include "support/TestProgram.h"
#include "reports/text/GivenValue.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <utility>

// A unit (or a group) with statements of 2013 and 2012 analysed newest first, values the test gives by
// hand, and a document holding the caller's heading and the empty paragraph below it. The values are given
// by the row an indicator table shows them in (IndicatorLayout: row 1 the header; a group's rows in blocks
// of GroupCorpCount units).
struct TextFixture {
    TestProgram p;
    ReportFixture f{p};
    Document doc;
    std::optional<StatementStore> statements;

    TextFixture() {
        p.loginDemo();
        f.analyse({"2013", "2012"});
        doc.appendParagraph(QStringLiteral("结论"));
    }

    // A run reads the statements as they are stored when it starts, and the values given so far.
    ConclusionRun run(const QString& font = {}) {
        statements.emplace(p.db, p.state);
        buildValues();
        return {p.state, *statements, doc, values_.matrix, values_.budgets, font};
    }

    // A one-unit row: label, period 1, period 2 and the standard as stored (none when empty).
    void row(int row, const QString& label, const Given& current, const Given& previous,
             const QString& standard = {}) {
        rows_[row] = {label, QString(), current.value, previous.value, standard};
    }
    // A group row: label, unit name, period 1, period 2 and the standard as stored.
    void groupRow(int row, const QString& label, const QString& unit, const Given& current,
                  const Given& previous, const QString& standard = {}) {
        rows_[row] = {label, unit, current.value, previous.value, standard};
    }
    // The standard of a row given before.
    void standard(int row, const QString& stored) { rows_[row].standard = stored; }
    // The budget comparison of a row: budget, actual less budget, actual over budget.
    void budget(int row, const BudgetComparison& comparison) { budgets_[row] = comparison; }

    // The texts of the paragraphs after the heading.
    QStringList body() const {
        QStringList list;
        for (int i = 2; i <= doc.paragraphCount(); ++i)
            list << doc.paragraph(i).text();
        return list;
    }

  private:
    struct Row {
        QString label, unit;
        MatrixValue current, previous;
        QString standard;
    };

    // The matrix of the rows given: as many indicators as the last row reaches, two periods, every
    // standard a stored text.
    void buildValues() {
        IndicatorLayout layout;
        layout.group = p.state.GroupCorpCount > 1;
        layout.units = layout.group ? p.state.GroupCorpCount : 1;
        layout.periods = 2;
        layout.standard = true;
        const auto place = [&](int row) {
            const int i = row - 2;
            return std::pair{1 + i / layout.units, 1 + i % layout.units};
        };
        for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
            layout.indicators = std::max(layout.indicators, place(it.key()).first);
        QStringList units;
        for (int u = 1; u <= layout.units; ++u)
            units << QString();
        for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
            if (layout.group) units[place(it.key()).second - 1] = it->unit;
        values_.matrix = ValueMatrix(layout, {}, units);
        values_.budgets = {};
        for (auto it = rows_.cbegin(); it != rows_.cend(); ++it) {
            const auto [j, u] = place(it.key());
            values_.matrix.setLabel(j, it->label);
            values_.matrix.setValue(j, u, 1, it->current);
            values_.matrix.setValue(j, u, 2, it->previous);
            if (!it->standard.isEmpty()) values_.matrix.setStandard(j, u, StandardValue::text(it->standard));
        }
        for (auto it = budgets_.cbegin(); it != budgets_.cend(); ++it) {
            const auto [j, u] = place(it.key());
            values_.budgets.set(j, u, *it);
        }
    }

    QMap<int, Row> rows_;
    QMap<int, BudgetComparison> budgets_;
    ConclusionValues values_;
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
