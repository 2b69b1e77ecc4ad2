#include "office/TableLayout.h"
#include "office/Document.h"
#include "office/Table.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

// An indicator table as the reports make it: long CJK labels, large amounts, period headers.
Table& indicatorTable(Document& doc, int periods, Alignment alignment = Alignment::Center) {
    Table& t = doc.addTable(3, periods + 2);
    t.setFontSize(9);
    t.setText(1, 1, QStringLiteral("指标名称"));
    for (int k = 0; k < periods; ++k)
        t.setText(1, k + 2, QStringLiteral("%1年12月").arg(2013 - k));
    t.setText(1, periods + 2, QStringLiteral("行业标准"));
    t.setText(2, 1, QStringLiteral("10、非流动资产周转天数及其他很长的指标名称"));
    t.setText(3, 1, QStringLiteral("1、盈亏临界点销售收入"));
    for (int k = 0; k < periods; ++k) {
        t.setText(2, k + 2, QStringLiteral("-40,087,853.12"));
        t.setText(3, k + 2, QStringLiteral("431,378,323.97"));
    }
    t.setText(2, periods + 2, QStringLiteral("12.34%"));
    t.setRowAlignment(alignment);
    t.autoFit();
    return t;
}

constexpr int kPage = 8306;
constexpr int kMargin = 1080;

} // namespace

// Up to four periods of such amounts fit the page; five reach into the margins rather than break a number.
TEST(TableLayout, ShrinkingTakesWidthFromWrappableColumnsAndKeepsNumbersWhole) {
    for (int periods = 2; periods <= 5; ++periods) {
        Document doc;
        Table& t = indicatorTable(doc, periods);
        const TableGrid grid = tableGrid(t, kPage, kMargin);
        const QList<int>& widths = grid.columnWidths;
        ASSERT_EQ(widths.size(), periods + 2);
        EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0),
                  periods <= 4 ? kPage : kPage + 2 * kMargin)
            << periods;
        const int number = textWidthTwips(QStringLiteral("-40,087,853.12"), 9);
        for (int k = 0; k < periods; ++k)
            EXPECT_GE(widths[k + 1] - 2 * grid.cellMarginTwips, number)
                << "period column " << k << " of " << periods;
        // The label column gave way but still holds a few characters a line.
        EXPECT_GE(widths[0] - 2 * grid.cellMarginTwips, textWidthTwips(QStringLiteral("非流动"), 9))
            << periods;
    }
}

// A group's table: a unit-name column beside the labels and short percentages under the period headers.
// The labels give way; a period header such as "2013年12月" stays on one line.
TEST(TableLayout, PeriodHeadersAreNotBrokenWhenOtherColumnsCanGiveWay) {
    for (int periods = 2; periods <= 5; ++periods) {
        Document doc;
        Table& t = doc.addTable(3, periods + 3);
        t.setFontSize(9);
        t.setText(1, 1, QStringLiteral("指标名称"));
        t.setText(1, 2, QStringLiteral("单位名称"));
        for (int k = 0; k < periods; ++k) {
            t.setText(1, k + 3, QStringLiteral("%1年12月").arg(2013 - k));
            t.setText(2, k + 3, QStringLiteral("16.67%"));
            t.setText(3, k + 3, QStringLiteral("/0"));
        }
        t.setText(1, periods + 3, QStringLiteral("行业标准"));
        t.setText(2, 1, QStringLiteral("4、成本费用规模增长率"));
        t.setText(3, 1, QStringLiteral("2、总资产规模增长率"));
        t.setText(2, 2, QStringLiteral("乙乙测试公司"));
        t.setText(3, 2, QStringLiteral("演示公司"));
        t.setText(2, periods + 3, QStringLiteral("0.00%"));
        t.setRowAlignment(Alignment::Center);
        t.autoFit();
        const QList<int> widths = tableGrid(t, kPage, kMargin).columnWidths;
        const int header = textWidthTwips(QStringLiteral("2013年12月"), 9);
        for (int k = 0; k < periods; ++k)
            EXPECT_GT(widths[k + 2], header) << "period column " << k << " of " << periods;
        // The long labels gave way before the short unit name had to.
        if (periods <= 3) {
            EXPECT_GT(widths[1], textWidthTwips(QStringLiteral("乙乙测试公司"), 9)) << periods;
        }
        EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), kPage + 2 * kMargin) << periods;
    }
}

