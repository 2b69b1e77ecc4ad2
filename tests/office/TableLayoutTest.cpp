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

// Generated tables as the report families write them: a label column and a unit-name column, then per
// period its column and, in the combined report's sections and the user-defined tables, its growth columns;
// then, as the family has them, the industry standards, the budget comparison and the cumulative pair. Each
// label is repeated for every unit. The cells hold what those reports write: amounts with cents and grouping
// up to 13 digits before the point, many "0.00", ratios, percentages and "/0"; unit names of 1 to 20
// characters.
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
                                   u"104、成本费用规模增长率",
                                   u"2、经营活动现金净流量"};
const char16_t kNameCharacters[] =
    u"华东第远洋运输有限公司集团建设工程股份商贸连锁百货城市发展投资实业控股北京上海广州深圳临沧峡川水电站";

// The columns a family's table has beside the labels, the unit names and the periods.
struct TableFamily {
    const char* name;
    bool growth;     // "增长额" and "增长率" after every period but the oldest
    bool standard;   // "行业标准"
    bool budget;     // "本期预算", "实际-预算", "实际/预算"
    bool cumulative; // "本年累计", "去年同期累计"
    bool dayHeaders; // periods named to the day
};
const TableFamily kFamilies[] = {
    {"indicator, comprehensive or text-and-chart", false, true, false, false, false},
    {"indicator without the standards", false, false, false, false, false},
    {"combined section", true, true, true, false, false},
    {"combined section without growth", false, true, true, false, false},
    {"user-defined", true, false, true, false, true},
    {"user-defined, cumulative", false, false, false, true, true},
};

