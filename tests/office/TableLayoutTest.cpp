#include "office/TableLayout.h"
#include "office/Document.h"
#include "office/Table.h"
#include "support/TextWidth.h"

#include <QStringList>
#include <QStringTokenizer>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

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

// Up to three periods of such amounts fit the page; four and five reach into the margins rather than break a
// number or wrap the labels under six characters a line.
TEST(TableLayout, ShrinkingTakesWidthFromWrappableColumnsAndKeepsNumbersWhole) {
    for (int periods = 2; periods <= 5; ++periods) {
        Document doc;
        Table& t = indicatorTable(doc, periods);
        const TableGrid grid = tableGrid(t, kPage, kMargin);
        const QList<int>& widths = grid.columnWidths;
        ASSERT_EQ(widths.size(), periods + 2);
        EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0),
                  periods <= 3 ? kPage : kPage + 2 * kMargin)
            << periods;
        const int number = textWidthTwips(QStringLiteral("-40,087,853.12"), 9);
        for (int k = 0; k < periods; ++k)
            EXPECT_GE(widths[k + 1] - 2 * grid.cellMarginTwips, number)
                << "period column " << k << " of " << periods;
        // The label column gave way but still holds six characters a line.
        EXPECT_GE(widths[0] - 2 * grid.cellMarginTwips, textWidthTwips(QStringLiteral("非流动资产周"), 9))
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

