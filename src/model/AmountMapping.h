#pragma once

#include "model/StatementRow.h"

#include <optional>
#include <span>

// One amount member of a statement class and the column it is loaded from.
template <class T> struct AmountColumn {
    Amount T::*member;
    const char16_t* column;
};

// Copies the mapped columns of a row into the members; throws UnreadableStoredAmount, naming where it is
// stored, when a mapped column holds no value.
template <class T>
void loadAmounts(T& target, const StatementRow& row, std::span<const AmountColumn<T>> map) {
    for (const AmountColumn<T>& c : map)
        target.*c.member = row.required(QString::fromUtf16(c.column));
}

// The member that holds a column, as set or loaded; nullopt for a column no member holds.
template <class T>
std::optional<Amount> mappedAmount(const T& source, const QString& column,
                                   std::span<const AmountColumn<T>> map) {
    for (const AmountColumn<T>& c : map)
        if (column == QStringView(c.column)) return source.*c.member;
    return std::nullopt;
}

template <class T> void resetAmounts(T& target, std::span<const AmountColumn<T>> map) {
    for (const AmountColumn<T>& c : map)
        target.*c.member = Amount();
}
