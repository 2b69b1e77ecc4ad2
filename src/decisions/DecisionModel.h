#pragma once

// The decision models, one window each. The main window's wiring names a model by this value, so a model
// that is removed or renamed fails at build time rather than leaving its menu item without a window.
enum class DecisionModel {
    Inventory,
    FixedAsset,
    LongLoanCost,
    BondCost,
    PreferredStockCost,
    CommonStockCost,
    RetainedProfitCost,
    WeightedCapitalCost,
    CapitalStructure,
    ProductCosting,
    MaterialVariance,
    LabourVariance,
    VariableOverheadVariance,
    TwoFactorVariance,
    ThreeFactorVariance,
};
