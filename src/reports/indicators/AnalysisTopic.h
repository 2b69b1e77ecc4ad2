#pragma once

#include <QList>
#include <QString>

// The eleven analysis topics in report order. Every report family runs them in this order.
enum class TopicId {
    Profit,
    Profitability,
    Solvency,
    Operations,
    AssetStructure,
    CapitalStructure,
    Income,
    CostExpense,
    CashFlow,
    Risk,
    Growth,
};

struct AnalysisTopic {
    TopicId id;
    QString suffix; // menu suffix: "lr", "hl", ...
    QString text; // heading of its reports and `index_type` of its self-defined indices: "利润分析", ...

    // The menu item of its indicator report under "指标分析": "mnuZb_lr", ...
    QString indicatorMenuItem() const { return QStringLiteral("mnuZb_") + suffix; }
    // Title of the indicator report's message boxes: "指标利润分析", ...
    QString indicatorTitle() const { return QStringLiteral("指标") + text; }
};

namespace AnalysisTopics {

const QList<AnalysisTopic>& all();
const AnalysisTopic& topic(TopicId id);
// The topic of a menu suffix or topic text; nullptr when there is none.
const AnalysisTopic* bySuffix(const QString& suffix);
const AnalysisTopic* byText(const QString& text);

} // namespace AnalysisTopics
