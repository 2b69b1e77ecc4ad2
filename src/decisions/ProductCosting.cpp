/*
 * Splits each cost item's total between finished goods and unfinished work in proportion to their
 * units, adds up the items and writes a cost table. Everything is computed before the table is
 * added, so a failure leaves the document as it was.
 */
#include "decisions/ProductCosting.h"

#include "numbers/NumberFormat.h"
#include "decisions/DecisionMath.h"
#include "office/Document.h"
#include "office/Table.h"

#include <array>

namespace {

// This order fixes the box numbers in a refusal: with four texts in each list, 8 is F, 9 is W and
// 10 is E.
QStringList boxesInOrder(const ProductCostingInput& in) {
    return in.opening + in.thisMonth + QStringList{in.finished, in.inProcess, in.equivalent};
}

struct ItemCosts {
    double opening = 0, thisMonth = 0, total = 0, finished = 0, unit = 0, inProcess = 0;
};

} // namespace

std::optional<InputRefusal> checkProductCostingInputs(const ProductCostingInput& input) {
    return checkBoxByBox(boxesInOrder(input),
                         {QStringLiteral("数据不能为空，请重录"), QStringLiteral("数据格式不合法，请重录"),
                          QStringLiteral("数据录入")});
}

bool writeProductCosting(const ProductCostingInput& input, Document& document) {
    const double f = figureOf(input.finished);
    const double w = figureOf(input.inProcess);
    const double e = figureOf(input.equivalent);
    std::array<ItemCosts, 4> items;
    ItemCosts sum;
    try {
        for (int r = 0; r < 4; ++r) {
            ItemCosts& c = items[r];
            c.opening = figureOf(input.opening.value(r));
            c.thisMonth = figureOf(input.thisMonth.value(r));
            c.total = finiteOrFail(c.opening + c.thisMonth);
            // Direct materials are in the work in process in full, the others by their equivalent units.
            const double rest = r == 0 ? w : e;
            const double units = finiteOrFail(f + rest);
            // With F 80, W 20 and a material total of 10000, finished goods take 8000, or 100 a
            // unit, and 2000 stays in process. For another item with E 10 and a total of 9000, the
            // split is 8000 and 1000.
            c.finished = finiteOrFail(c.total * divide(f, units));
            c.unit = divide(c.finished, f);
            c.inProcess = finiteOrFail(c.total * divide(rest, units));
            sum.opening += c.opening;
            sum.thisMonth += c.thisMonth;
            sum.total += c.total;
            sum.finished += c.finished;
            sum.unit += c.unit;
            sum.inProcess += c.inProcess;
        }
        // Finite items can still overflow when added, so the sums need their own test.
        for (double v : {sum.opening, sum.thisMonth, sum.total, sum.finished, sum.unit, sum.inProcess})
            finiteOrFail(v);
    } catch (const ComputationFailure&) {
        return false;
    }

    Table& table = document.addTable(7, 7);
    // Word's new tables show their grid.
    table.setBorders(BorderStyle::Single);
    const char* headers[] = {"成本项目", "月初在产品成本", "本月生产费用", "生产费用合计", "产成品成本"};
    // The fifth heading covers two columns, so column 6 of this row stays blank and the last
    // heading is set separately in column 7.
    for (int c = 0; c < 5; ++c)
        table.setText(1, c + 1, QString::fromUtf8(headers[c]));
    table.setText(2, 5, QStringLiteral("总成本"));
    table.setText(2, 6, QStringLiteral("单位成本"));
    table.setText(1, 7, QStringLiteral("月末在产品成本"));
    const char* rows[] = {"直接材料费", "直接人工费", "燃料和动力费", "制造费用", "合计"};
    for (int r = 0; r < 5; ++r)
        table.setText(3 + r, 1, QString::fromUtf8(rows[r]));
    for (int r = 0; r < 4; ++r) {
        const ItemCosts& c = items[r];
        table.setText(3 + r, 2, input.opening.value(r));
        table.setText(3 + r, 3, input.thisMonth.value(r));
        table.setText(3 + r, 4, formatNumber(c.total));
        table.setText(3 + r, 5, formatNumber(c.finished));
        table.setText(3 + r, 6, formatNumber(c.unit));
        table.setText(3 + r, 7, formatNumber(c.inProcess));
    }
    // The order must match table columns 2 to 7.
    const double totals[] = {sum.opening, sum.thisMonth, sum.total, sum.finished, sum.unit, sum.inProcess};
    for (int c = 0; c < 6; ++c)
        table.setText(7, c + 2, formatNumber(totals[c]));
    // Right to left, so no merge moves a cell a later one names.
    table.merge(1, 7, 2, 7);
    // The one merge across columns: this heading spans the total and unit cost subheadings beneath
    // it. The others join a heading with the blank cell below it.
    table.merge(1, 5, 1, 6);
    table.merge(1, 4, 2, 4);
    table.merge(1, 3, 2, 3);
    table.merge(1, 2, 2, 2);
    table.merge(1, 1, 2, 1);
    return true;
}
