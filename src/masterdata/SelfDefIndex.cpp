/*
 * Manages user-defined indices, each a ratio of two statement items stored in selfdefindex. Items
 * are offered as text entries made of a number and a caption; itemOfEntry turns a chosen entry
 * back into the table and column that are stored. Adding, modifying and deleting return an
 * IndexResult with a message and, for input errors, the field to correct. Adding checks that the
 * name is free, while modifying checks that the content is.
 */
#include "masterdata/SelfDefIndex.h"

#include "common/AnalysisTopic.h"
#include "common/Database.h"

#include <exception>

namespace {

// The statements an index may draw on; statementOfName recognises no other table name.
constexpr StatementKind IndexStatements[] = {StatementKind::BalanceSheet, StatementKind::Income,
                                             StatementKind::CashFlow};

IndexResult refused(const char16_t* message, IndexField focus = IndexField::None) {
    return {false, QString::fromUtf16(message), focus};
}

IndexResult done(const char16_t* message) {
    return {true, QString::fromUtf16(message), IndexField::None};
}

// The checks both dialogs make of the chosen topic and items.
std::optional<IndexResult> checkChoices(const SelfDefIndexInput& input) {
    // The first missing choice ends the check, so the user is told of one problem at a time and
    // led to its field.
    if (input.topic.trimmed().isEmpty()) return refused(u"请选择指标类型！", IndexField::Topic);
    if (input.numeratorEntry.isEmpty()) return refused(u"请选择指标分子项！", IndexField::Numerator);
    if (input.denominatorEntry.isEmpty()) return refused(u"请选择指标分母项！", IndexField::Denominator);
    return std::nullopt;
}

struct IndexItems {
    IndexItem numerator;
    IndexItem denominator;
};

// Both entries must resolve; one good item alone gives no result, so callers never store half an
// index.
std::optional<IndexItems> itemsOf(const SelfDefIndexInput& input) {
    const auto numerator = itemOfEntry(input.numeratorStatement, input.numeratorEntry);
    const auto denominator = itemOfEntry(input.denominatorStatement, input.denominatorEntry);
    if (!numerator || !denominator) return std::nullopt;
    return IndexItems{*numerator, *denominator};
}

// Begins with a blank because it is appended directly to a select list. The marks are filled by
// position, so their order must match contentParams.
const QString ContentCondition = QStringLiteral(" from selfdefindex where nume_table_type = ? and nume_acct "
                                                "= ? and deno_table_type = ? and deno_acct = ?");

QVariantList contentParams(const IndexItems& items) {
    return {items.numerator.table, items.numerator.column, items.denominator.table, items.denominator.column};
}

} // namespace

QStringList selfDefIndexTopics() {
    return AnalysisTopics::texts();
}

QString statementNameOf(StatementKind kind) {
    return StandardAccounts::statement(kind).tableName;
}

std::optional<StatementKind> statementOfName(const QString& name) {
    for (StatementKind kind : IndexStatements)
        if (statementNameOf(kind) == name) return kind;
    return std::nullopt;
}

QStringList statementItemEntries(StatementKind kind) {
    QStringList entries;
    const StatementDefinition& s = StandardAccounts::statement(kind);
    // Accounts are numbered from 1, and that number leads the entry, as in "3 " followed by the
    // caption. itemOfEntry depends on this format.
    for (int n = 1; n <= s.accountCount(); ++n)
        entries << QString::number(n) + ' ' + s.account(n)->caption;
    return entries;
}

int statementItemCount(StatementKind kind) {
    return StandardAccounts::statement(kind).accountCount();
}

// Reverses statementItemEntries by splitting at the first blank. For "12 abc" the blank is at 2,
// so the number is 12 and the caption starts at 3; further blanks stay in the caption. An entry
// without a blank, with a non-numeric start or with a number that has no account gives no item.
std::optional<IndexItem> itemOfEntry(StatementKind kind, const QString& entry) {
    const qsizetype blank = entry.indexOf(' ');
    if (blank < 0) return std::nullopt;
    bool ok = false;
    const int number = entry.left(blank).toInt(&ok);
    const StatementDefinition& s = StandardAccounts::statement(kind);
    const StandardAccount* account = ok ? s.account(number) : nullptr;
    if (!account) return std::nullopt;
    return IndexItem{s.tableName, account->column, entry.mid(blank + 1)};
}

