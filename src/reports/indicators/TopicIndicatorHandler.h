#pragma once

#include "reports/frame/ReportProgress.h"
#include "reports/indicators/AnalysisTopic.h"

class QWidget;
class ReportDelivery;
struct AppContext;

// What the item of a topic under "指标分析" does: builds the topic's indicator report under a cancellable
// progress dialog and delivers the completed document. The comprehensive layout's split mode and the tree
// window run the same handler.
ReportOutcome runTopicIndicatorHandler(AppContext& app, ReportDelivery& delivery, QWidget* parent,
                                       TopicId topic);
