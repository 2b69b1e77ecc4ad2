// The one routine that writes the reports of all topics in one document, for both families, on the
// demonstration data: the sections it writes and their order, the closing, the chosen topics, the
// financing-need section of its hidden item, and what stops it (a failing section among them, after which
// nothing is delivered). Each run is delivered once.
#include "office/Document.h"
#include "office/RecordingReportDelivery.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportRunner.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/TextChartReport.h"

#include <gtest/gtest.h>

// The family by name in the test names and failure messages (beside the enumeration, where the test
// framework looks for it).
void PrintTo(OneDocumentFamily family, std::ostream* os) {
    *os << (family == OneDocumentFamily::Text ? "文字分析" : "图文分析");
}

// The families a table of these tests runs over print by name (at namespace scope, where gtest finds it).
static void PrintTo(ReportFamily family, std::ostream* os) {
    *os << (family == ReportFamily::Text ? "Text" : family == ReportFamily::TextChart ? "TextAndChart" : "other");
}

namespace {

const QString Evaluation = QStringLiteral("企业整体评价");

// Unit names as a user may type them: markup and entities, a slash, an ampersand, quotes, a blank after a
// leading number, a semicolon and angle brackets, and a name of 40 characters.
const QString HostileNames[] = {
    QStringLiteral("<b>粗</b>&amp;演示"), QStringLiteral("a/b"),        QStringLiteral("甲&乙"),
    QStringLiteral("\"引号\""),           QStringLiteral("1 演示公司"), QStringLiteral("甲;乙<丙>"),
    QString(40, QChar(u'名')),
};

// The demonstration unit renamed and logged in under its new name, with the three periods of the
// demonstration login and compared with the industry standards, as the tree window starts a session.
void loginRenamed(TestProgram& p, const QString& name) {
    p.db.exec(QStringLiteral("UPDATE corporation SET corp_name = ? WHERE corp_id = 1"), {name});
    p.state.applyLogin("admin", "1", name, QStringLiteral("制造业"));
    p.state.applyMainWindowStart();
    p.state.setDemonstrationPeriods();
    p.state.RefTradeIndex = true;
    p.messages.clear();
}

struct RunCase {
    const char* name;
    std::optional<QSet<TopicId>> chosen;
    bool withoutCashFlow = false;
    bool group = false;
    QStringList headings; // without the evaluation, which closes every document
};

QStringList topicsBut(const QString& left) {
    QStringList texts = AnalysisTopics::texts();
    texts.removeAll(left);
    return texts;
}

class OneDocument : public DemoReportTest<::testing::TestWithParam<OneDocumentFamily>> {
  protected:
    // Runs the request as the program does and keeps the headings of the document: the topic texts, the
    // financing-need heading and the evaluation's, in document order.
    ReportOutcome run(OneDocumentRequest request) {
        request.family = GetParam();
        return runReport(p.ctx, delivery, [&](ReportContext& rc) {
            const ReportOutcome outcome = OneDocumentReport(rc, request);
            for (int i = 1; i <= rc.document.paragraphCount(); ++i) {
                const QString text = rc.document.paragraph(i).text();
                if (AnalysisTopics::byText(text) || text == Evaluation ||
                    text.endsWith(QStringLiteral("未来融资额分析")))
                    headings << text;
            }
            return outcome;
        });
    }

    RecordingReportDelivery delivery;
    QStringList headings;
};

TEST_P(OneDocument, WritesTheChosenSectionsInTopicOrderAndClosesWithTheEvaluation) {
    const RunCase cases[] = {
        {"every topic", std::nullopt, false, false, AnalysisTopics::texts()},
        {"chosen topics",
         QSet<TopicId>{TopicId::Growth, TopicId::Solvency},
         false,
         false,
         {QStringLiteral("利润分析"), QStringLiteral("偿债分析"), QStringLiteral("成长分析")}},
        {"a group, nothing chosen", QSet<TopicId>{}, false, true, {QStringLiteral("利润分析")}},
        {"without cash flow", std::nullopt, true, false, topicsBut(QStringLiteral("现金流量分析"))},
        {"cash flow chosen without its statements",
         QSet<TopicId>{TopicId::CashFlow},
         true,
         false,
         {QStringLiteral("利润分析")}},
    };
    f.unit("2", QStringLiteral("第二公司"), QStringLiteral("建筑业"));
    copyDemoStatementsTo(p.db, QStringLiteral("2"));
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withoutCashFlow) p.db.exec(QStringLiteral("DELETE FROM 现金流量表"));
        p.state.GroupCorpCount = 0;
        if (c.group)
            f.group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
                     {"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
        headings.clear();
        delivery.delivered.clear();
        OneDocumentRequest request;
        request.chosen = c.chosen;
        ASSERT_EQ(run(request), ReportOutcome::Completed) << p.messages.texts().join('|').toStdString();
        EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
        QStringList expected = c.headings;
        expected << Evaluation;
        EXPECT_EQ(headings, expected);
        ASSERT_EQ(delivery.delivered.size(), 1);
        EXPECT_EQ(delivery.delivered[0].title,
                  c.group ? QStringLiteral("集团财务分析报告") : QStringLiteral("演示公司财务分析报告"));
        // A group is evaluated unit by unit.
        EXPECT_EQ(delivery.delivered[0].documentText.contains(QStringLiteral("第二公司：")), c.group);
    }
}

