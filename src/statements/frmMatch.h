#pragma once

#include <QDialog>

class ImportMatchSession;
class MessageService;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "科目匹配": pairs each database account that the import could not match with a free row of the
// workbook sheet. Every pair takes effect at once for the running import and is remembered for the unit.
class frmMatch : public QDialog {
    Q_OBJECT
  public:
    frmMatch(MessageService& messages, ImportMatchSession& session, QWidget* parent = nullptr);

  private:
    void load();
    void pick(QListWidgetItem* item, QLineEdit* box);
    void matchClicked();
    void quitClicked();

    MessageService& messages_;
    ImportMatchSession& session_;
    QListWidget* lstDbAcct_ = nullptr;
    QListWidget* lstExcelAcct_ = nullptr;
    QLineEdit* txtDbAcctItem_ = nullptr;
    QLineEdit* txtExcelAcctItem_ = nullptr;
    QPushButton* cmdMactch_ = nullptr;
    QPushButton* Command1_ = nullptr;
};
