/*
 * Checks the typed figures of two investment plans, computes their yearly cash flows and net
 * present values, and writes a table with a worked conclusion into a document. The check stops at
 * the first refused entry; the writer repeats none of its tests, so the check has to come first.
 * All figures and text are finished before the document is touched, which is why a failed
 * computation leaves nothing half written. Plans of equal life are compared by net present value,
 * others by its yearly equivalent.
 */
#include "decisions/FixedAssetDecision.h"

#include "numbers/NumberFormat.h"
#include "decisions/DecisionMath.h"
#include "decisions/InputCheck.h"
#include "office/Document.h"
#include "office/Table.h"

#include <cmath>

namespace {

constexpr int Years = 15;
const QString EntryTitle = QStringLiteral("数据录入");
const QString EmptyText = QStringLiteral("数据不能为空，请重新录入");
const QString NotNumberText = QStringLiteral("录入的数据不是有效数值格式，请重新录入");

// Maps the six grid rows to plan and series: the quotient by 3 picks the plan, the remainder the
// series. Row 4 gives plan 1 and remainder 1, the second plan's cash costs.
const std::array<QString, 15>& gridRow(const FixedAssetInput& in, int row) {
    const InvestmentPlanTexts& plan = in.plans[row / 3];
    switch (row % 3) {
    case 0:
        return plan.sales;
    case 1:
        return plan.cashCosts;
    default:
        return plan.depreciation;
    }
}

// Emptiness is tested on the text as typed and the number form on the trimmed text, so blanks
// around a figure are accepted.
std::optional<FixedAssetRefusal> checkSingle(const QString& text, const QString& control) {
    if (text.isEmpty()) return FixedAssetRefusal{control, EmptyText, EntryTitle};
    if (!isNumberText(text.trimmed())) return FixedAssetRefusal{control, NotNumberText, EntryTitle};
    return std::nullopt;
}

// A computed cell: its text in general form and the number a later row reads back from that text.
struct Cell {
    QString text;
    double value = 0;
};

// The value is read back from the formatted text, so later rows build on the figure the table
// prints and not on hidden digits. A result that is not finite leaves as a ComputationFailure,
// caught in writeFixedAssetDecision.
Cell cellOf(double v) {
    const QString text = formatGeneral(finiteOrFail(v));
    return {text, figureOf(text)};
}

struct PlanYear {
    Cell preTax, tax, afterTax, netCashFlow;
};

struct PlanFigures {
    // Index 0 holds year 1; year 0 has no entry because its outlays are kept in the fields below.
    std::array<PlanYear, Years> years;
    double investment = 0, advance = 0, salvage = 0, recovery = 0, life = 0;
    double npv = 0; // rounded to two decimals
    double pi = 0;  // rounded to two decimals
};

// Works out one plan's years and its net present value. With sales 1000, cash costs 600,
// depreciation 100 and a tax rate of 0.25, a year has 300 before tax, 75 tax, 225 after tax and a
// net cash flow of 325.
PlanFigures computePlan(const InvestmentPlanTexts& plan, double taxRate, double rate) {
    PlanFigures f;
    for (int t = 0; t < Years; ++t) {
        const double s = figureOf(plan.sales[t]);
        const double c = figureOf(plan.cashCosts[t]);
        const double d = figureOf(plan.depreciation[t]);
        PlanYear& y = f.years[t];
        y.preTax = cellOf(s - c - d);
        // A loss or a zero profit bears no tax and is not carried into another year.
        y.tax = y.preTax.value > 0 ? cellOf(y.preTax.value * taxRate) : Cell{QStringLiteral("0"), 0};
        // Starts again from the typed figures and takes only the tax from its printed form, so the
        // rounding of the pre-tax cell does not enter here.
        y.afterTax = cellOf(s - c - d - y.tax.value);
        // Depreciation was deducted to find the tax but is no cash outlay, so it is added back.
        y.netCashFlow = cellOf(y.afterTax.value + d);
    }
    f.investment = figureOf(plan.investment);
    f.advance = figureOf(plan.advance);
    f.salvage = figureOf(plan.salvage);
    f.recovery = figureOf(plan.recovery);
    f.life = figureOf(plan.life);
    // Every year of the grid is discounted whatever the life; the life discounts the salvage and recovery.
    double npv = -f.investment - f.advance;
    for (int t = 1; t <= Years; ++t)
        npv += divide(f.years[t - 1].netCashFlow.value, std::pow(1 + rate, t));
    // At a rate of 0.1 and a life of 5 this is 1.61051, so a salvage of 1000 adds about 620.92.
    const double end = std::pow(1 + rate, f.life);
    npv += divide(f.salvage, end) + divide(f.recovery, end);
    // Still unrounded on return: the caller needs the full value for the profitability index
    // before it rounds this field.
    f.npv = finiteOrFail(npv);
    return f;
}

// The worked net present value of a plan, opening with a paragraph mark and closing with two.
QString formulaText(const QString& planName, const PlanFigures& f, const QString& rate, const QString& life,
                    bool secondPlan) {
    // The parenthesis opened here stays open; each use below closes it and adds the exponent where
    // there is one.
    const QString base = QStringLiteral("/( 1 +") + rate;
    QString s = QStringLiteral("\r") + planName + QStringLiteral("净现值 = -") + formatGeneral(f.investment) +
                QStringLiteral(" - ") + formatGeneral(f.advance) + QStringLiteral(" + ");
    // Each pass also writes the opening of the next term, so the last one leads into the salvage.
    // Year 1 has no exponent and year 2 has tighter spacing; the second plan differs from the
    // first only by a blank after year 15.
    for (int t = 1; t <= Years; ++t) {
        s += f.years[t - 1].netCashFlow.text + base;
        if (t == 1)
            s += QStringLiteral(") + (");
        else if (t == 2)
            s += QStringLiteral(")^2) + (");
        else if (t < Years || secondPlan)
            s += QStringLiteral(" )^%1) + ( ").arg(t);
        else
            s += QStringLiteral(" )^%1) + (").arg(t);
    }
    s += formatGeneral(f.salvage) + base + QStringLiteral(" )^") + life + QStringLiteral(") + (");
    s += formatGeneral(f.recovery) + base + QStringLiteral(" )^") + life + QStringLiteral(") = ");
    s += formatGeneral(f.npv) + QStringLiteral("\r\r");
    return s;
}

// Compares with zero exactly, which suits the rounded values passed in: a net present value of
// 0.004 has already become 0 and counts as zero.
int sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Fills the 27 by 17 table: a heading row, twelve rows for each plan, then the tax rate and the
// cost of capital. Column 1 holds the titles, and year t stands in column t + 2, so year 0 is
// column 2 and year 15 is column 17.
void fillTable(Table& table, const FixedAssetInput& in, const std::array<PlanFigures, 2>& plans,
               double taxRate, double rate) {
    table.setText(1, 1, QStringLiteral("项目内容"));
    for (int t = 0; t <= Years; ++t)
        table.setText(1, t + 2, QStringLiteral("第%1年").arg(t));
    const char* titles[] = {
        "初始投资",          "营运资金垫支", "销售收入", "付现成本",   "折旧",
        "税前利润",          "所得税",       "税后利润", "净现金流量", "固定资产未来预计残值",
        "终止时营运资金收回"};
    for (int p = 0; p < 2; ++p) {
        // Gives rows 2 and 14. The eleven items follow each title, ending at rows 13 and 25, just
        // above the two rate rows.
        const int top = 2 + 12 * p; // the plan's title row
        const InvestmentPlanTexts& texts = in.plans[p];
        const PlanFigures& f = plans[p];
        table.setText(top, 1, p == 0 ? QStringLiteral("甲方案") : QStringLiteral("乙方案"));
        for (int i = 0; i < 11; ++i)
            table.setText(top + 1 + i, 1, QString::fromUtf8(titles[i]));
        // Single amounts go into the year 0 column, including the salvage and recovery below,
        // though these are discounted by the plan's life.
        table.setText(top + 1, 2, texts.investment);
        table.setText(top + 2, 2, texts.advance);
        for (int t = 1; t <= Years; ++t) {
            const PlanYear& y = f.years[t - 1];
            // Typed figures are shown as entered; the computed rows use the cell texts from which
            // the later figures were derived.
            table.setText(top + 3, t + 2, texts.sales[t - 1]);
            table.setText(top + 4, t + 2, texts.cashCosts[t - 1]);
            table.setText(top + 5, t + 2, texts.depreciation[t - 1]);
            table.setText(top + 6, t + 2, y.preTax.text);
            table.setText(top + 7, t + 2, y.tax.text);
            table.setText(top + 8, t + 2, y.afterTax.text);
            table.setText(top + 9, t + 2, y.netCashFlow.text);
        }
        table.setText(top + 10, 2, texts.salvage);
        table.setText(top + 11, 2, texts.recovery);
    }
    table.setText(26, 1, QStringLiteral("所得税率"));
    // The rate is held as a fraction, so 0.25 is shown as 25%.
    table.setText(26, 2, formatPlain(taxRate * 100, 0) + QLatin1Char('%'));
    table.setText(27, 1, QStringLiteral("资金成本"));
    table.setText(27, 2, formatNumber(rate));
}

} // namespace