struct GroupTableCase {
    unsigned seed = 0;
    const TableFamily* family = nullptr;
    std::vector<QStringList> rows; // the header first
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

QString percentCell(std::mt19937& rng) {
    return groupedAmount(randomCents(rng, 3) * (std::uniform_int_distribution<int>(0, 1)(rng) ? 1 : -1)) +
           QLatin1Char('%');
}

GroupTableCase groupTableCase(unsigned seed) {
    std::mt19937 rng(seed);
    const auto between = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    GroupTableCase c;
    c.seed = seed;
    c.family = &kFamilies[between(0, int(std::size(kFamilies)) - 1)];
    const TableFamily& family = *c.family;
    const int periods = between(2, 5);
    const int indicators = between(2, 6);
    const int units = between(2, 8);
    const int digits = between(1, 13);
    QStringList header = {QStringLiteral("指标名称"), QStringLiteral("单位名称")};
    for (int k = 0; k < periods; ++k) {
        header << (family.dayHeaders ? QStringLiteral("%1年12月31日") : QStringLiteral("%1年12月")).arg(2013 - k);
        if (family.growth && k + 1 < periods) header << QStringLiteral("增长额") << QStringLiteral("增长率");
    }
    if (family.standard) header << QStringLiteral("行业标准");
    if (family.budget) header << QStringLiteral("本期预算") << QStringLiteral("实际-预算") << QStringLiteral("实际/预算");
    if (family.cumulative) header << QStringLiteral("本年累计") << QStringLiteral("去年同期累计");
    c.rows.push_back(header);

    QStringList labels, names;
    for (int i = 0; i < indicators; ++i)
        labels << QString::fromUtf16(kLabels[between(0, int(std::size(kLabels)) - 1)]);
    const int nameCharacters = int(std::size(kNameCharacters)) - 1;
    for (int u = 0; u < units; ++u) {
        QString name;
        for (int k = between(1, 20); k > 0; --k)
            name += QChar(kNameCharacters[between(0, nameCharacters - 1)]);
        names << name;
    }
    const QStringList standards = {QStringLiteral("0.00%"), QStringLiteral("无"), QStringLiteral("0.00"),
                                   QStringLiteral("12.34%")};
    const auto amount = [&] { return groupedAmount(randomCents(rng, digits) * (between(0, 3) ? 1 : -1)); };
    for (int r = 0; r < indicators * units; ++r) {
        QStringList row = {labels[r / units], names[r % units]};
        for (int k = 0; k < periods; ++k) {
            row << periodCell(rng, digits);
            if (family.growth && k + 1 < periods) row << amount() << percentCell(rng);
        }
        if (family.standard) row << standards[between(0, int(standards.size()) - 1)];
        if (family.budget) row << amount() << amount() << percentCell(rng);
        if (family.cumulative) row << amount() << amount();
        c.rows.push_back(row);
    }
    return c;
}

Table& groupTable(Document& doc, const GroupTableCase& c) {
    Table& t = doc.addTable(int(c.rows.size()), int(c.rows.front().size()));
    t.setFontSize(9);
    for (int r = 0; r < int(c.rows.size()); ++r)
        for (int col = 0; col < c.rows[size_t(r)].size(); ++col)
            t.setText(r + 1, col + 1, c.rows[size_t(r)][col]);
    t.setHeadingRows(1);
    t.setRowAlignment(Alignment::Center);
    t.autoFit();
    return t;
}

// The table and its grid as a failure shows them.
std::string describe(const Table& t, const TableGrid& grid, const GroupTableCase& c) {
    QString out = c.family ? QStringLiteral("seed %1 (%2), ").arg(c.seed).arg(QString::fromUtf8(c.family->name))
                           : QString();
    out += QStringLiteral("cell margin %1, widths").arg(grid.cellMarginTwips);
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

// How the text fills the given width line by line, breaking where it may: its lines, and whether a
// paragraph of more than one line leaves a character alone on its last line.
struct Wrapping {
    int lines = 0;
    bool oneAlone = false;
};

Wrapping wrapIn(QStringView text, int width) {
    Wrapping w;
    for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n'))) {
        int lines = 1;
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
        w.lines += lines;
        if (lines > 1 && line.mid(start).trimmed().size() == 1) w.oneAlone = true;
    }
    w.lines = std::max(w.lines, 1);
    return w;
}

int linesIn(QStringView text, int width) {
    return wrapIn(text, width).lines;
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

namespace {

// A group table as the text-and-chart topics write it: their labels, the unit names, three periods of
// amounts of the given digits (negative where `sign` is -1) and the standards.
Table& topicTable(Document& doc, const QStringList& labels, const QStringList& names, int digits, int sign,
                  const QString& standard) {
    Table& t = doc.addTable(1 + int(labels.size() * names.size()), 6);
    t.setFontSize(9);
    const QStringList head = {QStringLiteral("指标名称"),   QStringLiteral("单位名称"),   QStringLiteral("2024年12月"),
                              QStringLiteral("2023年12月"), QStringLiteral("2022年12月"), QStringLiteral("行业标准")};
    for (int c = 0; c < head.size(); ++c)
        t.setText(1, c + 1, head[c]);
    qint64 whole = 1;
    for (int d = 1; d < digits; ++d)
        whole *= 10;
    int r = 2;
    for (const QString& label : labels)
        for (const QString& name : names) {
            t.setText(r, 1, label);
            t.setText(r, 2, name);
            for (int p = 3; p <= 5; ++p)
                t.setText(r, p, groupedAmount(sign * ((whole * (p + 1) + r) * 100 + 17)));
            t.setText(r, 6, standard);
            ++r;
        }
    t.setRowAlignment(Alignment::Center);
    t.autoFit();
    return t;
}

// The profit topic's table: short labels and percentages for the standards.
Table& profitTable(Document& doc, const QStringList& names, int digits) {
    return topicTable(doc, {QStringLiteral("1、营业收入"), QStringLiteral("2、经营活动现金净流量")}, names, digits, 1,
                      QStringLiteral("12.34%"));
}

// How the cells of a column below the header wrap at its text width.
std::vector<Wrapping> columnWrapping(const Table& t, const TableGrid& grid, int column) {
    const int width = grid.columnWidths[column - 1] - 2 * grid.cellMarginTwips - kCellSlackTwips;
    std::vector<Wrapping> out;
    for (int r = 2; r <= t.rowCount(); ++r)
        out.push_back(wrapIn(t.text(r, column), width));
    return out;
}

} // namespace

// Where six characters a line fit the text width but the names are longer than twelve, the table reaches
// into the margins so that a name of up to twenty characters takes two lines, not three or four, beside
// amounts of 9 to 12 digits
// ("德宏杏林春中 / 成药与医疗器 / 械研发营运分 / 公司").
TEST(TableLayout, ATableReachesIntoTheMarginsToKeepNamesOfTwentyCharactersOnTwoLines) {
    const QStringList names = {QStringLiteral("德宏杏林春中成药与医疗器械研发营运分公司"),
                               QStringLiteral("临沧峡川水电站有限公司"), QStringLiteral("演示公司"),
                               QStringLiteral("云南澜沧江流域梯级水电开发公司")};
    for (const int digits : {9, 11, 12}) {
        Document doc;
        const Table& t = profitTable(doc, names, digits);
        const TableGrid grid = tableGrid(t, kPage, kMargin);
        const int total = std::accumulate(grid.columnWidths.begin(), grid.columnWidths.end(), 0);
        EXPECT_LE(total, kPage + 2 * kMargin) << digits;
        for (const Wrapping& w : columnWrapping(t, grid, 2))
            EXPECT_LE(w.lines, 2) << digits << " digits, widths " << describe(t, grid, {});
        // No amount breaks for it.
        const int amount = textWidthTwips(t.text(2, 3), 9);
        for (int c = 3; c <= 5; ++c)
            EXPECT_GE(grid.columnWidths[c - 1] - 2 * grid.cellMarginTwips, amount) << digits;
    }
}

// A power utility's cash flows beside a small maker's: three periods of negative 13-digit amounts leave too
// little for six-character labels and two-line names; the labels of up to ten characters and the header
// "行业标准" give up what their two lines do not need, so that the 19-character name takes two lines, not three.
TEST(TableLayout, ShortLabelsGiveWayBeforeANameTakesAThirdLine) {
    const QStringList labels = {QStringLiteral("净现金流量"), QStringLiteral("经营活动现金净流量"),
                                QStringLiteral("现金流动负债保障系数")};
    const QStringList names = {QStringLiteral("云岭滇中电力股份有限责任公司第一分公司"), QStringLiteral("滇中制药")};
    Document doc;
    const Table& t = topicTable(doc, labels, names, 13, -1, QStringLiteral("无"));
    const TableGrid grid = tableGrid(t, kPage, kMargin);
    EXPECT_LE(std::accumulate(grid.columnWidths.begin(), grid.columnWidths.end(), 0), kPage + 2 * kMargin);
    for (const int column : {1, 2})
        for (const Wrapping& w : columnWrapping(t, grid, column))
            EXPECT_LE(w.lines, 2) << "column " << column << ", " << describe(t, grid, {});
    const int amount = textWidthTwips(t.text(2, 3), 9);
    for (int c = 3; c <= 5; ++c)
        EXPECT_GE(grid.columnWidths[c - 1] - 2 * grid.cellMarginTwips, amount);
}

// The same beside a label of fourteen characters, which two lines hold only at seven a line: that label
// takes three lines, so that the name keeps two.
TEST(TableLayout, ALongLabelTakesAThirdLineSoThatTheNameKeepsTwo) {
    const QStringList labels = {QStringLiteral("净现金流量"), QStringLiteral("12、经营活动现金流入流出比"),
                                QStringLiteral("现金流动负债保障系数")};
    const QStringList names = {QStringLiteral("云岭滇中电力股份有限责任公司第一分公司"), QStringLiteral("滇中制药")};
    Document doc;
    Table& t = topicTable(doc, labels, names, 13, -1, QStringLiteral("0.00"));
    t.setHeadingRows(1);
    const TableGrid grid = tableGrid(t, kPage, kMargin);
    const std::string shown = describe(t, grid, {});
    EXPECT_LE(std::accumulate(grid.columnWidths.begin(), grid.columnWidths.end(), 0), kPage + 2 * kMargin);
    for (const Wrapping& w : columnWrapping(t, grid, 2))
        EXPECT_LE(w.lines, 2) << shown;
    const std::vector<Wrapping> label = columnWrapping(t, grid, 1);
    for (size_t r = 0; r < label.size(); ++r)
        EXPECT_LE(label[r].lines, t.text(int(r) + 2, 1).size() > 10 ? 3 : 2) << shown;
    const int amount = textWidthTwips(t.text(2, 3), 9);
    for (int c = 3; c <= 5; ++c)
        EXPECT_GE(grid.columnWidths[c - 1] - 2 * grid.cellMarginTwips, amount) << shown;
}

namespace {

// What a generated table's columns need, by the test's own measure: whether the column wraps, its widest
// line, its widest unbreakable piece, and the least text width up to ten ems on which its wrapping texts take
// two lines a paragraph.
struct ColumnNeeds {
    bool wraps = false;
    int widest = 0;
    int piece = 0;
    int twoLines = 0;
};

constexpr int kTwoLineTwips = 10 * 180;
// A column is never narrower than a quarter of an inch.
constexpr int kLeastColumn = 360;
// The cell margins and slack of a shrunk column with narrow margins.
constexpr int kNarrowPad = 2 * kNarrowCellMarginTwips + kCellSlackTwips;

int paragraphs(QStringView text) {
    return int(text.count(QLatin1Char('\n'))) + 1;
}

// The least text width up to ten ems on which the text takes this many lines a paragraph; ten ems where even
// they are not enough.
int linesWidth(QStringView text, int lines) {
    const int target = lines * paragraphs(text);
    if (linesIn(text, kTwoLineTwips) > target) return kTwoLineTwips;
    int low = 0, high = kTwoLineTwips;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (linesIn(text, middle) <= target)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int twoLineWidth(QStringView text) {
    return linesWidth(text, 2);
}

std::vector<ColumnNeeds> columnNeeds(const Table& t) {
    std::vector<ColumnNeeds> needs;
    for (int col = 1; col <= t.columnCount(); ++col) {
        const QStringList texts = columnTexts(t, col);
        ColumnNeeds n;
        n.widest = widestLine(texts);
        n.piece = widestPiece(texts);
        for (const QString& text : texts)
            if (breakable(text)) {
                n.wraps = true;
                n.twoLines = std::max(n.twoLines, twoLineWidth(text));
            }
        needs.push_back(n);
    }
    return needs;
}

// The least the columns take with narrow margins where the wrapping columns keep their texts on two lines a
// paragraph (up to ten ems) and at least `leastEms` characters a line, the columns that never wrap their
// widest line.
int leastOnTwoLines(const ColumnNeeds& n, int leastEms) {
    return std::max(kLeastColumn,
                    (n.wraps ? std::max(n.piece, std::min(n.widest, std::max(leastEms * 180, n.twoLines))) : n.widest) +
                        kNarrowPad);
}

qint64 leastWithTwoLines(const std::vector<ColumnNeeds>& needs, int leastEms = 6) {
    qint64 total = 0;
    for (const ColumnNeeds& n : needs)
        total += leastOnTwoLines(n, leastEms);
    return total;
}

// The least the columns take when the wrapping columns keep only their unbreakable pieces.
qint64 leastUnbroken(const std::vector<ColumnNeeds>& needs) {
    qint64 total = 0;
    for (const ColumnNeeds& n : needs)
        total += std::max(kLeastColumn, (n.wraps ? n.piece : n.widest) + kNarrowPad);
    return total;
}

// A generated table laid out, with what a failure shows.
struct LaidOut {
    GroupTableCase c;
    Document doc;
    const Table* table = nullptr;
    TableGrid grid;
    std::vector<ColumnNeeds> needs;
    std::string shown;
    int total = 0;

    explicit LaidOut(unsigned seed) : c(groupTableCase(seed)) {
        table = &groupTable(doc, c);
        grid = tableGrid(*table, kPage, kMargin);
        needs = columnNeeds(*table);
        shown = describe(*table, grid, c);
        total = std::accumulate(grid.columnWidths.begin(), grid.columnWidths.end(), 0);
    }
    // The width a column's text is laid out in.
    int textWidth(int col) const { return grid.columnWidths[col - 1] - 2 * grid.cellMarginTwips - kCellSlackTwips; }
};

constexpr unsigned kGeneratedTables = 400;

} // namespace

// Over generated tables of every family: the table stays within the text width where its wrapping columns
// can keep their texts on two lines (up to ten ems) and six characters a line there, else within the margins'
// allowance; no number is broken, and no column that never wraps is wider than its widest line needs while a
// wrapping column could lose a line with the surplus.
TEST(TableLayout, GeneratedTablesGiveNumbersTheirWidthAndNoMore) {
    int shrunk = 0, wide = 0;
    for (unsigned seed = 1; seed <= kGeneratedTables; ++seed) {
        const LaidOut l(seed);
        const Table& t = *l.table;
        const QList<int>& widths = l.grid.columnWidths;
        const int margins = 2 * l.grid.cellMarginTwips;
        if (leastWithTwoLines(l.needs) <= kPage) {
            ASSERT_LE(l.total, kPage) << l.shown;
        } else {
            ++wide;
            ASSERT_LE(l.total, kPage + 2 * kMargin) << l.shown;
        }
        if (leastUnbroken(l.needs) > kPage + 2 * kMargin) continue; // numbers that cannot all be whole
        // No number, date or other unbreakable line is broken.
        for (int col = 1; col <= t.columnCount(); ++col)
            if (!l.needs[size_t(col - 1)].wraps) {
                ASSERT_LE(l.needs[size_t(col - 1)].widest, widths[col - 1] - margins) << "column " << col << "\n"
                                                                                      << l.shown;
            }
        if (l.grid.cellMarginTwips == kNarrowCellMarginTwips) ++shrunk;
        int surplus = 0;
        for (int col = 1; col <= t.columnCount(); ++col)
            if (!l.needs[size_t(col - 1)].wraps)
                surplus += std::max(0, widths[col - 1] - (l.needs[size_t(col - 1)].widest + margins + kCellSlackTwips));
        if (surplus == 0) continue;
        for (int col = 1; col <= t.columnCount(); ++col) {
            if (!l.needs[size_t(col - 1)].wraps) continue;
            const int width = l.textWidth(col);
            for (const QString& text : columnTexts(t, col))
                ASSERT_EQ(linesIn(text, width), linesIn(text, width + surplus))
                    << "column " << col << " could spare a line of \"" << text.toStdString() << "\" with the "
                    << surplus << " twips its number columns have more than they need\n"
                    << l.shown;
        }
    }
    // The generated tables are of both kinds.
    EXPECT_GT(shrunk, 100);
    EXPECT_GT(wide, 0);
}

// Over generated tables of every family: where the margins' allowance holds the wrapping columns' texts on
// two lines a paragraph (up to ten ems a line, a unit name of 20 characters), every such text takes two at
// most, even where the short labels then keep fewer than six characters a line.
TEST(TableLayout, GeneratedTablesKeepTheirNamesOnTwoLinesWhereTheAllowanceHoldsThem) {
    int held = 0, underSix = 0;
    for (unsigned seed = 1; seed <= kGeneratedTables; ++seed) {
        const LaidOut l(seed);
        if (leastWithTwoLines(l.needs, 0) > kPage + 2 * kMargin) continue;
        ++held;
        if (leastWithTwoLines(l.needs) > kPage + 2 * kMargin) ++underSix;
        for (int col = 1; col <= l.table->columnCount(); ++col) {
            if (!l.needs[size_t(col - 1)].wraps) continue;
            for (const QString& text : columnTexts(*l.table, col)) {
                if (twoLineWidth(text) >= kTwoLineTwips) continue; // longer than two lines of ten ems
                ASSERT_LE(linesIn(text, l.textWidth(col)), 2 * paragraphs(text))
                    << "\"" << text.toStdString() << "\" in column " << col << "\n"
                    << l.shown;
            }
        }
    }
    EXPECT_GT(held, int(kGeneratedTables) / 4);
    EXPECT_GT(underSix, 0); // the generated tables include those whose labels give way for the names
}

namespace {

// The cells, header included, that take more than two lines a paragraph at the given column widths though
// two lines of ten ems would hold them.
int textsOverTwoLines(const Table& t, const QList<int>& widths, int pad) {
    int over = 0;
    for (int col = 1; col <= t.columnCount(); ++col)
        for (const QString& text : columnTexts(t, col))
            if (breakable(text) && linesIn(text, kTwoLineTwips) <= 2 * paragraphs(text) &&
                linesIn(text, widths[col - 1] - pad) > 2 * paragraphs(text))
                ++over;
    return over;
}

} // namespace

// Over generated tables of every family that reach into the margins: where two lines a paragraph for every
// wrapping column do not fit, the layout leaves no more texts on a third line than putting the labels, or
// the names, on three lines (with or without the headings of the other columns giving way as far as they
// leave no character alone) and the rest on two lines of at least six characters would.
TEST(TableLayout, GeneratedTablesPutTheFewestTextsOnAThirdLine) {
    int compared = 0;
    for (unsigned seed = 1; seed <= kGeneratedTables; ++seed) {
        const LaidOut l(seed);
        const Table& t = *l.table;
        if (l.total <= kPage || l.grid.cellMarginTwips != kNarrowCellMarginTwips) continue;
        if (leastWithTwoLines(l.needs, 0) <= kPage + 2 * kMargin) continue; // every text keeps two lines
        const auto twoLines = [&](int col) { return leastOnTwoLines(l.needs[size_t(col - 1)], 6); };
        const auto threeLines = [&](int col) {
            const ColumnNeeds& n = l.needs[size_t(col - 1)];
            int three = 0;
            for (const QString& text : columnTexts(t, col))
                if (breakable(text)) three = std::max(three, linesWidth(text, 3));
            return std::max(kLeastColumn, std::max(n.piece, std::min(n.widest, three)) + kNarrowPad);
        };
        const int layout = textsOverTwoLines(t, l.grid.columnWidths, 2 * kNarrowCellMarginTwips + kCellSlackTwips);
        for (const int onThree : {1, 2})
            for (const bool headersToo : {false, true}) {
                QList<int> widths;
                for (int col = 1; col <= t.columnCount(); ++col) {
                    const bool heading = headersToo && col > 2 && l.needs[size_t(col - 1)].wraps;
                    int width = twoLines(col);
                    if (col == onThree) width = std::min(width, threeLines(col));
                    if (heading) // a heading gives way only where it leaves no character alone
                        for (int w = threeLines(col); w < width; ++w)
                            if (!wrapIn(t.text(1, col), w - kNarrowPad).oneAlone) {
                                width = w;
                                break;
                            }
                    widths << width;
                }
                if (std::accumulate(widths.begin(), widths.end(), 0) > kPage + 2 * kMargin) continue;
                ++compared;
                const int there = textsOverTwoLines(t, widths, 2 * kNarrowCellMarginTwips + kCellSlackTwips);
                ASSERT_LE(layout, there) << "column " << onThree << " on three lines"
                                         << (headersToo ? " with the headers" : "") << " leaves " << there
                                         << " texts on a third line, the layout " << layout << "\n"
                                         << l.shown;
            }
    }
    EXPECT_GT(compared, 0);
}

// Over generated tables of every family: a column that leaves a character alone on a text's last line
// ("…有限公 / 司") could not leave fewer so with the width its number columns have more than they need: the
// width a column could take without costing another column lines goes to the columns that lose lines by it
// before any number column gets more than it needs.
TEST(TableLayout, GeneratedTablesLeaveNoCharacterAloneWhereTheNumbersCanSpareTheWidth) {
    for (unsigned seed = 1; seed <= kGeneratedTables; ++seed) {
        const LaidOut l(seed);
        const Table& t = *l.table;
        const int margins = 2 * l.grid.cellMarginTwips;
        int surplus = 0;
        for (int col = 1; col <= t.columnCount(); ++col)
            if (!l.needs[size_t(col - 1)].wraps)
                surplus += std::max(0, l.grid.columnWidths[col - 1] -
                                           std::max(kLeastColumn, l.needs[size_t(col - 1)].widest + margins +
                                                                      kCellSlackTwips));
        for (int col = 1; col <= t.columnCount(); ++col) {
            if (!l.needs[size_t(col - 1)].wraps) continue;
            const QStringList texts = columnTexts(t, col);
            const auto aloneAt = [&texts](int width) {
                return int(std::count_if(texts.begin(), texts.end(),
                                         [width](const QString& s) { return wrapIn(s, width).oneAlone; }));
            };
            const int width = l.textWidth(col);
            const int now = aloneAt(width);
            for (const QString& text : texts) {
                if (!wrapIn(text, width).oneAlone) continue;
                for (int wider = width + 1; wider <= width + surplus; ++wider) {
                    if (wrapIn(text, wider).oneAlone) continue;
                    ASSERT_GE(aloneAt(wider), now)
                        << "column " << col << " leaves a character of \"" << text.toStdString()
                        << "\" alone where " << wider - width << " of the " << surplus
                        << " twips its number columns have more than they need would leave fewer so\n"
                        << l.shown;
                    break;
                }
            }
        }
    }
}

