// The text-and-chart frame: layout choices, the head, sections and the scratch sheet's fate.
#include "support/QtPrinters.h"
#include "common/Database.h"
#include "office/Document.h"
#include "reports/run/ReportContext.h"
#include "reports/word/TextChartFrame.h"
#include "reports/word/WordReport.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// One row pairs the two texts picked in the dialog with the settings expected from them. An empty
// lineSpacing expects that the text chose no spacing at all, which differs from expecting Single.
struct ChoiceCase {
    const char* spacing;
    const char* font;
    std::optional<LineSpacing> lineSpacing;
    const char* fontName;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as ChoiceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << '"' << c.spacing << "\" and \"" << c.font << '"';
}

// Test names are ASCII: the spacing and font cases in the order listed below.
std::string choiceName(const ::testing::TestParamInfo<ChoiceCase>& info) {
    // The names are picked by position, so they must keep the order of the Values list below. A
    // sixth case without a sixth name would read past the end of this array.
    static const char* const names[] = {"OneAndHalfNoFont", "SingleSongti", "DoubleKaiti",
                                        "UnknownSpacingLishu", "NoSpacingUnknownFont"};
    return names[info.index];
}

class LayoutChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LayoutChoices, MapTheDialogTextsToWordSettings) {
    const ChoiceCase& c = GetParam();
    const TextChartLayout l = TextChartLayout::fromChoices(c.spacing, c.font);
    EXPECT_EQ(l.lineSpacing, c.lineSpacing);
    EXPECT_EQ(l.fontName, QString(c.fontName));
}

// The font text is not always passed through: 宋体 and 隶书 come back unchanged, while 楷体 becomes
// 楷体_GB2312. A spacing text outside the known ones, such as 3倍行距, gives no spacing instead of the
// nearest one.
INSTANTIATE_TEST_SUITE_P(Texts, LayoutChoices,
                         ::testing::Values(ChoiceCase{"1.5倍行距", "", LineSpacing::OneAndHalf, ""},
                                           ChoiceCase{"单倍行距", "宋体", LineSpacing::Single, "宋体"},
                                           ChoiceCase{"2倍行距", "楷体", LineSpacing::Double, "楷体_GB2312"},
                                           ChoiceCase{"3倍行距", "隶书", std::nullopt, "隶书"},
                                           ChoiceCase{"", "黑体", std::nullopt, ""}),
                         choiceName);

class TextChartFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        // Stores one self-defined index under 偿债分析. The tests that open this topic therefore
        // expect a count of 1, and the one that opens 利润分析 expects 0.
        p.db.exec(
            "INSERT INTO selfdefindex (index_name, index_type, nume_table_type, nume_acct, deno_table_type, "
            "deno_acct, isselfdef) VALUES ('x', '偿债分析', '资产负债表', '货币资金', '资产负债表', "
            "'资产总计', 1)");
    }
    TestProgram p;
};

TEST_F(TextChartFrame, OpensWithTheChosenSpacingAndFont) {
    ReportContext rc(p.ctx);
    // A leftover cell, so that the last check of this test can show that opening a report clears
    // the scratch sheet.
    rc.sheet->setCell(1, 1, "old");
    const int count = BeginTextChartReport(rc, p.state.CorpName, "偿债分析",
                                           TextChartLayout::fromChoices("2倍行距", "楷体"));
    EXPECT_EQ(count, 1);
    const Document& d = rc.document;
    ASSERT_EQ(d.paragraphCount(), 5);
    EXPECT_EQ(d.paragraph(1).text(), "演示公司分析报告");
    EXPECT_EQ(d.paragraph(1).uniformFormat().fontName, "楷体_GB2312");
    EXPECT_EQ(d.paragraph(1).uniformFormat().fontSize, 18);
    EXPECT_TRUE(d.paragraph(1).uniformFormat().bold);
    EXPECT_EQ(d.paragraph(4).text(), "偿债分析");
    // Paragraphs count from 1. The loop takes in the last paragraph, where later text will go, so
    // the chosen spacing and font must reach it as well as the head.
    for (int i = 1; i <= d.paragraphCount(); ++i) {
        EXPECT_EQ(d.paragraph(i).format().lineSpacing, LineSpacing::Double) << i;
        EXPECT_EQ(d.paragraph(i).uniformFormat().fontName, "楷体_GB2312") << i;
    }
    EXPECT_FALSE(d.paragraph(5).uniformFormat().bold);
    EXPECT_TRUE(rc.sheet->text(1, 1).isEmpty());
}

