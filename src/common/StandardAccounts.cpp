/*
 * Describes four financial statements as data: table names, key columns and ordered accounts. The
 * account builders feed make, which assembles each definition; all() does this once on first use
 * and keeps the list for the rest of the program. The look-up functions search that shared list
 * and return pointers or references into it, which callers must not free. Account numbers are
 * 1-based positions in a statement's list, so the order of the entries carries meaning.
 */
#include "common/StandardAccounts.h"

#include <initializer_list>
#include <utility>

namespace {

// Accounts whose column name is the caption itself.
QList<StandardAccount> sameNamed(std::initializer_list<const char16_t*> captions) {
    QList<StandardAccount> list;
    list.reserve(static_cast<qsizetype>(captions.size()));
    for (const char16_t* caption : captions) {
        const QString text = QString::fromUtf16(caption);
        // The first member is the column and the second the caption, so rewording a caption here
        // also renames the column that is looked up.
        list.append({text, text});
    }
    return list;
}

// Position sets the account number: 货币资金 is 1 and 交易性金融资产 is 2. Inserting a line in the middle
// shifts every number after it. Subtotals and totals are ordinary entries and take numbers as
// well.
QList<StandardAccount> balanceSheetAccounts() {
    return sameNamed({
        u"货币资金",
        u"交易性金融资产",
        u"应收票据",
        u"应收账款",
        u"预付款项",
        u"应收利息",
        u"应收股利",
        u"其他应收款",
        u"存货",
        u"一年内到期的非流动资产",
        u"其他流动资产",
        u"流动资产合计",
        u"可供出售金融资产",
        u"持有至到期投资",
        u"长期应收款",
        u"长期股权投资",
        u"投资性房地产",
        u"固定资产",
        u"在建工程",
        u"工程物资",
        u"固定资产清理",
        u"生产性生物资产",
        u"油气资产",
        u"无形资产",
        u"开发支出",
        u"商誉",
        u"长期待摊费用",
        u"递延所得税资产",
        u"其他非流动资产",
        u"非流动资产合计",
        u"资产总计",
        u"短期借款",
        u"交易性金融负债",
        u"应付票据",
        u"应付账款",
        u"预收款项",
        u"应付职工薪酬",
        u"应交税费",
        u"应付利息",
        u"应付股利",
        u"其他应付款",
        u"一年内到期的非流动负债",
        u"其他流动负债",
        u"流动负债合计",
        u"长期借款",
        u"应付债券",
        u"长期应付款",
        u"专项应付款",
        u"预计负债",
        u"递延所得税负债",
        u"其他非流动负债",
        u"非流动负债合计",
        u"负债合计",
        u"实收资本（或股本）",
        u"资本公积",
        u"减：库存股",
        u"盈余公积",
        u"未分配利润",
        u"所有者权益（或股东权益）合计",
        u"负债和所有者权益（或股东权益）总计",
    });
}

// The nineteen statement lines come first, prefixes such as "减：" included, because they belong to
// both caption and column. The four adjustments follow as numbers 20 to 23, so they leave the
// numbers of the statement lines alone.
QList<StandardAccount> incomeAccounts() {
    QList<StandardAccount> list = sameNamed({
        u"一、营业收入",   u"减：营业成本",
        u"营业税金及附加", u"销售费用",
        u"管理费用",       u"财务费用",
        u"资产减值损失",   u"加：公允价值变动收益",
        u"投资收益",       u"其中：对联营企业和合营企业的投资收益",
        u"二、营业利润",   u"加：营业外收入",
        u"减：营业外支出", u"其中：非流动资产处置损失",
        u"三、利润总额",   u"减：所得税费用",
        u"四、净利润",     u"基本每股收益",
        u"稀释每股收益",
    });
    // The cost-split adjustments are not published lines, so their columns carry short names.
    list.append({QStringLiteral("gjia"), QString::fromUtf16(u"固定成本加项")});
    list.append({QStringLiteral("gjian"), QString::fromUtf16(u"固定成本减项")});
    list.append({QStringLiteral("bjia"), QString::fromUtf16(u"变动成本加项")});
    list.append({QStringLiteral("bjian"), QString::fromUtf16(u"变动成本减项")});
    return list;
}

// Look-ups compare the full text, so small differences in wording matter: the operating line
// 收到的其他与经营活动有关的现金 has a 的 that the investing line 收到其他与投资活动有关的现金 lacks.
QList<StandardAccount> cashFlowAccounts() {
    return sameNamed({
        u"销售商品、提供劳务收到的现金",
        u"收到的税费返还",
        u"收到的其他与经营活动有关的现金",
        u"经营活动现金流入小计",
        u"购买商品、接受劳务支付的现金",
        u"支付给职工以及为职工支付的现金",
        u"支付的各项税费",
        u"支付其他与经营活动有关的现金",
        u"经营活动现金流出小计",
        u"经营活动产生的现金流量净额",
        u"收回投资收到的现金",
        u"取得投资收益收到的现金",
        u"处置固定资产、无形资产和其他长期资产收回的现金净额",
        u"处置子公司及其他营业单位收到的现金净额",
        u"收到其他与投资活动有关的现金",
        u"投资活动现金流入小计",
        u"购建固定资产、无形资产和其他长期资产支付的现金",
        u"投资支付的现金",
        u"取得子公司及其他营业单位支付的现金净额",
        u"支付其他与投资活动有关的现金",
        u"投资活动现金流出小计",
        u"投资活动产生的现金流量净额",
        u"吸收投资收到的现金",
        u"取得借款收到的现金",
        u"收到其他与筹资活动有关的现金",
        u"筹资活动现金流入小计",
        u"偿还债务支付的现金",
        u"分配股利、利润或偿付利息支付的现金",
        u"支付其他与筹资活动有关的现金",
        u"筹资活动现金流出小计",
        u"筹资活动产生的现金流量净额",
        u"汇率变动对现金及现金等价物的影响",
        u"现金及现金等价物净增加额",
        u"加：期初现金及现金等价物余额",
        u"期末现金及现金等价物余额",
    });
}

// Column and caption differ for every account here, so each look-up needs its own kind of text:
// numberOfColumn with "rze" and numberOfCaption with 融资额 both give 10.
QList<StandardAccount> financingAccounts() {
    const auto a = [](const char* column, const char16_t* caption) {
        return StandardAccount{QString::fromLatin1(column), QString::fromUtf16(caption)};
    };
    return {
        a("qcxj", u"期初现金"),
        a("xjxssr", u"现金销售收入"),
        a("xjsrxj", u"现金收入小计"),
        a("fxcb", u"付现成本"),
        a("fxgxfy", u"付现各项费用"),
        a("fxcqtze", u"付现长期股权投资额"),
        a("fxgdzctze", u"付现固定资产投资额"),
        a("xjzcxj", u"现金支出小计"),
        a("xjdyhbz", u"现金多余或（不足）"),
        a("rze", u"融资额"),
        a("zdxjcyl", u"最低现金持有量"),
    };
}

// An empty year name marks a statement without periods, and an empty day name one that is keyed by
// month. The names are passed as Latin-1 for columns and codes, and as UTF-16 where Chinese text
// can occur.
StatementDefinition make(StatementKind kind, const char* code, const char16_t* table, const char16_t* shown,
                         const char* year, const char* month, const char* day,
                         QList<StandardAccount> accounts) {
    StatementDefinition s;
    s.kind = kind;
    s.code = QString::fromLatin1(code);
    s.tableName = QString::fromUtf16(table);
    s.displayName = QString::fromUtf16(shown);
    s.yearColumn = QString::fromLatin1(year);
    s.monthColumn = QString::fromLatin1(month);
    s.dayColumn = QString::fromLatin1(day);
    // The order of the key columns is fixed, because storedPlace pairs them with values by
    // position. The balance sheet gets corp_id, zcfz_year, zcfz_month, zcfz_date, period and
    // ysorsj; the income statement has no day, and the financing table keeps corp_id alone.
    s.keyColumns << QStringLiteral("corp_id");
    if (!s.yearColumn.isEmpty()) {
        s.keyColumns << s.yearColumn << s.monthColumn;
        if (!s.dayColumn.isEmpty()) s.keyColumns << s.dayColumn;
        s.keyColumns << QStringLiteral("period") << QStringLiteral("ysorsj");
    }
    s.accounts = std::move(accounts);
    return s;
}

} // namespace

