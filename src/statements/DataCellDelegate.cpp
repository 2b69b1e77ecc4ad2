/*
 * Shows and edits the cells of chosen grid columns as text. Painting goes through initStyleOption
 * and displayText, which format a copy of the value, while editing loads the raw EditRole value
 * into a line edit and writes its text back to the model. The formatted text therefore never
 * becomes the stored value.
 */
#include "statements/DataCellDelegate.h"

#include "numbers/Amount.h"
#include "numbers/NumberFormat.h"
#include "widgets/GridWindow.h"

#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

DataCellDelegate::DataCellDelegate(bool amounts, Qt::Alignment alignment, QObject* parent)
    : QStyledItemDelegate(parent), amounts_(amounts), alignment_(alignment) {}

void DataCellDelegate::install(GridWindow& window, const QStringList& columns, bool amounts,
                               Qt::Alignment alignment) {
    // One delegate serves all the named columns. The grid is its parent and deletes it, as a Qt
    // view does not take ownership of a delegate set on it.
    auto* delegate = new DataCellDelegate(amounts, alignment, window.grid());
    for (const QString& column : columns) {
        const int c = window.columnIndex(column);
        if (c >= 0) window.grid()->setItemDelegateForColumn(c, delegate);
    }
}

QString DataCellDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (value.isNull()) return {};
    if (!amounts_) return value.toString();
    // A scratch value is the plain text of a number; anything else shows as it stands.
    const std::optional<Amount> amount = Amount::parse(value.toString());
    return amount ? formatAmount(*amount) : QStyledItemDelegate::displayText(value, locale);
}

void DataCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base class fills the option from the model, alignment included, so the alignment has to
    // be set after this call.
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = alignment_;
}

QStyleOptionViewItem DataCellDelegate::shownOption(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option;
}

QWidget* DataCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
    // A line edit is made whatever the type of the value; Qt's default editor for a number would
    // be a spin box.
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(alignment_);
    return edit;
}

void DataCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setText(index.data(Qt::EditRole).toString());
}

void DataCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) return;
    const QVariant stored = index.data(Qt::EditRole);
    // Closing an untouched editor writes nothing. A null value is the exception: its text equals
    // that of an empty box, so without the null test an empty entry could never replace it.
    if (!stored.isNull() && stored.toString() == edit->text()) return;
    model->setData(index, edit->text(), Qt::EditRole);
}
