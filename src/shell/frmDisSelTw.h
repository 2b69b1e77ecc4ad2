#pragma once

#include "reports/textchart/CombinedChoices.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QRadioButton;

// "图文分析": the text-and-chart analysis of all topics, as one document or one document per topic, with
// the line spacing, the font and the two chart kinds. Stores nothing: every opening starts from the start
// texts ("1.5倍行距", no font, "折线图", "柱形图") and the one-document choice. OK runs the choice while the
// dialog is still shown and closes it unless the runner asks to keep it open; "取消" runs nothing.
class frmDisSelTw : public QDialog {
    Q_OBJECT
  public:
    // Runs the choice (true: one document); returns false to keep the dialog open.
    using Runner = std::function<bool(bool oneDocument, const CombinedChoices& choices)>;

    explicit frmDisSelTw(Runner run, QWidget* parent = nullptr);

    bool oneDocument() const;
    // The four texts as they stand, typed text included.
    CombinedChoices choices() const;

  private:
    void confirm();

    Runner run_;
    QRadioButton* optSingle_;
    QRadioButton* optMulti_;
    QComboBox* lineSpacing_;
    QComboBox* font_;
    QComboBox* firstChart_;
    QComboBox* secondChart_;
};
