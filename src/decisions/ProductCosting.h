#pragma once

#include "decisions/InputCheck.h"

#include <QString>
#include <QStringList>
#include <optional>

class Document;

// One product's month by the product method: four cost items (direct materials, direct labour, fuel and
// power, manufacturing overhead), each the opening work in process plus this month's costs, divided between
// finished goods and month-end work in process. Direct materials go by the quantities F and W, the other
// items by F and the equivalent units E.
struct ProductCostingInput {
    QStringList opening;   // four, as typed
    QStringList thisMonth; // four, as typed
    QString finished;      // F
    QString inProcess;     // W
    QString equivalent;    // E
};

// Box by box in the order of the four opening boxes, the four of this month, F, W and E: empty, then the
// number form of the unchanged text. The refused box is numbered in that order from 0.
std::optional<InputRefusal> checkProductCostingInputs(const ProductCostingInput& input);

// Writes the cost table into the document. False, with the document unchanged, when a divisor (F + W,
// F + E, or F for the unit costs) is zero or a figure overflows.
bool writeProductCosting(const ProductCostingInput& input, Document& document);
