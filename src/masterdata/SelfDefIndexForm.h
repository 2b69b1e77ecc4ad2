#pragma once

#include "common/AppContext.h"
#include "masterdata/SelfDefIndex.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The controls shared by the definition dialog and the modification editor of a self-defined index: name,
// topic, and for numerator and denominator a statement choice with its item list.
class SelfDefIndexForm : public QDialog {
    Q_OBJECT
  public:
    SelfDefIndexForm(AppContext& ctx, const QString& caption, QWidget* parent = nullptr);

    // What the controls hold, as the checks read it.
    SelfDefIndexInput input() const;

  protected:
    // One side of the index: its statement options and item list.
    struct Side {
        QRadioButton* balanceSheet = nullptr;
        QRadioButton* income = nullptr;
        QRadioButton* cashFlow = nullptr;
        QComboBox* items = nullptr;
    };

    // Selects the statement of a stored side and the entry with its caption; a statement name that is not
    // one of the three leaves the side as it is.
    void showStored(Side& side, const QString& statement, const QString& caption);
    void focusField(IndexField field);
    // Shows the result of a confirmation; closes the dialog on success.
    void finish(const IndexResult& result, const QString& title);

    AppContext& ctx_;
    QLineEdit* txtIndexName_ = nullptr;
    QComboBox* cmbIndexType_ = nullptr;
    Side numerator_;
    Side denominator_;
    QPushButton* cmbOk_ = nullptr;

  private:
    QGroupBox* buildSide(Side& side, const QString& title, const QString& prefix, const QString& comboName,
                         const QString& label);
    void statementChosen(Side& side, StatementKind kind);
    static StatementKind statementOf(const Side& side);
};
