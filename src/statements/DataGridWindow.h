#pragma once

#include "statements/DataTables.h"
#include "widgets/GridWindow.h"

class QLabel;
class QPushButton;

// The grid of manual entry (frmInsertData) and of modification (frmEditData): the kind's item dictionary
// rows with their scratch value in an editable column. The save checks every value first and then writes
// the row in one transaction, so a refused value or a failure leaves the stored data as it was.
class DataGridWindow : public GridWindow {
    Q_OBJECT
  public:
    enum class Mode { Entry, Modification };

    // Entry resets the kind's scratch values to 0 before the grid loads; modification shows them as the
    // key dialog filled them.
    DataGridWindow(AppContext& ctx, Mode mode, StatementData::DataTable table, StatementData::RowKey key,
                   const QString& unitName, QWidget* parent = nullptr);

    // The grid caption for a kind (unit name, key and the amount unit).
    static QString gridCaption(Mode mode, const StatementData::DataTable& table,
                               const StatementData::RowKey& key, const QString& unitName, bool unitIsYuan);

    // Leaving without a save (退出, Esc, the close box) asks first: an entry always, a modification once a
    // value was changed. No keeps the window open with the values as they are.

    // True once a save has written the row.
    bool saved() const { return saved_; }

  public slots:
    void reject() override;

  private:
    void save();
    QString title() const;

    Mode mode_;
    StatementData::DataTable table_;
    StatementData::RowKey key_;
    QLabel* lblStatementName_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    bool saved_ = false;
    bool edited_ = false; // the user changed a value since the grid opened
};
