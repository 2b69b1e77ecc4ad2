/*
 * Ties the entries of a fixed table of menu commands and decision models to handlers that open the
 * matching dialog. Wiring walks the table once and looks up a window entry for each model. A
 * handler builds its dialog only when its item is triggered, handing it the message service and
 * the report delivery, so every opening starts with a new dialog.
 */
#include "app/Wiring.h"

#include "common/AppContext.h"
#include "decisions/DecisionWindows.h"
#include "shell/MainMenus.h"
#include "shell/MenuWiring.h"

#include <QDialog>
#include <QWidget>
#include <memory>
#include <utility>

namespace {

// Which item of the hidden decision menus opens which model's window.
constexpr std::pair<MenuCommand, DecisionModel> DecisionItems[] = {
    {MenuCommand::InventoryDecision, DecisionModel::Inventory},
    {MenuCommand::FixedAssetDecision, DecisionModel::FixedAsset},
    {MenuCommand::LongLoanCost, DecisionModel::LongLoanCost},
    {MenuCommand::BondCost, DecisionModel::BondCost},
    {MenuCommand::PreferredStockCost, DecisionModel::PreferredStockCost},
    {MenuCommand::CommonStockCost, DecisionModel::CommonStockCost},
    {MenuCommand::RetainedProfitCost, DecisionModel::RetainedProfitCost},
    {MenuCommand::WeightedCapitalCost, DecisionModel::WeightedCapitalCost},
    {MenuCommand::CapitalStructureDecision, DecisionModel::CapitalStructure},
    {MenuCommand::ProductCosting, DecisionModel::ProductCosting},
    {MenuCommand::MaterialVariance, DecisionModel::MaterialVariance},
    {MenuCommand::LabourVariance, DecisionModel::LabourVariance},
    {MenuCommand::VariableOverheadVariance, DecisionModel::VariableOverheadVariance},
    {MenuCommand::TwoFactorVariance, DecisionModel::TwoFactorVariance},
    {MenuCommand::ThreeFactorVariance, DecisionModel::ThreeFactorVariance},
};

} // namespace

// The worked solutions are delivered as reports are.
void wireDecisions(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery) {
    for (const auto& [item, model] : DecisionItems) {
        // Looked up once, while wiring; the handler keeps this pointer, so the entry must stay in
        // place as long as the item can be triggered.
        const DecisionWindowEntry* window = findDecisionWindow(model);
        if (!window) continue; // the item stays disabled
        connectMenuItem(mainWindow, item, [mainWindow, &ctx, &delivery, window] {
            // The handler owns the dialog and destroys it once exec() returns; ctx and delivery
            // are held by reference and must outlive the menu item.
            const std::unique_ptr<QDialog> dialog = window->make(ctx.messages, delivery, mainWindow);
            dialog->exec();
        });
    }
}