TEST_F(TextChartFrame, TheStartTextsKeepTheDefaultFont) {
    ReportContext rc(p.ctx);
    EXPECT_EQ(BeginTextChartReport(rc, p.state.CorpName, "利润分析", TextChartLayout{}), 0);
    EXPECT_EQ(rc.document.paragraph(1).uniformFormat().fontName, "");
    EXPECT_EQ(rc.document.paragraph(2).uniformFormat().fontName, "");
    // A default layout still leaves the title at one and a half lines.
    EXPECT_EQ(rc.document.paragraph(1).format().lineSpacing, LineSpacing::OneAndHalf);
}

TEST_F(TextChartFrame, ASectionHeadsEveryTopicButProfit) {
    ReportContext rc(p.ctx);
    BeginWordReport(rc, "利润分析", p.state.CorpName);
    const int before = rc.document.paragraphCount();
    BeginTextChartSection(rc, AnalysisTopics::topic(TopicId::Profit), TextChartLayout{});
    EXPECT_EQ(rc.document.paragraphCount(), before + 3);
    // Starts at the paragraph that was last before the call, not at the first new one. After a
    // head of five paragraphs, before is 5 and the loop checks 5 to 8.
    for (int i = before; i <= rc.document.paragraphCount(); ++i)
        EXPECT_EQ(rc.document.paragraph(i).text(), "");

    rc.sheet->setCell(1, 1, "profit");
    const int count = BeginTextChartSection(rc, AnalysisTopics::topic(TopicId::Solvency),
                                            TextChartLayout::fromChoices("", "隶书"));
    EXPECT_EQ(count, 1);
    const Document& d = rc.document;
    // The heading is third from the end, because the section adds two more paragraphs after it.
    // The last one must drop the heading's bold and size 14, or the body text would inherit them.
    EXPECT_EQ(d.paragraph(d.paragraphCount() - 2).text(), "偿债分析");
    EXPECT_EQ(d.paragraph(d.paragraphCount() - 2).uniformFormat().fontSize, 14);
    EXPECT_EQ(d.lastParagraph().uniformFormat().fontSize, 12);
    EXPECT_FALSE(d.lastParagraph().uniformFormat().bold);
    // The whole document takes the chosen font.
    EXPECT_EQ(d.paragraph(1).uniformFormat().fontName, "隶书");
    EXPECT_TRUE(rc.sheet->text(1, 1).isEmpty());
}

TEST_F(TextChartFrame, TheSheetIsDeliveredOnlyWhenExportIsAskedFor) {
    for (bool exportExcel : {false, true}) {
        // Set before the context is built and the report runs, with a new context in each pass so
        // that no sheet or document carries over.
        p.state.ExportExcel = exportExcel;
        ReportContext rc(p.ctx);
        BeginTextChartReport(rc, p.state.CorpName, "偿债分析", TextChartLayout{});
        rc.sheet->setCell(2, 1, "1、资产负债率");
        EndTextChartReport(rc);
        EXPECT_EQ(rc.deliverSheet, exportExcel);
        // Without export the cell must be gone after the closing call; with export it must still
        // be there for delivery.
        EXPECT_EQ(rc.sheet->text(2, 1).isEmpty(), !exportExcel);
        EXPECT_EQ(rc.document.headerPageNumber(), Alignment::Right);
    }
}

} // namespace
