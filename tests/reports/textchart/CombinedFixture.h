#pragma once

#include "support/QtPrinters.h"
#include "office/Document.h"
#include "office/DocumentText.h"
#include "office/Table.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/textchart/CombinedChoices.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The demonstration unit logged in (three yearly periods, 2013 to 2011), with the test group of the
// indicator reports' golden files at hand: the demonstration unit and a second unit of another industry
// with scaled copies of its statements.
class CombinedFixture : public ::testing::Test {
  protected:
    void SetUp() override { p.loginDemo(); }

    void testGroup() {
        f.unit("2", QStringLiteral("第二公司"), QStringLiteral("建筑业"));
        copyDemoStatementsTo(p.db, QStringLiteral("2"));
        f.group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
                 {"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
    }

    // A budget row of the demonstration unit's income statement: a copy of its actual row of the year's
    // December with the given columns set (month and kind as given).
    void budgetRow(const QString& year, const QString& month, const QString& kind,
                   const QList<QPair<QString, double>>& amounts) {
        p.db.exec(QStringLiteral("CREATE TEMP TABLE budgetrow AS SELECT * FROM 利润表 WHERE corp_id = 1 AND "
                                 "sy_year = ? AND sy_month = '12' AND ysorsj = '实际数'"),
                  {year});
        p.db.exec(QStringLiteral("UPDATE budgetrow SET ysorsj = '预算数', sy_month = ?, period = ?"),
                  {month, kind});
        for (const auto& [column, value] : amounts)
            p.db.exec(QStringLiteral("UPDATE budgetrow SET %1 = ?").arg(Database::quoteIdentifier(column)),
                      {Amount::fromDouble(value).value().toDb()});
        p.db.exec(QStringLiteral("INSERT INTO 利润表 SELECT * FROM budgetrow"));
        p.db.exec(QStringLiteral("DROP TABLE budgetrow"));
    }

    // The whole combined report into rc, as every run of it writes it.
    ReportOutcome run(ReportContext& rc, const QSet<TopicId>* chosen = nullptr) {
        OneDocumentRequest request{OneDocumentFamily::TextAndChart, choices, std::nullopt, false};
        if (chosen) request.chosen = *chosen;
        return OneDocumentReport(rc, request);
    }

    TestProgram p;
    ReportFixture f{p};
    CombinedChoices choices;
};

// The paragraphs of a document that are topic headings, in document order.
inline QStringList topicHeadings(const Document& d) {
    QStringList headings;
    for (const Document::Block& b : d.blocks())
        if (b.paragraph && AnalysisTopics::byText(b.paragraph->text())) headings << b.paragraph->text();
    return headings;
}

// The table of a topic's section: the first table after the topic's heading.
inline const Table* sectionTable(const Document& d, const QString& topic) {
    bool inSection = false;
    for (const Document::Block& b : d.blocks()) {
        if (b.paragraph && b.paragraph->text() == topic) inSection = true;
        if (inSection && b.table) return b.table;
    }
    return nullptr;
}
