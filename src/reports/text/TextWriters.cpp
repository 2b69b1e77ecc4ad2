/*
 * Turns computed indicator values into conclusion sentences and appends them to the end of the
 * run's document, for one unit or for a group taken by indicator or by unit. textWriterFor picks
 * the writer from the run's state. Each writer prepares a sentence context, an indicator layout
 * and lazily loaded unit statements, then joins names, row texts and punctuation in nested loops.
 * Value texts, the DuPont diagram, a ranking and a user table's closing text go in at set points
 * between the rows. Everything is appended, so the order of the calls is the order of the text.
 */
#include "reports/text/TextWriters.h"

#include "common/RunState.h"
#include "office/Document.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/run/ReportUnits.h"
#include "reports/text/BudgetTexts.h"
#include "reports/text/GroupRankingTexts.h"
#include "reports/text/RowText.h"
#include "reports/text/UserTableTexts.h"
#include "reports/text/ValueTexts.h"
#include "reports/text/VarianceTexts.h"

#include <vector>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Mark = QStringLiteral("\r"); // a paragraph mark on its own
const QString Blanks = QStringLiteral("    ");

// Period 1 is the current period and period 2 the one it is compared with. The by-indicator writer
// asks for labels without the day, the other two with it.
SentenceContext sentenceContext(const RunState& state, bool withDay) {
    return {conclusionPeriodLabel(state, 1, withDay),
            conclusionPeriodLabel(state, 2, withDay),
            state.UnitIsYuan,
            {state.FlatThreshold, state.SlightChangeThreshold}};
}

// With group false the layout has one unit whatever GroupCorpCount holds, so the single writer can
// address unit 1 even when the count is 0.
IndicatorLayout layoutOf(const RunState& state, const TextSubject& subject, bool group) {
    IndicatorLayout l;
    l.indicators = subject.fixedRows;
    l.group = group;
    l.units = group ? state.GroupCorpCount : 1;
    l.periods = state.periodCount();
    l.standard = subject.kind != SubjectKind::UserTable;
    return l;
}

// Items keep indicator order, so items[k - 1] is indicator k. tableClosingText depends on this
// when it pairs items with budgets.
QList<TableItem> tableItems(const ConclusionRun& run, const IndicatorLayout& layout, int unit) {
    const IndicatorReadings cells(run.values);
    QList<TableItem> items;
    for (int k = 1; k <= layout.indicators; ++k)
        items.append({cells.name(k), readValue(cells, k, unit, 1), readValue(cells, k, unit, 2)});
    return items;
}

// The closing text of a user-defined table for one unit: its largest items and, for the two built-in
// tables, their variance texts (against the period's budget too when budgets are compared period by period).
QString tableClosingText(const ConclusionRun& run, const QString& table, const IndicatorLayout& layout,
                         int unit) {
    const QList<TableItem> items = tableItems(run, layout, unit);
    const bool againstBudget = run.state.BudgetAnalysis && !run.state.CompareFullYearBudget;
    QList<VarianceItem> variance;
    for (int k = 1; k <= items.size(); ++k) {
        // Stays empty when there is no comparison for this cell. That differs from a budget of 0,
        // which is a usable base; an empty one can make the variance text drop its budget section.
        std::optional<double> b;
        if (againstBudget)
            if (const BudgetComparison* comparison = run.budgets.at(k, unit)) b = comparison->budget;
        variance.append({items[k - 1], b});
    }
    return GetLargestItemsText(table, items) + varianceTextOf(table, variance, againstBudget);
}

QString endingOf(bool closes) {
    return closes ? QStringLiteral("。") : QStringLiteral("；");
}

// The risk and growth texts after indicator k's row of unit u; a text that ends a line adds lineEnd when it
// is not empty.
QString valueTextsAfter(const ConclusionRun& run, const TextSubject& subject, int k, int unit,
                        const UnitStatements& statements, const QString& lineEnd) {
    // The recipe is read for topics alone, so the other subject kinds leave before the loop
    // touches it.
    if (subject.kind != SubjectKind::Topic) return {};
    const IndicatorReadings cells(run.values);
    QString out;
    for (const ValueTextAt& at : subject.recipe->valueTexts) {
        if (at.after != k) continue;
        // The indicator a text follows (at.after) and the first one it reads (at.reads) are
        // separate, so a text can stand after an indicator other than the one it starts from.
        const QString text = valueTextOf(at.text, {cells, at.reads, unit}, statements, run.state);
        // The break-even text ends its line itself.
        out += text.isEmpty() || at.text == ValueText::BreakEvenSafety ? text : text + lineEnd;
    }
    return out;
}

// Null for subjects that are not topics, so callers test the pointer before they read dupont.
const TextRowRecipe* topicRow(const TextSubject& subject, int k) {
    return subject.kind == SubjectKind::Topic ? subject.recipe->row(k) : nullptr;
}

