#pragma once

#include "reports/word/TextChartFrame.h"
#include "reports/textchart/CombinedChoices.h"
#include "shell/frmDisSelZb.h"

#include <functional>

class QComboBox;

// "文字分析 > 综合分析(&T)": the text report of all topics as one document or one per topic, with the line
// spacing and the font of the text. Both boxes take typed text; a text not in their lists leaves that
// setting to the document. Every opening starts with one document, "1.5倍行距" and no font.
class frmDisSelWz : public frmDisSelZb {
  public:
    // Runs the chosen delivery with the texts of the boxes; returns false to keep the dialog open.
    using TextRunner = std::function<bool(ComprehensiveDelivery, const CombinedChoices&)>;

    explicit frmDisSelWz(TextRunner run, QWidget* parent = nullptr);

    // The texts of the two boxes as they stand, typed text included (the chart kinds at their start texts).
    CombinedChoices choices() const;
    // The line spacing and font the boxes hold.
    TextChartLayout layoutChoice() const;

  private:
    QComboBox* lineSpacing_;
    QComboBox* font_;
};