TEST_P(OneDocument, AStoppingDataCheckEndsTheRunAfterItsMessageWithNothingDelivered) {
    p.db.exec(QStringLiteral("DELETE FROM 利润表 WHERE sy_year = '2012'"));
    EXPECT_EQ(run({}), ReportOutcome::Stopped);
    EXPECT_LT(p.state.DataCheckState, 0);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().title, QStringLiteral("检索数据"));
    EXPECT_TRUE(headings.isEmpty());
    EXPECT_TRUE(delivery.delivered.isEmpty());
}

// Another program stored, in the 2013 cash-flow statement, an amount no report can take: the section that
// reads it fails, and the run ends after its one message with nothing delivered; no section after it runs
// into the same failure.
TEST_P(OneDocument, ASectionThatFailsEndsTheRunAfterItsOneMessageWithNothingDelivered) {
    const QString place = QStringLiteral(
        "数据库表“现金流量表”中corp_id=1，xjll_year=2013，xjll_month=12，period=年，ysorsj=实际数的行的“经营活动现金流入小计”");
    const struct {
        const char* name;
        QVariant stored;
        QString says;
        bool later; // only a later section reads it
    } cases[] = {
        {"an amount beyond the largest, which every section's statements refuse", QVariant(qlonglong(200000000000000000)),
         "的金额超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），请检查并改正该数据！", false},
        {"an empty amount, which only the cash-flow section reads", QVariant(), "的金额为空，请检查并改正该数据！", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.db.exec(QStringLiteral("UPDATE 现金流量表 SET 经营活动现金流入小计 = ? WHERE corp_id = 1 AND xjll_year = '2013'"),
                  {c.stored});
        p.messages.clear();
        headings.clear();
        EXPECT_EQ(run({}), ReportOutcome::Stopped);
        ASSERT_EQ(p.messages.messages.size(), 1) << p.messages.texts().join('|').toStdString();
        EXPECT_EQ(p.messages.last().text, place + c.says);
        EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
        if (c.later) {
            // The sections before the cash-flow section were written when it failed.
            EXPECT_GE(headings.size(), 8) << headings.join(' ').toStdString();
            EXPECT_FALSE(headings.contains(QStringLiteral("风险分析"))) << headings.join(' ').toStdString();
        }
        EXPECT_FALSE(headings.contains(Evaluation));
        EXPECT_TRUE(delivery.delivered.isEmpty());
    }
}

TEST_P(OneDocument, CancellingEndsTheRunWithNothingDelivered) {
    OneDocumentRequest request;
    int steps = 0;
    ReportContext rc(p.ctx, [&steps](int, int) { return ++steps < 5; });
    request.family = GetParam();
    EXPECT_EQ(OneDocumentReport(rc, request), ReportOutcome::Cancelled);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_FALSE(rc.document.headerPageNumber().has_value());
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, OneDocument,
                         ::testing::Values(OneDocumentFamily::Text, OneDocumentFamily::TextAndChart),
                         [](const ::testing::TestParamInfo<OneDocumentFamily>& info) {
                             return std::string(info.param == OneDocumentFamily::Text ? "Text"
                                                                                      : "TextAndChart");
                         });

TEST(OneDocumentTexts, ProgressLabelsNameTheFamily) {
    EXPECT_EQ(oneDocumentProgressLabel(OneDocumentFamily::Text),
              QStringLiteral("正在生成文字综合分析报告……"));
    EXPECT_EQ(oneDocumentProgressLabel(OneDocumentFamily::TextAndChart),
              QStringLiteral("正在生成图文综合分析报告……"));
}

class CombinedFinancingNeed : public DemoReportTest<> {};

TEST_F(CombinedFinancingNeed, ItsSectionFollowsTheLastTopicBeforeTheEvaluation) {
    p.db.exec("INSERT INTO rze (corp_id, qcxj, xjxssr, xjsrxj, rze, zdxjcyl) VALUES (1, 0, 0, 0, 0, 0)");
    OneDocumentRequest request;
    request.chosen = QSet<TopicId>{TopicId::Growth};
    request.financingNeed = true;
    ReportContext rc(p.ctx);
    ASSERT_EQ(OneDocumentReport(rc, request), ReportOutcome::Completed);
    QStringList order;
    for (int i = 1; i <= rc.document.paragraphCount(); ++i) {
        const QString text = rc.document.paragraph(i).text();
        if (AnalysisTopics::byText(text) || text == Evaluation ||
            text.contains(QStringLiteral("未来融资额分析")))
            order << text;
    }
    EXPECT_EQ(order, (QStringList{"利润分析", "成长分析", "十二、未来融资额分析", "企业整体评价"}));
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
}

TEST_F(CombinedFinancingNeed, AUnitWithoutItsFinancingRowEndsTheRunWithNothingDelivered) {
    OneDocumentRequest request;
    request.chosen.emplace();  // chosen, but none; GCC warns on a moved-in empty set under the sanitizers
    request.financingNeed = true;
    RecordingReportDelivery delivery;
    EXPECT_EQ(runReport(p.ctx, delivery, [&](ReportContext& rc) { return OneDocumentReport(rc, request); }),
              ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(p.messages.last().text, QStringLiteral("融资额分析失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("融资额分析"));
    EXPECT_TRUE(delivery.delivered.isEmpty());
}

// The unit's rows are found by its id: any name, as typed, heads the delivered report of every topic in one
// document, in both families.
TEST_P(OneDocument, AnyUnitNameIsDeliveredAsTyped) {
    for (const QString& name : HostileNames) {
        SCOPED_TRACE(name.toStdString());
        loginRenamed(p, name);
        headings.clear();
        delivery.delivered.clear();
        ASSERT_EQ(run({}), ReportOutcome::Completed) << p.messages.texts().join('|').toStdString();
        EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
        EXPECT_EQ(headings, AnalysisTopics::texts() << Evaluation);
        ASSERT_EQ(delivery.delivered.size(), 1);
        EXPECT_EQ(delivery.delivered[0].title, name + QStringLiteral("财务分析报告"));
        EXPECT_TRUE(delivery.delivered[0].documentText.contains(name));
    }
}

class RenamedUnitTopicReports : public DemoReportTest<::testing::TestWithParam<ReportFamily>> {};

// The same names in the text and the text-and-chart report of each topic.
TEST_P(RenamedUnitTopicReports, AnyUnitNameIsDeliveredAsTyped) {
    const ReportFamily family = GetParam();
    const TopicReportBody body =
        family == ReportFamily::Text
            ? TopicReportBody([](ReportContext& rc, const AnalysisTopic& topic) {
                  return TopicTextBody(rc, topic, TextChartLayout{});
              })
            : textChartBody();
    for (const QString& name : HostileNames) {
        loginRenamed(p, name);
        for (const AnalysisTopic& topic : AnalysisTopics::all()) {
            SCOPED_TRACE(name.toStdString() + " " + topic.text.toStdString());
            RecordingReportDelivery delivery;
            EXPECT_EQ(runReport(p.ctx, delivery,
                                [&](ReportContext& rc) { return runTopicReport(rc, family, topic, body); }),
                      ReportOutcome::Completed);
            EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
            p.messages.clear();
            ASSERT_EQ(delivery.delivered.size(), 1);
            EXPECT_TRUE(delivery.delivered[0].title.startsWith(name)) << delivery.delivered[0].title.toStdString();
            EXPECT_TRUE(delivery.delivered[0].documentText.contains(name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TextFamilies, RenamedUnitTopicReports,
                         ::testing::Values(ReportFamily::Text, ReportFamily::TextChart),
                         [](const ::testing::TestParamInfo<ReportFamily>& info) {
                             return std::string(info.param == ReportFamily::Text ? "Text" : "TextAndChart");
                         });

} // namespace
