#pragma once

#include "numbers/Amount.h"
#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "model/StatementRow.h"

#include <QHash>
#include <QVariant>

// A statement row for a test: the key plus the amounts named; unnamed amount columns keep their default.
// A QVariant() amount stores Null.
void insertStatement(Database& db, StatementKind kind, const StatementKey& key,
                     const QHash<QString, QVariant>& amounts = {});

// An amount column value from a plain decimal text ("1234.5678").
QVariant amt(const char* text);

// The key of a test row: unit, year, month, day 31 (balance sheets only), 年, 实际数.
StatementKey keyOf(const QString& corpId, const QString& year, const QString& month = QStringLiteral("12"));
