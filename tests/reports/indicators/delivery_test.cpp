// A finished indicator report as the user gets it: handed to the delivery, and written as a .docx whose
// table reads back with the values of the in-memory document.
#include "support/QtPrinters.h"
#include "ReportFixture.h"
#include "office/DocxWriter.h"
#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "numbers/Amount.h"
#include "office/RecordingReportDelivery.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportRunner.h"
#include "reports/indicators/TopicIndicatorReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

namespace {

// Gives the uncompressed bytes of one archive entry, or an empty array when the archive cannot be
// opened, the entry is absent or the read fails. Callers therefore see a missing entry as empty
// content, not as an error.
QByteArray zipEntry(const QString& path, const char* name) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, name, 0)) {
            out.resize(qsizetype(st.size));
            // zip_fread returns the number of bytes read, or -1 on failure. A short count clears
            // the buffer, so a half-read entry never reaches the XML parser.
            if (zip_fread(f, out.data(), st.size) != zip_int64_t(st.size)) out.clear();
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

// Joins the text of the w:t elements found at any depth below the node. Nothing is put between
// runs, cells or paragraphs, so the text of a whole row is its cells run together.
QString nodeText(const pugi::xml_node& node) {
    QString text;
    for (const pugi::xpath_node& t : node.select_nodes(".//w:t"))
        text += QString::fromUtf8(t.node().child_value());
    return text;
}

TEST(IndicatorReportDelivery, TheHandlerDeliversTheCompletedReport) {
    TestProgram p;
    p.loginDemo();
    RecordingReportDelivery delivery;
    EXPECT_EQ(runReport(p.ctx, delivery,
                        [](ReportContext& rc) { return TopicIndicatorReport(rc, TopicId::Solvency); }),
              ReportOutcome::Completed);
    ASSERT_EQ(delivery.delivered.size(), 1);
    EXPECT_EQ(delivery.delivered[0].title, "演示公司分析报告偿债分析");
    EXPECT_EQ(delivery.delivered[0].tableCount, 1);
    EXPECT_FALSE(delivery.delivered[0].withWorkbook);
    // The plain text separates the cells of a row with " | ", so this one string checks the label
    // and the three period values together.
    EXPECT_TRUE(delivery.delivered[0].documentText.contains("1、资产负债率 | 40.70% | 46.46% | 48.22%"));
}

TEST(IndicatorReportDelivery, ARefusedReportIsNotDelivered) {
    TestProgram p;
    p.loginDemo();
    // The table is emptied but stays in place: the refusal comes from missing statements, not from
    // a failing query.
    p.db.exec("DELETE FROM 现金流量表");
    RecordingReportDelivery delivery;
    EXPECT_EQ(runReport(p.ctx, delivery,
                        [](ReportContext& rc) { return TopicIndicatorReport(rc, TopicId::CashFlow); }),
              ReportOutcome::Stopped);
    EXPECT_TRUE(delivery.delivered.isEmpty());
    EXPECT_EQ(p.messages.last().text, QString::fromUtf16(NoCashFlowMessage));
}

// A database written by another program may hold an amount no sum can take: the report stops with a
// message that says where it is stored, and nothing is delivered.
TEST(IndicatorReportDelivery, AStoredAmountBeyondTheLargestStopsTheReportNamingWhereItIs) {
    TestProgram p;
    p.loginDemo();
    const StandardAccount& revenue = StandardAccounts::statement(StatementKind::Income).accounts.first();
    const QString year = p.state.PeriodTable[0].SXYear;
    // The row count is asserted because an UPDATE that matched no row would leave ordinary
    // figures, and the report would then complete for the wrong reason.
    ASSERT_GT(p.db.exec("UPDATE 利润表 SET " + Database::quoteIdentifier(revenue.column) +
                            " = ? WHERE corp_id = ? AND " + StandardAccounts::statement(StatementKind::Income).yearColumn +
                            " = ?",
                        {qlonglong(Amount::LargestUnits + 1), p.state.CorpId.toLongLong(), year}),
              0);
    RecordingReportDelivery delivery;
    EXPECT_EQ(runReport(p.ctx, delivery,
                        [](ReportContext& rc) { return TopicIndicatorReport(rc, TopicId::Profit); }),
              ReportOutcome::Stopped);
    // The stop happens before delivery, so the recorder must still be empty although it was passed
    // to runReport.
    EXPECT_TRUE(delivery.delivered.isEmpty());
    ASSERT_FALSE(p.messages.messages.isEmpty());
    // The message is checked in three parts: table and unit at its start, the year somewhere
    // inside, then the account's caption with the limit. The caption, not the column name, is what
    // the user is shown.
    const QString text = p.messages.last().text;
    EXPECT_TRUE(text.startsWith("数据库表“利润表”中corp_id=" + p.state.CorpId)) << text.toStdString();
    EXPECT_TRUE(text.contains(year)) << text.toStdString();
    EXPECT_TRUE(text.contains("“" + revenue.caption + "”的金额超出了系统能够汇总计算的范围（绝对值不能大于"
                              "10,000,000,000,000.00），请检查并改正该数据！"))
        << text.toStdString();

    // One unit less is the largest amount, and is taken.
    p.db.exec("UPDATE 利润表 SET " + Database::quoteIdentifier(revenue.column) + " = ? WHERE corp_id = ?",
              {qlonglong(Amount::LargestUnits), p.state.CorpId.toLongLong()});
    EXPECT_EQ(runReport(p.ctx, delivery,
                        [](ReportContext& rc) { return TopicIndicatorReport(rc, TopicId::Profit); }),
              ReportOutcome::Completed);
}

TEST(IndicatorReportDocx, TheWrittenTableReadsBack) {
    TestProgram p;
    p.loginDemo();
    // Turning the standards on adds a fifth column, so the written table is checked with the 行业标准
    // column as well.
    p.state.RefTradeIndex = true;
    ReportContext rc(p.ctx);
    // The report function is called directly instead of through runReport, which keeps rc.document
    // at hand to compare with the file.
    ASSERT_EQ(TopicIndicatorReport(rc, TopicId::CapitalStructure), ReportOutcome::Completed);

    QTemporaryDir dir;
    const QString path = dir.filePath("report.docx");
    QString error;
    ASSERT_TRUE(writeDocx(rc.document, path, &error)) << error.toStdString();

    pugi::xml_document xml;
    const QByteArray body = zipEntry(path, "word/document.xml");
    ASSERT_TRUE(xml.load_buffer(body.constData(), size_t(body.size())));
    const pugi::xpath_node_set tables = xml.select_nodes("//w:tbl");
    ASSERT_EQ(tables.size(), 1u);
    const Table& table = *rc.document.tables().first();
    // The relative path "w:tr" takes direct children of the table alone, so the row count is that
    // of the table itself. The cells below are taken from each row in the same way.
    const pugi::xpath_node_set rows = tables[0].node().select_nodes("w:tr");
    ASSERT_EQ(int(rows.size()), table.rowCount());
    // The XPath sets count from 0 and Table::text counts from 1, hence the r + 1 and c + 1 in the
    // comparison. The sizes are asserted first because the loops index the sets without a check.
    for (int r = 0; r < table.rowCount(); ++r) {
        const pugi::xpath_node_set cells = rows[r].node().select_nodes("w:tc");
        ASSERT_EQ(int(cells.size()), table.columnCount());
        for (int c = 0; c < table.columnCount(); ++c)
            EXPECT_EQ(nodeText(cells[c].node()), table.text(r + 1, c + 1)) << r << "," << c;
    }
    // The header cells appear without separators because nodeText joins them: 指标名称, three periods,
    // 行业标准.
    EXPECT_EQ(nodeText(rows[0].node()), "指标名称2013年12月2012年12月2011年12月行业标准");
    EXPECT_TRUE(nodeText(xml.document_element()).startsWith("演示公司分析报告（2013年12月）资本结构分析"));

    // The page number sits in a header.
    bool pageField = false;
    // One header with a PAGE field is enough. A header part that does not exist reads as empty and
    // so counts as having none.
    for (const char* header : {"word/header1.xml", "word/header2.xml"})
        pageField = pageField || zipEntry(path, header).contains("PAGE");
    EXPECT_TRUE(pageField);
}

} // namespace
