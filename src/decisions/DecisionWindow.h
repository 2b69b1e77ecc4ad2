#pragma once

#include <QDialog>
#include <QList>

class Document;
class MessageService;
class QLineEdit;
class QPushButton;
class ReportDelivery;
struct InputRefusal;

// The frame every decision-model window shares: a fixed dialog without a maximise button, centred on its
// parent, whose messages all carry the information icon, and whose solution document is handed to the
// delivery (saved as .docx in the reports folder and opened) under the window's caption.
class DecisionWindow : public QDialog {
    Q_OBJECT
  public:
    DecisionWindow(const QString& name, const QString& caption, MessageService& messages,
                   ReportDelivery& delivery, QWidget* parent);

  protected:
    // A push button named and captioned as given.
    QPushButton* makeButton(const QString& name, const QString& caption);
    // The exit button: closes the window, dropping what was typed.
    QPushButton* makeExitButton(const QString& caption);
    // A text box for a figure, named "Text<n>"; it starts empty.
    QLineEdit* makeBox(const QString& name);

    void inform(const QString& text, const QString& title);
    // Shows the refusal and puts the focus into the refused box.
    void refuse(const InputRefusal& refusal, const QList<QWidget*>& boxes);
    // Saves and opens the solution document.
    void deliver(const Document& document);

    MessageService& messages_;
    ReportDelivery& delivery_;
};
