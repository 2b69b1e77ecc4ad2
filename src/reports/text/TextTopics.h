#pragma once

#include "common/AnalysisTopic.h"
#include "reports/text/ChangeWording.h"

#include <QList>
#include <QString>

class Database;

// What the text writers write for a topic: which indicators get a text row, which closes the topic, how
// values are shown, and which rule routine closes a row. Indicators are numbered within the topic from 1
// (an indicator table shows indicator k in row k + 1 for one unit).

enum class SubjectKind { Topic, Comprehensive, UserTable };

// The rule-routine clause that closes a text row.
enum class RuleClause {
    None,
    Dupont,
    EquityRatioVsRoe,
    CashCoverage,
    AssetTurnover,
    CurrentAssetTurnover,
    AssetLayout,
    CapitalStructure,
    CashFlowBalance
};

struct TextSubject {
    SubjectKind kind = SubjectKind::Topic;
    TopicId topic = TopicId::Profit; // for a topic
    QString name;                    // the topic text, "综合分析" or the table's name
    int fixedRows = 0;               // N

    bool isTopic(TopicId id) const { return kind == SubjectKind::Topic && topic == id; }
};

// The comprehensive values' fixed rows per unit; without cash-flow statements its cash-flow block is left
// out.
constexpr int ComprehensiveRows = 98;
constexpr int ComprehensiveRowsWithoutCashFlow = 76;

// The subject of a name: one of the eleven topic texts exactly, "综合分析", or else a user-defined table,
// whose N is its column count less the six key columns. A table that does not exist throws DbError.
TextSubject textSubjectOf(Database& db, const QString& name, bool comprehensiveServed = true);

// The text indicators of a subject; `group` leaves out what the group writers never write (营业成本).
// A user-defined table has every item; the comprehensive values every row.
QList<int> textIndicators(const TextSubject& subject, bool group);
// The indicator whose row closes the topic with "。"; 0 when none does (risk, growth).
int closingIndicator(const TextSubject& subject);
ValueClass valueClassOf(TopicId topic, int indicator);
RuleClause ruleClauseOf(TopicId topic, int indicator);

// The nine reason items of the comprehensive values: the indicator offset of the item (its indicator is
// offset + 1)
// and its phrases.
struct ReasonItem {
    int offset;
    QString name;     // "营业收入": "持平", "增长了", "下降了" follow it
    QString zeroName; // the name before "，上期为0，本期为"
};
const QList<ReasonItem>& comprehensiveReasonItems();

// The body font of a choice of the layout dialogs: "楷体" is set as "楷体_GB2312"; "" for no choice.
QString bodyFontOf(const QString& choice);
