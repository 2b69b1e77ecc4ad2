/*
 * Builds the text of one conclusion row by appending clauses to a value-and-change sentence. The
 * sentence comes first because the later rules reuse its direction, ratio and validity instead of
 * working them out again. Topic rows then take their rule from the recipe and read the unit's
 * statements or indices, while comprehensive rows compare a list of indicators from the values. A
 * statement that a rule cannot do without raises ConclusionError, whereas a comparison that cannot
 * be made just leaves its clause out. The DuPont diagram, the period label and the paragraph
 * set-up are separate helpers.
 */
#include "reports/text/RowText.h"

#include "common/RunState.h"
#include "office/Document.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/run/ReportUnits.h"
#include "reports/text/BudgetTexts.h"
#include "reports/text/DupontDiagram.h"
#include "reports/text/IndustryClause.h"
#include "reports/text/ProfitRules.h"
#include "reports/text/RevenueRules.h"
#include "reports/text/RuleClauseText.h"
#include "reports/text/RuleClauses.h"

#include <cmath>
#include <optional>

namespace {

// Turns a missing statement into an error that names the period, so callers can use the reference
// without a null test. The clause routines in RuleClauses.cpp test the pointers themselves and
// return "" instead.
const clsIncome& incomeOf(const PeriodStatements& s, int k) {
    if (const clsIncome* ic = s.income(k)) return *ic;
    throw ConclusionError(QStringLiteral("no single income statement for period %1").arg(k));
}

const clsBS& balanceOf(const PeriodStatements& s, int k) {
    if (const clsBS* bs = s.bs(k)) return *bs;
    throw ConclusionError(QStringLiteral("no single balance sheet for period %1").arg(k));
}

// An empty amount is named where it is stored, as every reader that needs one names it.
Amount columnOf(const clsIncome& ic, const QString& column) {
    if (const std::optional<StatementRow>& row = ic.row()) return row->required(column);
    throw ConclusionError(QStringLiteral("the income statement has no value in %1").arg(column));
}

// Joins the parts in reading order: footing of the profit, its sources, the reason intro, the
// items behind the change, and the growth verdict. The intro has to stand directly before the item
// phrases it introduces.
QString profitRule(const ConclusionRun& run, const PeriodStatements& s, const ChangeSentence& sentence) {
    const clsIncome& ic1 = incomeOf(s, 1);
    const clsIncome& ic2 = incomeOf(s, 2);
    QString text;
    // The footing is only discussed for a positive profit, and revenue of period 1 must not be
    // zero because it is the divisor.
    if (sentence.bothValid && sentence.current > 0 && !ic1.Zyywsr.isZero()) {
        // Receivables rising from 300 to 380 on revenue of 1000 give q = 0.08, which is then
        // weighed against the run's ProfitBaseStability limit.
        const double q =
            (balanceOf(s, 1).Yingszk - balanceOf(s, 2).Yingszk).toDouble() / ic1.Zyywsr.toDouble();
        text += profitBaseStabilityClause(q, run.state.ProfitBaseStability);
    }
    text += GetProfitSourceClause(s);
    text += profitReasonIntro(sentence.direction, sentence.changeComputed);
    QList<ProfitItem> items;
    for (const ProfitItemColumn& c : profitItemColumns())
        items.append({c.name, columnOf(ic1, c.column).toDouble(), columnOf(ic2, c.column).toDouble(), {}});
    text += profitItemPhrases(items);
    text += GetProfitGrowthClause(s);
    return text;
}

// The sentence's own amounts serve as the two revenues of the margin clause, so this rule fits
// only a row that shows revenue. The earnings-quality clause is added even when the margin clause
// is left out.
QString incomeRule(const ClauseIndices& indices, const PeriodStatements& s, const ChangeSentence& sentence,
                   const SentenceContext& context, int marginDecimals) {
    QString text;
    // The statements of both periods are demanded only once the sentence has a comparison;
    // otherwise a missing period 2 would raise an error for a clause that is not written.
    if (sentence.changeComputed && sentence.current != 0) {
        const Amount np2 = incomeOf(s, 2).Jlr;
        if (!np2.isZero())
            text +=
                netMarginClause(sentence.current, sentence.previous, incomeOf(s, 1).Jlr.toDouble(),
                                np2.toDouble(), marginDecimals, context.currentLabel, context.previousLabel);
    }
    return text + GetEarningsQualityClause(indices, s);
}

// Sets the row's own change against that of revenue. Revenue going from 1000 to 1100 gives g =
// 0.1; a cost ratio of 0.06 is then growth slower than revenue, which is worded as effective
// control. Without a comparison of the row, or with zero revenue in period 2, there is no clause.
QString costRule(const PeriodStatements& s, const ChangeSentence& sentence, int indicator) {
    if (!sentence.changeComputed) return {};
    const Amount r2 = incomeOf(s, 2).Zyywsr;
    if (r2.isZero()) return {};
    const double g = (incomeOf(s, 1).Zyywsr.toDouble() - r2.toDouble()) / std::fabs(r2.toDouble());
    // The indicator number within the topic selects the line, and any number other than 1, 2 or 4
    // is treated as AdminExpense. The recipe must therefore give the cost rule only to rows that
    // fit this mapping.
    const CostLine line = indicator == 1   ? CostLine::CostAndExpense
                          : indicator == 2 ? CostLine::CostOfSales
                          : indicator == 4 ? CostLine::SellingExpense
                                           : CostLine::AdminExpense;
    return costControlClause(line, sentence.ratio, g);
}

// The nine reason items of the comprehensive values, from the unit's own indicators.
QString comprehensiveReasons(const ConclusionRun& run, int unit) {
    QList<ProfitItem> items;
    const IndicatorReadings cells(run.values);
    for (const ReasonItem& item : comprehensiveReasonItems()) {
        // Offsets count from 0 and indicators from 1, so offset 0 reads indicator 1.
        const CellReading c = readValue(cells, item.offset + 1, unit, 1);
        const CellReading p = readValue(cells, item.offset + 1, unit, 2);
        // A "/0" item has no amount to compare: it counts as 0, as an empty statement line would.
        items.append({item.name, c.invalid ? 0 : c.number, p.invalid ? 0 : p.number, item.zeroName});
    }
    return profitItemPhrases(items);
}

// Whether a writer withholds the gap verdict of a row that was not compared with its previous period.
bool verdictNeedsComparison(WriterKind kind, const TopicTextRecipe& recipe) {
    // The single writer always lets the verdict through; for the two group writers the topic's
    // recipe decides, with a separate flag for each.
    switch (kind) {
    case WriterKind::Single:
        return false;
    case WriterKind::ByUnit:
        return recipe.verdictNeedsComparisonByUnit;
    case WriterKind::ByIndex:
        return recipe.verdictNeedsComparisonByIndex;
    }
    return false;
}

QString topicRuleText(TopicRule rule, const ConclusionRun& run, const ClauseIndices& indices,
                      const UnitStatements& s, const ChangeSentence& sentence,
                      const SentenceContext& context, int marginDecimals, int indicator) {
    // s.get() is called only in the branches that need statements, so a row without a rule does
    // not ask for them here.
    switch (rule) {
    case TopicRule::None:
        return {};
    case TopicRule::Profit:
        return profitRule(run, s.get(), sentence);
    case TopicRule::Income:
        return incomeRule(indices, s.get(), sentence, context, marginDecimals);
    case TopicRule::Cost:
        return costRule(s.get(), sentence, indicator);
    }
    return {};
}

// The comprehensive rows mix kinds: a row shows its values in the format of its period-1 value.
ValueClass comprehensiveClass(const MatrixValue& v) {
    // An invalid period-1 value falls back to Plain, whatever its format says.
    return !v.isInvalid() && v.format == ValueFormat::Percent ? ValueClass::Percent : ValueClass::Plain;
}

} // namespace

