#include "decisions/DecisionWindows.h"

#include "decisions/SentenceWindow.h"
#include "decisions/TextModels.h"
#include "decisions/capitaldicision.h"
#include "decisions/category.h"
#include "decisions/fixedasset1.h"
#include "decisions/inventory1.h"

namespace {

template <typename Window> DecisionWindowEntry entry(const char* menuItem, const char* windowName) {
    return {
        QString::fromLatin1(menuItem), QString::fromLatin1(windowName),
        [](MessageService& messages, ReportDelivery& delivery, QWidget* parent) -> std::unique_ptr<QDialog> {
            return std::make_unique<Window>(messages, delivery, parent);
        }};
}

std::vector<DecisionWindowEntry> build() {
    std::vector<DecisionWindowEntry> entries{entry<inventory1>("mnu_inventory1", "inventory1"),
                                             entry<fixedasset1>("mnu_fixedasset1", "fixedasset1")};
    for (const TextModel& m : textModels()) {
        const TextModel* model = &m;
        entries.push_back({m.menuItem, m.name,
                           [model](MessageService& messages, ReportDelivery& delivery,
                                   QWidget* parent) -> std::unique_ptr<QDialog> {
                               return std::make_unique<SentenceWindow>(*model, messages, delivery, parent);
                           }});
    }
    entries.push_back(entry<capitaldicision>("mnu_capitaldecision1", "capitaldicision"));
    entries.push_back(entry<category>("mnu_category", "category"));
    return entries;
}

} // namespace

const std::vector<DecisionWindowEntry>& decisionWindows() {
    static const std::vector<DecisionWindowEntry> entries = build();
    return entries;
}
