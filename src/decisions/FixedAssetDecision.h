#pragma once

#include <QString>
#include <array>
#include <optional>

class Document;

// Two fixed-asset investment plans, 甲 and 乙, compared by discounted cash flow over years 1 to 15.
struct InvestmentPlanTexts {
    QString investment;            // initial investment, year 0
    QString advance;               // working capital advanced, year 0
    std::array<QString, 15> sales; // years 1 to 15
    std::array<QString, 15> cashCosts;
    std::array<QString, 15> depreciation;
    QString salvage;  // at the end of the life
    QString recovery; // working capital returned at the end of the life
    QString life;     // the last year of the life, as typed or chosen
};

struct FixedAssetInput {
    std::array<InvestmentPlanTexts, 2> plans;
    QString taxRate;       // a fraction: 0.25 is 25 %
    QString costOfCapital; // a fraction, the discount rate
};

// A refused entry: the object name of its control and the message.
struct FixedAssetRefusal {
    QString
        control; // "Text<year>_<row>" in the year grid (rows 0 to 5), "Text16" … "Text25", "Combo1", "Combo2"
    QString text;
    QString title;
};

// The checks in their order: the year grid row by row (emptiness of the fifteen boxes, then their number
// form), the year-0 and end-of-life boxes, the tax rate (0 to below 1), the cost of capital (above 0) and
// the two lives.
std::optional<FixedAssetRefusal> checkFixedAssetInputs(const FixedAssetInput& input);

// How a decision ended.
enum class FixedAssetOutcome {
    Written,             // the table and the worked decision are in the document
    FirstInvestmentZero, // 甲's initial investment is 0: its profitability index has no divisor
    SecondInvestmentZero,
    Failed // a zero divisor or an overflow elsewhere
};

// Writes the calculation table and the worked decision into the document. Any outcome but Written leaves
// the document unchanged.
FixedAssetOutcome writeFixedAssetDecision(const FixedAssetInput& input, Document& document);

// The conclusion for equal lives, from the rounded net present values, profitability indexes and the
// initial investments.
QString netPresentValueConclusion(double npv1, double npv2, double pi1, double pi2, double investment1,
                                  double investment2);
// The conclusion for different lives, from the rounded equivalent annual values.
QString annualValueConclusion(double eav1, double eav2);
