/*
 * Supplies two fixed tables: the nodes of the navigation tree and the buttons of its toolbar. A
 * node names its parent by position, counted from 1, so the order of the entries is part of the
 * data: inserting or removing one shifts the numbers after it, and the parent numbers written here
 * must follow. Every parent stands before its children, so a tree can be filled in one pass. Both
 * tables are built on first use and then shared by all callers.
 */
#include "shell/TreeNavigation.h"

#include "common/AnalysisTopic.h"

namespace {

using K = TreeNode::Kind;

using C = MenuCommand;

// The item stays empty for kinds that run nothing of the main window, such as Branch, Close and
// Switch.
TreeNode node(const char* caption, int parent, K kind = K::Branch, const MenuItemRef& item = {}) {
    return {QString::fromUtf8(caption), parent, kind, item};
}

TreeNode leaf(const char* caption, int parent, MenuCommand item) {
    return node(caption, parent, K::MenuItem, item);
}

std::vector<TreeNode> build() {
    // The first ten entries are the roots, numbers 1 to 10, and the parent arguments below refer
    // to them. The tenth is a root that runs a command itself. Numbers 26 to 28 are branches one
    // level down, the parents of 30 to 36.
    std::vector<TreeNode> n{
        node("公司管理", 0), node("用户管理", 0), node("数据管理", 0), node("分析管理", 0),
        node("指标分析", 0), node("图形分析", 0), node("文字分析", 0), node("图文分析", 0),
        node("自定义指标", 0), leaf("自定义分析", 0, C::UserAnalysis),
        // 11 to 15
        leaf("增加单位", 1, C::AddUnit), leaf("修改单位", 1, C::ModifyUnit),
        leaf("查询单位", 1, C::QueryUnit), leaf("删除单位", 1, C::DeleteUnit), node("退出", 1, K::Close),
        // 16 to 19
        leaf("增加用户", 2, C::AddUser), leaf("修改用户", 2, C::ModifyUser),
        leaf("查询用户", 2, C::QueryUser), leaf("删除用户", 2, C::DeleteUser),
        // 20 to 25
        leaf("导入数据", 3, C::ImportData), leaf("录入数据", 3, C::EnterData),
        leaf("查询数据", 3, C::QueryData), leaf("查询数据全部期间", 3, C::QueryAllPeriods),
        node("修改数据", 3, K::Modeless, C::ModifyData), leaf("删除数据", 3, C::DeleteData),
        // 26 to 29
        node("时间管理", 4), node("行业标准管理", 4), node("参数管理", 4),
        node("集团分析设置", 4, K::GroupDirect),
        // 30 to 36
        leaf("设定分析时间", 26, C::SetPeriods), leaf("查看分析时间", 26, C::QueryPeriods),
        leaf("行业标准查询", 27, C::QueryStandards), leaf("行业标准修定", 27, C::ReviseStandards),
        node("参考行业标准", 28, K::Switch), node("不显示增长额增长率", 28, K::Switch),
        node("不万元显示", 28, K::Switch)};
    // 37 to 84: the four analysis branches, each the eleven topics (labelled with the topic text, running the
    // family's item of the topic) and its layout dialog.
    const QList<ReportFamilyRules>& families = AnalysisTopics::families();
    // Family f goes under root 5 + f, so families() must list the families in the order of roots 5
    // to 8. With eleven topics each pass adds twelve nodes: f = 0 fills 37 to 48 under root 5, and
    // f = 2 fills 61 to 72 under root 7.
    for (int f = 0; f < families.size(); ++f) {
        for (const AnalysisTopic& topic : AnalysisTopics::all())
            n.push_back({topic.text, 5 + f, K::MenuItem, MenuItemRef::topic(families[f].family, topic.id)});
        n.push_back(node("综合分析", 5 + f, K::MenuItem, MenuItemRef::comprehensive(families[f].family)));
    }
    // 85 to 88
    n.push_back(leaf("增加指标", 9, C::DefineIndex));
    // Like its neighbours it belongs to root 9, far above: children need not follow their parent
    // directly, only come later.
    n.push_back(leaf("修改指标", 9, C::ModifyIndex));
    n.push_back(leaf("查询指标", 9, C::QueryIndex));
    n.push_back(leaf("删除指标", 9, C::DeleteIndex));
    return n;
}

} // namespace

const std::vector<TreeNode>& treeNodes() {
    // The vector never changes after it is built, so references into it stay valid while the
    // program runs. Node number n is at index n - 1.
    static const std::vector<TreeNode> nodes = build();
    return nodes;
}

const std::vector<TreeToolbarButton>& treeToolbarButtons() {
    using B = ToolbarButton;
    // Entries of kind GroupDirect and Close carry an empty item, so the kind must be looked at
    // before the item is used. There is no entry for ToolbarButton::Help.
    static const std::vector<TreeToolbarButton> buttons{
        {B::AddUnit, QStringLiteral("增加公司"), QStringLiteral("a"), K::MenuItem, C::AddUnit},
        {B::AddUser, QStringLiteral("增加用户"), QStringLiteral("b"), K::MenuItem, C::AddUser},
        {B::ImportData, QStringLiteral("导入数据"), QStringLiteral("c"), K::MenuItem, C::ImportData},
        {B::SetPeriods, QStringLiteral("时间设定"), QStringLiteral("d"), K::MenuItem, C::SetPeriods},
        {B::GroupSettings, QStringLiteral("集团分析设置"), QString(), K::GroupDirect, {}},
        // The four analyses run as the main window's own buttons do.
        {B::IndicatorReports, QStringLiteral("指标分析"), QStringLiteral("e"), K::MenuItem,
         MenuItemRef::reportButton(ReportFamily::Indicator)},
        {B::ChartReports, QStringLiteral("图形分析"), QStringLiteral("f"), K::MenuItem,
         MenuItemRef::reportButton(ReportFamily::Chart)},
        {B::TextReports, QStringLiteral("文字分析"), QStringLiteral("g"), K::MenuItem,
         MenuItemRef::reportButton(ReportFamily::Text)},
        {B::TextChartReports, QStringLiteral("图文分析"), QStringLiteral("h"), K::MenuItem,
         MenuItemRef::reportButton(ReportFamily::TextChart)},
        {B::DefineIndex, QStringLiteral("自定义指标"), QStringLiteral("i"), K::MenuItem, C::DefineIndex},
        {B::Exit, QStringLiteral("退出"), QStringLiteral("j"), K::Close, {}},
    };
    return buttons;
}
