// A statement amount that another program stored and the program cannot take (an amount beyond the largest,
// a value that is no amount, an empty one where an indicator reads it): every report, of one topic or of all,
// stops with one message that names the table, the row and the account, delivers nothing and leaves the
// database as it was.
#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "office/RecordingReportDelivery.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/charts/ComprehensiveChartReport.h"
#include "reports/charts/TopicChartReport.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/indicators/TopicIndicatorReport.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportRunner.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/ComprehensiveTextChartReport.h"
#include "reports/textchart/ComprehensiveTextReport.h"
#include "reports/textchart/TextChartReport.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// The 2013 balance sheet of the demonstration unit, as every tool would find it.
const QString TotalAssetsPlace = QStringLiteral(
    "数据库表“资产负债表”中corp_id=1，zcfz_year=2013，zcfz_month=12，zcfz_date=31，period=年，ysorsj=实际数的行的"
    "“资产总计”");

const QString BeyondLargest =
    QStringLiteral("的金额超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），请检查并改正该数据！");
const QString NotAnAmount = QStringLiteral("的金额不是有效的金额数据，请检查并改正该数据！");
const QString Empty = QStringLiteral("的金额为空，请检查并改正该数据！");

// What an outside tool stores, what SQLite keeps of it in the INTEGER column, and what the report says.
struct StoredCase {
    const char* name;
    QVariant stored;
    const char* kept; // typeof() of the stored value
    QString says;
};

const StoredCase storedCases[] = {
    {"the text 1e20", QStringLiteral("1e20"), "real", BeyondLargest},
    {"the text 99999999999999999999", QStringLiteral("99999999999999999999"), "real", BeyondLargest},
    {"the text abc", QStringLiteral("abc"), "text", NotAnAmount},
    {"NULL", QVariant(), "null", Empty},
    {"a REAL beyond 64 bits", QVariant(1e19), "real", BeyondLargest},
    {"the text one beyond 64 bits", QStringLiteral("9223372036854775808"), "real", BeyondLargest},
    {"a whole number beyond the largest", QVariant(qlonglong(Amount::LargestUnits + 1)), "integer",
     BeyondLargest},
    {"bytes", QVariant(QByteArray("12")), "blob", NotAnAmount},
    {"a text with a number's shape but no number", QStringLiteral("1e"), "text", NotAnAmount},
};

struct ReportCase {
    const char* name;
    ReportRoutine routine;
};

ReportOutcome oneDocument(ReportContext& rc, OneDocumentFamily family) {
    OneDocumentRequest request;
    request.family = family;
    return OneDocumentReport(rc, request);
}

// Reports that read the total assets: the profitability topic's in every family, the comprehensive reports
// and the reports of all topics in one document.
const ReportCase reportCases[] = {
    {"指标获利分析", [](ReportContext& rc) { return TopicIndicatorReport(rc, TopicId::Profitability); }},
    {"图形获利分析", [](ReportContext& rc) { return TopicChartReport(rc, TopicId::Profitability); }},
    {"文字获利分析",
     [](ReportContext& rc) {
         return runTopicReport(rc, ReportFamily::Text, AnalysisTopics::topic(TopicId::Profitability),
                               [](ReportContext& c, const AnalysisTopic& t) { return TopicTextBody(c, t, {}); });
     }},
    {"图文获利分析", [](ReportContext& rc) { return TextChartReport(rc, TopicId::Profitability); }},
    {"指标综合分析", [](ReportContext& rc) { return ComprehensiveIndicatorReport(rc); }},
    {"图形综合分析", [](ReportContext& rc) { return ComprehensiveChartReport(rc); }},
    {"文字综合分析", [](ReportContext& rc) { return ComprehensiveTextReport(rc); }},
    {"图文综合分析", [](ReportContext& rc) { return ComprehensiveTextChartReport(rc); }},
    {"文字分析 of all topics", [](ReportContext& rc) { return oneDocument(rc, OneDocumentFamily::Text); }},
    {"图文分析 of all topics", [](ReportContext& rc) { return oneDocument(rc, OneDocumentFamily::TextAndChart); }},
};

// Every row of a table with the storage class of each value, so that a conversion on the way shows.
QStringList tableRows(Database& db, const QString& table) {
    const QStringList columns = db.columns(table);
    QStringList selected;
    for (const QString& c : columns)
        selected << "typeof(" + Database::quoteIdentifier(c) + ") || ':' || quote(" + Database::quoteIdentifier(c) +
                        ")";
    QStringList rows;
    for (const QSqlRecord& r : db.query("SELECT " + selected.join(", ") + " FROM " + Database::quoteIdentifier(table) +
                                        " ORDER BY rowid")) {
        QStringList values;
        for (int i = 0; i < r.count(); ++i)
            values << r.value(i).toString();
        rows << values.join('|');
    }
    return rows;
}

class StoredAmountNoReportTakes : public DemoReportTest<> {};

TEST_F(StoredAmountNoReportTakes, EveryReportStopsWithOneMessageNamingItAndDeliversNothing) {
    for (const StoredCase& stored : storedCases) {
        SCOPED_TRACE(stored.name);
        p.db.exec("UPDATE 资产负债表 SET 资产总计 = ? WHERE corp_id = 1 AND zcfz_year = '2013'", {stored.stored});
        ASSERT_EQ(p.db.query("SELECT typeof(资产总计) FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = '2013'")
                      .first()
                      .value(0)
                      .toString(),
                  stored.kept);
        const QStringList before = tableRows(p.db, "资产负债表");
        for (const ReportCase& report : reportCases) {
            SCOPED_TRACE(report.name);
            p.messages.clear();
            RecordingReportDelivery delivery;
            EXPECT_EQ(runReport(p.ctx, delivery, report.routine), ReportOutcome::Stopped);
            EXPECT_TRUE(delivery.delivered.isEmpty());
            ASSERT_EQ(p.messages.messages.size(), 1) << p.messages.texts().join('|').toStdString();
            EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
            EXPECT_EQ(p.messages.last().text, TotalAssetsPlace + stored.says);
            EXPECT_EQ(tableRows(p.db, "资产负债表"), before);
        }
    }
}

} // namespace
