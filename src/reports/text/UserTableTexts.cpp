/*
 * Builds the closing paragraph of a user-defined table by ranking its items twice, by current
 * value and by increase over the previous period, and listing the top two or three of each.
 */
#include "reports/text/UserTableTexts.h"

#include "numbers/NumberFormat.h"

#include <algorithm>

namespace {

struct Ranked {
    QString name;
    double value;
};

// Works on its own copy of the list. Equal values keep their table order: 5, 9, 9, 2 with count 3
// gives the first 9, the second 9, then 5. A list shorter than count is returned whole.
QList<Ranked> topOf(QList<Ranked> list, int count) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    return list.mid(0, count);
}

QString listed(const QList<Ranked>& list, const QString& between) {
    QStringList parts;
    for (const Ranked& r : list)
        parts << r.name + between + formatNumber(r.value);
    return parts.join(QStringLiteral("、"));
}

} // namespace

QString GetLargestItemsText(const QString& tableName, const QList<TableItem>& items) {
    const QString lead = QStringLiteral("\r\n");
    if (items.size() < 2) return lead;
    const int count = items.size() == 2 ? 2 : 3;
    const QString word = count == 2 ? QStringLiteral("两项") : QStringLiteral("三项");
    QList<Ranked> values, increases;
    for (const TableItem& i : items) {
        if (!i.current.invalid) values.append({i.name, i.current.number});
        // An increase needs both periods, so an item without a previous value can rank by value
        // but not by increase.
        if (!i.current.invalid && !i.previous.invalid)
            increases.append({i.name, i.current.number - i.previous.number});
    }
    QString text = lead + QStringLiteral("    ") + tableName + QStringLiteral("中数值最大的") + word +
                   QStringLiteral("分别是：") + listed(topOf(values, count), QStringLiteral("为"));
    text += QStringLiteral("；与上期比，增加额最大的") + word + QStringLiteral("分别是：") +
            listed(topOf(increases, count), QStringLiteral("增加了"));
    return text + QStringLiteral("，应特别关注上述几项明细的管理。");
}