std::optional<FixedAssetRefusal> checkFixedAssetInputs(const FixedAssetInput& in) {
    for (int row = 0; row < 6; ++row) {
        const std::array<QString, 15>& boxes = gridRow(in, row);
        // Control names count years from 1 but rows from 0: t = 2 in row 4 gives Text3_4.
        const auto control = [row](int t) { return QStringLiteral("Text%1_%2").arg(t + 1).arg(row); };
        // The whole row is searched for empty boxes before any number form is tested, so an empty
        // year 5 is reported ahead of a malformed year 1.
        for (int t = 0; t < Years; ++t)
            if (boxes[t].isEmpty()) return FixedAssetRefusal{control(t), EmptyText, EntryTitle};
        for (int t = 0; t < Years; ++t)
            if (!isNumberText(boxes[t].trimmed()))
                return FixedAssetRefusal{control(t), NotNumberText, EntryTitle};
    }
    // The order of this list decides which refusal is shown first. The first plan's salvage and
    // recovery are absent because their boxes, Text24 and Text25, are checked after the two rates.
    const std::pair<const QString*, const char*> yearZero[] = {
        {&in.plans[0].investment, "Text16"}, {&in.plans[0].advance, "Text17"},
        {&in.plans[1].investment, "Text18"}, {&in.plans[1].advance, "Text19"},
        {&in.plans[1].salvage, "Text20"},    {&in.plans[1].recovery, "Text21"}};
    for (const auto& [text, control] : yearZero)
        if (auto r = checkSingle(*text, QLatin1String(control))) return r;

    if (in.taxRate.isEmpty()) return FixedAssetRefusal{"Text22", EmptyText, EntryTitle};
    if (!isNumberText(in.taxRate.trimmed()))
        return FixedAssetRefusal{"Text22", QStringLiteral("录入的所得税率数据不是有效数值格式，请重新录入"),
                                 EntryTitle};
    const double tax = figureOf(in.taxRate);
    // A rate of 0 is accepted and 1 is refused; a percentage typed as 25 is refused here too.
    if (tax < 0 || tax >= 1)
        return FixedAssetRefusal{"Text22", QStringLiteral("所得税率范围应在0 和 1之间，请重新录入"),
                                 EntryTitle};

    if (in.costOfCapital.isEmpty()) return FixedAssetRefusal{"Text23", EmptyText, EntryTitle};
    if (!isNumberText(in.costOfCapital.trimmed()))
        return FixedAssetRefusal{"Text23", QStringLiteral("录入的资金成本数据不是有效数值格式，请重新录入"),
                                 EntryTitle};
    // Zero has to be refused because the rate is a divisor in the annuity factor used for plans of
    // different lives.
    if (figureOf(in.costOfCapital) <= 0)
        return FixedAssetRefusal{"Text23", QStringLiteral("资金成本应大于0，请重新录入"), EntryTitle};

    if (auto r = checkSingle(in.plans[0].salvage, QStringLiteral("Text24"))) return r;
    if (auto r = checkSingle(in.plans[0].recovery, QStringLiteral("Text25"))) return r;

    const QString lifeTitle = QStringLiteral("项目投资生命期最后一年指定");
    if (in.plans[0].life.isEmpty())
        return FixedAssetRefusal{"Combo1", QStringLiteral("甲方案项目投资生命期最后一年尚未指定，请指定"),
                                 lifeTitle};
    if (in.plans[1].life.isEmpty())
        return FixedAssetRefusal{"Combo2", QStringLiteral("乙方案项目投资生命期最后一年尚未指定，请指定"),
                                 lifeTitle};
    return std::nullopt;
}

