#pragma once

#include "common/Database.h"
#include "support/TestProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QWidget>
#include <gtest/gtest.h>

// Helpers of the master-data window tests: find controls by object name, type and click.
namespace mdtest {

template <typename T> T* child(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

inline void type(QWidget& window, const QString& name, const QString& text) {
    child<QLineEdit>(window, name)->setText(text);
}

// Chooses an entry of a drop-down list by its text (as a user would pick it).
inline void choose(QWidget& window, const QString& name, const QString& text) {
    QComboBox* list = child<QComboBox>(window, name);
    const int index = list->findText(text);
    EXPECT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

inline void click(QWidget& window, const QString& name) {
    child<QPushButton>(window, name)->click();
}

// The values of one column of a query, in order.
inline QVariantList column(Database& db, const QString& sql, const QVariantList& params = {}) {
    QVariantList values;
    for (const QSqlRecord& r : db.query(sql, params))
        values.append(r.value(0));
    return values;
}

inline QStringList texts(Database& db, const QString& sql, const QVariantList& params = {}) {
    QStringList values;
    for (const QSqlRecord& r : db.query(sql, params))
        values.append(r.value(0).toString());
    return values;
}

} // namespace mdtest
