#pragma once

#include "reports/text/ChangeWording.h"

#include <QList>
#include <QString>

// The closing text of a user-defined table's conclusions: the largest items and the largest increases.
struct TableItem {
    QString name;
    CellReading current;
    CellReading previous;
};

// Begins with a paragraph break and four blanks; with one item only the paragraph break. Items whose values
// are "/0" are left out of the ranking they cannot enter.
QString GetLargestItemsText(const QString& tableName, const QList<TableItem>& items);
