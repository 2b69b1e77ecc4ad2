#pragma once

#include "common/AnalysisTopic.h"
#include "reports/text/TextTopics.h"
#include "reports/textchart/TextChartRecipes.h"

#include <QList>
#include <QStringList>

struct CombinedSectionRecipe;
struct IndicatorDef;
struct RankingRoutine;
struct TextChartRecipe;
struct TopicChartPair;
struct TopicChartSet;

// Everything one topic is in every report family, reached from one place. The well-shaped tables of the
// families stay where their routines live; the recipe points at the topic's rows of each, so a reader
// follows a topic from here instead of through the folders.
struct TopicRecipe {
    // Menus, captions, message titles, headings, the tree window's label and the budget rows.
    const AnalysisTopic* topic = nullptr;

    // 指标分析: the catalogue's rows of the topic (names, formulas, formats, standard columns).
    QList<const IndicatorDef*> indicators;

    // 图形分析: one chart per indicator row; 图文分析: the headline chart or pair below the table.
    const TopicChartSet* chartSet = nullptr;
    const TopicChartPair* chartPair = nullptr;

    // 文字分析: the subject the text writers see and its recipe (each text row's value class, topic rule,
    // industry clause and rule clause; the risk and growth texts; where a group's ranking goes), its text
    // rows (one unit; a group's leave some out) and the row that closes the topic with "。" (0 for a topic
    // without text rows).
    TextSubject textSubject;
    const TopicTextRecipe* text = nullptr;
    QList<int> textRows;
    QList<int> groupTextRows;
    int closingRow = 0;
    // The rows that carry the budget cells, as catalogue indicators (the topic's budgetRows).
    QList<const IndicatorDef*> budgetIndicators;
    // The rows whose text carries the industry-standard clause.
    QList<int> industryRows;
    // A group's ranking paragraphs; nullptr for a topic without them.
    const RankingRoutine* ranking = nullptr;
    // The indicators the overall evaluation compares with their standards.
    QStringList evaluationIndicators;

    // 图文分析: the topic report's sheet rows and headline table, its section of the combined report and
    // where that section's conclusion slide (titled with the topic text) takes its text from.
    const TextChartRecipe* textChart = nullptr;
    const CombinedSectionRecipe* combinedSection = nullptr;
    const ConclusionSlide* slide = nullptr;

    TopicId id() const { return topic->id; }
    QString menuItem(ReportFamily family) const { return topic->menuItem(family); }
    QString menuCaption() const { return topic->menuCaption; }
    QString heading(ReportFamily family) const { return topic->heading(family); }
    QString messageTitle(ReportFamily family) const { return topic->messageTitle(family); }
    QString treeLabel() const { return topic->text; }
    QString slideTitle() const { return topic->text; }
    bool hasBudget() const { return topic->hasBudget(); }
};

namespace TopicRecipes {

// The eleven topics' recipes in report order.
const QList<TopicRecipe>& all();
const TopicRecipe& of(TopicId topic);

} // namespace TopicRecipes
