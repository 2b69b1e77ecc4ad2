#pragma once

#include "common/AnalysisTopic.h"
#include "reports/comprehensive/ComprehensiveLayout.h"
#include "reports/frame/AuxIndicatorSheet.h"
#include "reports/text/ChangeWording.h"

#include <QString>

class Worksheet;

// The comprehensive sheet as the overall evaluation reads it: the values of period 1 and the standards of
// named indicators, for unit u (1 for one unit, else the position in the group). The indicators are found by
// their names in the layout, so the rows move with the cash-flow topic and the group's blocks.
class EvaluationSheet {
  public:
    EvaluationSheet(Worksheet& sheet, const ComprehensiveLayout& layout);

    const ComprehensiveLayout& layout() const { return layout_; }
    int units() const { return layout_.grid().units; }
    bool hasTopic(TopicId topic) const { return layout_.hasTopic(topic); }

    // Period 1's cell: "/0" reads invalid, a number reads as the number the sheet shows. Any other text
    // throws ConclusionError: the evaluation never judges a cell it cannot read.
    CellReading current(TopicId topic, const QString& name, int unit) const;
    // The standard, 0 when the sheet has none or the cell holds no number.
    double standard(TopicId topic, const QString& name, int unit) const;

  private:
    int number(TopicId topic, const QString& name) const;

    ComprehensiveLayout layout_;
    AuxIndicatorSheet sheet_;
};
