/*
 * Makes the text of a topic's conclusion slide and puts it into the deck. The slide source in the
 * topic's recipe chooses the path: rule clauses and value rows go through conclusionSlideText onto
 * a slide inserted here, while a text row is built by the single-unit row writer and fills a slide
 * the caller has already inserted. On both paths line breaks are removed before the text reaches
 * the deck.
 */
#include "reports/textchart/CombinedSlides.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "office/SlideDeck.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/run/ReportContext.h"
#include "reports/text/RowText.h"
#include "reports/text/RuleClauseText.h"
#include "reports/text/RuleClauses.h"
#include "reports/text/TextTopics.h"
#include "reports/text/ValueTexts.h"

namespace {

// The text of a text-row slide: the row as the single-unit writer writes it.
QString textRowSlideText(const ConclusionRun& run, TopicId topic, const UnitStatements& statements,
                         bool* comparable) {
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
    // The text is returned even when no change could be computed; the caller reads the flag and
    // then leaves the slide unfilled.
    return row.text;
}

} // namespace

// For example, a line break followed by "，收入增长。" becomes "收入增长".
QString clauseSentence(const QString& clause) {
    QString s = clause;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    s = s.trimmed();
    // Trimming again after each mark lets the loop reach a mark that stands behind spaces: "， ，收入"
    // becomes "收入".
    while (s.startsWith(QStringLiteral("，")) || s.startsWith(QStringLiteral("。")))
        s = s.mid(1).trimmed();
    while (s.endsWith(QStringLiteral("，")) || s.endsWith(QStringLiteral("。")))
        s.chop(1);
    return s;
}

const ConclusionSlide& conclusionSlideOf(TopicId topic) {
    return TextChartRecipes::of(topic).slide;
}

QString conclusionSlideText(const ClauseIndices& indices, TopicId topic, const ValueMatrix& values,
                            const UnitStatements& s, const RunState& state) {
    const ConclusionSlide& slide = conclusionSlideOf(topic);
    QString text;
    switch (slide.source) {
    case SlideSource::RuleClauses:
        // Only the first clause is cut to a bare sentence. Later ones keep their marks, which join
        // them to the text before: "，A，" and "，B。" give "A，B。".
        for (qsizetype i = 0; i < slide.clauses.size(); ++i) {
            const QString clause = ruleClauseText(slide.clauses[i], indices, s);
            text += i == 0 ? clauseSentence(clause) : clause;
        }
        break;
    case SlideSource::ValueRow:
        // The slides are one unit's: its section values read by indicator, periods 1 and 2.
        text = valueTextOf(slide.valueText, {IndicatorReadings(values), slide.row}, s, state);
        break;
    // Gives an empty text, since a text row needs a whole ConclusionRun; writeConclusionSlide
    // handles that source itself and returns before it would call this.
    case SlideSource::TextRow:
        break;
    }
    // Needed for the later clauses and the value text, which have not been through clauseSentence.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

void writeConclusionSlide(ReportContext& rc, const ConclusionValues& values, TopicId topic,
                          const QString& corpId, int preparedSlide) {
    AppContext& app = rc.app;
    const UnitStatements statements(rc.statements, corpId);
    const QString title = AnalysisTopics::topic(topic).text;
    SlideDeck& deck = rc.slides;
    if (conclusionSlideOf(topic).source == SlideSource::TextRow) {
        // Slide positions start at 1; the default 0 means that no slide was prepared.
        if (preparedSlide < 1) return;
        bool comparable = false;
        const ConclusionRun run{app.state, rc.statements, rc.document, values.matrix, values.budgets, {}};
        QString text = textRowSlideText(run, topic, statements, &comparable);
        if (!comparable) return;
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        deck.setTitle(preparedSlide, title);
        deck.setText(preparedSlide, text);
        return;
    }
    // Title and text go to the returned position, not to the topic's order, because the two differ
    // when the deck is still shorter than that order.
    const int position = deck.insertSlide(AnalysisTopics::topic(topic).order());
    deck.setTitle(position, title);
    const ClauseIndices indices(values.matrix, topic, 1, rc.statements, corpId);
    deck.setText(position, conclusionSlideText(indices, topic, values.matrix, statements, app.state));
}
