#pragma once

#include "model/StatementRow.h"

#include <span>

// One amount member of a statement class and the column it is loaded from.
template <class T> struct AmountColumn {
    Amount T::*member;
    const char16_t* column;
};

// Copies the mapped columns of a row into the members; throws DbError when a mapped column holds no value.
template <class T>
void loadAmounts(T& target, const StatementRow& row, std::span<const AmountColumn<T>> map) {
    for (const AmountColumn<T>& c : map)
        target.*c.member = row.required(QString::fromUtf16(c.column));
}

template <class T> void resetAmounts(T& target, std::span<const AmountColumn<T>> map) {
    for (const AmountColumn<T>& c : map)
        target.*c.member = Amount();
}