QString selfDefIndexAddTitle() {
    return QStringLiteral("自定义分析指标");
}
QString selfDefIndexModifyTitle() {
    return QStringLiteral("修改指标");
}
QString selfDefIndexDeleteTitle() {
    return QStringLiteral("删除指标");
}

IndexResult addSelfDefIndex(Database& db, const SelfDefIndexInput& input) {
    const QString name = input.name.trimmed();
    if (name.isEmpty()) return refused(u"请输入指标名称！", IndexField::Name);
    if (const auto refusal = checkChoices(input)) return *refusal;

    // Stays empty both when the query throws and when an entry matches no account, so one test
    // below covers both cases.
    std::optional<IndexItems> items;
    try {
        if (db.count(QStringLiteral("select count(*) from selfdefindex where index_name = ?"), {name}) != 0)
            return refused(u"指标名称已经存在，自定义指标失败！", IndexField::Name);
        items = itemsOf(input);
    } catch (const std::exception&) {
    }
    if (!items) return refused(u"查询数据库已有指标失败！");

    try {
        // The closing 1 sets isselfdef, the mark deleteSelfDefIndex requires before it removes a
        // row.
        db.exec(
            QStringLiteral("insert into selfdefindex (index_name, index_type, nume_table_type, nume_acct, "
                           "nume_chn_acct, deno_table_type, deno_acct, deno_chn_acct, isselfdef) "
                           "values (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
            {name, input.topic.trimmed(), items->numerator.table, items->numerator.column,
             items->numerator.caption, items->denominator.table, items->denominator.column,
             items->denominator.caption});
    } catch (const std::exception&) {
        return refused(u"向数据库中插入新的自定义指标执行失败！");
    }
    return done(u"添加自定义指标成功！");
}

// Changes the topic and items of the index found by currentName; the name itself stays, so
// input.name is not read.
IndexResult modifySelfDefIndex(Database& db, const QString& currentName, const SelfDefIndexInput& input) {
    if (const auto refusal = checkChoices(input)) return *refusal;
    const auto items = itemsOf(input);
    if (!items) return refused(u"查询数据库已有指标失败！");

    try {
        // The content test counts every row, whatever its isselfdef: no two indices share numerator and
        // denominator after a modification.
        const qint64 same = db.count("select count(*)" + ContentCondition, contentParams(*items));
        const QString topic = input.topic.trimmed();
        // One row with this content may be the index being edited, so its owner decides. If it is
        // currentName the items are unchanged and just the topic is written; another owner is a
        // refusal. A count of 0 leads to the full update, and 2 or more means that some other
        // index has this content.
        if (same == 1) {
            const QString owner =
                db.scalar("select index_name" + ContentCondition, contentParams(*items)).toString();
            if (owner != currentName)
                return refused(u"系统中已经存在与该指标分析内容完全相同的指标，修改指标失败！");
            db.exec(QStringLiteral("update selfdefindex set index_type = ? where index_name = ?"),
                    {topic, currentName});
        } else if (same >= 2) {
            return refused(u"系统中已经存在与该指标分析内容完全相同的指标，修改指标失败！");
        } else {
            // One statement, so a failure leaves the row as it was.
            db.exec(
                QStringLiteral("update selfdefindex set index_type = ?, nume_table_type = ?, nume_acct = ?, "
                               "nume_chn_acct = ?, deno_table_type = ?, deno_acct = ?, deno_chn_acct = ? "
                               "where index_name = ?"),
                {topic, items->numerator.table, items->numerator.column, items->numerator.caption,
                 items->denominator.table, items->denominator.column, items->denominator.caption,
                 currentName});
        }
    } catch (const std::exception&) {
        return refused(u"更新数据库中的自定义指标执行失败！");
    }
    return done(u"修改指标成功！");
}

IndexResult deleteSelfDefIndex(Database& db, const QString& name) {
    try {
        // The isselfdef condition protects rows of the same name that are not marked as
        // user-defined.
        db.exec(QStringLiteral("delete from selfdefindex where index_name = ? and isselfdef = 1"), {name});
    } catch (const std::exception&) {
        return refused(u"删除指标失败！");
    }
    return done(u"删除指标成功！");
}