// Sorts out every case where a plan is not above zero, then breaks ties between two acceptable
// plans by net present value, profitability index and initial investment, in that order. A net
// present value of exactly zero counts as not acceptable.
QString netPresentValueConclusion(double npv1, double npv2, double pi1, double pi2, double investment1,
                                  double investment2) {
    const int a = sign(npv1), b = sign(npv2);
    if (a < 0 && b < 0) return QStringLiteral("甲、乙方案净现值均小于零，甲、乙方案均不可取。");
    if (a < 0 && b == 0)
        return QStringLiteral("甲方案净现值小于零，乙方案净现值等于零，甲、乙方案均不可取。");
    // The two tests above have taken the negative and zero cases of b, so b is positive here; the
    // later single tests lean on the same order.
    if (a < 0) return QStringLiteral("甲方案净现值小于零，乙方案净现值大于零，甲方案不可取，乙方案可取。");
    if (a == 0 && b < 0)
        return QStringLiteral("甲方案净现值等于零，乙方案净现值小于零，甲、乙方案均不可取。");
    if (a == 0 && b == 0) return QStringLiteral("甲、乙方案净现值均等于零，甲、乙方案均不可取。");
    if (a == 0) return QStringLiteral("甲方案净现值等于零，乙方案净现值大于零，甲方案不可取，乙方案可取。");
    if (b < 0) return QStringLiteral("甲方案净现值大于零，乙方案净现值小于零，甲方案可取，乙方案不可取。");
    if (b == 0) return QStringLiteral("甲方案净现值大于零，乙方案净现值等于零，甲方案可取，乙方案不可取。");
    // Both values are positive from here on.
    if (npv1 > npv2)
        return QStringLiteral(
            "甲乙方案均可进行投资，如果两方案互斥，由于甲方案净现值大于乙方案，应采纳甲方案。");
    if (npv1 < npv2)
        return QStringLiteral(
            "甲乙方案均可进行投资，如果两方案互斥，由于乙方案净现值大于甲方案，应采纳乙方案。");
    if (pi2 > pi1)
        return QStringLiteral("甲乙方案净现值相同，但乙方案获利指数大于甲方案，所以应采纳乙方案。");
    if (pi1 > pi2)
        return QStringLiteral("甲乙方案净现值相同，但甲方案获利指数大于乙方案，所以应采纳甲方案。");
    // Reached when both indexes round to the same figure. With values of 100.00 on investments of
    // 100000 and 100100, both indexes become 0.00 and the smaller investment decides.
    if (investment1 < investment2)
        return QStringLiteral("甲乙方案均可进行投资，如果两方案互斥，由于甲乙方案净现值相同，获利指数也相同，"
                              "但甲方案初始投资额小于乙方案，所以应采纳甲方案。");
    if (investment1 > investment2)
        return QStringLiteral("甲乙方案均可进行投资，如果两方案互斥，由于甲乙方案净现值相同，获利指数也相同，"
                              "但甲方案初始投资额大于乙方案，所以应采纳乙方案。");
    return QStringLiteral("甲乙方案均可进行投资，如果两方案互斥，由于甲乙方案净现值相同，获利指数也相同，"
                          "初始投资额也相同，所以可采纳甲乙中的任何一个方案。");
}

