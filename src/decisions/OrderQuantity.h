#pragma once

#include "decisions/InputCheck.h"

#include <QString>
#include <QStringList>
#include <optional>

// The economic order quantity of an item from its yearly demand A, the cost F of one order and the yearly
// storage cost C of one unit.
struct OrderQuantity {
    double quantity = 0;   // Q = sqrt(|2AF/C|)
    double orders = 0;     // N = |A/Q|
    double yearlyCost = 0; // TC = sqrt(|2AFC|)
};

// Nothing when a divisor is zero (C, or Q from a zero A or F) or a figure overflows.
std::optional<OrderQuantity> computeOrderQuantity(double demand, double orderCost, double storageCost);

// The check of the three boxes: each empty box by its own message (focus moves there), then each trimmed
// text's number form by its own message (the focus stays where it was: box is -1).
std::optional<InputRefusal> checkOrderQuantityInputs(const QStringList& boxes);

// The worked solution for the typed boxes, or nothing when the computation fails.
std::optional<QString> composeOrderQuantitySolution(const QStringList& boxes);
