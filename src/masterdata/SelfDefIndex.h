#pragma once

#include "common/StandardAccounts.h"

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The work behind the self-defined index windows: the item lists of the statements, the checks of a
// definition and the writes to table selfdefindex. Every value is bound; account columns come only from the
// standard account lists.

// The eleven analysis topics an index is filed under, in list order.
QStringList selfDefIndexTopics();

// The statements an index can draw on (balance sheet, income, cash flow) and their names as stored.
QString statementNameOf(StatementKind kind);
std::optional<StatementKind> statementOfName(const QString& name);

// The item list of a statement: "n caption" per standard account, numbered from 1.
QStringList statementItemEntries(StatementKind kind);
int statementItemCount(StatementKind kind);

// One side of an index: the statement, the account's column and its caption.
struct IndexItem {
    QString table;
    QString column;
    QString caption;
};

// The item of an entry of a statement's list: the number before the first blank names the account, the text
// after it is the caption. Nothing when the number names no account of the statement.
std::optional<IndexItem> itemOfEntry(StatementKind kind, const QString& entry);

// What the definition and modification dialogs gather.
struct SelfDefIndexInput {
    QString name;
    QString topic; // empty when no topic is chosen
    StatementKind numeratorStatement = StatementKind::BalanceSheet;
    QString numeratorEntry; // empty when no item is chosen
    StatementKind denominatorStatement = StatementKind::BalanceSheet;
    QString denominatorEntry;
};

// One stored index as the list windows read it.
struct SelfDefIndexRow {
    QString name;
    QString topic;
    QString numeratorTable;
    QString numeratorColumn;
    QString numeratorCaption;
    QString denominatorTable;
    QString denominatorColumn;
    QString denominatorCaption;
};

enum class IndexField { None, Name, Topic, Numerator, Denominator };

// The result of adding, modifying or deleting: success (information) or a refusal or failure (error), with
// the message to show and, for a refused input, the control that takes the focus.
struct IndexResult {
    bool ok = false;
    QString message;
    IndexField focus = IndexField::None;
};

QString selfDefIndexAddTitle();    // "自定义分析指标"
QString selfDefIndexModifyTitle(); // "修改指标"
QString selfDefIndexDeleteTitle(); // "删除指标"

// Adds a new index: name, topic and both items must be given, and the trimmed name must be free.
IndexResult addSelfDefIndex(Database& db, const SelfDefIndexInput& input);

// Changes the index named currentName (its name stays). When another index already has the same numerator
// and denominator the change is refused; when the index itself is the only one with them, only its topic is
// written.
IndexResult modifySelfDefIndex(Database& db, const QString& currentName, const SelfDefIndexInput& input);

// Deletes the index of that name.
IndexResult deleteSelfDefIndex(Database& db, const QString& name);
