#include "reports/textchart/CombinedSlides.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "office/SlideDeck.h"
#include "reports/frame/IndicatorReadings.h"
#include "reports/frame/ReportContext.h"
#include "reports/text/PeriodStatements.h"
#include "reports/text/RowText.h"
#include "reports/text/RuleClauses.h"
#include "reports/text/ValueTexts.h"
#include "reports/text/TextTopics.h"

namespace {

// The text of the cost-and-expense slide row, as the single-unit writer writes it.
QString costSlideText(const ConclusionRun& run, const PeriodStatements& statements, bool* comparable) {
    const TopicId topic = TopicId::CostExpense;
    const TextSubject subject = topicTextSubject(topic);
    IndicatorLayout layout;
    layout.indicators = subject.fixedRows;
    layout.periods = run.state.periodCount();
    layout.standard = true;
    const SentenceContext context{conclusionPeriodLabel(run.state, 1, true),
                                  conclusionPeriodLabel(run.state, 2, true),
                                  run.state.UnitIsYuan,
                                  {run.state.FlatThreshold, run.state.SlightChangeThreshold}};
    const RowText row =
        buildRowText(run, WriterKind::Single, {subject, layout, conclusionSlideOf(topic).row, 1},
                     statements, context);
    *comparable = row.sentence.changeComputed;
    return row.text;
}

} // namespace

QString clauseSentence(const QString& clause) {
    QString s = clause;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    s = s.trimmed();
    while (s.startsWith(QStringLiteral("，")) || s.startsWith(QStringLiteral("。")))
        s = s.mid(1).trimmed();
    while (s.endsWith(QStringLiteral("，")) || s.endsWith(QStringLiteral("。")))
        s.chop(1);
    return s;
}

ConclusionSlide conclusionSlideOf(TopicId topic) {
    switch (topic) {
    case TopicId::Risk:
        return {SlideSource::ValueRow, 3}; // the leverage text the risk conclusions end with: 经营杠杆系数
    case TopicId::Growth:
        return {SlideSource::ValueRow, 1};
    case TopicId::CostExpense:
        return {SlideSource::TextRow, 5}; // 管理费用 (table row 6)
    default:
        return {};
    }
}

QString conclusionSlideText(const ClauseIndices& indices, TopicId topic, const ValueMatrix& values,
                            const PeriodStatements& s) {
    // The slides are one unit's: its section values read by indicator, periods 1 and 2.
    const IndicatorReadings oneUnit(values);
    QString text;
    switch (topic) {
    case TopicId::Profit:
        text = clauseSentence(GetProfitSourceClause(s)) + GetProfitGrowthClause(s);
        break;
    case TopicId::Profitability:
        text = clauseSentence(GetDupontClause(indices));
        break;
    case TopicId::Solvency:
        text = clauseSentence(GetEquityRatioVsRoeClause(indices)) + GetCashCoverageClause(indices);
        break;
    case TopicId::Operations:
        text = clauseSentence(GetAssetTurnoverClause(indices, s));
        break;
    case TopicId::AssetStructure:
        text = clauseSentence(GetCurrentAssetTurnoverClause(indices)) + GetAssetLayoutClause(indices);
        break;
    case TopicId::CapitalStructure:
        text = clauseSentence(GetCapitalStructureClause(indices));
        break;
    case TopicId::Income:
        text = clauseSentence(GetEarningsQualityClause(indices, s));
        break;
    case TopicId::CashFlow:
        text = clauseSentence(GetCashFlowBalanceClause(s));
        break;
    case TopicId::Risk:
        text = GetLeverageText({oneUnit, conclusionSlideOf(topic).row});
        break;
    case TopicId::Growth:
        text = GetGrowthText({oneUnit, conclusionSlideOf(topic).row});
        break;
    case TopicId::CostExpense:
        break;
    }
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

void writeConclusionSlide(ReportContext& rc, const ConclusionValues& values, TopicId topic,
                          const QString& corpId, int preparedSlide) {
    AppContext& app = rc.app;
    const PeriodStatements statements = LoadPeriodStatements(rc.statements, corpId);
    const QString title = AnalysisTopics::topic(topic).text;
    SlideDeck& deck = rc.slides;
    if (conclusionSlideOf(topic).source == SlideSource::TextRow) {
        if (preparedSlide < 1) return;
        bool comparable = false;
        const ConclusionRun run{app.db,        app.state,      rc.statements, rc.document,
                                values.matrix, values.budgets, {}};
        QString text = costSlideText(run, statements, &comparable);
        if (!comparable) return;
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        deck.setTitle(preparedSlide, title);
        deck.setText(preparedSlide, text);
        return;
    }
    const int position = deck.insertSlide(AnalysisTopics::topic(topic).order());
    deck.setTitle(position, title);
    const ClauseIndices indices(values.matrix, topic, 1, rc.statements, corpId);
    deck.setText(position, conclusionSlideText(indices, topic, values.matrix, statements));
}
