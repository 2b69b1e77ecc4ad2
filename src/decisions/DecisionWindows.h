#pragma once

#include "decisions/DecisionModel.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class MessageService;
class QDialog;
class QWidget;
class ReportDelivery;

// The decision-model windows by the model they solve; the main window's wiring says which item opens which.
struct DecisionWindowEntry {
    DecisionModel model;
    QString windowName;
    std::function<std::unique_ptr<QDialog>(MessageService&, ReportDelivery&, QWidget*)> make;
};

const std::vector<DecisionWindowEntry>& decisionWindows();
// The window of a model; nullptr when no window solves it.
const DecisionWindowEntry* findDecisionWindow(DecisionModel model);
