#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class MessageService;
class QDialog;
class QWidget;
class ReportDelivery;

// The decision-model windows by the main window's menu items that open them.
struct DecisionWindowEntry {
    QString menuItem;
    QString windowName;
    std::function<std::unique_ptr<QDialog>(MessageService&, ReportDelivery&, QWidget*)> make;
};

const std::vector<DecisionWindowEntry>& decisionWindows();
