// The one-document chain of all topics on the demonstration data: the sections in topic order, cash flow
// only with cash-flow statements, the closing by unit or group, one delivery read back from one .docx, the
// slide deck delivered beside it when "不生成PPT" is off, and a failing step that ends the run undelivered.
#include "common/AnalysisDataCheck.h"
#include "common/RunState.h"
#include "office/DocxWriter.h"
#include "office/RecordingReportDelivery.h"
#include "common/DbError.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportRunner.h"
#include "reports/run/SectionChain.h"
#include "reports/word/WordReport.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

namespace {

// Sections that write their topic's heading, the first after the data check and the report head, as the
// text and text-and-chart sections do; each adds a slide. The closing writes the evaluation heading.
SectionChain headingChain(QStringList& ran) {
    SectionChain chain;
    chain.section = [&ran](ReportContext& rc, const AnalysisTopic& topic) {
        ran << topic.suffix;
        if (topic.id == TopicId::Profit) {
            CheckAnalysisDataExists(rc.app);
            if (rc.app.state.DataCheckState < 0) return ReportOutcome::Stopped;
            BeginWordReport(rc, topic.text, rc.app.state.CorpName);
        } else {
            rc.document.appendText(topic.text + QLatin1Char('\r'));
        }
        rc.slides.setTitle(rc.slides.insertSlide(rc.slides.slideCount() + 1), topic.text);
        return ReportOutcome::Completed;
    };
    chain.close = [&ran](ReportContext& rc, bool group) {
        ran << (group ? "group evaluation" : "evaluation");
        rc.document.appendText(QStringLiteral("企业整体评价\r"));
        EndWordReport(rc);
        return ReportOutcome::Completed;
    };
    return chain;
}

// The paragraph texts of the written document's body, in order.
QStringList docxParagraphs(const Document& document) {
    QTemporaryDir dir;
    const QString path = dir.filePath("chain.docx");
    QString error;
    if (!writeDocx(document, path, &error)) return {"write failed: " + error};
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z) return {"open failed"};
    QByteArray xml;
    zip_stat_t st;
    if (zip_stat(z, "word/document.xml", 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, "word/document.xml", 0)) {
            xml.resize(qsizetype(st.size));
            if (zip_fread(f, xml.data(), st.size) != zip_int64_t(st.size)) xml.clear();
            zip_fclose(f);
        }
    }
    zip_close(z);
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), size_t(xml.size()))) return {"no document.xml"};
    QStringList paragraphs;
    for (const pugi::xpath_node& p : doc.select_nodes("//w:body/w:p")) {
        QString text;
        for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().child_value());
        if (!text.isEmpty()) paragraphs << text;
    }
    return paragraphs;
}

class SectionChainTest : public ::testing::Test {
  protected:
    void SetUp() override { p.loginDemo(); }

    ReportOutcome run() {
        return runReport(p.ctx, delivery, [this](ReportContext& rc) {
            const ReportOutcome outcome = runSectionChain(rc, headingChain(ran));
            if (outcome == ReportOutcome::Completed) paragraphs = docxParagraphs(rc.document);
            return outcome;
        });
    }

    TestProgram p;
    RecordingReportDelivery delivery;
    QStringList ran;
    QStringList paragraphs;
};

const QStringList allHeadings = {"利润分析",     "获利分析",     "偿债分析", "营运分析",
                                 "资产结构分析", "资本结构分析", "收入分析", "成本费用分析",
                                 "现金流量分析", "风险分析",     "成长分析"};

TEST_F(SectionChainTest, EverySectionInTopicOrderInOneDocument) {
    ASSERT_EQ(run(), ReportOutcome::Completed);
    EXPECT_EQ(ran.join(' '), "lr hl cz yy zcjg zbjg sr cbfy xjll fx chengz evaluation");
    QStringList expected{"演示公司分析报告", "（2013年12月）"};
    expected << allHeadings << "企业整体评价";
    EXPECT_EQ(paragraphs, expected);
    ASSERT_EQ(delivery.delivered.size(), 1);
    EXPECT_EQ(delivery.delivered[0].title, "演示公司分析报告利润分析");
    // "不生成PPT" is on at the start: no slides are delivered.
    EXPECT_FALSE(delivery.delivered[0].withSlides);
}

TEST_F(SectionChainTest, WithoutCashFlowStatementsTheCashFlowSectionIsLeftOut) {
    p.db.exec("DELETE FROM 现金流量表");
    ASSERT_EQ(run(), ReportOutcome::Completed);
    EXPECT_EQ(p.state.DataCheckState, DataCheck::NoCashFlow);
    EXPECT_EQ(ran.join(' '), "lr hl cz yy zcjg zbjg sr cbfy fx chengz evaluation");
    QStringList expected{"演示公司分析报告", "（2013年12月）"};
    for (const QString& h : allHeadings)
        if (h != "现金流量分析") expected << h;
    expected << "企业整体评价";
    EXPECT_EQ(paragraphs, expected);
    EXPECT_EQ(delivery.delivered.size(), 1);
}