const StandardAccount* StatementDefinition::account(int number) const {
    // Number 0, which the two searches below return for "not found", also ends here as a null
    // pointer, so a chained look-up needs only one test.
    if (number < 1 || number > accountCount()) return nullptr;
    return &accounts[number - 1];
}

// The comparison is exact, including case, blanks and full-width punctuation; if a caption
// occurred twice, the first position would win.
int StatementDefinition::numberOfCaption(QStringView caption) const {
    for (int i = 0; i < accountCount(); ++i)
        if (accounts[i].caption == caption) return i + 1;
    return 0;
}

int StatementDefinition::numberOfColumn(QStringView column) const {
    for (int i = 0; i < accountCount(); ++i)
        if (accounts[i].column == column) return i + 1;
    return 0;
}

QStringList StatementDefinition::accountColumns() const {
    QStringList list;
    for (const StandardAccount& a : accounts)
        list << a.column;
    return list;
}

QStringList StatementDefinition::accountCaptions() const {
    QStringList list;
    for (const StandardAccount& a : accounts)
        list << a.caption;
    return list;
}

QString StatementDefinition::storedPlace(const QStringList& keyValues, int account) const {
    QStringList key;
    // Pairing stops at the shorter list, so a partial key is allowed: "01" and "2013" for the
    // income statement give "corp_id=01，sy_year=2013".
    for (qsizetype i = 0; i < keyColumns.size() && i < keyValues.size(); ++i)
        key << keyColumns[i] + QLatin1Char('=') + keyValues[i];
    // Passing all three texts to one arg call fills the places in a single pass, so a "%1" inside
    // a key value is not taken for a placeholder. An index outside the list yields an empty
    // caption.
    return QStringLiteral("数据库表“%1”中%2的行的“%3”")
        .arg(tableName, key.join(QStringLiteral("，")), accounts.value(account).caption);
}

