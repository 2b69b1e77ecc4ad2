#pragma once

#include "common/Database.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/ReportFixture.h"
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
        f.unit("2", QStringLiteral("第二公司"), QStringLiteral("制造业"));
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
    void years(const QStringList& list) { f.analyse(list); }

    void groupOfTwo() {
        f.group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
                 {"2", QStringLiteral("第二公司"), QStringLiteral("制造业"), {}}});
    }

    ReportOutcome run(UserTableAnalysisKind kind, const QString& table, const QString& chartKind = {},
                      const QString& font = {}) {
        rc = std::make_unique<ReportContext>(p.ctx);
        return RunUserTableAnalysis(*rc, {kind, table, chartKind, font});
    }

    // The rows of the document's only table, each a list of cell texts.
    QList<QStringList> tableRows() const { return ::tableRows(rc->document); }

    TestProgram p;
    ReportFixture f{p};
    std::unique_ptr<ReportContext> rc;
};

// The table most analyses' tests work on: "销售日报" with the items 销量 and 金额.
class SalesTableFixture : public AnalysisFixture {
  protected:
    inline static const QString T = QStringLiteral("销售日报");
    inline static const QString Sales = QStringLiteral("销量");
    inline static const QString Amount = QStringLiteral("金额");

    void SetUp() override {
        AnalysisFixture::SetUp();
        table(T, {Sales, Amount});
    }
    // Rows of the unit for 2013, 2012 and 2011: the values of 销量 and 金额 per year.
    void rows(const QString& unit, const QStringList& y13, const QStringList& y12, const QStringList& y11) {
        row(T, unit, "2013", y13);
        row(T, unit, "2012", y12);
        row(T, unit, "2011", y11);
    }
    // The unit's budget row of 2013.
    void budget(const QString& unit, const QStringList& values) {
        row(T, unit, "2013", values, QStringLiteral("年"), QStringLiteral("预算数"));
    }
};
