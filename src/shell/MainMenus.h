#pragma once

#include "common/AnalysisTopic.h"

#include <QString>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

// One entry of the main window's menu bar: a submenu (with items), an item, or a separator (empty name).
struct MenuEntry {
    enum Flag : unsigned { None = 0, Hidden = 1, Checked = 2, Disabled = 4 };
    QString name;    // object name of the item (and of the submenu)
    QString caption; // with its "&" accelerator
    unsigned flags = None;
    std::vector<MenuEntry> items;

    bool isSeparator() const { return name.isEmpty(); }
    bool isSubmenu() const { return !items.empty(); }
};

// The whole menu bar, top level first, in display order.
const std::vector<MenuEntry>& mainMenuTree();

// The submenus that need analysis periods before they can be used.
const QStringList& analysisMenuNames();

// Builds the menus into the bar. Every submenu and its menu action carry the entry's name; items start
// disabled until something connects them; hidden entries exist but stay invisible; check-marked entries are
// checkable and start checked.
void buildMenus(QMenuBar* bar, const std::vector<MenuEntry>& tree);

// The items that the program's areas connect and the toolbars and the tree window run. The menu takes their
// object names from here, so everyone names an item by its enumerator and a removed or renamed one breaks the
// build.
enum class MenuCommand {
    AddUnit,
    QueryUnit,
    ModifyUnit,
    DeleteUnit,
    AddUser,
    QueryUser,
    ModifyUser,
    DeleteUser,
    ImportData,
    EnterData,
    QueryData,
    QueryAllPeriods,
    ModifyData,
    DeleteData,
    SetPeriods,
    QueryPeriods,
    QueryStandards,
    ReviseStandards,
    GroupSettings,
    DefineIndex,
    QueryIndex,
    ModifyIndex,
    DeleteIndex,
    UserAnalysis,
    AddIndustry,
    QueryIndustry,
    ModifyIndustry,
    DeleteIndustry,
    CheckData,
    CreateUserTable,
    DeleteUserTable,
    UserTableIndicators,
    UserTableCharts,
    UserTableTexts,
    UserTableTextCharts,
    QueryUserTableData,
    // The decision models of the hidden menus "投资决策", "筹资决策" and "成本管理".
    InventoryDecision,
    FixedAssetDecision,
    LongLoanCost,
    BondCost,
    PreferredStockCost,
    CommonStockCost,
    RetainedProfitCost,
    WeightedCapitalCost,
    CapitalStructureDecision,
    ProductCosting,
    MaterialVariance,
    LabourVariance,
    VariableOverheadVariance,
    TwoFactorVariance,
    ThreeFactorVariance,
};

// The object name of a command's item ("mnuGs_zj", ...).
QString menuItemName(MenuCommand command);

// The main window's toolbar buttons, in toolbar order. Their object names ("Toolbar1_1" to "Toolbar1_12")
// come from here, so handlers and other windows name a button by its enumerator and a removed or renamed one
// breaks the build.
enum class ToolbarButton {
    AddUnit,
    AddUser,
    ImportData,
    SetPeriods,
    GroupSettings,
    IndicatorReports,
    ChartReports,
    TextReports,
    TextChartReports,
    DefineIndex,
    Help,
    Exit,
};

// The object name of a button of the main window's toolbar ("Toolbar1_<place from 1>").
QString toolbarButtonName(ToolbarButton button);

// A main-window item that another window runs: a command, a family's item of a topic or its comprehensive
// item, or a button of the main window's toolbar. Made only from those typed values, never from a text.
class MenuItemRef {
  public:
    MenuItemRef() = default; // none
    MenuItemRef(MenuCommand command);
    MenuItemRef(ToolbarButton button);
    static MenuItemRef topic(ReportFamily family, TopicId topic);
    static MenuItemRef comprehensive(ReportFamily family);
    // The family's hidden comprehensive item ("mnuZh_zh", ...).
    static MenuItemRef hiddenComprehensive(ReportFamily family);
    // The hidden section items of the one-document reports: a topic's section of the text report
    // ("fmnuWz_lr1") or of the combined text-and-chart report ("fmnuTw_lr2"), and the latter's financing need
    // ("fmnuTw_rze2").
    static MenuItemRef textSection(TopicId topic);
    static MenuItemRef textChartSection(TopicId topic);
    static MenuItemRef financingNeedSection();
    // The toolbar button of a family's reports (IndicatorReports to TextChartReports).
    static MenuItemRef reportButton(ReportFamily family);

    const QString& objectName() const { return name_; }

  private:
    explicit MenuItemRef(QString name) : name_(std::move(name)) {}
    QString name_;
};

// The window's action of the item; nullptr for none.
QAction* findMenuItem(const QWidget* window, const MenuItemRef& item);