namespace {

// Generated group tables as the comprehensive and topic indicator reports make them: a label column, a
// unit-name column, one column per period and, often, the industry standards; each label repeated for
// every unit. The cells hold what those reports write: amounts with cents and grouping up to 13 digits
// before the point, many "0.00", ratios, percentages and "/0".
const char16_t* const kLabels[] = {u"3、营业利润",
                                   u"7、营业净利率",
                                   u"14、长期股权投资净利率",
                                   u"21、流动比率",
                                   u"32、长期股权投资周转天数",
                                   u"45、非流动资产占总资产比例",
                                   u"54、短期银行借款占流动负债比例",
                                   u"58、应付工资及福利费用占流动负债比例",
                                   u"64、未分配利润占所有者权益比例",
                                   u"75、净现金流量",
                                   u"86、经营活动现金流入流出比",
                                   u"97、盈亏平衡点营业收入",
                                   u"104、成本费用规模增长率"};
const char16_t kNameCharacters[] =
    u"华东第远洋运输有限公司集团建设工程股份商贸连锁百货城市发展投资实业控股北京上海广州深圳";

struct GroupTableCase {
    unsigned seed = 0;
    int periods = 0;
    bool standard = false;
    QStringList labels;
    QStringList names;
    std::vector<QStringList> values; // per row below the header: the period cells
    QStringList standards;           // per row below the header
};

// "-1,234,567,890,123.45" from cents.
QString groupedAmount(qint64 cents) {
    QString digits = QString::number(std::abs(cents) / 100);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return (cents < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char('.') +
           QStringLiteral("%1").arg(std::abs(cents) % 100, 2, 10, QLatin1Char('0'));
}

// An amount of up to `digits` digits before the point, its size spread evenly over its digit counts.
qint64 randomCents(std::mt19937& rng, int digits) {
    const int count = std::uniform_int_distribution<int>(1, digits)(rng);
    qint64 low = 1;
    for (int i = 1; i < count; ++i)
        low *= 10;
    const qint64 units = std::uniform_int_distribution<qint64>(count == 1 ? 0 : low, low * 10 - 1)(rng);
    return units * 100 + std::uniform_int_distribution<int>(0, 99)(rng);
}

QString periodCell(std::mt19937& rng, int digits) {
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    if (kind < 35) return QStringLiteral("0.00");
    if (kind < 40) return QStringLiteral("/0");
    if (kind < 55) return groupedAmount(randomCents(rng, 2));
    if (kind < 65) return groupedAmount(randomCents(rng, 3)) + QLatin1Char('%');
    const qint64 cents = randomCents(rng, digits);
    return groupedAmount(kind < 80 ? -cents : cents);
}

GroupTableCase groupTableCase(unsigned seed) {
    std::mt19937 rng(seed);
    const auto between = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    GroupTableCase c;
    c.seed = seed;
    c.periods = between(2, 5);
    c.standard = between(0, 3) > 0;
    const int indicators = between(2, 6);
    const int units = between(2, 8);
    const int digits = between(1, 13);
    for (int i = 0; i < indicators; ++i)
        c.labels << QString::fromUtf16(kLabels[between(0, int(std::size(kLabels)) - 1)]);
    const int nameCharacters = int(std::size(kNameCharacters)) - 1;
    for (int u = 0; u < units; ++u) {
        QString name;
        for (int k = between(1, 20); k > 0; --k)
            name += QChar(kNameCharacters[between(0, nameCharacters - 1)]);
        c.names << name;
    }
    const QStringList standards = {QStringLiteral("0.00%"), QStringLiteral("无"), QStringLiteral("0.00"),
                                   QStringLiteral("12.34%")};
    for (int r = 0; r < indicators * units; ++r) {
        QStringList row;
        for (int k = 0; k < c.periods; ++k)
            row << periodCell(rng, digits);
        c.values.push_back(row);
        c.standards << standards[between(0, int(standards.size()) - 1)];
    }
    return c;
}

Table& groupTable(Document& doc, const GroupTableCase& c) {
    const int units = int(c.names.size());
    Table& t = doc.addTable(1 + int(c.values.size()), 2 + c.periods + (c.standard ? 1 : 0));
    t.setFontSize(9);
    t.setText(1, 1, QStringLiteral("指标名称"));
    t.setText(1, 2, QStringLiteral("单位名称"));
    for (int k = 0; k < c.periods; ++k)
        t.setText(1, 3 + k, QStringLiteral("%1年12月").arg(2013 - k));
    if (c.standard) t.setText(1, 3 + c.periods, QStringLiteral("行业标准"));
    for (int r = 0; r < int(c.values.size()); ++r) {
        t.setText(2 + r, 1, c.labels[r / units]);
        t.setText(2 + r, 2, c.names[r % units]);
        for (int k = 0; k < c.periods; ++k)
            t.setText(2 + r, 3 + k, c.values[size_t(r)][k]);
        if (c.standard) t.setText(2 + r, 3 + c.periods, c.standards[r]);
    }
    t.setRowAlignment(Alignment::Center);
    t.autoFit();
    return t;
}

// The table and its grid as a failure shows them.
std::string describe(const Table& t, const TableGrid& grid, unsigned seed) {
    QString out = QStringLiteral("seed %1, cell margin %2, widths").arg(seed).arg(grid.cellMarginTwips);
    for (int w : grid.columnWidths)
        out += QLatin1Char(' ') + QString::number(w);
    for (int r = 1; r <= t.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= t.columnCount(); ++c)
            cells << t.text(r, c);
        out += QLatin1Char('\n') + cells.join(QLatin1Char('|'));
    }
    return out.toStdString();
}

bool cjk(QChar ch) {
    return ch.unicode() >= 0x2E80;
}

bool dateCharacter(QChar ch) {
    return ch == QChar(0x5E74) || ch == QChar(0x6708) || ch == QChar(0x65E5);
}

// Whether a line may break before its character i: beside a CJK character, except inside a date written
// with 年, 月 and 日.
bool breaksBefore(QStringView line, qsizetype i) {
    const QChar a = line[i - 1], b = line[i];
    if (a.isDigit() && dateCharacter(b)) return false;
    if (dateCharacter(a) && b.isDigit()) return false;
    return cjk(a) || cjk(b);
}

bool breakable(QStringView text) {
    for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n')))
        for (qsizetype i = 1; i < line.size(); ++i)
            if (breaksBefore(line, i)) return true;
    return false;
}

// Lines the text takes when filled line by line into the given width, breaking where it may.
int linesIn(QStringView text, int width) {
    int lines = 0;
    for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n'))) {
        ++lines;
        qsizetype start = 0, last = 0; // the line's start and its last break that fitted
        for (qsizetype i = 1; i <= line.size(); ++i) {
            if (i < line.size() && !breaksBefore(line, i)) continue;
            if (textWidthTwips(line.mid(start, i - start), 9) <= width || last == start) {
                last = i;
                continue;
            }
            ++lines;
            start = last;
            last = i;
        }
    }
    return std::max(lines, 1);
}

