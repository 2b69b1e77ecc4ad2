#pragma once

#include "common/Database.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <ostream>
#include <stdexcept>

// Readable texts in failure messages and case names.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Drives the user-defined table windows through their controls, as a user would.
namespace UserTablesDriver {

template <class Widget> Widget* child(QWidget& window, const QString& name) {
    auto* w = window.findChild<Widget*>(name);
    if (!w) throw std::runtime_error(("no control " + name).toStdString());
    return w;
}

inline void click(QWidget& window, const QString& name) {
    child<QPushButton>(window, name)->click();
}

inline void type(QWidget& window, const QString& name, const QString& text) {
    child<QLineEdit>(window, name)->setText(text);
}

inline QLineEdit* itemBox(QWidget& window, int k) {
    return child<QLineEdit>(window, QStringLiteral("Text2_%1").arg(k));
}

// Types the count into the creation window's count box one keystroke at a time, as the user does.
inline void typeCount(QWidget& window, const QString& text) {
    auto* count = child<QComboBox>(window, "Combo1");
    count->setEditText(QString());
    QString typed;
    for (const QChar c : text) {
        typed += c;
        count->setEditText(typed);
    }
}

// Picks an entry of the creation window's count list.
inline void pickCount(QWidget& window, const QString& text) {
    auto* count = child<QComboBox>(window, "Combo1");
    const int index = count->findText(text);
    if (index < 0) throw std::runtime_error(("no count " + text).toStdString());
    count->setCurrentIndex(index);
}

// The number of item boxes that take typing.
inline int enabledItemBoxes(QWidget& window) {
    int n = 0;
    for (int k = 0; k < 100; ++k)
        if (itemBox(window, k)->isEnabled()) ++n;
    return n;
}

// Item names 项目1, 项目2, ... for the first n boxes.
inline QStringList itemNames(int n) {
    QStringList names;
    for (int k = 1; k <= n; ++k)
        names << QStringLiteral("项目%1").arg(k);
    return names;
}

inline void fillItems(QWidget& window, const QStringList& names) {
    for (int k = 0; k < names.size(); ++k)
        itemBox(window, k)->setText(names[k]);
}

struct DictionaryRow {
    qint64 fieldId;
    qint64 idInTable;
    QString abbr;
    QString caption;
    bool operator==(const DictionaryRow&) const = default;
};

inline QList<DictionaryRow> dictionaryRows(Database& db, const QString& table) {
    QList<DictionaryRow> rows;
    for (const QSqlRecord& r : db.query("SELECT field_id, id_in_table, field_name_abbr, field_name_cn FROM "
                                        "fieldsattribute WHERE statement_name = ? ORDER BY field_id",
                                        {table}))
        rows.append(
            {r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toString(), r.value(3).toString()});
    return rows;
}

// Every field_id of the dictionary in ascending order.
inline QList<qint64> allIds(Database& db) {
    QList<qint64> ids;
    for (const QSqlRecord& r : db.query("SELECT field_id FROM fieldsattribute ORDER BY field_id"))
        ids.append(r.value(0).toLongLong());
    return ids;
}

} // namespace UserTablesDriver
