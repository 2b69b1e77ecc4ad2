/*
 * Describes the main menu as a tree of entries and turns that tree into Qt menus. mainMenuTree
 * builds the tree once from fixed entries and the analysis topics; buildMenus walks it through
 * addEntries and gives each menu and action its entry's name as object name. Those names link the
 * menu to its users: MenuItemRef makes them from a command, toolbar button, topic or report
 * family, and findMenuItem searches a window for them. The menus must therefore be built inside
 * that window before a lookup, and a name made in two places must stay the same in both.
 */
#include "shell/MainMenus.h"

#include "common/AnalysisTopic.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <functional>

namespace {

using E = MenuEntry;
constexpr unsigned H = MenuEntry::Hidden;
constexpr unsigned C = MenuEntry::Checked;

// Captions hold Chinese text and are decoded as UTF-8; the names are plain ASCII, for which
// Latin-1 is enough.
E item(const char* name, const char* caption, unsigned flags = MenuEntry::None) {
    return E{QString::fromLatin1(name), QString::fromUtf8(caption), flags, {}};
}
// Takes the name from menuItemName, the same source MenuItemRef uses for a command, so the item
// built here and a later lookup by command cannot drift apart.
E item(MenuCommand command, const char* caption, unsigned flags = MenuEntry::None) {
    return E{menuItemName(command), QString::fromUtf8(caption), flags, {}};
}
E menu(const char* name, const char* caption, std::vector<E> items, unsigned flags = MenuEntry::None) {
    return E{QString::fromLatin1(name), QString::fromUtf8(caption), flags, std::move(items)};
}
E separator() {
    // A separator is an entry left at its defaults, without name, caption or items; addEntries
    // tells it apart through isSeparator() before it looks at anything else.
    return E{};
}

// The four analysis submenus share their items, named as the other windows name them. Between the topics the
// hidden expense-detail item, after them the hidden and the shown comprehensive items.
std::vector<E> analysisItems(ReportFamily family) {
    const QString& menuName = AnalysisTopics::family(family).menu;
    std::vector<E> out;
    for (const AnalysisTopic& t : AnalysisTopics::all()) {
        // The name comes from MenuItemRef::topic rather than being put together here, so that
        // findMenuItem finds the item with the same reference.
        out.push_back(E{MenuItemRef::topic(family, t.id).objectName(), t.menuCaption, 0, {}});
        if (!t.detailSuffix.isEmpty())
            out.push_back(E{menuName + "_" + t.detailSuffix, t.detailCaption, H, {}});
    }
    // The comprehensive text report's item is hidden and disabled by design.
    const unsigned zhFlags = family == ReportFamily::Text ? H | MenuEntry::Disabled : H;
    // The two comprehensive items differ in caption only by the mnemonic, so the name has to tell
    // them apart: "_zh" for the hidden one, "_zhnew" for the shown one. The Disabled flag is not
    // read by addEntries, which creates each action disabled anyway.
    out.push_back(E{MenuItemRef::hiddenComprehensive(family).objectName(), "综合分析", zhFlags, {}});
    out.push_back(E{MenuItemRef::comprehensive(family).objectName(), "综合分析(&T)", 0, {}});
    return out;
}

// Builds the three submenus of the hidden auxiliary menu in one pass over the topics. A topic with
// the suffix "ab" yields fmnuZb_ab, then fmnuWz_ab and fmnuWz_ab1, then fmnuTw_ab2, preceded by a
// hidden fmnuTw_ab if the topic belongs to the comprehensive report. The digit that ends a name
// also ends its caption, which keeps the paired items distinguishable.
std::vector<E> auxiliaryMenus() {
    std::vector<E> zb, wz, tw;
    for (const AnalysisTopic& t : AnalysisTopics::all()) {
        const QString& caption = t.text;
        const QString& suffix = t.suffix;
        zb.push_back(E{"fmnuZb_" + suffix, caption, 0, {}});
        wz.push_back(E{"fmnuWz_" + suffix, caption, 0, {}});
        wz.push_back(E{MenuItemRef::textSection(t.id).objectName(), caption + "1", 0, {}});
        const QString twCaption = t.textChartAuxiliaryCaption();
        // Only this item depends on inComprehensive; the one ending in "2" is added for every
        // topic, so textChartSection has an item to find whichever topic it is given.
        if (t.inComprehensive) tw.push_back(E{"fmnuTw_" + suffix, twCaption, H, {}});
        tw.push_back(E{MenuItemRef::textChartSection(t.id).objectName(), twCaption + "2", 0, {}});
    }
    // Added once after the loop because it belongs to no topic; financingNeedSection supplies its
    // fixed name.
    tw.push_back(E{MenuItemRef::financingNeedSection().objectName(), "融资额分析2", 0, {}});
    return {menu("fmnuZb", "辅助指标分析", std::move(zb)), menu("fmnuWz", "辅助文字分析", std::move(wz)),
            menu("fmnuTw", "辅助图文分析", std::move(tw))};
}

// The order of the push_back calls is the order of the menus in the bar, and the order inside each
// list is that of its items. Items made from a MenuCommand get their name through menuItemName;
// those with a name written out, such as mnuGs_tc or mnuSj_bf, have no command there, so a lookup
// has to use exactly the text given here.
std::vector<E> buildTree() {
    std::vector<E> tree;
    tree.push_back(menu(
        "mnuGs", "分析单位管理",
        {item(MenuCommand::AddUnit, "增加分析单位(&A)"), item(MenuCommand::QueryUnit, "查询分析单位(&Q)"),
         item(MenuCommand::ModifyUnit, "修改分析单位(&M)"), item(MenuCommand::DeleteUnit, "删除分析单位(&D)"),
         separator(), item("mnuGs_tc", "退出(&E)")}));
    tree.push_back(
        menu("mnuYh", "用户管理",
             {item(MenuCommand::AddUser, "增加用户(&A)"), item(MenuCommand::QueryUser, "查询用户(&Q)"),
              item(MenuCommand::ModifyUser, "修改用户(&M)"), item(MenuCommand::DeleteUser, "删除用户(&D)")}));
    tree.push_back(
        menu("mnuHy", "行业管理",
             {item(MenuCommand::AddIndustry, "增加行业(A)"), item(MenuCommand::QueryIndustry, "查询行业(&Q)"),
              item(MenuCommand::ModifyIndustry, "修改行业(&M)"),
              item(MenuCommand::DeleteIndustry, "删除行业(&D)")}));
    tree.push_back(
        menu("mnuSj", "数据管理",
             {item(MenuCommand::ImportData, "导入数据(&I)"), item(MenuCommand::EnterData, "手工录入(&M)"),
              item(MenuCommand::QueryData, "查询数据(&Q)"),
              item(MenuCommand::QueryAllPeriods, "全部数据期间查询(&S)"),
              item(MenuCommand::ModifyData, "修改数据(&E)"), item(MenuCommand::CheckData, "检查数据(&C)", H),
              item(MenuCommand::DeleteData, "删除数据(&D)"), item("mnuSj_bf", "数据备份(&B)")}));
    // The flags of an entry apply to that entry alone. The parameter submenu is hidden as a whole,
    // yet its items are still created with their check marks, so their state can be read or set
    // although the user never sees them in this menu. Items marked H | C would stay hidden even if
    // the submenu were shown.
    tree.push_back(menu(
        "mnuFx", "分析管理",
        {menu("mnuShij", "时间管理(&P)",
              {item(MenuCommand::SetPeriods, "设定分析时间(&C)"),
               item(MenuCommand::QueryPeriods, "查询设定时间(&Q)")}),
         menu("mnuFx_hb", "行业标准管理(&T)",
              {item(MenuCommand::QueryStandards, "行业标准查询(&Q)"),
               item(MenuCommand::ReviseStandards, "行业标准修订(&M)"),
               item("mnuFx_hb_ck", "不参考行业标准(&R)", C)}),
         menu("mnuFx_csgl", "参数管理(&P)",
              {item("mnuFx_zezl", "不显示增长额增长率", C), item("mnuFx_rze", "不显示未来融资额分析", H | C),
               item("mnuFx_ysfx", "不进行预算分析", C), item("mnuFx_xj", "不显示小计", C),
               item("mnuFx_accumu", "不显示本年累计、去年同期累计", C), item("mnuFx_excel", "不导出EXCEL", C),
               item("mnuFx_ppt", "不生成PPT", H | C), item("mnuFx_forecast", "不进行管理预测", C),
               item("mnuFx_dwxs", "单位为元", C), item("mnuFx_zjcs", "报告参数调整")},
              H),
         item(MenuCommand::GroupSettings, "集团分析设置(&G)", H)}));
    // The four report submenus are written as plain entries because their items come ready-made
    // from analysisItems. That function prefixes item names with the menu name held by
    // AnalysisTopics, while the submenu names are spelled out here; a renamed menu has to be
    // changed in both, and in analysisMenuNames.
    tree.push_back(menu(
        "mnu_Cwzn", "财务智能仓",
        {E{"mnuZb", "指标分析", 0, analysisItems(ReportFamily::Indicator)},
         E{"mnuTx", "图形分析", 0, analysisItems(ReportFamily::Chart)},
         E{"mnuWz", "文字分析", 0, analysisItems(ReportFamily::Text)},
         E{"mnuZh", "图文分析", 0, analysisItems(ReportFamily::TextChart)},
         menu("mnuZdyzb", "自定义指标",
              {item(MenuCommand::DefineIndex, "自定义指标(&S)"),
               item(MenuCommand::QueryIndex, "查询指标(&Q)"), item(MenuCommand::ModifyIndex, "修改指标(&M)"),
               item(MenuCommand::DeleteIndex, "删除指标(&D)")}),
         menu("mnuZdyfx", "自定义分析", {item(MenuCommand::UserAnalysis, "文字(图文)分析(&FX)")})}));
    tree.push_back(
        menu("mnuZnglc", "万能管理仓",
             {menu("mnuWnsjgl", "万能数据管理",
                   {item(MenuCommand::CreateUserTable, "创建万能报表(&C)"),
                    item("mnuWnxgbb", "修改万能报表(&M)", H), item("mnuWncxbb", "查询万能报表(&Q)", H),
                    item(MenuCommand::DeleteUserTable, "删除万能报表(&D)")}),
              menu("mnuWnfx", "万能分析",
                   {item(MenuCommand::UserTableIndicators, "万能指标分析(&Z)"),
                    item(MenuCommand::UserTableCharts, "万能图形分析(&T)"),
                    item(MenuCommand::UserTableTexts, "万能文字分析(&W)"),
                    item(MenuCommand::UserTableTextCharts, "万能图文分析(&G)"),
                    item(MenuCommand::QueryUserTableData, "万能查询(&Q)")})}));
    tree.push_back(menu("mnu_invest", "投资决策",
                        {menu("mnu_innerinvest", "对内投资",
                              {menu("mnu_inventory", "存货投资决策",
                                    {item(MenuCommand::InventoryDecision, "存货投资决策一")}),
                               menu("mnu_fixedasset", "固定资产投资决策",
                                    {item(MenuCommand::FixedAssetDecision, "固定资产投资决策一")})})},
                        H));
    tree.push_back(
        menu("mnu_financing", "筹资决策",
             {menu("mnu_singlecapitalcost", "资本成本",
                   {item(MenuCommand::LongLoanCost, "长期借款成本"), item(MenuCommand::BondCost, "债券成本"),
                    item(MenuCommand::PreferredStockCost, "优先股成本"),
                    item(MenuCommand::CommonStockCost, "普通股成本"),
                    item(MenuCommand::RetainedProfitCost, "留用利润成本"),
                    item(MenuCommand::WeightedCapitalCost, "综合资金成本")}),
              menu("mnu_capitaldecision", "资本结构决策",
                   {item(MenuCommand::CapitalStructureDecision, "资本结构决策一")})},
             H));
    tree.push_back(menu("mnu_cost", "成本管理",
                        {menu("mnu_costcal", "成本核算", {item(MenuCommand::ProductCosting, "品种法")}),
                         menu("mnu_costcontrol", "成本控制",
                              {menu("mnu_varycostdif", "变动成本差异分析",
                                    {item(MenuCommand::MaterialVariance, "直接材料差异分析"),
                                     item(MenuCommand::LabourVariance, "直接人工差异分析"),
                                     item(MenuCommand::VariableOverheadVariance, "变动制造费用差异分析")}),
                               menu("mnu_fixedcostdif", "固定制造费用差异分析",
                                    {item(MenuCommand::TwoFactorVariance, "二因素分析法"),
                                     item(MenuCommand::ThreeFactorVariance, "三因素分析法")})})},
                        H));
    // Hidden from the user, but built like the other menus: findMenuItem does not look at
    // visibility, so textSection, textChartSection and financingNeedSection can still reach the
    // actions in it.
    tree.push_back(menu("fmnu", "辅助分析", auxiliaryMenus(), H));
    tree.push_back(
        menu("mnuGmys", "全面预算管理",
             {item("mnuYsqcsjgl", "预算期初数据管理"), item("mnuYsbz", "预算编制"),
              item("mnuYssb", "预算上报"), item("mnuYssp", "预算审批"), item("mnuYsxda", "预算下达"),
              item("mnuYsxd", "预算修订"), item("mnuYszx", "预算执行"), item("mnuYsfx", "预算分析"),
              item("mnuYjbb", "预计报表"), item("mnuYjcwbb", "预计财务分析报告")},
             H));
    return tree;
}

// Recursive walk over one level of the tree. The three callbacks hide whether that level is the
// menu bar or a submenu, so the same loop serves both. owner becomes the parent of the new
// actions, which are thus deleted with their menu and can be reached by a search through the
// window's children.
void addEntries(QWidget* owner, const std::vector<E>& entries,
                const std::function<QMenu*(const QString&)>& addMenu,
                const std::function<void(QAction*)>& addAction, const std::function<void()>& addSeparator) {
    for (const E& e : entries) {
        if (e.isSeparator()) {
            addSeparator();
            continue;
        }
        if (e.isSubmenu()) {
            QMenu* m = addMenu(e.caption);
            m->setObjectName(e.name);
            // findMenuItem searches for QAction objects, so the submenu's own action needs the
            // name too; with the name on the QMenu alone a submenu could not be found that way.
            m->menuAction()->setObjectName(e.name);
            // Visibility of a submenu lies with its menu action: hiding that takes the title out
            // of the parent menu, and the entries below keep their own flags.
            if (e.flags & MenuEntry::Hidden) m->menuAction()->setVisible(false);
            addEntries(
                m, e.items, [m](const QString& caption) { return m->addMenu(caption); },
                [m](QAction* a) { m->addAction(a); }, [m] { m->addSeparator(); });
            continue;
        }
        auto* a = new QAction(e.caption, owner);
        a->setObjectName(e.name);
        // Each item starts disabled and nothing here enables it, so it cannot be triggered until
        // other code has enabled it. Submenus are not disabled, so they can still be opened.
        a->setEnabled(false);
        if (e.flags & MenuEntry::Hidden) a->setVisible(false);
        if (e.flags & MenuEntry::Checked) {
            // The action must be checkable before it can show a check mark, hence this order. Both
            // calls run while the action is brand new and has no connections, so the initial state
            // triggers no handler.
            a->setCheckable(true);
            a->setChecked(true);
        }
        addAction(a);
    }
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. Later changes to the topics would not show up in it.
const std::vector<MenuEntry>& mainMenuTree() {
    static const std::vector<MenuEntry> tree = buildTree();
    return tree;
}

// Names of submenus in buildTree: the four report families, then the user-defined analysis and the
// analysis of user tables. They are repeated as text, so renaming a submenu there means changing
// it here.
const QStringList& analysisMenuNames() {
    static const QStringList names{"mnuZb", "mnuTx", "mnuWz", "mnuZh", "mnuZdyfx", "mnuWnfx"};
    return names;
}

// Meant to run once per bar: a second call would add another set of menus with the same names, and
// findMenuItem returns just one of two actions that share a name.
void buildMenus(QMenuBar* bar, const std::vector<MenuEntry>& tree) {
    addEntries(
        bar, tree, [bar](const QString& caption) { return bar->addMenu(caption); },
        [bar](QAction* a) { bar->addAction(a); }, [bar] { bar->addSeparator(); });
}

// The one place that ties a command to its object name; buildTree and MenuItemRef both go through
// it. The switch has no default, so a compiler with the usual warnings points out a command added
// without a name. Such a command would get a null name, and findMenuItem would return nullptr for
// it.
QString menuItemName(MenuCommand command) {
    switch (command) {
    case MenuCommand::AddUnit:
        return QStringLiteral("mnuGs_zj");
    case MenuCommand::QueryUnit:
        return QStringLiteral("mnuGs_cx");
    case MenuCommand::ModifyUnit:
        return QStringLiteral("mnuGs_xg");
    case MenuCommand::DeleteUnit:
        return QStringLiteral("mnuGs_sc");
    case MenuCommand::AddUser:
        return QStringLiteral("mnuYh_zj");
    case MenuCommand::QueryUser:
        return QStringLiteral("mnuYh_cx");
    case MenuCommand::ModifyUser:
        return QStringLiteral("mnuYh_xg");
    case MenuCommand::DeleteUser:
        return QStringLiteral("mnuYh_sc");
    case MenuCommand::ImportData:
        return QStringLiteral("mnuSj_dr");
    case MenuCommand::EnterData:
        return QStringLiteral("mnuSj_sg");
    case MenuCommand::QueryData:
        return QStringLiteral("mnuSj_cx");
    case MenuCommand::QueryAllPeriods:
        return QStringLiteral("mnuSj_qbqjcx");
    case MenuCommand::ModifyData:
        return QStringLiteral("mnuSj_xg");
    case MenuCommand::DeleteData:
        return QStringLiteral("mnuSj_sc");
    case MenuCommand::SetPeriods:
        return QStringLiteral("mnuShij_sd");
    case MenuCommand::QueryPeriods:
        return QStringLiteral("mnuShij_cx");
    case MenuCommand::QueryStandards:
        return QStringLiteral("mnuFx_hb_cx");
    case MenuCommand::ReviseStandards:
        return QStringLiteral("mnuFx_hb_xd");
    case MenuCommand::GroupSettings:
        return QStringLiteral("mnuFx_jt");
    case MenuCommand::DefineIndex:
        return QStringLiteral("mnuZdyzb_zdy");
    case MenuCommand::QueryIndex:
        return QStringLiteral("mnuZdyzb_cx");
    case MenuCommand::ModifyIndex:
        return QStringLiteral("mnuZdyzb_xg");
    case MenuCommand::DeleteIndex:
        return QStringLiteral("mnuZdyzb_sc");
    case MenuCommand::UserAnalysis:
        return QStringLiteral("mnuZdywtwfx");
    case MenuCommand::AddIndustry:
        return QStringLiteral("mnuHy_zj");
    case MenuCommand::QueryIndustry:
        return QStringLiteral("mnuHy_cx");
    case MenuCommand::ModifyIndustry:
        return QStringLiteral("mnuHy_xg");
    case MenuCommand::DeleteIndustry:
        return QStringLiteral("mnuHy_sc");
    case MenuCommand::CheckData:
        return QStringLiteral("mnuSj_jc");
    case MenuCommand::CreateUserTable:
        return QStringLiteral("mnuWncjbb");
    case MenuCommand::DeleteUserTable:
        return QStringLiteral("mnuWnscbb");
    case MenuCommand::UserTableIndicators:
        return QStringLiteral("mnuWnzbfx");
    case MenuCommand::UserTableCharts:
        return QStringLiteral("mnuWntxfx");
    case MenuCommand::UserTableTexts:
        return QStringLiteral("mnuWnwzfx");
    case MenuCommand::UserTableTextCharts:
        return QStringLiteral("mnuWntwfx");
    case MenuCommand::QueryUserTableData:
        return QStringLiteral("mnuWncx");
    case MenuCommand::InventoryDecision:
        return QStringLiteral("mnu_inventory1");
    case MenuCommand::FixedAssetDecision:
        return QStringLiteral("mnu_fixedasset1");
    case MenuCommand::LongLoanCost:
        return QStringLiteral("mnu_longloan");
    case MenuCommand::BondCost:
        return QStringLiteral("mnu_couponcost");
    case MenuCommand::PreferredStockCost:
        return QStringLiteral("mnu_previlige");
    case MenuCommand::CommonStockCost:
        return QStringLiteral("mnu_commonstock");
    case MenuCommand::RetainedProfitCost:
        return QStringLiteral("mnu_remainedprofit");
    case MenuCommand::WeightedCapitalCost:
        return QStringLiteral("mnu_comprehensivecost");
    case MenuCommand::CapitalStructureDecision:
        return QStringLiteral("mnu_capitaldecision1");
    case MenuCommand::ProductCosting:
        return QStringLiteral("mnu_category");
    case MenuCommand::MaterialVariance:
        return QStringLiteral("mnu_materialdif");
    case MenuCommand::LabourVariance:
        return QStringLiteral("mnu_salarydif");
    case MenuCommand::VariableOverheadVariance:
        return QStringLiteral("mnu_varymanudif");
    case MenuCommand::TwoFactorVariance:
        return QStringLiteral("mnu_twofactors");
    case MenuCommand::ThreeFactorVariance:
        return QStringLiteral("mnu_threefactors");
    }
    return {};
}

QString toolbarButtonName(ToolbarButton button) {
    // Button numbers start at 1 while the enumeration is cast as it stands: value 0 gives
    // "Toolbar1_1", value 4 gives "Toolbar1_5". The order of the enumerators is therefore part of
    // the names, and inserting one in the middle renames those after it.
    return QStringLiteral("Toolbar1_%1").arg(static_cast<int>(button) + 1);
}

MenuItemRef::MenuItemRef(MenuCommand command) : name_(menuItemName(command)) {}

MenuItemRef::MenuItemRef(ToolbarButton button) : name_(toolbarButtonName(button)) {}

MenuItemRef MenuItemRef::topic(ReportFamily family, TopicId topic) {
    return MenuItemRef(AnalysisTopics::topic(topic).menuItem(family));
}

MenuItemRef MenuItemRef::comprehensive(ReportFamily family) {
    // With the menu name mnuZb the result is mnuZb_zhnew, the name analysisItems gives to the
    // visible item.
    return MenuItemRef(AnalysisTopics::family(family).menu + QStringLiteral("_zhnew"));
}

MenuItemRef MenuItemRef::hiddenComprehensive(ReportFamily family) {
    return MenuItemRef(AnalysisTopics::family(family).menu + QStringLiteral("_zh"));
}

MenuItemRef MenuItemRef::textSection(TopicId topic) {
    // The "1" follows the suffix directly and must match what auxiliaryMenus creates; without it
    // the name would be that of the topic's other text item.
    return MenuItemRef(QStringLiteral("fmnuWz_") + AnalysisTopics::topic(topic).suffix + QStringLiteral("1"));
}

MenuItemRef MenuItemRef::textChartSection(TopicId topic) {
    // The "2" sets this item apart from the hidden one with the same prefix and suffix, which
    // exists for some topics only.
    return MenuItemRef(QStringLiteral("fmnuTw_") + AnalysisTopics::topic(topic).suffix + QStringLiteral("2"));
}

MenuItemRef MenuItemRef::financingNeedSection() {
    return MenuItemRef(QStringLiteral("fmnuTw_rze2"));
}

MenuItemRef MenuItemRef::reportButton(ReportFamily family) {
    switch (family) {
    case ReportFamily::Indicator:
        // The returned button converts implicitly to a MenuItemRef through its constructor, which
        // looks up the button's name.
        return ToolbarButton::IndicatorReports;
    case ReportFamily::Chart:
        return ToolbarButton::ChartReports;
    case ReportFamily::Text:
        return ToolbarButton::TextReports;
    case ReportFamily::TextChart:
        return ToolbarButton::TextChartReports;
    }
    return {};
}

QAction* findMenuItem(const QWidget* window, const MenuItemRef& item) {
    // The search covers all nested children, so items deep in submenus are found too. The check
    // for an empty name matters: findChild with a null name accepts any QAction, so a command
    // without a name would otherwise yield some unrelated action. Callers must expect nullptr,
    // also when the menus have not been built yet.
    return window && !item.objectName().isEmpty() ? window->findChild<QAction*>(item.objectName()) : nullptr;
}
