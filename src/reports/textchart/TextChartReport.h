#pragma once

#include "common/AnalysisTopic.h"
#include "reports/charts/ChartPairs.h"
#include "reports/run/ReportProgress.h"
#include "reports/word/TextChartFrame.h"
#include "reports/run/TopicReportHandler.h"

struct ReportContext;

// What the layout dialog of the text-and-chart reports gives a topic report: line spacing and font of the
// document, and the kinds of its first and second chart. Its default is the dialog's start texts, which a
// report run from the menu (the dialog not shown) uses: "1.5倍行距", no font, "折线图" and "柱形图".
struct TextChartChoices {
    TextChartLayout layout;
    ChartPairKinds kinds;

    // From the dialog's four texts: line spacing, font, first and second chart kind.
    static TextChartChoices fromTexts(const QString& lineSpacing, const QString& font,
                                      const QString& firstKind, const QString& secondKind) {
        return {TextChartLayout::fromChoices(lineSpacing, font), {firstKind, secondKind}};
    }
};

// The sheet phase's failure message of every text-and-chart report.
inline const char16_t* const TextChartSheetFailedMessage = u"辅助excel表格操作失败！";

// The text-and-chart report of one topic, the family's body for runTopicReport: the report head, the Word
// table of the topic's headline indicators per period (per unit for a group) with their industry standards,
// the topic's indicators and self-defined indices on the scratch sheet (with the budget cells of the budget
// topics), the one or two headline charts in the chosen kinds and the conclusions of the text engine. The
// topic's recipe (TextChartRecipes) says where the topics differ. A failure while the report is opened shows
// "生成word格式分析报告失败！", any later one "辅助excel表格操作失败！", under "图文" and the topic text.
ReportOutcome TextChartBody(ReportContext& rc, const AnalysisTopic& topic, const TextChartChoices& choices);

// The body with the choices bound, for the family x topic loop.
TopicReportBody textChartBody(const TextChartChoices& choices = {});

// The whole report with its data check (the cash-flow topic refused without cash-flow statements).
ReportOutcome TextChartReport(ReportContext& rc, TopicId topic, const TextChartChoices& choices = {});
