#pragma once

#include "common/AnalysisTopic.h"
#include "reports/comprehensive/ComprehensiveLayout.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/text/ChangeWording.h"

#include <QString>

class ValueMatrix;

// The comprehensive values as the overall evaluation reads them: the values of period 1 and the standards of
// named indicators, for unit u (1 for one unit, else the position in the group). The indicators are found by
// their names in the layout, so their numbers move with the cash-flow topic; the matrix is laid out like it.
class EvaluationValues {
  public:
    EvaluationValues(const ValueMatrix& values, const ComprehensiveLayout& layout);

    const ComprehensiveLayout& layout() const { return layout_; }
    int units() const { return layout_.grid().units; }
    bool hasTopic(TopicId topic) const { return layout_.hasTopic(topic); }

    // Period 1's value: "/0" reads invalid, a number as it is shown. Throws ConclusionError for an indicator
    // the layout or the values do not have: the evaluation never judges a value it cannot read.
    CellReading current(TopicId topic, const QString& name, int unit) const;
    // The standard, 0 when there is none or it is no number.
    double standard(TopicId topic, const QString& name, int unit) const;

  private:
    int number(TopicId topic, const QString& name) const;

    ComprehensiveLayout layout_;
    IndicatorReadings values_;
};
