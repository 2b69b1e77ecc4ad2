/*
 * Checks the texts that split a change in material cost, sales revenue or gross profit into the
 * effects of its factors. The tests build a list of VarianceItem values, pass it with a flag
 * asking for the budget comparison, and compare the whole text. Factors are replaced one after
 * another, so the effects add up to the total change. varianceTextOf picks the analysis by subject
 * name.
 */
#include "support/QtPrinters.h"
#include "reports/text/VarianceTexts.h"

#include <gtest/gtest.h>

namespace {

// Leaving out the budget makes an item without one, which is different from a budget of 0.
VarianceItem item(const char* name, double current, double previous, std::optional<double> budget = {}) {
    return {{QString::fromUtf8(name), CellReading::of(current), CellReading::of(previous)}, budget};
}

TEST(MaterialVariance, FactorsSubstitutedOneAfterAnother) {
    const QList<VarianceItem> items = {item("产品产量", 110, 100, 100), item("单位产品材料耗用量", 2, 2, 2.5),
                                       item("材料单价", 5, 4, 5), item("原材料成本", 1100, 800)};
    // The base is 100 x 2 x 4 = 800. Volume gives 10 x 2 x 4 = 80, usage 110 x 0 x 4 = 0 and price
    // 110 x 2 x 1 = 220, together 300. Later factors use the current values of earlier ones, so
    // changing the order would change the split.
    EXPECT_EQ(GetMaterialCostVarianceText(items, false),
              QStringLiteral(
                  "\r\n    "
                  "以上期为基数的差异分析：原材料成本本期比上期增加了300.00，其中产品产量变动的影响为80.00，"
                  "单位产品材料耗用量变动的影响为0.00，材料单价变动的影响为220.00。"));
    // 原材料成本 has no budget of its own; the base is the product 100 x 2.5 x 5 = 1250. The effects
    // are 10 x 2.5 x 5 = 125, 110 x -0.5 x 5 = -275 and 0, together -150.
    EXPECT_EQ(
        GetMaterialCostVarianceText(items, true),
        GetMaterialCostVarianceText(items, false) +
            QStringLiteral(
                "\r\n    "
                "以本期预算为基数的差异分析：原材料成本实际数比预算数减少了150.00，其中产品产量变动的影响为"
                "125.00，单位产品材料耗用量变动的影响为-275.00，材料单价变动的影响为0.00。"));
}

TEST(MaterialVariance, NothingWithoutTheFactors) {
    QList<VarianceItem> items = {item("产品产量", 110, 100), item("单位产品材料耗用量", 2, 2),
                                 item("材料单价", 5, 4)};
    // A mark is a cell without a usable number; one such factor suppresses the whole text.
    items[2].item.previous = CellReading::mark();
    EXPECT_EQ(GetMaterialCostVarianceText(items, false), QString());
    // No budget in the cells: only the comparison with the previous period.
    items[2].item.previous = CellReading::of(4);
    EXPECT_EQ(GetMaterialCostVarianceText(items, true), GetMaterialCostVarianceText(items, false));
}

TEST(SalesVariance, RevenueAndGrossProfit) {
    const QList<VarianceItem> items = {item("销售数量", 12, 10), item("销售单价", 5, 4),
                                       item("销售收入", 60, 40), item("单位销售成本", 3, 3)};
    // Revenue: 2 x 4 = 8 and 12 x 1 = 12. Gross profit goes from 10 x (4 - 3) = 10 to 12 x (5 - 3)
    // = 24; volume accounts for 2 x 1 = 2 and price for 12.
    EXPECT_EQ(
        GetSalesVarianceText(items, false),
        QStringLiteral(
            "\r\n    "
            "以上期为基数销售收入的差异分析：销售收入本期比上期增加了20.00，其中销售数量变动的影响为8.00，"
            "销售单价变动的影响为12.00。\r\n    "
            "以上期为基数销售毛利的差异分析：销售毛利本期比上期增加了14.00，"
            "其中销售数量变动的影响为2.00，销售单价变动的影响为12.00，单位销售成本变动的影响为0.00。"));
    EXPECT_EQ(varianceTextOf(QStringLiteral("销售收入及销售毛利差异分析"), items, false),
              GetSalesVarianceText(items, false));
    // A subject without a variance analysis yields an empty text.
    EXPECT_EQ(varianceTextOf(QStringLiteral("费用明细"), items, false), QString());
}

} // namespace
