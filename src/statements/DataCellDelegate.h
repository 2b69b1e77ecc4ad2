#pragma once

#include <QStyledItemDelegate>

class GridWindow;

// How the statement data grids show and take their values. A value cell is edited as the very text the
// user types, so the save sees, checks and stores exactly that (an amount is never rounded through a
// double, and a text that is not a number reaches the save's check instead of being dropped). Amounts are
// shown as "#,##0.00"; every cell of the column takes the alignment asked for.
class DataCellDelegate : public QStyledItemDelegate {
  public:
    DataCellDelegate(bool amounts, Qt::Alignment alignment, QObject* parent);

    // Installs a delegate on the named columns of a grid window (columns it lacks are passed over).
    static void install(GridWindow& window, const QStringList& columns, bool amounts,
                        Qt::Alignment alignment);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    // The option a cell is painted with: its shown text and alignment.
    QStyleOptionViewItem shownOption(const QModelIndex& index) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    bool amounts_;
    Qt::Alignment alignment_;
};
