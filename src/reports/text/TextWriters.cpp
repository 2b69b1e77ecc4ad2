#include "reports/text/TextWriters.h"

#include "common/RunState.h"
#include "office/Document.h"
#include "reports/frame/IndicatorReadings.h"
#include "reports/text/BudgetTexts.h"
#include "reports/text/GroupRankingTexts.h"
#include "reports/text/RowText.h"
#include "reports/text/ValueTexts.h"
#include "reports/text/UserTableTexts.h"
#include "reports/text/VarianceTexts.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Mark = QStringLiteral("\r"); // a paragraph mark on its own
const QString Blanks = QStringLiteral("    ");

SentenceContext sentenceContext(const RunState& state, bool withDay) {
    return {conclusionPeriodLabel(state, 1, withDay),
            conclusionPeriodLabel(state, 2, withDay),
            state.UnitIsYuan,
            {state.FlatThreshold, state.SlightChangeThreshold}};
}

IndicatorLayout layoutOf(const RunState& state, const TextSubject& subject, bool group) {
    IndicatorLayout l;
    l.indicators = subject.fixedRows;
    l.group = group;
    l.units = group ? state.GroupCorpCount : 1;
    l.periods = state.periodCount();
    l.standard = subject.kind != SubjectKind::UserTable;
    return l;
}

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
        std::optional<double> b;
        if (againstBudget)
            if (const BudgetComparison* comparison = run.budgets.at(k, unit)) b = comparison->budget;
        variance.append({items[k - 1], b});
    }
    return GetLargestItemsText(table, items) + varianceTextOf(table, variance, againstBudget);
}

// The subject of a writer's name; the comprehensive values have no cash-flow rows while no period has a
// cash-flow statement.
TextSubject subjectOf(const ConclusionRun& run, const QString& name, bool comprehensiveServed = true) {
    TextSubject subject = textSubjectOf(run.db, name, comprehensiveServed);
    if (subject.kind == SubjectKind::Comprehensive && run.state.DataCheckState != 0)
        subject.fixedRows = ComprehensiveRowsWithoutCashFlow;
    return subject;
}

QString endingOf(bool closes) {
    return closes ? QStringLiteral("。") : QStringLiteral("；");
}

} // namespace

void WriteSingleTextAnalysis(const ConclusionRun& run, const QString& topic) {
    const RunState& state = run.state;
    Document& doc = run.document;
    const TextSubject subject = subjectOf(run, topic);
    const SentenceContext context = sentenceContext(state, true);
    const QString corpId = state.GroupCorpCount == 1 ? state.GroupCorps.at(0).CorpId : state.CorpId;
    const PeriodStatements statements = LoadPeriodStatements(run.statements, corpId);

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
            text += endingOf(k == closing || k == subject.fixedRows);
            if (subject.isTopic(TopicId::Profitability) && k == 5) text += dupontDiagramOf(statements);
            doc.appendText(text);
        }
        if (subject.isTopic(TopicId::Risk) && k == 2)
            doc.appendText(GetBreakEvenSafetyText({cells, 1}, statements, state));
        if (subject.isTopic(TopicId::Risk) && k == 4) doc.appendText(GetLeverageText({cells, 3}));
        if (subject.isTopic(TopicId::Growth) && k == 4) doc.appendText(GetGrowthText({cells, 1}));
    }
    if (subject.kind == SubjectKind::UserTable) doc.appendText(tableClosingText(run, topic, layout, 1));

    doc.appendText(CrLf);
    doc.lastParagraph().toggleBold();
}

