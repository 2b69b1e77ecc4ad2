#pragma once

#include "common/Database.h"
#include "statements/DataCellDelegate.h"
#include "widgets/GridWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QString>
#include <QTableView>
#include <memory>

// Drives the statement data dialogs through their controls, as a user would.
namespace DataDialogDriver {

inline void pick(QDialog& dialog, const QString& name, const QString& text) {
    auto* list = dialog.findChild<QComboBox*>(name);
    if (!list) throw std::runtime_error(("no list " + name).toStdString());
    if (list->isEditable()) {
        list->setEditText(text);
        return;
    }
    const int index = list->findText(text);
    if (index < 0 && !text.isEmpty())
        throw std::runtime_error(("no item " + text + " in " + name).toStdString());
    list->setCurrentIndex(index);
}

inline void type(QDialog& dialog, const QString& name, const QString& text) {
    auto* box = dialog.findChild<QLineEdit*>(name);
    if (!box) throw std::runtime_error(("no box " + name).toStdString());
    box->setText(text);
}

inline void focusIn(QWidget* widget) {
    QFocusEvent event(QEvent::FocusIn);
    QApplication::sendEvent(widget, &event);
}

inline void focusOut(QWidget* widget) {
    QFocusEvent event(QEvent::FocusOut);
    QApplication::sendEvent(widget, &event);
}

// Picks a table and leaves the list, which applies the enabling of the time controls.
inline void pickTable(QDialog& dialog, const QString& table) {
    pick(dialog, "cmbTable", table);
    focusOut(dialog.findChild<QComboBox*>("cmbTable"));
}

// Sets year, month and (when given) day; the day list is refilled by giving it the focus, as the dialog does.
inline void setTime(QDialog& dialog, const QString& year, const QString& month, const QString& day = {},
                    const QString& suffix = {}) {
    type(dialog, "txtYear" + suffix, year);
    focusIn(dialog.findChild<QComboBox*>("cmbMonth" + suffix));
    pick(dialog, "cmbMonth" + suffix, month);
    if (!day.isEmpty()) {
        focusIn(dialog.findChild<QComboBox*>("cmbDate" + suffix));
        pick(dialog, "cmbDate" + suffix, day);
    }
}

inline void click(QWidget& window, const QString& name) {
    auto* button = window.findChild<QPushButton*>(name);
    if (!button) throw std::runtime_error(("no button " + name).toStdString());
    button->click();
}

// The grid row whose field_name_abbr is the column.
inline int gridRowOf(QSqlQueryModel* model, const QString& column) {
    const int c = model->record().indexOf("field_name_abbr");
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, c).data().toString() == column) return r;
    return -1;
}

// Moves to a grid row (which writes the edit of the row left, as the grid does) and types a value into
// its value cell.
inline bool typeCell(GridWindow& grid, int row, const QString& text) {
    grid.setCurrentRow(row);
    QSqlQueryModel* model = grid.model();
    const int c = model->record().indexOf("field_tmp_value");
    return model->setData(model->index(row, c), text, Qt::EditRole);
}

// Types a value into a row's value cell through the grid's own editor, as the user does.
inline void editCell(GridWindow& grid, int row, const QString& text) {
    grid.setCurrentRow(row);
    const QModelIndex index = grid.model()->index(row, grid.columnIndex("field_tmp_value"));
    QAbstractItemDelegate* delegate = grid.grid()->itemDelegateForIndex(index);
    const std::unique_ptr<QWidget> editor(
        delegate->createEditor(grid.grid()->viewport(), QStyleOptionViewItem(), index));
    delegate->setEditorData(editor.get(), index);
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    if (!line) throw std::runtime_error("the value cell has no text editor");
    line->setText(text);
    delegate->setModelData(editor.get(), grid.model(), index);
}

// A grid cell as it is painted: its text and its alignment.
struct ShownCell {
    QString text;
    Qt::Alignment alignment;
};
inline ShownCell shownCell(GridWindow& grid, int row, int column) {
    const QModelIndex index = grid.model()->index(row, column);
    const auto* delegate = dynamic_cast<const DataCellDelegate*>(grid.grid()->itemDelegateForIndex(index));
    if (!delegate) return {index.data().toString(), Qt::AlignLeft | Qt::AlignVCenter};
    const QStyleOptionViewItem option = delegate->shownOption(index);
    return {option.text, option.displayAlignment};
}

// A user-defined table as an earlier version let users create it, whatever its item names (blanks at
// either end included): its six key columns, one text column per item and the items' dictionary rows.
inline void storeUserTable(Database& db, const QString& table, const QStringList& items) {
    QString columns = "corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, ysorsj TEXT";
    for (const QString& item : items)
        columns += ", " + Database::quoteIdentifier(item) + " TEXT";
    db.exec("CREATE TABLE " + Database::quoteIdentifier(table) + " (" + columns + ")");
    const qint64 base = db.count("SELECT MAX(field_id) FROM fieldsattribute") + 1;
    for (int k = 0; k < items.size(); ++k)
        db.exec("INSERT INTO fieldsattribute (field_id, id_in_table, field_name_abbr, field_name_cn, "
                "statement_name) VALUES (?, ?, ?, ?, ?)",
                {base + k, qint64(k + 1), items[k], items[k], table});
}

inline QString cellText(QSqlQueryModel* model, int row) {
    return model->index(row, model->record().indexOf("field_tmp_value")).data(Qt::EditRole).toString();
}

} // namespace DataDialogDriver
