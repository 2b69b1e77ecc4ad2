#pragma once

#include "numbers/Amount.h"
#include "reports/values/CellTable.h"

#include <QList>
#include <QString>

struct CombinedChoices;
struct ReportContext;

inline const char16_t* const FinancingNeedFailedMessage = u"融资额分析失败！";
inline const char16_t* const FinancingNeedTitle = u"融资额分析";

// The captions of the financing table's eleven items, in table order, with their `rze` columns.
struct FinancingNeedItem {
    QString caption;
    QString column;
};
const QList<FinancingNeedItem>& financingNeedItems();

// One unit's financing table: the header ("单位名称", "项目名称", "金额"), the unit's name, every item's
// caption and, beside the first ones, the amounts given, shown exactly.
CellTable financingNeedTable(const QString& unitName, const QList<Amount>& amounts);

// Appends the future financing-need section to the open report: the numbered heading ("十二、未来融资额分析"
// when every period has its cash-flow statement, else "十一、未来融资额分析") and per analysed unit a table
// of its financing items as stored, each read before its table is written. On a failure (a unit without a
// financing row among them) it shows "融资额分析失败！" (a stored amount it cannot take named instead) and
// stops, the run marked failed. Returns whether it completed.
bool AppendTwFinancingNeedSection(ReportContext& rc, const CombinedChoices& choices);
