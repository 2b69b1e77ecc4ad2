#pragma once

#include "common/AnalysisTopic.h"
#include "reports/frame/ReportProgress.h"

#include <functional>
#include <memory>

class OneDocumentRun;
class QWidget;
struct AppContext;
struct TextChartChoices;

// The topic text-and-chart report of a topic in the layout dialog's choices, delivered on its own.
using TopicTextChartRunner = std::function<ReportOutcome(TopicId, const TextChartChoices&)>;

// "图文分析 > 综合分析(&T)", the hidden section items of the combined text-and-chart report (which toolbar
// button 9 runs) writing into the chains' one document, and "自定义分析".
void wireCombinedReport(QWidget* mainWindow, AppContext& ctx, const std::shared_ptr<OneDocumentRun>& run,
                        const TopicTextChartRunner& topicReport);
