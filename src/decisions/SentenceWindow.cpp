/*
 * A dialog for any text model: the model's data supplies the sentence, captions and failure
 * message, and one button runs the analysis. A click collects the texts, checks them, composes the
 * solution and delivers it as a document, stopping at the first step that fails.
 */
#include "decisions/SentenceWindow.h"

#include "decisions/SentenceLayout.h"
#include "decisions/TextModels.h"
#include "office/Document.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SentenceWindow::SentenceWindow(const TextModel& model, MessageService& messages, ReportDelivery& delivery,
                               QWidget* parent)
    : DecisionWindow(model.name, model.caption, messages, delivery, parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    boxes_ = layOutSentence(this, layout, model.sentence,
                            [this](int n) { return makeBox(QStringLiteral("Text%1").arg(n)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* compute = makeButton(QStringLiteral("Command1"), QStringLiteral("分析过程"));
    connect(compute, &QPushButton::clicked, this, &SentenceWindow::compute);
    buttons->addWidget(compute);
    buttons->addSpacing(40);
    buttons->addWidget(makeExitButton(model.exitCaption));
    buttons->addStretch();
    layout->addSpacing(16);
    layout->addLayout(buttons);
}

// Texts come in the order of the box numbers, as layOutSentence returned them.
QStringList SentenceWindow::boxTexts() const {
    QStringList texts;
    for (const QLineEdit* box : boxes_)
        texts << box->text();
    return texts;
}

void SentenceWindow::compute() {
    const QStringList texts = boxTexts();
    if (const auto refusal = checkTextModelInputs(model_, texts)) {
        // The boxes are passed in the same order as the checked texts, so the refusal's index
        // finds its box.
        refuse(*refusal, QList<QWidget*>(boxes_.begin(), boxes_.end()));
        return;
    }
    const std::optional<QString> solution = composeTextSolution(model_, texts);
    // Accepted input can still yield no solution; the user then gets the model's own message and
    // no document is made.
    if (!solution) {
        inform(model_.failureText, model_.failureTitle);
        return;
    }
    Document document;
    document.appendText(*solution);
    deliver(document);
}
