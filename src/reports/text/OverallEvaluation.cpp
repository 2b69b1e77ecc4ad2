#include "reports/text/OverallEvaluation.h"

#include "numbers/Amount.h"
#include "common/AppContext.h"
#include "common/Database.h"
#include "common/DbError.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "model/StatementStore.h"
#include "office/Document.h"
#include "reports/comprehensive/ComprehensiveMatrix.h"
#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/ReportUnits.h"
#include "reports/frame/WordReport.h"
#include "reports/text/EvaluationValues.h"
#include "reports/text/OverallVerdicts.h"

#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace {

// A band of the comparison: the clause when R (the difference to the standard in hundredths of a percent)
// lies below (above the standard) or above (below the standard) the limit; bands are tried in order.
struct Band {
    long long limit;
    const char16_t* clause;
};

// How one indicator compares with its industry standard.
struct ComparisonRow {
    TopicId topic;
    const char16_t* name;
    const char16_t* average;   // d is 0 or rounds to 0
    std::vector<Band> above;   // d > 0: the first band with R < limit
    const char16_t* aboveRest; // d > 0 past every band
    std::vector<Band> below;   // d < 0: the first band with R > limit
    const char16_t* belowRest; // d < 0 past every band; nullptr: no clause
};

// In the order the clauses are written. Every clause but the first opens with "，".
const std::vector<ComparisonRow>& comparisonRows() {
    static const std::vector<ComparisonRow> rows = {
        {TopicId::Solvency,
         u"资产负债率",
         u"长期偿债能力处于行业平均水平",
         {{5000, u"长期偿债能力较弱"}},
         u"长期偿债能力很弱",
         {{-5000, u"长期偿债能力较强"}},
         u"长期偿债能力很强"},
        {TopicId::Solvency,
         u"流动比率",
         u"，短期偿债能力处于行业平均水平",
         {{5000, u"，短期偿债能力较强"}},
         u"，短期偿债能力很强",
         {{-5000, u"，短期偿债能力较弱"}},
         u"，短期偿债能力很弱"},
        {TopicId::CapitalStructure,
         u"产权比例",
         u"，总体资本结构与行业结构相似",
         {{5000, u"，债务风险较大"}},
         u"，债务风险很大",
         {},
         nullptr},
        {TopicId::Operations,
         u"存货周转天数",
         u"，存货周转能力处于行业平均水平",
         {{500, u"，存货周转能力较弱"},
          {1000, u"，存货周转能力较弱，应关注存货积压问题"},
          {5000, u"，存货周转能力较弱，应采取措施，清理积压存货，加速存货周转"},
          {5001, u"，存货周转能力很弱，应采取措施，清理积压存货，加速存货周转"}},
         u"，存货周转能力很弱，应采取断然措施，清理积压存货，加速存货周转，迅速扭转局面",
         {{-5000, u"，存货周转能力较强"}},
         u"，存货周转能力很强"},
        {TopicId::Operations,
         u"应收账款周转天数",
         u"，应收账款周转能力处于行业平均水平",
         {{500, u"，应收账款周转能力较弱"},
          {1000, u"，应收账款周转能力较弱，应关注欠款催收问题"},
          {5000, u"，应收账款周转能力较弱，应采取措施，分析账龄，专人负责，催收欠款"},
          {5001, u"，应收账款周转能力很弱，应采取措施，分析账龄，专人负责，催收欠款"}},
         u"，应收账款周转能力很弱，应采取果断措施，分析账龄，专人负责，催缴欠款，迅速扭转局面",
         {{-5000, u"，应收账款周转能力较强"}},
         u"，应收账款周转能力很强"},
        {TopicId::AssetStructure,
         u"流动资产占总资产比例",
         u"，企业整体资产流动性处于行业平均水平",
         {{5000, u"，企业整体资产流动性较强"}},
         u"，企业整体资产流动性很强",
         {{-500, u"，企业整体资产流动性较弱"},
          {-1000, u"，企业整体资产流动性较弱，应关注资产流动性"},
          {-5000, u"，企业整体资产流动性较弱，应采取措施，提高资产流动性"}},
         u"，企业整体资产流动性很弱，应采取措施，提高资产流动性"},
        {TopicId::CashFlow,
         u"现金流动负债保障系数",
         u"，现金对流动负债保障能力处于行业平均水平",
         {{5000, u"，现金对流动负债保障能力较强"}},
         u"，现金对流动负债保障能力很强",
         {{-5000, u"，现金对流动负债保障能力较弱"}},
         u"，现金对流动负债保障能力很弱"},
    };
    return rows;
}

// The clause of a current value c against its standard s; empty when there is nothing to compare.
QString comparisonClause(const ComparisonRow& row, const CellReading& c, double s) {
    if (s == 0 || c.invalid) return {};
    const double d = (c.number - s) / std::abs(s);
    const long long r = ratioHundredths(d);
    if (d == 0 || r == 0) return QString::fromUtf16(row.average);
    if (d > 0) {
        for (const Band& b : row.above)
            if (r < b.limit) return QString::fromUtf16(b.clause);
        return QString::fromUtf16(row.aboveRest);
    }
    for (const Band& b : row.below)
        if (r > b.limit) return QString::fromUtf16(b.clause);
    return row.belowRest ? QString::fromUtf16(row.belowRest) : QString();
}

const QString IndustryIntro = QStringLiteral("与行业水平对比，");
const QString NoComparison =
    QStringLiteral("由于企业当期相关财务指标不存在，或者相关行业标准值均为0，所以无法进行比较分析");