TEST_F(SectionChainTest, AFailedDataCheckStopsAfterTheFirstSectionAndDeliversNothing) {
    p.db.exec("DELETE FROM 资产负债表");
    EXPECT_EQ(run(), ReportOutcome::Stopped);
    EXPECT_EQ(ran, QStringList{"lr"});
    EXPECT_TRUE(delivery.delivered.isEmpty());
}

TEST_F(SectionChainTest, AGroupClosesWithTheGroupEvaluation) {
    p.state.GroupCorpCount = 2;
    p.state.GroupCorps[0] = {"1", "演示公司", "制造业", ""};
    p.state.GroupCorps[1] = {"1", "演示公司", "制造业", ""};
    ASSERT_EQ(run(), ReportOutcome::Completed);
    EXPECT_EQ(ran.last(), "group evaluation");
}

TEST_F(SectionChainTest, TheSlideDeckIsDeliveredWhenSlidesAreAskedFor) {
    p.state.GeneratePpt = true;
    ASSERT_EQ(run(), ReportOutcome::Completed);
    ASSERT_EQ(delivery.delivered.size(), 1);
    EXPECT_TRUE(delivery.delivered[0].withSlides);
    EXPECT_EQ(delivery.delivered[0].slides.size(), 11);
}

TEST_F(SectionChainTest, AFirstSectionThatCouldNotOpenTheDocumentEndsTheRun) {
    // The data check passed, but the opening failed after its one message: nothing is there to write into.
    SectionChain chain = headingChain(ran);
    const auto opening = chain.section;
    chain.section = [&](ReportContext& rc, const AnalysisTopic& topic) {
        const ReportOutcome outcome = opening(rc, topic);
        return topic.id == TopicId::Profit ? ReportOutcome::Stopped : outcome;
    };
    const ReportOutcome outcome =
        runReport(p.ctx, delivery, [&](ReportContext& rc) { return runSectionChain(rc, chain); });
    EXPECT_EQ(outcome, ReportOutcome::Stopped);
    EXPECT_GE(p.state.DataCheckState, 0);
    EXPECT_EQ(ran, QStringList{"lr"});
    EXPECT_TRUE(delivery.delivered.isEmpty());
}

// A section or closing that fails, after the first one opened the document: the run ends there with the one
// message of the failing step, no later section runs and nothing of the half-made document is delivered,
// whether the step says it stopped or only showed its failure.
TEST_F(SectionChainTest, AFailingLaterStepEndsTheRunAndNothingIsDelivered) {
    struct Case {
        const char* failing; // a topic's suffix, or "evaluation" for the closing
        bool saysStopped;    // else it shows its failure through its phase and returns Completed
        const char* ran;
    };
    const Case cases[] = {
        {"hl", true, "lr hl"},
        {"cz", false, "lr hl cz"},
        {"chengz", true, "lr hl cz yy zcjg zbjg sr cbfy xjll fx chengz"},
        {"evaluation", false, "lr hl cz yy zcjg zbjg sr cbfy xjll fx chengz evaluation"},
        {"evaluation", true, "lr hl cz yy zcjg zbjg sr cbfy xjll fx chengz evaluation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + (c.saysStopped ? " says it stopped" : " shows its failure"));
        ran.clear();
        p.messages.clear();
        delivery.delivered.clear();
        SectionChain chain = headingChain(ran);
        const auto fail = [&](ReportContext& rc, ReportOutcome written) {
            runPhase(rc, "图文", "辅助excel表格操作失败！", [] { throw DbError("the step failed"); });
            return c.saysStopped ? ReportOutcome::Stopped : written;
        };
        const auto section = chain.section;
        chain.section = [&](ReportContext& rc, const AnalysisTopic& topic) {
            const ReportOutcome written = section(rc, topic);
            return topic.suffix == c.failing ? fail(rc, written) : written;
        };
        const auto close = chain.close;
        chain.close = [&](ReportContext& rc, bool group) {
            const ReportOutcome written = close(rc, group);
            return QLatin1String(c.failing) == "evaluation" ? fail(rc, written) : written;
        };
        EXPECT_EQ(runReport(p.ctx, delivery, [&](ReportContext& rc) { return runSectionChain(rc, chain); }),
                  ReportOutcome::Stopped);
        EXPECT_EQ(ran.join(' '), c.ran);
        ASSERT_EQ(p.messages.messages.size(), 1) << p.messages.texts().join('|').toStdString();
        EXPECT_EQ(p.messages.last().text, "辅助excel表格操作失败！");
        EXPECT_TRUE(delivery.delivered.isEmpty());
    }
}

TEST(SectionChainSteps, ACancelledSectionEndsTheChain) {
    TestProgram p;
    p.loginDemo();
    p.state.DataCheckState = 0;
    QStringList ran;
    ChainSteps steps;
    steps.section = [&](const AnalysisTopic& topic) {
        ran << topic.suffix;
        return topic.id == TopicId::Operations ? ReportOutcome::Cancelled : ReportOutcome::Stopped;
    };
    steps.close = [&](bool) {
        ran << "close";
        return ReportOutcome::Completed;
    };
    // A stopped later section does not stop the chain; the cancelled one does.
    EXPECT_EQ(runChain(p.state, steps), ReportOutcome::Cancelled);
    EXPECT_EQ(ran.join(' '), "lr hl cz yy");
}

} // namespace
