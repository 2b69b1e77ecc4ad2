#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ReportProgress.h"
#include "reports/run/SelfDefIndices.h"
#include "reports/indicators/IndicatorEvaluator.h"

#include <QList>
#include <QString>
#include <QStringList>

class StatementStore;
class ValueMatrix;
struct AppContext;
struct TopicIndicatorGrid;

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

// Computes the values of the grid's units (its rows: the layout's fixed indicators, then its self-defined
// indices) for every period into the matrix, each in its kind's format, period by period and within a period
// unit by unit, from the run's statements. Reports each unit-period as a step of valueSteps() + 1, the last
// step being the caller's. Throws DbError on a missing statement or an empty amount.
void computeNineTopicValues(AppContext& app, const NineTopicLayout& layout, const TopicIndicatorGrid& rows,
                            StatementStore& statements, ValueMatrix& matrix, const ReportProgress& progress);