void WriteGroupTextAnalysisByIndex(const ConclusionRun& run, const QString& topic) {
    const RunState& state = run.state;
    Document& doc = run.document;
    const TextSubject subject = subjectOf(run, topic);
    const SentenceContext context = sentenceContext(state, false);
    const int n = state.GroupCorpCount;

    doc.appendText(QStringLiteral("\t"));
    formatConclusionParagraph(run);

    const IndicatorLayout layout = layoutOf(state, subject, true);
    const IndicatorReadings cells(run.values);
    const int lastRow = subject.fixedRows * n + 1;
    const auto corpId = [&](int unit) { return state.GroupCorps.at(unit - 1).CorpId; };

    if (subject.isTopic(TopicId::Risk) || subject.isTopic(TopicId::Growth)) {
        for (int k = 1; k <= subject.fixedRows; ++k) {
            for (int j = 1; j <= n; ++j) {
                const int r = layout.row(k, j);
                const PeriodStatements statements = LoadPeriodStatements(run.statements, corpId(j));
                QString text;
                const bool risk = subject.isTopic(TopicId::Risk);
                if (risk && k == 2) text = GetBreakEvenSafetyText({cells, 1, j}, statements, state);
                if (k == 4) {
                    text = risk ? GetLeverageText({cells, 3, j}) : GetGrowthText({cells, 1, j});
                    if (!text.isEmpty() && r != lastRow) text += CrLf + QStringLiteral("\t");
                }
                if (!text.isEmpty()) text = cells.unitName(j) + text;
                doc.appendText(text);
            }
        }
    } else {
        const QList<int> texts = textIndicators(subject, true);
        const int lastBlock = subject.kind == SubjectKind::Comprehensive ? 0 : closingIndicator(subject);
        for (int k : texts) {
            for (int j = 1; j <= n; ++j) {
                const int r = layout.row(k, j);
                doc.appendText(cells.unitName(j) + QStringLiteral("的") + cells.name(k));
                const PeriodStatements statements = LoadPeriodStatements(run.statements, corpId(j));
                QString text =
                    buildRowText(run, WriterKind::ByIndex, {subject, layout, k, j}, statements, context).text;
                text += endingOf((k == lastBlock && j == n) || r == lastRow);
                doc.appendText(text);
            }
        }
    }

    doc.appendText(CrLf);
    doc.lastParagraph().toggleBold();
}

void WriteGroupTextAnalysisByUnit(const ConclusionRun& run, const QString& topic) {
    const RunState& state = run.state;
    Document& doc = run.document;
    // The comprehensive values are the by-indicator writer's; here any other name is a table's.
    const TextSubject subject = subjectOf(run, topic, false);
    const SentenceContext context = sentenceContext(state, true);
    const int g = state.GroupCorpCount;

    formatConclusionParagraph(run);

    const IndicatorLayout layout = layoutOf(state, subject, true);
    const IndicatorReadings cells(run.values);
    const QList<int> texts = textIndicators(subject, true);
    const int closing = closingIndicator(subject);
    for (int u = 1; u <= g; ++u) {
        const GroupCorp& corp = state.GroupCorps.at(u - 1);
        doc.appendText(Blanks + corp.CorpName + QStringLiteral("："));
        const PeriodStatements statements = LoadPeriodStatements(run.statements, corp.CorpId);
        for (int k = 1; k <= subject.fixedRows; ++k) {
            if (texts.contains(k)) {
                doc.appendText(cells.name(k));
                QString text =
                    buildRowText(run, WriterKind::ByUnit, {subject, layout, k, u}, statements, context).text;
                const bool last = u == g;
                if (subject.isTopic(TopicId::Profit) && k == 5 && last) {
                    const QString ranking = GetGroupProfitContributionText(run);
                    if (!ranking.isEmpty()) text += QStringLiteral("。") + Mark + Blanks + ranking;
                }
                text += k == closing ? QStringLiteral("。") + CrLf : QStringLiteral("；");
                if (subject.isTopic(TopicId::Profitability) && k == 5) text += dupontDiagramOf(statements);
                if (k == closing && last && subject.kind == SubjectKind::Topic &&
                    !subject.isTopic(TopicId::Profit)) {
                    const QString ranking = groupRankingText(run, subject.topic);
                    if (!ranking.isEmpty()) text += Blanks + ranking + QStringLiteral("。") + Mark;
                }
                doc.appendText(text);
            }
            if (subject.isTopic(TopicId::Risk) && k == 2)
                doc.appendText(GetBreakEvenSafetyText({cells, 1, u}, statements, state));
            if (subject.isTopic(TopicId::Risk) && k == 4) {
                const QString text = GetLeverageText({cells, 3, u});
                doc.appendText(text.isEmpty() ? text : text + CrLf);
            }
            if (subject.isTopic(TopicId::Growth) && k == 4) {
                const QString text = GetGrowthText({cells, 1, u});
                doc.appendText(text.isEmpty() ? text : text + CrLf);
            }
        }
        if (subject.kind == SubjectKind::UserTable)
            doc.appendText(tableClosingText(run, topic, layout, u) + CrLf + Mark);
    }

    doc.lastParagraph().toggleBold();
}
