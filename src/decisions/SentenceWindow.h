#pragma once

#include "decisions/DecisionWindow.h"

struct TextModel;

// The window of a model whose problem is one sentence with text boxes in place of its figures: it checks
// the typed figures and writes the worked solution into a new document.
class SentenceWindow : public DecisionWindow {
    Q_OBJECT
  public:
    SentenceWindow(const TextModel& model, MessageService& messages, ReportDelivery& delivery,
                   QWidget* parent = nullptr);

    QStringList boxTexts() const;

  private:
    void compute();

    const TextModel& model_;
    QList<QLineEdit*> boxes_;
};