TEST(TableLayout, OnlyACentredTableReachesIntoTheMargins) {
    const std::pair<Alignment, int> cases[] = {{Alignment::Center, kPage + 2 * kMargin},
                                               {Alignment::Left, kPage}};
    for (const auto& [alignment, limit] : cases) {
        Document doc;
        Table& t = indicatorTable(doc, 5, alignment);
        const QList<int> widths = tableGrid(t, kPage, kMargin).columnWidths;
        const int total = std::accumulate(widths.begin(), widths.end(), 0);
        EXPECT_LE(total, limit);
        EXPECT_GT(total, kPage - 100);
    }
    Document doc;
    Table& small = indicatorTable(doc, 2);
    const QList<int> widths = tableGrid(small, kPage, kMargin).columnWidths;
    EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), kPage);
}

TEST(TableLayout, ATableThatFitsKeepsItsNaturalWidths) {
    Document doc;
    Table& t = doc.addTable(2, 2);
    t.setFontSize(9);
    t.setText(1, 1, QStringLiteral("指标名称"));
    t.setText(1, 2, QStringLiteral("2013年12月"));
    t.setText(2, 1, QStringLiteral("1、流动比率"));
    t.setText(2, 2, QStringLiteral("1.23"));
    t.autoFit();
    const QList<int> widths = tableGrid(t, 8306).columnWidths;
    EXPECT_LT(widths[0] + widths[1], 8306);
    EXPECT_GT(widths[0], widths[1] / 2);
}

// A group of 42 units with twelve-character names beside three periods of large amounts and the standards:
// the table fits the page with every amount on one line and every unit name on two, the cell margins
// narrowed for it.
TEST(TableLayout, AGroupTableFitsThePageWithItsUnitNamesOnTwoLines) {
    Document doc;
    constexpr int units = 42;
    Table& t = doc.addTable(1 + 2 * units, 6);
    t.setFontSize(9);
    const QStringList head = {QStringLiteral("指标名称"),   QStringLiteral("单位名称"),
                              QStringLiteral("2013年12月"), QStringLiteral("2012年12月"),
                              QStringLiteral("2011年12月"), QStringLiteral("行业标准")};
    for (int c = 0; c < head.size(); ++c)
        t.setText(1, c + 1, head[c]);
    for (int u = 0; u < units; ++u) {
        for (int k = 0; k < 2; ++k) {
            const int r = 2 + k * units + u;
            t.setText(r, 1,
                      k ? QStringLiteral("38、现金流动负债保障系数") : QStringLiteral("1、主营业务利润"));
            t.setText(r, 2, QStringLiteral("华东第%1远洋运输有限公司").arg(u + 1, 2, 10, QLatin1Char('0')));
            for (int p = 3; p <= 5; ++p)
                t.setText(r, p, QStringLiteral("-40,087,853.12"));
            t.setText(r, 6, QStringLiteral("0.00%"));
        }
    }
    t.setRowAlignment(Alignment::Center);
    t.autoFit();
    const TableGrid grid = tableGrid(t, kPage, kMargin);
    const QList<int>& widths = grid.columnWidths;
    EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), kPage);
    EXPECT_EQ(grid.cellMarginTwips, kNarrowCellMarginTwips);
    const auto text = [&](int c) { return widths[c] - 2 * grid.cellMarginTwips; };
    for (int p = 2; p <= 4; ++p)
        EXPECT_GE(text(p), textWidthTwips(QStringLiteral("-40,087,853.12"), 9));
    EXPECT_GE(text(1), textWidthTwips(QStringLiteral("华东第01远洋"), 9));
    EXPECT_GE(text(1), textWidthTwips(QStringLiteral("运输有限公司"), 9));
    EXPECT_GE(text(5), textWidthTwips(QStringLiteral("0.00%"), 9));
}
