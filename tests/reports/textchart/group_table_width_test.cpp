// The tables of the comprehensive indicator report and of the cash-flow and profit indicator and
// text-and-chart reports as written to .docx: every table stays within the page's text width, or a centred
// one within the margins' allowance, with its numbers whole and its unit names on at most two lines, for the
// demonstration unit, the test group of the golden files and groups of 42 and of 2 units with names of 4 to
// 20 characters and amounts to 13 digits. FA_OFFICE_KEEP=<folder> keeps the documents to look at them.
#include "office/PackageReader.h"
#include "reports/indicators/ReportFixture.h"

#include "office/DocxParts.h"
#include "office/DocxWriter.h"
#include "office/TableLayout.h"
#include "support/TextWidth.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/TopicIndicatorReport.h"
#include "reports/textchart/TextChartReport.h"

#include <QDir>
#include <QStringTokenizer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

int twips(const pugi::xml_node& n) {
    return n.attribute("w:w").as_int();
}

QString cellText(const pugi::xml_node& tc) {
    QStringList paragraphs;
    for (const pugi::xpath_node& p : tc.select_nodes("w:p"))
        paragraphs << paragraphText(p.node());
    return paragraphs.join(QLatin1Char('\n'));
}

bool hasBreak(QStringView text) {
    for (const QChar ch : text)
        if (ch.isSpace() || ch.unicode() >= 0x2E80) return true;
    return false;
}

// Whether the line can be broken once between CJK characters into two lines of the width.
bool fitsTwoLines(QStringView line, int width) {
    if (textWidthTwips(line, 9) <= width) return true;
    for (qsizetype i = 1; i < line.size(); ++i)
        if ((line[i - 1].unicode() >= 0x2E80 || line[i].unicode() >= 0x2E80) &&
            textWidthTwips(line.left(i), 9) <= width && textWidthTwips(line.mid(i), 9) <= width)
            return true;
    return false;
}

// Checks every table of the written document: its grid, its stated width and the widths its cells state
// stay within the text width (a centred table within the margins' allowance); within its cell margins every
// number, date and Latin word fits its column on one line and every unit name on at most two.
void expectTablesWithinTextWidth(const QString& docx) {
    const int widest = docx::kTextWidthTwips + 2 * docx::kMarginAllowanceTwips;
    const pugi::xml_document xml = PackageReader(docx).xml(QStringLiteral("word/document.xml"));
    const pugi::xpath_node_set tables = xml.select_nodes("//w:tbl");
    ASSERT_GT(tables.size(), 0u);
    for (const pugi::xpath_node& tbl : tables) {
        QList<int> grid;
        int total = 0;
        for (const pugi::xpath_node& col : tbl.node().select_nodes("w:tblGrid/w:gridCol")) {
            grid << twips(col.node());
            total += grid.back();
        }
        EXPECT_LE(total, widest);
        const pugi::xml_node tblW = tbl.node().select_node("w:tblPr/w:tblW").node();
        EXPECT_STREQ(tblW.attribute("w:type").value(), "dxa");
        EXPECT_EQ(twips(tblW), total);
        const pugi::xml_node margin = tbl.node().select_node("w:tblPr/w:tblCellMar/w:left").node();
        const int cellMargins = 2 * (margin ? twips(margin) : kWordCellMarginTwips);
        int unitColumn = -1;
        int r = 0;
        for (const pugi::xpath_node& tr : tbl.node().select_nodes("w:tr")) {
            const pugi::xpath_node_set cells = tr.node().select_nodes("w:tc");
            int stated = 0;
            for (const pugi::xpath_node& tc : cells)
                stated += twips(tc.node().select_node("w:tcPr/w:tcW").node());
            EXPECT_LE(stated, widest);
            if (int(cells.size()) != grid.size()) continue; // a merged row
            for (int c = 0; c < grid.size(); ++c) {
                const QString text = cellText(cells[size_t(c)].node());
                if (r == 0 && text == QStringLiteral("单位名称")) unitColumn = c;
                const int width = grid[c] - cellMargins;
                for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n'))) {
                    const std::string shown = line.toString().toStdString();
                    if (!hasBreak(line)) {
                        EXPECT_LE(textWidthTwips(line, 9), width) << shown;
                    }
                    if (r > 0 && c == unitColumn) {
                        EXPECT_TRUE(fitsTwoLines(line, width - kCellSlackTwips)) << shown;
                    }
                }
            }
            ++r;
        }
    }
}

