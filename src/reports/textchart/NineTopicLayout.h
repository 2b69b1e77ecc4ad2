#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/SelfDefIndices.h"
#include "reports/indicators/IndicatorEvaluator.h"

#include <QList>
#include <QString>
#include <QStringList>

class StatementStore;
struct AppContext;

// The rows of the two hidden comprehensive reports (the comprehensive text-and-chart report and the
// comprehensive text report): the sheet indicators of the text-and-chart recipes of the nine topics profit
// to cash flow, 98 in all (76 without cash-flow statements, the cash-flow block left out), numbered from 1,
// then every self-defined index numbered on. Solvency ends with 财务杠杆系数 (26) and income with its
// break-even revenue (71); there are no risk and growth blocks. Number n stands in row n + 1 (a group: a
// block of one row per unit), so the text engine's "综合分析" writers read them.
class NineTopicLayout {
  public:
    explicit NineTopicLayout(bool cashFlow);

    bool cashFlow() const { return cashFlow_; }
    // The topics in row order: profit to cost and expense, and cash flow with cash-flow statements.
    const QList<TopicId>& topics() const { return topics_; }
    int fixedCount() const { return int(fixed_.size()); }
    // The fixed indicators in row order; number n is fixed()[n - 1].
    const QList<const IndicatorDef*>& fixed() const { return fixed_; }
    // The number of the topic's first indicator (1 for profit, 7 for profitability, ...).
    int firstNumber(TopicId topic) const;
    // The labels of fixed indicator n ("n、" and the name) in the report's table and on its sheet, as the
    // topics' text-and-chart recipes give them.
    const QString& tableLabel(int n) const { return tableLabels_[n - 1]; }
    const QString& sheetLabel(int n) const { return sheetLabels_[n - 1]; }

  private:
    bool cashFlow_;
    QList<TopicId> topics_;
    QList<const IndicatorDef*> fixed_;
    QList<int> first_;
    QStringList tableLabels_;
    QStringList sheetLabels_;
};

// The values of one unit in one period in row order: the fixed indicators, then the self-defined indices.
QList<IndicatorValue> nineTopicValues(AppContext& app, const NineTopicLayout& layout,
                                      const QList<SelfDefIndex>& selfDefs, const QString& corpId, int period,
                                      StatementStore& statements);
