// Golden files of the analyses of the demonstration unit's built-in user-defined table
// "销售收入及销售毛利差异分析" (three year ends and the 2013 budget), one per kind, and the budget
// text-and-chart report of a group of two units: the whole document text and every chart kept on the scratch
// sheet.
#include "AnalysisFixture.h"
#include "reports/charts/ChartSheets.h"

#include "office/DocumentText.h"
#include "support/GoldenFile.h"

namespace {

const QString Sales = QStringLiteral("销售收入及销售毛利差异分析");

struct GoldenCase {
    const char* file;
    UserTableAnalysisKind kind;
    bool budget;
    bool growth;
    bool group;
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.file;
}

class Golden : public AnalysisFixture, public ::testing::WithParamInterface<GoldenCase> {
  protected:
    // The second unit's rows: the demonstration unit's, each item scaled by a factor of its own.
    void copyRowsToSecondUnit() {
        const QStringList columns = p.db.columns(Sales);
        for (const QSqlRecord& r : p.db.query("SELECT * FROM " + Database::quoteIdentifier(Sales))) {
            QStringList values;
            for (int i = 6; i < columns.size(); ++i)
                values << QString::number(r.value(i).toDouble() * (0.6 + 0.1 * (i % 4)), 'f', 2);
            row(Sales, "2", r.value(1).toString(), values, r.value(4).toString(), r.value(5).toString());
        }
    }
};

TEST_P(Golden, AnalysisOfTheDemonstrationTable) {
    const GoldenCase& c = GetParam();
    p.state.BudgetAnalysis = c.budget;
    p.state.ShowGrowth = c.growth;
    p.state.ExportExcel = true; // the scratch workbook, with its charts, stays for the golden text
    if (c.group) {
        copyRowsToSecondUnit();
        groupOfTwo();
        p.state.ShowSubtotal = true;
    }
    ASSERT_EQ(run(c.kind, Sales, QStringLiteral("柱形图"), QStringLiteral("楷体")), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    QString text = documentPlainText(rc->document);
    if (!rc->sheet->chartSheets().isEmpty()) {
        text += QStringLiteral("\n== 图表 ==\n");
        for (const Worksheet::ChartSheet& made : rc->sheet->chartSheets())
            text += chartsheets::describeChartSheet(made) + QLatin1Char('\n');
    }
    expectGoldenText(QStringLiteral("usertables/") + QString::fromLatin1(c.file), text);
}

INSTANTIATE_TEST_SUITE_P(
    UserTable, Golden,
    ::testing::Values(
        GoldenCase{"indicator-unit.txt", UserTableAnalysisKind::Indicator, false, true, false},
        GoldenCase{"indicator-budget-unit.txt", UserTableAnalysisKind::Indicator, true, false, false},
        GoldenCase{"chart-unit.txt", UserTableAnalysisKind::Chart, false, false, false},
        GoldenCase{"text-unit.txt", UserTableAnalysisKind::Text, true, false, false},
        GoldenCase{"textchart-unit.txt", UserTableAnalysisKind::TextChart, false, false, false},
        GoldenCase{"textchart-budget-unit.txt", UserTableAnalysisKind::TextChart, true, true, false},
        GoldenCase{"textchart-budget-group.txt", UserTableAnalysisKind::TextChart, true, false, true}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.file);
        name.chop(4);
        return name.remove('-').toStdString();
    });

} // namespace