// The column's cells below and including the header.
QStringList columnTexts(const Table& t, int column) {
    QStringList texts;
    for (int r = 1; r <= t.rowCount(); ++r)
        texts << t.text(r, column);
    return texts;
}

// The widest piece of the texts that is never broken.
int widestPiece(const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n'))) {
            qsizetype start = 0;
            for (qsizetype i = 1; i <= line.size(); ++i)
                if (i == line.size() || breaksBefore(line, i)) {
                    widest = std::max(widest, textWidthTwips(line.mid(start, i - start), 9));
                    start = i;
                }
        }
    return widest;
}

int widestLine(const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n')))
            widest = std::max(widest, textWidthTwips(line, 9));
    return widest;
}

} // namespace

// A group of 42 units with twelve-character names beside three periods of amounts up to 13 digits, with and
// without the standards: every amount stays on one line and every unit name takes two at most, the table
// reaching into the margins where the text width cannot hold both.
TEST(TableLayout, AGroupTableGivesItsUnitNamesTwoLinesBesideThreePeriodsOfLargeAmounts) {
    for (const int digits : {8, 11, 13})
        for (const bool standard : {true, false}) {
            Document doc;
            constexpr int units = 42;
            const int columns = 5 + (standard ? 1 : 0);
            Table& t = doc.addTable(1 + 2 * units, columns);
            t.setFontSize(9);
            QStringList head = {QStringLiteral("指标名称"), QStringLiteral("单位名称"), QStringLiteral("2013年12月"),
                                QStringLiteral("2012年12月"), QStringLiteral("2011年12月")};
            if (standard) head << QStringLiteral("行业标准");
            for (int c = 0; c < head.size(); ++c)
                t.setText(1, c + 1, head[c]);
            qint64 whole = 1;
            for (int d = 0; d < digits; ++d)
                whole *= 10;
            const QString amount = groupedAmount(-((whole - 1) * 100 + 99)); // -9,999,…,999.99
            ASSERT_EQ(amount.count(QLatin1Char('9')), digits + 2);
            for (int u = 0; u < units; ++u)
                for (int k = 0; k < 2; ++k) {
                    const int r = 2 + k * units + u;
                    t.setText(r, 1, k ? QStringLiteral("58、应付工资及福利费用占流动负债比例")
                                      : QStringLiteral("1、主营业务利润"));
                    t.setText(r, 2, QStringLiteral("华东第%1远洋运输有限公司").arg(u + 1, 2, 10, QLatin1Char('0')));
                    for (int p = 3; p <= 5; ++p)
                        t.setText(r, p, amount);
                    if (standard) t.setText(r, 6, QStringLiteral("12.34%"));
                }
            t.setRowAlignment(Alignment::Center);
            t.autoFit();
            const TableGrid grid = tableGrid(t, kPage, kMargin);
            const QList<int>& widths = grid.columnWidths;
            const std::string shown = amount.toStdString() + (standard ? " with the standards" : "");
            EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), kPage + 2 * kMargin) << shown;
            const auto text = [&](int c) { return widths[c] - 2 * grid.cellMarginTwips; };
            for (int p = 2; p <= 4; ++p)
                EXPECT_GE(text(p), textWidthTwips(amount, 9)) << shown;
            for (int u = 0; u < units; ++u)
                EXPECT_LE(linesIn(t.text(2 + u, 2), text(1) - kCellSlackTwips), 2)
                    << t.text(2 + u, 2).toStdString() << ", " << shown;
        }
}