bool writerQuotesBudgets(WriterKind kind, const RunState& state) {
    return state.BudgetAnalysis && kind != WriterKind::ByIndex;
}

// The clause order is fixed by the order of the appends below. Every clause is added to the same
// string, while out.sentence keeps the bare sentence and its change for the caller.
RowText buildRowText(const ConclusionRun& run, WriterKind kind, const RowPlace& place,
                     const UnitStatements& statements, const SentenceContext& context) {
    const TextSubject& subject = place.subject;
    const IndicatorLayout& layout = place.layout;
    const int k = place.indicator;
    const IndicatorReadings cells(run.values);
    const CellReading c = readValue(cells, k, place.unit, 1);
    const CellReading p = readValue(cells, k, place.unit, 2);

    // A topic's text row (nullptr for the other subjects).
    const TextRowRecipe* topicRow = subject.kind == SubjectKind::Topic ? subject.recipe->row(k) : nullptr;
    // A topic indicator without a text row is a caller's mistake. Stopping here also means that
    // from now on a null topicRow can only belong to a subject that is not a topic.
    if (subject.kind == SubjectKind::Topic && !topicRow)
        throw ConclusionError(QStringLiteral("indicator %1 is no text row of %2").arg(k).arg(subject.name));
    ValueClass cls = ValueClass::Plain;
    if (topicRow) cls = topicRow->valueClass;
    if (subject.kind == SubjectKind::Comprehensive) cls = comprehensiveClass(cells.cell(k, place.unit, 1));

    RowText out;
    // Must come before the rules, which read the direction, ratio and changeComputed of this
    // sentence.
    out.sentence = valueChangeSentence(c, p, cls, context);
    QString& text = out.text;
    // text is a reference to out.text, so the appends below go straight into the result.
    text = out.sentence.text;

    // A group row and a single unit's row have different budget routines; only the group one needs
    // the unit.
    if (writerQuotesBudgets(kind, run.state))
        text += layout.group ? GetGroupBudgetComparisonText(run, subject, place.unit, k)
                             : GetBudgetComparisonText(run, subject, k);

    // The margin is rounded to 4 decimals for the single writer and 5 for the group writers. The
    // rounding comes before the comparison, so it can change the growth quoted and not just its
    // digits.
    const int marginDecimals = kind == WriterKind::Single ? 4 : 5;
    // The rules of a topic's row compare the unit's indices; the values hold the run's units in their order.
    std::optional<ClauseIndices> indices;
    if (topicRow) {
        // Created for each topic row, even one without a rule, because the rule clause at the end
        // uses it too. The corpId must belong to the same unit as place.unit: one selects the
        // statements, the other the values.
        indices.emplace(run.values, subject.recipe->topic, place.unit, run.statements, statements.corpId());
        text += topicRuleText(topicRow->rule, run, *indices, statements, out.sentence, context,
                              marginDecimals, k);
    }
    // The items follow the sentence after a "，", as every other clause does.
    if (subject.kind == SubjectKind::Comprehensive)
        text += QStringLiteral("，") + comprehensiveReasons(run, place.unit);

    // The whole industry comparison depends on this switch; a missing standard is passed on as 0.
    if (run.state.RefTradeIndex) {
        const double standard = cells.standard(k, place.unit).value_or(0.0);
        if (topicRow) {
            if (const IndustryRow* ir = topicRow->industry) {
                // The verdict is allowed if this writer does not insist on a comparison, or if the
                // sentence made one. Only the permission is passed on: the clause itself is still
                // requested.
                const bool allowed =
                    !verdictNeedsComparison(kind, *subject.recipe) || out.sentence.changeComputed;
                text += industryClause(c, standard, *ir, allowed);
            }
        } else if (subject.kind == SubjectKind::Comprehensive) {
            // Comprehensive rows have no industry recipe, so a plain one is made whose form
            // follows the class used in the sentence. Both numbers are then shown alike, as
            // percentages or as plain numbers.
            const IndustryRow plain{cls == ValueClass::Percent ? StandardForm::Percent : StandardForm::Number,
                                    nullptr};
            text += industryClause(c, standard, plain);
        }
    }

    // indices is filled exactly when topicRow is set, so the dereference holds. This clause comes
    // last because some clauses open a new paragraph.
    if (topicRow) text += ruleClauseText(topicRow->clause, *indices, statements);
    return out;
}

