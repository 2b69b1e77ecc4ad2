#pragma once

#include "reports/charts/ChartPairs.h"
#include "reports/frame/TextChartFrame.h"
#include "reports/textchart/TextChartReport.h"

#include <QString>

// The texts of the text-and-chart layout dialog that the combined report reads while it runs. A run
// without the dialog (toolbar button 9, the self-chosen analysis) takes the dialog's start texts.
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
