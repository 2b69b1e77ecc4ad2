#pragma once

#include "decisions/InputCheck.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Document;

// Three financing plans for one total, compared by their weighted average cost of capital. The five
// sources always come in the order long-term loans, bonds, common stock, preferred stock, retained profit.
struct CapitalPlanTexts {
    QStringList amounts; // five, as typed
    QStringList costs;   // five, in percent, as typed
};

struct CapitalStructureInput {
    QString total;
    std::array<CapitalPlanTexts, 3> plans;
};

// Checked in order: the total for emptiness only, then plan by plan its ten boxes for emptiness, then the
// same ten for their number form on the unchanged text. The refused box is numbered 0 for the total and
// 1 + 10 × plan + k within a plan (k 0 to 4 the amounts, 5 to 9 the costs).
std::optional<InputRefusal> checkCapitalStructureInputs(const CapitalStructureInput& input);

// The three weighted costs; nothing when the total is 0 (a text that begins with no number counts as 0)
// or a figure overflows.
std::optional<std::array<double, 3>> computeCapitalStructure(const CapitalStructureInput& input);

// The conclusion naming the cheapest plan or plans, comparing the costs exactly as computed.
QString capitalStructureConclusion(const std::array<double, 3>& costs);

// Writes the table of the plans and the worked solution into the document. False, with the document
// unchanged, when the computation fails.
bool writeCapitalStructure(const CapitalStructureInput& input, Document& document);