// The industry comparison, from "与行业水平对比，" to its full stop.
QString industryComparison(const EvaluationValues& values, int unit) {
    QString clauses;
    for (const ComparisonRow& row : comparisonRows()) {
        if (!values.hasTopic(row.topic)) continue;
        const QString name = QString::fromUtf16(row.name);
        QString clause = comparisonClause(row, values.current(row.topic, name, unit),
                                          values.standard(row.topic, name, unit));
        // The first clause follows "与行业水平对比，" without a comma of its own.
        if (clauses.isEmpty() && clause.startsWith(QStringLiteral("，"))) clause.remove(0, 1);
        clauses += clause;
    }
    return IndustryIntro + (clauses.isEmpty() ? NoComparison : clauses) + QStringLiteral("。");
}

// The receivables of the unit in analysis period k; nullopt when stored empty. A missing statement throws.
std::optional<double> receivables(StatementStore& statements, const QString& corpId, int period) {
    const std::optional<StatementRow> bs = statements.find(StatementKind::BalanceSheet, corpId, period);
    if (!bs) throw DbError(QStringLiteral("no balance sheet of period %1").arg(period));
    const std::optional<Amount> amount = bs->value(QStringLiteral("应收账款"));
    if (!amount) return std::nullopt;
    return amount->toDouble();
}

// How well the profit is founded: the growth of receivables against revenue; empty when the unit made no
// profit, had no revenue or the receivables did not grow.
QString profitBase(AppContext& app, StatementStore& statements, const EvaluationValues& values, int unit) {
    const RunState& state = app.state;
    const CellReading profit = values.current(TopicId::Profit, QStringLiteral("利润总额"), unit);
    if (profit.invalid || profit.number <= 0) return {};
    const CellReading revenue = values.current(TopicId::Income, QStringLiteral("营业收入"), unit);
    if (revenue.invalid || revenue.number == 0) return {};
    // The growth of receivables needs a previous period.
    if (state.periodCount() < 2) return {};
    const QString corpId = reportUnits(state).units.value(unit - 1).id;
    const std::optional<double> now = receivables(statements, corpId, 1);
    const std::optional<double> before = receivables(statements, corpId, 2);
    if (!now || !before) return {};
    const double r = (*now - *before) / revenue.number;
    if (r <= 0) return {};
    if (r <= state.ProfitBaseStability) return QStringLiteral("利润形成基础稳固。");
    if (r <= 0.5) return QStringLiteral("利润形成基础不太稳固，利润真实性需关注。");
    return QStringLiteral("利润形成基础很不稳固，利润真实性需严重关注。");
}

// The heading paragraph and the paragraph the evaluation continues, four blanks in.
void writeHeading(Document& document, const QString& fontName) {
    document.appendText(QStringLiteral("\r企业整体评价\r    "));
    Paragraph& heading = document.paragraph(document.paragraphCount() - 1);
    Paragraph& body = document.lastParagraph();
    for (Paragraph* p : {&heading, &body}) {
        if (!fontName.isEmpty()) p->setFontName(fontName);
        p->setAlignment(Alignment::Left);
    }
    heading.setFontSize(14);
    body.toggleBold();
    body.setFontSize(12);
}

void writeEvaluation(ReportContext& rc, const QString& fontName, bool group) {
    AppContext& app = rc.app;
    const std::optional<ComprehensiveValues> computed = computeComprehensiveValues(app, &rc.statements);
    if (!computed) {
        // The values are unfinished: nothing is judged, and the document is finished as it stands.
        EndWordReport(rc);
        return;
    }
    try {
        app.db.transaction([&] {
            const ComprehensivePlan& plan = computed->plan;
            const EvaluationValues values(computed->matrix, plan.layout);
            Document& document = rc.document;
            writeHeading(document, fontName);
            if (!group) {
                document.appendText(overallEvaluationText(app, values, 1, &rc.statements));
                return;
            }
            for (int unit = 1; unit <= values.units(); ++unit) {
                if (unit > 1) document.appendText(QStringLiteral("\r\n    "));
                document.appendText(plan.units.units.value(unit - 1).name + QStringLiteral("：") +
                                    overallEvaluationText(app, values, unit, &rc.statements));
            }
        });
    } catch (const std::exception&) {
        app.messages.error(QString::fromUtf16(OverallEvaluationFailedMessage),
                           QString::fromUtf16(OverallEvaluationTitle));
        return;
    }
    EndWordReport(rc);
}

} // namespace

QString overallEvaluationText(AppContext& app, const EvaluationValues& values, int unit,
                              StatementStore* statements) {
    std::optional<StatementStore> own;
    QString text = profitBase(app, statements ? *statements : own.emplace(app.db, app.state), values, unit);
    if (app.state.RefTradeIndex) text += industryComparison(values, unit);
    return text + GetSafetyMarginVerdict(values, unit, app.state) + GetGrowthVerdict(values, unit);
}

void WriteOverallEvaluation(ReportContext& rc, const QString& fontName) {
    writeEvaluation(rc, fontName, false);
}

void WriteGroupOverallEvaluation(ReportContext& rc, const QString& fontName) {
    writeEvaluation(rc, fontName, true);
}

QStringList evaluationIndicatorsOf(TopicId topic) {
    QStringList names;
    for (const ComparisonRow& row : comparisonRows())
        if (row.topic == topic) names << QString::fromUtf16(row.name);
    return names;
}
