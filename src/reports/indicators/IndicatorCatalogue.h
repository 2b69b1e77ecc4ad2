#pragma once

#include "common/AnalysisTopic.h"
#include "common/StandardAccounts.h"

#include <QList>
#include <QString>
#include <QStringList>

// The 104 fixed indicators of the eleven topics as one table of data. Every report family (indicator,
// comprehensive, text, chart, text-and-chart) reads its names, kinds, formulas and standards from here.

// How a value is shown: amounts, multiples and days as "#,##0.00", ratios as "#,##0.00%".
enum class IndicatorKind { Amount, Ratio, Multiple, Days };

// How the industry standard of the indicator (its `tradeindex` column) is shown.
enum class StandardShown {
    AsStored,   // the stored text, unformatted
    Percent,    // the stored fraction as "#,##0.00%"
    Number,     // "#,##0.00"
    DaysScaled, // stored days of a 365-day year divided by TurnoverDaysDivisor, "#,##0.00"
};

// Which statement row of the unit an amount is read from: the period's own or the next older period's.
enum class PeriodSlot { Current, Previous };

// One signed statement item of a sum.
struct Term {
    StatementKind statement;
    QString column;
    int sign = 1;
    // The column's place in its statement's rows (StatementRow::columnPosition), found when the catalogue is
    // built, so that evaluating a group reads every row by place; -1 where it was not looked up.
    int position = -1;
};

// A sum of signed statement items; an empty sum is the constant 0.
struct ItemSum {
    QList<Term> terms;
    bool isConstantZero() const { return terms.isEmpty(); }
};

// A condition the inputs must meet for the value to be defined; otherwise the indicator shows "/0".
struct ValidWhen {
    enum class Test { Positive, NotNegative };
    ItemSum value;
    Test test = Test::Positive;
};

enum class FormulaKind {
    Amount,         // the sum itself
    Quotient,       // numerator / denominator; "/0" when the denominator is 0
    DaysOfRate,     // PeriodDays / the unrounded rate of another indicator of the topic
    Growth,         // (X(k) - X(k+1)) / |X(k+1)|; "/0" for the oldest period or X(k+1) = 0
    BreakEven,      // break-even revenue from the cost split of the income statement
    PlainBreakEven, // the three expenses over the gross margin ratio, without the cost split
    SafetyMargin,   // (R - break-even) / R
    CashCycle,      // the cash conversion cycle (YY_XJZZTS)
    OverPrevious,   // X(k) / X(k+1); "/0" for the oldest period or X(k+1) = 0
};

struct Formula {
    FormulaKind kind = FormulaKind::Amount;
    ItemSum numerator; // Amount: the value; Growth: X
    ItemSum denominator;
    // The denominator is averaged over the balance sheets of periods k and k+1 (the oldest period: its own).
    bool averagedDenominator = false;
    QList<ValidWhen> validWhen; // further "/0" conditions besides a zero denominator
    int rateNumber = 0;         // DaysOfRate / SafetyMargin: the number within the topic it builds on
};

struct IndicatorDef {
    int number = 0;        // running number 1..104 in catalogue order
    int numberInTopic = 0; // 1..F
    TopicId topic = TopicId::Profit;
    QString name; // row label after "n、"
    IndicatorKind kind = IndicatorKind::Amount;
    Formula formula;
    QString tradeColumn; // the `tradeindex` column of its industry standard; empty when the table keeps none
    StandardShown standard = StandardShown::AsStored;
    // The one-table comprehensive reports show it as a percentage without digit grouping (资产负债率).
    bool ungroupedInComprehensive = false;

    // The label of a table or sheet row: the number, "、" and the name.
    QString label(int shownNumber) const {
        return QString::number(shownNumber) + QStringLiteral("、") + name;
    }
    // The statements the formula reads (for the previous period too when needsPrevious()).
    bool reads(StatementKind statement) const;
    bool needsPrevious() const;
};

namespace IndicatorCatalogue {

const QList<IndicatorDef>& all();
// The fixed indicators of one topic in row order.
QList<const IndicatorDef*> ofTopic(TopicId topic);
int countOfTopic(TopicId topic);
// The indicator of a topic by its name; nullptr when there is none.
const IndicatorDef* find(TopicId topic, const QString& name);

// The indicators of a topic that are no row of any of its tables: the combined report's section of the topic
// shows them after its headline rows. Numbered 0; the industry table keeps no standard of them.
QList<const IndicatorDef*> beyondRows(TopicId topic);

// The fifteen basic indices of the index calculator (clsIndex), computed by this one engine: ten are rows of
// the topics, five the calculator's own (number 0). nullptr for any other name.
const IndicatorDef* basicIndex(const QString& name);
// Their names in the order of the basic index table.
QStringList basicIndexNames();

} // namespace IndicatorCatalogue
