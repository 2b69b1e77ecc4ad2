// The report head for one unit, a chosen unit and a group, and the closing page number.
#include "support/QtPrinters.h"
#include "office/Document.h"
#include "reports/run/ReportContext.h"
#include "reports/word/WordReport.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// What one paragraph of the head must look like. The font name is not part of it, since expectHead
// demands 宋体 for every paragraph.
struct Expected {
    QString text;
    double size;
    bool bold;
    Alignment alignment;
};

void expectHead(const Document& d, const QList<Expected>& expected) {
    // Stops before the loop could index a paragraph that does not exist. A failed ASSERT returns
    // from this helper only, so the calling test goes on with its remaining checks.
    ASSERT_EQ(d.paragraphCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // The list counts from 0 and the document from 1, so expected[0] is compared with
        // paragraph 1.
        const Paragraph& p = d.paragraph(i + 1);
        const RunFormat f = p.uniformFormat();
        EXPECT_EQ(p.text(), expected[i].text) << "paragraph " << i + 1;
        EXPECT_EQ(f.fontName, "宋体") << "paragraph " << i + 1;
        EXPECT_EQ(f.fontSize, expected[i].size) << "paragraph " << i + 1;
        EXPECT_EQ(f.bold, expected[i].bold) << "paragraph " << i + 1;
        EXPECT_EQ(p.alignment(), expected[i].alignment) << "paragraph " << i + 1;
    }
}

class WordReportHead : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        // The income keys differ from the balance-sheet keys; the head names the balance sheet's.
        p.state.PeriodTable[0].ZcfzMonth = "6";
        // The two months differ on purpose: a head that took its period from this key would read
        // 2013年5月 instead of the expected 2013年6月.
        p.state.PeriodTable[0].SXMonth = "5";
    }
    TestProgram p;
};

TEST_F(WordReportHead, OneUnitIsTitledWithItsName) {
    ReportContext rc(p.ctx);
    BeginWordReport(rc, "偿债分析", p.state.CorpName);
    expectHead(rc.document, {
                                {"演示公司分析报告", 18, true, Alignment::Center},
                                {"（2013年6月）", 12, true, Alignment::Center},
                                {"", 12, true, Alignment::Center},
                                {"偿债分析", 14, true, Alignment::Left},
                                {"", 12, false, Alignment::Left},
                            });
    // The page number belongs to the closing call, so a report that has only been begun must not
    // have one yet.
    EXPECT_FALSE(rc.document.headerPageNumber().has_value());
    // The file title is the report title followed directly by the topic.
    EXPECT_EQ(rc.fileTitle, "演示公司分析报告偿债分析");
}

TEST_F(WordReportHead, AChosenUnitIsReportedAsOneUnit) {
    // A group count of 1 must not bring in the list of units: the title carries the unit's own
    // name, and the head keeps the five paragraphs of a single unit.
    p.state.GroupCorpCount = 1;
    p.state.GroupCorps[0] = {"2", "乙公司", "商业", ""};
    ReportContext rc(p.ctx);
    BeginWordReport(rc, "利润分析", "乙公司");
    EXPECT_EQ(rc.document.paragraph(1).text(), "乙公司分析报告");
    EXPECT_EQ(rc.document.paragraphCount(), 5);
}

TEST_F(WordReportHead, AGroupListsItsUnitsBeforeTheHeading) {
    // The codes run 3, 1, 2, so a head that sorted its units would fail: they must appear in the
    // order of GroupCorps. The three names stand between the period and the topic heading, which
    // makes eight paragraphs instead of five.
    p.state.GroupCorpCount = 3;
    p.state.GroupCorps[0] = {"3", "丙公司", "商业", ""};
    p.state.GroupCorps[1] = {"1", "演示公司", "制造业", ""};
    p.state.GroupCorps[2] = {"2", "乙公司", "商业", ""};
    ReportContext rc(p.ctx);
    BeginWordReport(rc, "营运分析", "");
    expectHead(rc.document, {
                                {"集团分析报告", 18, true, Alignment::Center},
                                {"（2013年6月）", 12, true, Alignment::Center},
                                {"", 12, true, Alignment::Center},
                                {"丙公司", 12, true, Alignment::Left},
                                {"演示公司", 12, true, Alignment::Left},
                                {"乙公司", 12, true, Alignment::Left},
                                {"营运分析", 14, true, Alignment::Left},
                                {"", 12, false, Alignment::Left},
                            });
}

TEST_F(WordReportHead, TheClosingPutsAPageNumberRightInTheHeader) {
    ReportContext rc(p.ctx);
    BeginWordReport(rc, "偿债分析", p.state.CorpName);
    EndWordReport(rc);
    // Must be an ASSERT, because the next line dereferences the optional and that is undefined
    // when it is empty.
    ASSERT_TRUE(rc.document.headerPageNumber().has_value());
    EXPECT_EQ(*rc.document.headerPageNumber(), Alignment::Right);
}

TEST_F(WordReportHead, AnIndicatorTableIsSmallFittedCentredAndRuled) {
    ReportContext rc(p.ctx);
    BeginWordReport(rc, "偿债分析", p.state.CorpName);
    // The call returns a reference to the new table, whose settings are read here without any
    // further formatting by the test.
    Table& t = addIndicatorTable(rc.document, 6, 5);
    EXPECT_EQ(t.font().fontSize, 9);
    EXPECT_TRUE(t.fitsContents());
    EXPECT_EQ(t.rowAlignment(), Alignment::Center);
    EXPECT_EQ(t.borders(), BorderStyle::Single);
    // Its first row names the columns on every page it runs over.
    EXPECT_EQ(t.headingRows(), 1);
    // The table stands at the insertion paragraph, after the heading.
    const QList<Document::Block> blocks = rc.document.blocks();
    // Guards the indexes 3 and 4 below. Blocks count from 0, so the topic heading, paragraph 4 of
    // the document, is blocks[3], and the table has to follow it at once as blocks[4].
    ASSERT_GE(blocks.size(), 5);
    EXPECT_EQ(blocks[3].paragraph->text(), "偿债分析");
    EXPECT_EQ(blocks[4].kind, Document::BlockKind::Table);
}

} // namespace