// Follows the same elimination by sign, but two equal positive values end in a free choice, with
// no further criterion.
QString annualValueConclusion(double eav1, double eav2) {
    const int a = sign(eav1), b = sign(eav2);
    if (a < 0 && b < 0) return QStringLiteral("甲乙两方案平均年净现值均小于零，故两方案均不可取。");
    if ((a < 0 && b == 0) || (a == 0 && b < 0))
        return QStringLiteral("甲乙两方案平均年净现值均不大于零，故两方案均不可取。");
    if (a < 0) return QStringLiteral("甲方案平均年净现值小于零，而乙方案大于零，故乙方案可取。");
    if (a == 0 && b == 0) return QStringLiteral("甲乙两方案平均年净现值均等于零，故两方案均不可取。");
    if (a == 0) return QStringLiteral("甲方案平均年净现值等于零，而乙方案大于零，故乙方案可取。");
    if (b < 0) return QStringLiteral("乙方案平均年净现值小于零，而甲方案大于零，故甲方案可取。");
    if (b == 0) return QStringLiteral("乙方案平均年净现值等于零，而甲方案大于零，故甲方案可取。");
    QString s = QStringLiteral("两方案平均年净现值均大于零，均可进行投资，但两方案互斥的话，");
    if (eav1 < eav2) return s + QStringLiteral("由于平均年净现值乙方案大于甲方案，可采取乙方案。");
    if (eav1 > eav2) return s + QStringLiteral("由于平均年净现值甲方案大于乙方案，可采取甲方案。");
    return s + QStringLiteral("由于两方案平均年净现值也相等，可取任意一方案。");
}