// The units of a case: the demonstration unit, the golden files' test group, or a group of 42 or of 2 units,
// of 42 also with amounts no larger than the demonstration unit's.
enum class Units { Demo, GoldenGroup, FortyTwo, Two, FortyTwoSmall };

// The reports of the families that write a table of a group's units.
struct GroupReport {
    const char* name;
    ReportOutcome (*run)(ReportContext&);
};
const GroupReport kReports[] = {
    {"综合分析", [](ReportContext& rc) { return ComprehensiveIndicatorReport(rc); }},
    {"现金流量指标", [](ReportContext& rc) { return TopicIndicatorReport(rc, TopicId::CashFlow); }},
    {"利润指标", [](ReportContext& rc) { return TopicIndicatorReport(rc, TopicId::Profit); }},
    {"现金流量图文", [](ReportContext& rc) { return TextChartReport(rc, TopicId::CashFlow); }},
    {"利润图文", [](ReportContext& rc) { return TextChartReport(rc, TopicId::Profit); }},
};

// Unit names of 4 to 20 characters, as a power utility's or a pharmaceutical maker's subsidiaries are named.
QString unitName(int u) {
    const QString characters = QStringLiteral("德宏杏林春中成药与医疗器械研发营运分公司临沧峡川水电站有限");
    return characters.mid(u % 7, (u * 5) % 17) + QStringLiteral("%1公司").arg(u, 2, 10, QLatin1Char('0'));
}

class GroupTableWidth : public DemoReportTest<::testing::TestWithParam<Units>> {
  protected:
    // The group of the given number of units, each other than the demonstration unit named with 4 to 20
    // characters, with scaled copies of its statements, every third a thousand times as large unless the
    // amounts stay small; compared with the industry standards.
    void largeGroup(int units, bool small = false) {
        QList<GroupCorp> corps{{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}}};
        p.db.transaction([&] {
            for (int u = 2; u <= units; ++u) {
                const QString id = QString::number(u);
                const QString name = unitName(u);
                const QString trade = u % 2 ? QStringLiteral("制造业") : QStringLiteral("建筑业");
                f.unit(id, name, trade);
                copyDemoStatementsTo(p.db, id, u % 3 || small ? 1.0 : 1e3);
                corps.append({id, name, trade, {}});
            }
        });
        f.group(corps);
        p.state.RefTradeIndex = true;
    }

    QTemporaryDir dir;
};

TEST_P(GroupTableWidth, EveryTableKeepsItsNumbersWholeAndItsNamesOnTwoLines) {
    const Units units = GetParam();
    if (units == Units::GoldenGroup) f.goldenTestGroup({QStringLiteral("现金流量分析")});
    if (units == Units::FortyTwo) largeGroup(42);
    if (units == Units::Two) largeGroup(2);
    if (units == Units::FortyTwoSmall) largeGroup(42, true);
    const QString keep = qEnvironmentVariable("FA_OFFICE_KEEP");
    for (const GroupReport& r : kReports) {
        const QString report = QString::fromUtf8(r.name);
        SCOPED_TRACE(r.name);
        ReportContext rc(p.ctx);
        ASSERT_EQ(r.run(rc), ReportOutcome::Completed)
            << p.messages.texts().join('|').toStdString();
        const QString path = QDir(keep.isEmpty() ? dir.path() : keep)
                                 .filePath(QStringLiteral("%1-%2.docx").arg(report).arg(int(units)));
        ASSERT_TRUE(writeDocx(rc.document, path));
        expectTablesWithinTextWidth(path);
    }
}

const char* unitsText(Units units) {
    const char* const names[] = {"Demo", "GoldenGroup", "FortyTwo", "Two", "FortyTwoSmall"};
    return names[int(units)];
}

void PrintTo(Units units, std::ostream* os) { *os << unitsText(units); }

std::string unitsName(const ::testing::TestParamInfo<Units>& info) { return unitsText(info.param); }

INSTANTIATE_TEST_SUITE_P(ReportsAndGroups, GroupTableWidth,
                         ::testing::Values(Units::Demo, Units::GoldenGroup, Units::FortyTwo, Units::Two,
                                           Units::FortyTwoSmall),
                         unitsName);

} // namespace
