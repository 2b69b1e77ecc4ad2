#pragma once

#include "common/Database.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "office/Table.h"
#include "reports/frame/ReportContext.h"
#include "support/TestProgram.h"
#include "usertables/UserTableAnalyses.h"
#include "usertables/UserTableCreation.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// Small user-defined tables, their rows and the analysis periods, for the analyses' tests: the demonstration
// unit "1 演示公司" and a second unit "2 第二公司"; periods are year ends, newest first.
class AnalysisFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        p.db.exec(
            "INSERT INTO corporation (corp_id, corp_name, corp_trade) VALUES (2, '第二公司', '制造业')");
        years({"2013", "2012", "2011"});
    }

    void table(const QString& name, const QStringList& items) {
        UserTableCreation::createTable(p.db, name, items);
    }

    // One row of a table; the values are stored as given (texts).
    void row(const QString& table, const QString& unit, const QString& year, const QStringList& values,
             const QString& period = QStringLiteral("年"), const QString& ysorsj = QStringLiteral("实际数"),
             const QString& month = QStringLiteral("12"), const QString& day = QStringLiteral("31")) {
        QStringList marks;
        QVariantList params{unit, year, month, day, period, ysorsj};
        for (const QString& v : values)
            params << (v == QStringLiteral("<null>") ? QVariant() : QVariant(v));
        for (int i = 0; i < params.size(); ++i)
            marks << "?";
        p.db.exec("INSERT INTO " + Database::quoteIdentifier(table) + " VALUES (" + marks.join(',') + ")",
                  params);
    }

    // The analysis periods: year ends of the given years, newest first, in the period kind "年".
    void years(const QStringList& list) {
        p.state.PeriodCount = QString::number(list.size());
        for (int i = 0; i < list.size(); ++i) {
            AnalysisPeriod& a = p.state.PeriodTable[i];
            a.ZcfzYear = a.SXYear = list[i];
            a.ZcfzMonth = a.SXMonth = "12";
            a.ZcfzDate = "31";
            a.Ysorsj = QStringLiteral("实际数");
        }
    }

    void groupOfTwo() {
        p.state.GroupCorpCount = 2;
        p.state.GroupCorps[0] = {"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}};
        p.state.GroupCorps[1] = {"2", QStringLiteral("第二公司"), QStringLiteral("制造业"), {}};
    }

    ReportOutcome run(UserTableAnalysisKind kind, const QString& table, const QString& chartKind = {},
                      const QString& font = {}) {
        rc = std::make_unique<ReportContext>(p.ctx);
        return RunUserTableAnalysis(*rc, {kind, table, chartKind, font});
    }

    // The rows of the document's only table, each a list of cell texts.
    QList<QStringList> tableRows() const {
        QList<QStringList> rows;
        const QList<const Table*> tables = rc->document.tables();
        if (tables.size() != 1) return rows;
        const Table& t = *tables.first();
        for (int r = 1; r <= t.rowCount(); ++r) {
            QStringList row;
            for (int c = 1; c <= t.columnCount(); ++c)
                row << t.text(r, c);
            rows << row;
        }
        return rows;
    }

    TestProgram p;
    std::unique_ptr<ReportContext> rc;
};
