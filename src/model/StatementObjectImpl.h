/*
 * Keeps a statement object either filled from one row or reset. Both load() overloads hand take()
 * a closure that fetches the row; take() copies its amounts and key into the members T::shape()
 * names, then keeps the row. value() answers from that row and mappedAmount() from the members, so
 * a member changed after loading shows only in the second.
 */
#pragma once

// The bodies of StatementObject, included only where a statement class instantiates it.
#include "model/StatementObject.h"
#include "model/StatementStore.h"

template <class T> void StatementObject<T>::Class_Initialize() {
    const StatementShape<T>& shape = T::shape();
    T& object = self();
    // A monthly statement's shape has a null day pointer, which must not be applied to the object.
    for (QString T::*key : {shape.corpId, shape.year, shape.month, shape.day})
        if (key) (object.*key).clear();
    resetAmounts<T>(object, shape.columns);
    row_.reset();
}

template <class T> void StatementObject<T>::load(Database& db, const StatementKey& key) {
    take([&] { return StatementRow::load(db, T::shape().kind, key); });
}

template <class T> void StatementObject<T>::load(StatementStore& statements, const StatementKey& key) {
    take([&] { return statements.find(T::shape().kind, key); });
}

template <class T>
void StatementObject<T>::take(const std::function<std::optional<StatementRow>()>& read) {
    const StatementShape<T>& shape = T::shape();
    T& object = self();
    try {
        std::optional<StatementRow> row = read();
        if (!row) {
            Class_Initialize();
            return;
        }
        loadAmounts<T>(object, *row, shape.columns);
        object.*shape.corpId = row->key().corpId;
        object.*shape.year = row->key().year;
        object.*shape.month = row->key().month;
        if (shape.day) object.*shape.day = row->key().day;
        // Moved last: the key lines above still read from row, and a fresh object reports
        // isLoaded() only once its members are filled.
        row_ = std::move(row);
    } catch (...) {
        // Never leave a half-filled object behind.
        Class_Initialize();
        throw;
    }
}

template <class T> std::optional<Amount> StatementObject<T>::value(const QString& column) const {
    return row_ ? row_->value(column) : std::nullopt;
}

template <class T> std::optional<Amount> StatementObject<T>::mappedAmount(const QString& column) const {
    return ::mappedAmount<T>(self(), column, T::shape().columns);
}