// Over generated group tables: the table stays within the text width where its wrapping columns can keep six
// characters a line there, no number is broken, and no column that never wraps is wider than its widest
// line needs while a wrapping column could lose a line with the surplus. Other tables may reach into the
// margins.
TEST(TableLayout, GeneratedGroupTablesGiveNumbersTheirWidthAndNoMore) {
    int shrunk = 0, wide = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const GroupTableCase c = groupTableCase(seed);
        Document doc;
        const Table& t = groupTable(doc, c);
        const TableGrid grid = tableGrid(t, kPage, kMargin);
        const QList<int>& widths = grid.columnWidths;
        const std::string shown = describe(t, grid, seed);
        const int margins = 2 * grid.cellMarginTwips;
        const int total = std::accumulate(widths.begin(), widths.end(), 0);
        std::vector<bool> wraps(size_t(t.columnCount()));
        std::vector<int> widest(size_t(t.columnCount()));
        // The least the columns take with narrow margins: the columns that never wrap their widest line,
        // the others their widest piece and up to six CJK characters a line (`least`), or their widest piece
        // alone (`unbroken`).
        const int pad = 2 * kNarrowCellMarginTwips + kCellSlackTwips;
        qint64 least = 0, unbroken = 0;
        for (int col = 1; col <= t.columnCount(); ++col) {
            const QStringList texts = columnTexts(t, col);
            const bool wrapping =
                std::any_of(texts.begin(), texts.end(), [](const QString& s) { return breakable(s); });
            wraps[size_t(col - 1)] = wrapping;
            widest[size_t(col - 1)] = widestLine(texts);
            if (wrapping) {
                least += std::max(widestPiece(texts), std::min(widest[size_t(col - 1)], 6 * 180)) + pad;
                unbroken += std::max(widestPiece(texts) + pad, 360);
            } else {
                least += widest[size_t(col - 1)] + pad;
                unbroken += widest[size_t(col - 1)] + pad;
            }
        }
        if (least <= kPage) {
            ASSERT_LE(total, kPage) << shown;
        } else {
            ++wide;
            ASSERT_LE(total, kPage + 2 * kMargin) << shown;
        }
        if (unbroken > kPage + 2 * kMargin) continue; // numbers that cannot all be whole
        // No number, date or other unbreakable line is broken.
        for (int col = 1; col <= t.columnCount(); ++col)
            if (!wraps[size_t(col - 1)]) {
                ASSERT_LE(widest[size_t(col - 1)], widths[col - 1] - margins) << "column " << col << "\n"
                                                                              << shown;
            }
        if (grid.cellMarginTwips == kNarrowCellMarginTwips) ++shrunk;
        int surplus = 0;
        for (int col = 1; col <= t.columnCount(); ++col)
            if (!wraps[size_t(col - 1)])
                surplus +=
                    std::max(0, widths[col - 1] - (widest[size_t(col - 1)] + margins + kCellSlackTwips));
        if (surplus == 0) continue;
        for (int col = 1; col <= t.columnCount(); ++col) {
            if (!wraps[size_t(col - 1)]) continue;
            const int width = widths[col - 1] - margins - kCellSlackTwips;
            for (const QString& text : columnTexts(t, col))
                ASSERT_EQ(linesIn(text, width), linesIn(text, width + surplus))
                    << "column " << col << " could spare a line of \"" << text.toStdString() << "\" with the "
                    << surplus << " twips its number columns have more than they need\n"
                    << shown;
        }
    }
    // The generated tables are of both kinds.
    EXPECT_GT(shrunk, 100);
    EXPECT_GT(wide, 0);
}
