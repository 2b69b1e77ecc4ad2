#include "usertables/UserTableCreation.h"

#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "usertables/UserTableNames.h"

#include <exception>

namespace UserTableCreation {

namespace {

const QString CreationTitle = QStringLiteral("创建万能报表");

Outcome outcome(Result result) {
    Outcome o;
    o.result = result;
    switch (result) {
    case Result::EmptyName:
        o.message = QStringLiteral("表名不能为空，请录入表名。");
        o.focusName = true;
        break;
    case Result::NameExists:
        o.message = QStringLiteral("已存在相同的表名，请录入其它的表名");
        break;
    case Result::CountIgnored:
        break;
    case Result::EmptyItem:
        o.message = QStringLiteral("字段不能为空，请录入内容");
        break;
    case Result::BlankedItem:
        break; // the message names the item
    case Result::EqualItems:
        o.message = QStringLiteral("字段名称不能相同");
        break;
    case Result::Failed:
        o.message = QStringLiteral("创建万能报表错误");
        o.title = CreationTitle;
        break;
    case Result::Created:
        o.message = QStringLiteral("自定义报表成功！");
        o.title = QStringLiteral("创建报表");
        break;
    }
    return o;
}

// An item whose name begins or ends with a blank (any white space, the ideographic space included). Such
// a name is a column of its own that a user cannot tell from the name without the blank; -1 when none has.
qsizetype blankedItem(const QStringList& items) {
    for (qsizetype i = 0; i < items.size(); ++i)
        if (UserTableNames::hasOuterBlanks(items[i])) return i;
    return -1;
}

bool hasEqualPair(const QStringList& items) {
    for (qsizetype i = 0; i + 1 < items.size(); ++i)
        for (qsizetype j = i + 1; j < items.size(); ++j)
            if (items[j] == items[i]) return true;
    return false;
}

} // namespace

int itemCount(const QString& countText) {
    if (countText.isEmpty() || countText.size() > 3 || countText.front() == QLatin1Char('0')) return 0;
    for (const QChar c : countText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    const int n = countText.toInt();
    return n <= MaxItems ? n : 0;
}

void createTable(Database& db, const QString& name, const QStringList& items) {
    if (items.isEmpty() || items.size() > MaxItems) throw DbError("a user-defined table has 1 to 100 items");
    if (UserTableNames::isRefusedTableName(name)) throw DbError("refused table name: " + name);
    if (!UserTableNames::refusedItemNames(items).isEmpty()) throw DbError("refused item names in " + name);

    QStringList columns;
    for (const QString& key : StandardAccounts::universalTableKeyColumns())
        columns << Database::quoteIdentifier(key) + " TEXT";
    for (const QString& item : items)
        columns << Database::quoteIdentifier(item) + " TEXT";

    db.transaction([&] {
        db.exec("CREATE TABLE " + Database::quoteIdentifier(name) + " (" + columns.join(", ") + ")");
        // After the highest id, so a gap left in the numbering can never give two rows one id.
        const qint64 base = db.count("SELECT COALESCE(MAX(field_id), 0) FROM fieldsattribute") + 1;
        for (qsizetype k = 0; k < items.size(); ++k) {
            db.exec("INSERT INTO fieldsattribute (field_id, id_in_table, field_name_abbr, field_name_cn, "
                    "statement_name) VALUES (?, ?, ?, ?, ?)",
                    {base + k, qint64(k + 1), items[k], items[k], name});
        }
    });
}

Outcome create(Database& db, const Request& request) {
    if (request.name.isEmpty()) return outcome(Result::EmptyName);
    try {
        // Exact and untrimmed: a name differing in case or outer blanks passes here and, naming the same
        // table for the database, fails at the creation.
        if (db.tables().contains(request.name)) return outcome(Result::NameExists);

        const int n = itemCount(request.countText);
        if (n == 0) return outcome(Result::CountIgnored);
        QStringList items = request.items.mid(0, n);
        while (items.size() < n)
            items.append(QString());

        if (items.contains(QString())) {
            Outcome o = outcome(Result::EmptyItem);
            o.focusFirstItem = n == 1;
            return o;
        }
        if (const qsizetype blanked = blankedItem(items); blanked >= 0) {
            Outcome o = outcome(Result::BlankedItem);
            o.message = QStringLiteral("项目%1名称的前后不能有空格，请删去空格后重新创建").arg(blanked + 1);
            o.focusItem = int(blanked);
            return o;
        }
        // With no outer blanks left, names equal after trimming are equal as typed.
        if (hasEqualPair(items)) return outcome(Result::EqualItems);

        createTable(db, UserTableNames::trimBlanks(request.name), items);
    } catch (const std::exception&) {
        return outcome(Result::Failed);
    }
    return outcome(Result::Created);
}

} // namespace UserTableCreation
