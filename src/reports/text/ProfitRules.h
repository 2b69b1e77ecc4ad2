#pragma once

#include "reports/text/ChangeWording.h"

#include <QList>
#include <QString>
#include <optional>

// The profit topic's own rules on 利润总额: the footing of the profit, the reason intro and the item phrases
// that compare the income statements of the two periods.

// q = growth of receivables over revenue of period 1; empty for q ≤ 0.
QString profitBaseStabilityClause(double q, double limit);

// The intro by the direction of 利润总额. Without a comparison (a "/0" or a zero base) there is no intro,
// saying "持平" there would claim a comparison that was not made: the item phrases then follow a plain "，".
QString profitReasonIntro(ChangeDirection direction, bool compared);

// One item of the comparison: its name in the text and its amounts in periods 1 and 2.
struct ProfitItem {
    QString name;
    double current = 0;
    double previous = 0;
    QString zeroName; // the name before "，上期为0，本期为" where it differs from name
};

// The statement columns of the eight items in their order, with the name each has in the text.
struct ProfitItemColumn {
    QString column;
    QString name;
};
const QList<ProfitItemColumn>& profitItemColumns();

// "营业收入增长了12.34%；" … the last item without "；".
QString profitItemPhrases(const QList<ProfitItem>& items);