// The DuPont diagram, its lines kept on one page: a diagram cut at a page's foot cannot be read.
void appendDupontDiagram(Document& doc, const PeriodStatements& statements) {
    const QString diagram = dupontDiagramOf(statements);
    if (diagram.isEmpty()) return;
    doc.appendText(diagram);
    // Each line ends with a paragraph mark, so the open paragraph after the last line is not the diagram's.
    const int lastLine = doc.paragraphCount() - 1;
    // One mark is not counted, which leaves out the paragraph that the first mark ends. With 5
    // marks and 20 paragraphs after the append, lastLine is 19, lines is 4 and the loop sets
    // paragraphs 16 to 18.
    const int lines = int(diagram.count(QLatin1Char('\r'))) - 1;
    // Stops before the diagram's last line, which would otherwise be tied to the text that follows
    // the diagram.
    for (int p = lastLine - lines + 1; p < lastLine; ++p)
        doc.paragraph(p).setKeepWithNext(true);
}

} // namespace

// The count is tested first, so ShowByIndex has no effect on a single unit.
WriterKind textWriterFor(const RunState& state) {
    if (state.GroupCorpCount <= 1) return WriterKind::Single;
    return state.ShowByIndex ? WriterKind::ByIndex : WriterKind::ByUnit;
}

// Goes through the indicators in order and writes an indicator's row text, if it has one, and then
// its value texts. The two are independent: an indicator outside the text list can still be
// followed by a value text.
void WriteSingleTextAnalysis(const ConclusionRun& run, const TextSubject& subject) {
    const RunState& state = run.state;
    Document& doc = run.document;
    const SentenceContext context = sentenceContext(state, true);
    // Uses the first report unit, so reportUnits has to give at least one even when the group
    // count is 0.
    const UnitStatements statements(run.statements, reportUnits(state).units.first().id);

    doc.appendText(QStringLiteral("\t"));
    formatConclusionParagraph(run);

    const IndicatorLayout layout = layoutOf(state, subject, false);
    const IndicatorReadings cells(run.values);
    const QList<int> texts = textIndicators(subject, false);
    const int closing = closingIndicator(subject);
    for (int k = 1; k <= subject.fixedRows; ++k) {
        if (texts.contains(k)) {
            doc.appendText(cells.name(k));
            QString text =
                buildRowText(run, WriterKind::Single, {subject, layout, k, 1}, statements, context).text;
            // The last fixed row ends in a full stop as the closing row does; the rows between end
            // in a semicolon. If the closing indicator is 4 of 6, rows 4 and 6 get the full stop
            // when they have a text.
            text += endingOf(k == closing || k == subject.fixedRows);
            doc.appendText(text);
            // The row's text has to be in the document by now: the diagram goes to the end and its
            // paragraphs are found by counting back from there.
            if (const TextRowRecipe* row = topicRow(subject, k); row && row->dupont)
                appendDupontDiagram(doc, statements.get());
        }
        doc.appendText(valueTextsAfter(run, subject, k, 1, statements, {}));
    }
    if (subject.kind == SubjectKind::UserTable)
        doc.appendText(tableClosingText(run, subject.name, layout, 1));

    // The break comes first so that the bold toggle falls on the new last paragraph and not on the
    // conclusions.
    doc.appendText(CrLf);
    doc.lastParagraph().toggleBold();
}

// Takes one indicator through all units before the next, so readers can compare units. Topics
// without row recipes take the first branch and get value texts; all other subjects get row texts.
void WriteGroupTextAnalysisByIndex(const ConclusionRun& run, const TextSubject& subject) {
    const RunState& state = run.state;
    Document& doc = run.document;
    const SentenceContext context = sentenceContext(state, false);
    const int n = state.GroupCorpCount;

    doc.appendText(QStringLiteral("\t"));
    formatConclusionParagraph(run);

    const IndicatorLayout layout = layoutOf(state, subject, true);
    const IndicatorReadings cells(run.values);
    // Compared with layout.row(k, j) to find the last clause: 3 indicators for 4 units give 3 * 4
    // + 1 = 13.
    const int lastRow = subject.fixedRows * n + 1;
    // Each unit's statements, built only when a rule of its rows reads them.
    const ReportUnits units = reportUnits(state);
    // Kept for the whole call because the units are the inner loop: every indicator comes back to
    // the same object, which holds on to its statements once loaded. Unit j is at index j - 1.
    std::vector<UnitStatements> statements;
    for (int j = 1; j <= n; ++j)
        statements.emplace_back(run.statements, units.units.at(j - 1).id);

    // A topic of value texts alone (risk, growth) writes them unit by unit after each of their indicators.
    if (subject.kind == SubjectKind::Topic && subject.recipe->rows.isEmpty()) {
        for (int k = 1; k <= subject.fixedRows; ++k) {
            for (int j = 1; j <= n; ++j) {
                const int r = layout.row(k, j);
                // The line end also opens the next line with a tab, so it is left off at the last
                // row, where no line follows.
                QString text = valueTextsAfter(run, subject, k, j, statements[std::size_t(j - 1)],
                                               r != lastRow ? CrLf + QStringLiteral("\t") : QString());
                // The name is added only to a text that exists; otherwise a unit with nothing to
                // say would leave its bare name in the paragraph.
                if (!text.isEmpty()) text = cells.unitName(j) + text;
                doc.appendText(text);
            }
        }
    } else {
        const QList<int> texts = textIndicators(subject, true);
        // The value 0 matches no indicator, as they count from 1, so comprehensive values get
        // their full stop at the last row alone.
        const int lastBlock = subject.kind == SubjectKind::Comprehensive ? 0 : closingIndicator(subject);
        for (int k : texts) {
            for (int j = 1; j <= n; ++j) {
                const int r = layout.row(k, j);
                doc.appendText(cells.unitName(j) + QStringLiteral("的") + cells.name(k));
                QString text = buildRowText(run, WriterKind::ByIndex, {subject, layout, k, j},
                                            statements[std::size_t(j - 1)], context)
                                   .text;
                // The closing indicator ends in a full stop at its last unit only. With 3 units,
                // the first two clauses of that indicator end in a semicolon and the third in a
                // full stop.
                text += endingOf((k == lastBlock && j == n) || r == lastRow);
                doc.appendText(text);
            }
        }
    }

    doc.appendText(CrLf);
    doc.lastParagraph().toggleBold();
}