namespace StandardAccounts {

const QList<StatementDefinition>& all() {
    // The order of these entries must follow the values of StatementKind, because statement() uses
    // the kind as an index. The list is const and never rebuilt, so the pointers handed out stay
    // valid.
    static const QList<StatementDefinition> statements = {
        make(StatementKind::BalanceSheet, "BS", u"资产负债表", u"资产负债表", "zcfz_year", "zcfz_month",
             "zcfz_date", balanceSheetAccounts()),
        make(StatementKind::Income, "IC", u"利润表", u"利润表", "sy_year", "sy_month", "", incomeAccounts()),
        make(StatementKind::CashFlow, "CF", u"现金流量表", u"现金流量表", "xjll_year", "xjll_month", "",
             cashFlowAccounts()),
        make(StatementKind::Financing, "RZ", u"rze", u"融资分析表", "", "", "", financingAccounts()),
    };
    return statements;
}

const StatementDefinition& statement(StatementKind kind) {
    // There is no range check: the kind must be one of the four listed in all().
    return all()[static_cast<int>(kind)];
}

// Codes are matched exactly, so "BS" finds the balance sheet and "bs" gives a null pointer, which
// callers have to test for.
const StatementDefinition* byCode(QStringView code) {
    for (const StatementDefinition& s : all())
        if (s.code == code) return &s;
    return nullptr;
}

// Searches the database name, not the shown one: the financing statement is found as "rze", while
// 融资分析表 gives a null pointer.
const StatementDefinition* byTableName(QStringView tableName) {
    for (const StatementDefinition& s : all())
        if (s.tableName == tableName) return &s;
    return nullptr;
}

QStringList keyColumns(StatementKind kind) {
    return statement(kind).keyColumns;
}

// These tables share one set of neutral key names, in the same order as the balance sheet's key:
// unit, year, month, day, then period and ysorsj.
QStringList universalTableKeyColumns() {
    return {QStringLiteral("corp_id"), QStringLiteral("year"),   QStringLiteral("month"),
            QStringLiteral("day"),     QStringLiteral("period"), QStringLiteral("ysorsj")};
}

// These two names have no entry in all(), so byTableName gives a null pointer for them.
QStringList builtInUniversalTables() {
    return {QString::fromUtf16(u"产品主要原材料成本差异分析"),
            QString::fromUtf16(u"销售收入及销售毛利差异分析")};
}

} // namespace StandardAccounts
