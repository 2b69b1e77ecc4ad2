#pragma once

#include "reports/charts/ChartPairs.h"
#include "reports/word/TextChartFrame.h"
#include "reports/textchart/TextChartReport.h"

#include <QString>

// The texts of a layout dialog that the reports of all topics read while they run: the text-and-chart
// dialog's four, or the text dialog's line spacing and font (its chart kinds stay at the start texts, which
// nothing of a text report reads). A run without the dialog (the 文字分析 and 图文分析 toolbar buttons, the
// self-chosen analysis) takes the dialogs' start texts.
struct CombinedChoices {
    QString lineSpacing = QStringLiteral("1.5倍行距");
    QString font; // "宋体", "楷体", "隶书"; any other text sets no font
    QString firstChart = QStringLiteral("折线图");
    QString secondChart = QStringLiteral("柱形图");

    TextChartLayout layout() const { return TextChartLayout::fromChoices(lineSpacing, font); }
    ChartPairKinds chartKinds() const { return {firstChart, secondChart}; }
    // What the topic text-and-chart reports take of the same dialog.
    TextChartChoices textChart() const { return {layout(), chartKinds()}; }
};