FixedAssetOutcome writeFixedAssetDecision(const FixedAssetInput& in, Document& document) {
    const double taxRate = figureOf(in.taxRate);
    // The typed cost of capital discounts everything; the table shows it to two decimals.
    const double rate = figureOf(in.costOfCapital);
    std::array<PlanFigures, 2> plans;
    QString text;
    try {
        for (int p = 0; p < 2; ++p) {
            PlanFigures& f = plans[p];
            f = computePlan(in.plans[p], taxRate, rate);
            // Tested before the division below so that a zero investment gets its own outcome. If
            // both are zero, the first plan is reported.
            if (f.investment == 0)
                return p == 0 ? FixedAssetOutcome::FirstInvestmentZero
                              : FixedAssetOutcome::SecondInvestmentZero;
            // The index must be taken before the next line rounds its numerator. A value of
            // 1234.567 on an investment of 5000 gives 0.25, and the value itself then becomes
            // 1234.57.
            f.pi = roundHalfAway(divide(f.npv, f.investment), 2);
            f.npv = roundHalfAway(f.npv, 2);
        }
        const QString rateText = formatGeneral(rate);
        text = formulaText(QStringLiteral("甲方案"), plans[0], rateText, in.plans[0].life, false) +
               formulaText(QStringLiteral("乙方案"), plans[1], rateText, in.plans[1].life, true);
        if (plans[0].life == plans[1].life) {
            text += netPresentValueConclusion(plans[0].npv, plans[1].npv, plans[0].pi, plans[1].pi,
                                              plans[0].investment, plans[1].investment);
        } else {
            std::array<double, 2> eav{};
            for (int p = 0; p < 2; ++p) {
                // The annuity factor spreads the value evenly over the life. At a rate of 0.1 and
                // a life of 5 it is about 3.7908, so 1000 becomes 263.80 a year. A life of 0 makes
                // the factor zero, and the outcome is Failed.
                const double factor = divide(1 - divide(1, std::pow(1 + rate, plans[p].life)), rate);
                eav[p] = roundHalfAway(divide(plans[p].npv, factor), 2);
            }
            text += QStringLiteral("甲方案平均年净现值 = ") + formatGeneral(eav[0]) + QLatin1Char('\r') +
                    QStringLiteral("乙方案平均年净现值 = ") + formatGeneral(eav[1]) + QLatin1Char('\r') +
                    QStringLiteral("由于甲乙两方案投资期不同，所以采取平均年净现值进行比较。") +
                    annualValueConclusion(eav[0], eav[1]);
        }
    } catch (const ComputationFailure&) {
        return FixedAssetOutcome::Failed;
    }

    document.appendParagraph(QStringLiteral("决策分析："));
    Table& table = document.addTable(27, 17);
    // Word's new tables show their grid.
    table.setBorders(BorderStyle::Single);
    fillTable(table, in, plans, taxRate, rate);
    document.appendText(text);
    return FixedAssetOutcome::Written;
}
