#pragma once

#include "common/AnalysisTopic.h"
#include "office/TextFormat.h"

#include <QString>
#include <optional>

struct ReportContext;

// The user's layout choices for text-and-chart reports, as a plain value the dialog fills.
struct TextChartLayout {
    std::optional<LineSpacing> lineSpacing = LineSpacing::OneAndHalf; // nullopt: the document's default
    QString fontName;                                                 // empty: the document's default font

    // From the dialog's texts: "单倍行距", "1.5倍行距", "2倍行距"; "宋体", "楷体", "隶书". Other texts choose
    // nothing. The dialog's start texts ("1.5倍行距" and no font) give the default value.
    static TextChartLayout fromChoices(const QString& lineSpacingText, const QString& fontText);
};

// Opens a text-and-chart report: line spacing and font by the layout, the report head with the topic text as
// heading, and a fresh scratch sheet. Returns the number of the topic's self-defined indices.
int BeginTextChartReport(ReportContext& rc, const QString& unitName, const QString& topicText,
                         const TextChartLayout& layout);

// Starts the next topic section of the one-document text-and-chart report: a heading (for the topics after
// the first, whose section writes its own), a fresh scratch sheet. Returns the number of the topic's
// self-defined indices.
int BeginTextChartSection(ReportContext& rc, const AnalysisTopic& topic, const TextChartLayout& layout);

// Closes a report opened by BeginTextChartReport: the scratch sheet is delivered beside the report when the
// "不导出EXCEL" option is off (ExportExcel on), else discarded; then the closing of EndWordReport.
void EndTextChartReport(ReportContext& rc);
