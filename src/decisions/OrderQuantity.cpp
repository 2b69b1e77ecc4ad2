/*
 * Computes the economic order quantity from three typed boxes and fills the result into a fixed
 * worked solution. The composer does not check its boxes, so the input check has to run before it.
 */
#include "decisions/OrderQuantity.h"

#include "numbers/NumberFormat.h"
#include "decisions/DecisionMath.h"
#include "decisions/SolutionText.h"

#include <cmath>

namespace {

struct BoxMessages {
    const char* empty;
    const char* emptyTitle;
    const char* malformed;
};

// Entries follow the box order: yearly demand, cost of one order, storage cost of one unit.
const BoxMessages boxMessages[] = {
    {"全年订购件数未录入", "全年订购件数录入", "全年订购件数录入数值为不合法格式，请重新录入"},
    {"每次订货成本未录入", "每次订货成本录入", "每次订货成本录入数值为不合法格式，请重新录入"},
    {"单位年储存成本未录入", "单位年储存成本录入", "单位年储存成本录入数值为不合法格式，请重新录入"},
};

} // namespace

std::optional<OrderQuantity> computeOrderQuantity(double demand, double orderCost, double storageCost) {
    try {
        OrderQuantity r;
        // A demand of 3600, an order cost of 25 and a storage cost of 2 give a quantity of 300, 12
        // orders and a yearly cost of 600. The absolute value keeps the root defined when an entry
        // is negative.
        r.quantity = finiteOrFail(std::sqrt(std::fabs(divide(2 * demand * orderCost, storageCost))));
        r.orders = std::fabs(divide(demand, r.quantity));
        r.yearlyCost = finiteOrFail(std::sqrt(std::fabs(finiteOrFail(2 * demand * orderCost * storageCost))));
        return r;
    } catch (const ComputationFailure&) {
        return std::nullopt;
    }
}

// A box missing from a short list reads as an empty text and is refused as such.
std::optional<InputRefusal> checkOrderQuantityInputs(const QStringList& boxes) {
    for (int i = 0; i < 3; ++i)
        if (boxes.value(i).isEmpty())
            return InputRefusal{i, QString::fromUtf8(boxMessages[i].empty),
                                QString::fromUtf8(boxMessages[i].emptyTitle)};
    for (int i = 0; i < 3; ++i)
        if (!isNumberText(boxes.value(i).trimmed()))
            return InputRefusal{-1, QString::fromUtf8(boxMessages[i].malformed),
                                QStringLiteral("数据录入错误")};
    return std::nullopt;
}

std::optional<QString> composeOrderQuantitySolution(const QStringList& boxes) {
    const std::optional<OrderQuantity> r =
        computeOrderQuantity(figureOf(boxes.value(0)), figureOf(boxes.value(1)), figureOf(boxes.value(2)));
    if (!r) return std::nullopt;
    static const QStringList lines{
        QStringLiteral("已知条件："),
        QStringLiteral("某单位全年需要某物品{1}件，每订购一次的订货成本为{2}元，每件年储存成本为{3}元。"
                       "问最优经济订购批量、最优经济批数、最低年成本合计是多少？"),
        QString(),
        QStringLiteral("答："),
        QStringLiteral("设  Q为最优经济订购批量"),
        QStringLiteral("    A为全年需要量"),
        QStringLiteral("    F为每次订货成本"),
        QStringLiteral("    C为单位年储存成本"),
        QStringLiteral("那么 最优经济订购批量= Sqr(2AF/C) = {r1}件"),
        QStringLiteral("     最优经济批数= A/Q = {r2}次"),
        QStringLiteral("     最低年成本合计= Sqr(2AFC) = {r3}元"),
    };
    // Order matters: these fill {r1}, {r2} and {r3}, while {1} to {3} take the typed boxes.
    const QStringList results{formatNumber(r->quantity), formatNumber(r->orders),
                              formatNumber(r->yearlyCost)};
    QStringList filled;
    for (const QString& line : lines)
        filled << fillSolutionLine(line, boxes, results);
    return joinSolutionLines(filled, false);
}
