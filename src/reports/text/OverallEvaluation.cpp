/*
 * Writes the closing evaluation section of a report and ends the document. Both public writers
 * lead into writeEvaluation, which, inside one database transaction, puts down the heading and
 * appends the text of each unit. overallEvaluationText composes that text from the profit base,
 * the industry comparison, the safety verdict and the growth verdict. The ratios come from the
 * computed values, the receivables from the stored balance sheets. An exception while writing is
 * reported as one failed step, and the document is then not ended here.
 */
#include "reports/text/OverallEvaluation.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/DbError.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "model/StatementStore.h"
#include "numbers/Amount.h"
#include "office/Document.h"
#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportUnits.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/text/EvaluationValues.h"
#include "reports/text/IndustryClause.h"
#include "reports/text/OverallVerdicts.h"
#include "reports/text/TextTopics.h"

#include <cmath>
#include <exception>
#include <optional>

namespace {

// The indicators compared with their industry standards: the evaluation recipe's.
using ComparedIndicator = TopicIndicator;

QString nameOf(const ComparedIndicator& row) {
    return row.name();
}

// The phrase of a current value c against its standard s; empty when there is nothing to compare.
QString comparisonPhrase(const ComparedIndicator& row, const CellReading& c, double s) {
    if (s == 0 || c.invalid) return {};
    // Each indicator the recipe compares needs a row with a verdict in the industry table, because
    // both pointers are followed without a test. Adding one to the recipe means adding its verdict
    // there too.
    const IndustryRow* industry = industryRowOf(row.topic, row.indicator);
    // A current ratio of 1.5 against a standard of 2 gives -0.25, so -2500, which picks the weaker
    // phrase below the standard.
    const double d = (c.number - s) / std::abs(s);
    return verdictPhrase(*industry->verdict, ratioHundredths(d));
}

const QString IndustryIntro = QStringLiteral("与行业水平对比，");
const QString NoComparison =
    QStringLiteral("由于企业当期相关财务指标不存在，或者相关行业标准值均为0，所以无法进行比较分析");

// The industry comparison, from "与行业水平对比，" to its full stop.
QString industryComparison(const EvaluationValues& values, int unit) {
    QStringList phrases;
    for (const ComparedIndicator& row : evaluationRecipe().compared) {
        // A topic missing from the values is passed over before its cells are read.
        if (!values.hasTopic(row.topic)) continue;
        const QString name = nameOf(row);
        const QString phrase = comparisonPhrase(row, values.current(row.topic, name, unit),
                                                values.standard(row.topic, name, unit));
        if (!phrase.isEmpty()) phrases << phrase;
    }
    // The lead stands once, so the phrases follow it bare. When there are none, the sentence still
    // appears and says why.
    return IndustryIntro + (phrases.isEmpty() ? NoComparison : phrases.join(QStringLiteral("，"))) +
           QStringLiteral("。");
}

// The receivables of the unit in analysis period k; nullopt when stored empty. A missing statement throws.
std::optional<double> receivables(StatementStore& statements, const QString& corpId, int period) {
    // An absent sheet and an empty amount differ: the first throws and fails the whole evaluation,
    // the second only silences the profit base.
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
    const EvaluationRecipe& in = evaluationRecipe();
    const CellReading profit = values.current(in.profit.topic, in.profit.name(), unit);
    if (profit.invalid || profit.number <= 0) return {};
    const CellReading revenue = values.current(in.revenue.topic, in.revenue.name(), unit);
    if (revenue.invalid || revenue.number == 0) return {};
    // The growth of receivables needs a previous period.
    if (state.periodCount() < 2) return {};
    // unit counts from 1, the list from 0. The statements are read only after the profit, revenue
    // and period checks have passed, since an absent sheet would throw.
    const QString corpId = reportUnits(state).units.value(unit - 1).id;
    const std::optional<double> now = receivables(statements, corpId, 1);
    const std::optional<double> before = receivables(statements, corpId, 2);
    if (!now || !before) return {};
    const double r = (*now - *before) / revenue.number;
    if (r <= 0) return {};
    // Receivables rising from 120 to 150 on revenue of 600 give 0.05. The limit from the state is
    // tested before the fixed 0.5, so with a limit above 0.5 the middle sentence is never chosen.
    if (r <= state.ProfitBaseStability) return QStringLiteral("利润形成基础稳固。");
    if (r <= 0.5) return QStringLiteral("利润形成基础不太稳固，利润真实性需关注。");
    return QStringLiteral("利润形成基础很不稳固，利润真实性需严重关注。");
}

// The heading paragraph and the paragraph the evaluation continues, four blanks in.
void writeHeading(Document& document, const QString& fontName) {
    document.appendText(QStringLiteral("\r"));
    document.appendHeading(QStringLiteral("企业整体评价"));
    document.appendText(QStringLiteral("    "));
    // Fetched after the appends, when the heading is the last paragraph but one and the body the
    // last; text appended later continues the body.
    Paragraph& heading = document.paragraph(document.paragraphCount() - 1);
    Paragraph& body = document.lastParagraph();
    for (Paragraph* p : {&heading, &body}) {
        if (!fontName.isEmpty()) p->setFontName(fontName);
        p->setAlignment(Alignment::Left);
    }
    heading.setFontSize(14);
    // This flips the bold state instead of setting it, so the result depends on what the body has
    // at this point.
    body.toggleBold();
    body.setFontSize(12);
}

void writeEvaluation(ReportContext& rc, const std::optional<ComprehensiveValues>& computed,
                     const QString& fontName, bool group) {
    AppContext& app = rc.app;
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
                document.appendText(overallEvaluationText(app, values, 1, rc.statements));
                // Leaves only the lambda: EndWordReport below still runs.
                return;
            }
            for (int unit = 1; unit <= values.units(); ++unit) {
                // The first unit continues the paragraph writeHeading opened; later ones start
                // their own with the same four blanks.
                if (unit > 1) document.appendText(QStringLiteral("\r\n    "));
                document.appendText(plan.units.units.value(unit - 1).name + QStringLiteral("：") +
                                    overallEvaluationText(app, values, unit, rc.statements));
            }
        });
    } catch (const std::exception& e) {
        showStepFailure(rc, e, QString::fromUtf16(OverallEvaluationFailedMessage),
                        QString::fromUtf16(OverallEvaluationTitle));
        return;
    }
    EndWordReport(rc);
}

} // namespace

QString overallEvaluationText(AppContext& app, const EvaluationValues& values, int unit,
                              StatementStore& statements) {
    // Each part is one or more finished sentences or empty, so they are joined without separators.
    // With RefTradeIndex on, the comparison always adds a sentence.
    QString text = profitBase(app, statements, values, unit);
    if (app.state.RefTradeIndex) text += industryComparison(values, unit);
    return text + GetSafetyMarginVerdict(values, unit, app.state) + GetGrowthVerdict(values, unit);
}

void WriteOverallEvaluation(ReportContext& rc, const std::optional<ComprehensiveValues>& values,
                            const QString& fontName) {
    writeEvaluation(rc, values, fontName, false);
}

void WriteGroupOverallEvaluation(ReportContext& rc, const std::optional<ComprehensiveValues>& values,
                                 const QString& fontName) {
    writeEvaluation(rc, values, fontName, true);
}

QStringList evaluationIndicatorsOf(TopicId topic) {
    QStringList names;
    // Walks the same recipe list as industryComparison, so the names given here and the indicators
    // compared there stay in step.
    for (const ComparedIndicator& row : evaluationRecipe().compared)
        if (row.topic == topic) names << nameOf(row);
    return names;
}
