/*
 * Lists the decision windows as pairs of a model and a factory, so a caller can look up a model
 * and create its dialog without knowing the class. Models with their own window class go through a
 * template, while the text models share one class and differ in the data handed to it. The list is
 * built on first use and kept for the rest of the run.
 */
#include "decisions/DecisionWindows.h"

#include "decisions/SentenceWindow.h"
#include "decisions/TextModels.h"
#include "decisions/capitaldicision.h"
#include "decisions/category.h"
#include "decisions/fixedasset1.h"
#include "decisions/inventory1.h"

namespace {

template <typename Window> DecisionWindowEntry entry(DecisionModel model, const char* windowName) {
    return {
        model, QString::fromLatin1(windowName),
        [](MessageService& messages, ReportDelivery& delivery, QWidget* parent) -> std::unique_ptr<QDialog> {
            return std::make_unique<Window>(messages, delivery, parent);
        }};
}

std::vector<DecisionWindowEntry> build() {
    std::vector<DecisionWindowEntry> entries{entry<inventory1>(DecisionModel::Inventory, "inventory1"),
                                             entry<fixedasset1>(DecisionModel::FixedAsset, "fixedasset1")};
    for (const TextModel& m : textModels()) {
        // The factory keeps this address and uses it when a window is opened, so the models must
        // outlive the list.
        const TextModel* model = &m;
        entries.push_back({m.model, m.name,
                           [model](MessageService& messages, ReportDelivery& delivery,
                                   QWidget* parent) -> std::unique_ptr<QDialog> {
                               return std::make_unique<SentenceWindow>(*model, messages, delivery, parent);
                           }});
    }
    entries.push_back(entry<capitaldicision>(DecisionModel::CapitalStructure, "capitaldicision"));
    entries.push_back(entry<category>(DecisionModel::ProductCosting, "category"));
    return entries;
}

} // namespace

const std::vector<DecisionWindowEntry>& decisionWindows() {
    static const std::vector<DecisionWindowEntry> entries = build();
    return entries;
}

// The first match wins, and the pointer stays valid because the static list is never changed after
// it is built.
const DecisionWindowEntry* findDecisionWindow(DecisionModel model) {
    for (const DecisionWindowEntry& e : decisionWindows())
        if (e.model == model) return &e;
    return nullptr;
}