// Writes a block for each unit, headed by its name, and lets the last block carry the ranking of a
// topic that has one. Breaks are part of the texts here, so a change to one ending moves the start
// of the next paragraph.
void WriteGroupTextAnalysisByUnit(const ConclusionRun& run, const TextSubject& subject) {
    const RunState& state = run.state;
    Document& doc = run.document;
    const SentenceContext context = sentenceContext(state, true);
    const int g = state.GroupCorpCount;

    formatConclusionParagraph(run);

    const IndicatorLayout layout = layoutOf(state, subject, true);
    const IndicatorReadings cells(run.values);
    const QList<int> texts = textIndicators(subject, true);
    const int closing = closingIndicator(subject);
    const ReportUnits units = reportUnits(state);
    for (int u = 1; u <= g; ++u) {
        const ReportUnit& unit = units.units.at(u - 1);
        doc.appendText(Blanks + unit.name + QStringLiteral("："));
        // One object per block is enough, since a unit's rows are all written before the next unit
        // begins.
        const UnitStatements statements(run.statements, unit.id);
        for (int k = 1; k <= subject.fixedRows; ++k) {
            if (texts.contains(k)) {
                doc.appendText(cells.name(k));
                QString text =
                    buildRowText(run, WriterKind::ByUnit, {subject, layout, k, u}, statements, context).text;
                const bool last = u == g;
                const TextRowRecipe* row = topicRow(subject, k);
                // Set only at the closing row of a topic's last unit, so the group's ranking
                // appears once. The recipe's own pointer may be null, which means no ranking.
                const RankingRoutine* ranking = subject.kind == SubjectKind::Topic && k == closing && last
                                                    ? subject.recipe->ranking
                                                    : nullptr;
                const RankingPlace place = subject.kind == SubjectKind::Topic ? subject.recipe->rankingPlace
                                                                              : RankingPlace::AfterClosingRow;
                // The ranking closes the last unit's block: within its closing row, or after that row.
                if (ranking && place == RankingPlace::InsideClosingRow) {
                    const QString paragraph = groupRankingText(run, *ranking);
                    // Ends the row's sentence itself and leaves the ranking open, because the full
                    // stop and line break added below then close the ranking.
                    if (!paragraph.isEmpty()) text += QStringLiteral("。") + Mark + Blanks + paragraph;
                }
                text += k == closing ? QStringLiteral("。") + CrLf : QStringLiteral("；");
                // The text is written and emptied first so that the diagram follows its row, and a
                // ranking placed after the row follows the diagram.
                if (row && row->dupont) {
                    doc.appendText(text);
                    text.clear();
                    appendDupontDiagram(doc, statements.get());
                }
                if (ranking && place == RankingPlace::AfterClosingRow) {
                    const QString paragraph = groupRankingText(run, *ranking);
                    // The row has already been ended above, so this ranking brings its own indent,
                    // full stop and paragraph mark.
                    if (!paragraph.isEmpty()) text += Blanks + paragraph + QStringLiteral("。") + Mark;
                }
                doc.appendText(text);
            }
            doc.appendText(valueTextsAfter(run, subject, k, u, statements, CrLf));
        }
        if (subject.kind == SubjectKind::UserTable)
            doc.appendText(tableClosingText(run, subject.name, layout, u) + CrLf + Mark);
    }

    // No break is added before the toggle, unlike in the other writers: closing rows, value texts
    // and table texts bring their own here.
    doc.lastParagraph().toggleBold();
}
