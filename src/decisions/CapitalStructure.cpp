/*
 * Checks the typed figures of three financing plans, computes each plan's weighted cost, names the
 * cheapest and writes a table and worked solution into a document. The figures stay as typed until
 * a number is needed, so the solution can quote the user's own input. writeCapitalStructure
 * computes the costs itself but does not run the checks, which are a separate step for the caller.
 */
#include "decisions/CapitalStructure.h"

#include "numbers/NumberFormat.h"
#include "decisions/DecisionMath.h"
#include "decisions/SolutionText.h"
#include "decisions/WeightedCost.h"
#include "office/Document.h"
#include "office/Table.h"

namespace {

const char* const PlanNames[] = {"方案一", "方案二", "方案三"};

QStringList planBoxes(const CapitalPlanTexts& plan) {
    return plan.amounts + plan.costs;
}

std::array<double, 5> figures(const QStringList& texts) {
    std::array<double, 5> out{};
    for (int i = 0; i < 5; ++i)
        out[i] = figureOf(texts.value(i));
    return out;
}

} // namespace

std::optional<InputRefusal> checkCapitalStructureInputs(const CapitalStructureInput& input) {
    if (input.total.isEmpty())
        return InputRefusal{0, QStringLiteral("数据不能为空，请重新录入"), QStringLiteral("数据录入")};
    const CheckMessages messages{QStringLiteral("数据不能为空，请录入"),
                                 QStringLiteral("数据格式不合法，请重新录入"), QStringLiteral("录入数据")};
    // Both inner loops finish one plan before the next is looked at, so an empty last box is
    // reported ahead of a malformed first box of the same plan. The second plan's bond cost has j
    // = 1 and k = 6, hence number 17.
    for (int j = 0; j < 3; ++j) {
        const QStringList boxes = planBoxes(input.plans[j]);
        for (int k = 0; k < boxes.size(); ++k)
            if (boxes[k].isEmpty()) return InputRefusal{1 + 10 * j + k, messages.empty, messages.title};
        for (int k = 0; k < boxes.size(); ++k)
            if (!isNumberText(boxes[k]))
                return InputRefusal{1 + 10 * j + k, messages.malformed, messages.title};
    }
    return std::nullopt;
}

std::optional<std::array<double, 3>> computeCapitalStructure(const CapitalStructureInput& input) {
    std::array<double, 3> costs{};
    try {
        for (int j = 0; j < 3; ++j)
            costs[j] = weightedAverageCost(figureOf(input.total), figures(input.plans[j].amounts),
                                           figures(input.plans[j].costs));
    } catch (const ComputationFailure&) {
        return std::nullopt;
    }
    return costs;
}

// Exact comparisons go through the ways the lowest cost can be shared. Costs of 0.08, 0.09 and
// 0.08 fail the first two tests and meet the third, which names plans one and three. With finite
// costs, only a strictly lowest third cost reaches the last line.
QString capitalStructureConclusion(const std::array<double, 3>& c) {
    const double a = c[0], b = c[1], d = c[2];
    if (a == b && b == d)
        return QStringLiteral(
            "由于方案一、方案二和方案三综合资金成本均相等，所以最优资本结构三个方案中的任意一个。");
    if (a < b && a < d) return QStringLiteral("由于方案一综合资金成本最小，所以最优资本结构为方案一。");
    if (a == d && a < b)
        return QStringLiteral(
            "由于方案一和方案三综合资金成本相等而且最低，所以最优资本结构为方案一或方案三。");
    if (a == b && a < d)
        return QStringLiteral(
            "由于方案一和方案二综合资金成本相等而且最低，所以最优资本结构为方案一或方案二。");
    if (b < a && b < d) return QStringLiteral("由于方案二综合资金成本最小，所以最优资本结构为方案二。");
    if (b == d && b < a)
        return QStringLiteral(
            "由于方案二和方案三综合资金成本相等而且最低，所以最优资本结构为方案二或方案三。");
    return QStringLiteral("由于方案三综合资金成本最小，所以最优资本结构为方案三。");
}

bool writeCapitalStructure(const CapitalStructureInput& input, Document& document) {
    // Computed before the table is added, so a failure leaves no half-written solution behind.
    const std::optional<std::array<double, 3>> costs = computeCapitalStructure(input);
    if (!costs) return false;

    Table& table = document.addTable(8, 8);
    // Word's new tables show their grid.
    table.setBorders(BorderStyle::Single);
    const char* rows[] = {"总筹资额", "长期借款", "债券", "普通股", "优先股", "留用利润"};
    for (int r = 0; r < 6; ++r)
        table.setText(3 + r, 1, QString::fromUtf8(rows[r]));
    const char* headers[] = {"方  案  一", "方  案  二", "方  案  三"};
    // Plan j fills columns 2j + 3 and 2j + 4, so the third plan (j = 2) takes 7 and 8.
    for (int j = 0; j < 3; ++j) {
        table.setText(1, 2 * j + 3, QString::fromUtf8(headers[j]));
        table.setText(2, 2 * j + 3, QStringLiteral("筹资额"));
        table.setText(2, 2 * j + 4, QStringLiteral("资本成本"));
    }
    table.setText(3, 2, input.total);
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 5; ++k) {
            table.setText(4 + k, 2 * j + 3, input.plans[j].amounts.value(k));
            // The typed cost is in percent, so 8 goes to the formatter as 0.08; the computed costs
            // further down are passed undivided.
            table.setText(4 + k, 2 * j + 4,
                          formatGroupedPercent(figureOf(input.plans[j].costs.value(k)) / 100));
        }
    // Merging from right to left keeps the column numbers of the later merges valid even if a
    // merge renumbers the cells to its right.
    table.merge(1, 7, 1, 8);
    table.merge(1, 5, 1, 6);
    table.merge(1, 3, 1, 4);
    table.merge(1, 1, 2, 2);

    QStringList lines{QStringLiteral("综合资金成本计算公式如下："), QStringLiteral("Cw = ΣCiWi"),
                      QStringLiteral("式中： Cw ------- 加权平均资本成本；"),
                      QStringLiteral("       Ci ------- 第i种个别资本成本；"),
                      QStringLiteral("       Wi ------- 第i种个别资本占全部资本的比重（权数）。")};
    for (int j = 0; j < 3; ++j) {
        QStringList terms;
        // Quotes the texts as typed: cost 8, amount 200 and total 1000 give "8% * 200/1000".
        for (int k = 0; k < 5; ++k)
            terms << input.plans[j].costs.value(k) + QStringLiteral("% * ") +
                         input.plans[j].amounts.value(k) + QLatin1Char('/') + input.total;
        lines << QString::fromUtf8(PlanNames[j]) + QStringLiteral("加权平均资本成本 = ") +
                     terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") +
                     formatGroupedPercent((*costs)[j]);
    }
    lines << QStringLiteral("在相同融资额的前提下，资本结构决策的标准应为综合资金成本最小化。") +
                 capitalStructureConclusion(*costs);
    document.appendText(joinSolutionLines(lines, false));
    return true;
}