// Takes revenue and net profit from period 1 but assets and equity from both periods. A missing
// statement raises ConclusionError rather than giving an empty diagram.
QString dupontDiagramOf(const PeriodStatements& statements) {
    const clsIncome& ic = incomeOf(statements, 1);
    const clsBS& bs1 = balanceOf(statements, 1);
    const clsBS& bs2 = balanceOf(statements, 2);
    return dupontDiagram({ic.Zyywsr.toDouble(), ic.Jlr.toDouble(), bs1.Zczj.toDouble(), bs2.Zczj.toDouble(),
                          bs1.Gdqyhj.toDouble(), bs2.Gdqyhj.toDouble()});
}

QString conclusionPeriodLabel(const RunState& state, int period, bool withDay) {
    QString s = periodLabel(state, period);
    // Periods count from 1 and the table from 0, so period 1 reads entry 0. The period must lie
    // within the table.
    if (withDay) s += state.PeriodTable.at(period - 1).ZcfzDate + QStringLiteral("日");
    return s;
}

// Works by position, so it must run while the body is the last paragraph and its heading stands
// directly before it. A paragraph added in between would take the heading's size.
void formatConclusionParagraph(const ConclusionRun& run) {
    Document& doc = run.document;
    Paragraph& body = doc.lastParagraph();
    const QString font = bodyFontOf(run.fontChoice);
    // An empty font name means that the paragraph keeps the font it has.
    if (!font.isEmpty()) body.setFontName(font);
    body.setAlignment(Alignment::Left);
    // Paragraphs count from 1, so with two of them this is paragraph 1. A document with a single
    // paragraph has no heading to size.
    if (doc.paragraphCount() >= 2) doc.paragraph(doc.paragraphCount() - 1).setFontSize(14);
    body.setFontSize(12);
}
