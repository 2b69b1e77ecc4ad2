#include "shell/TreeNavigation.h"

#include "common/AnalysisTopic.h"

namespace {

using K = TreeNode::Kind;

TreeNode node(const char* caption, int parent, K kind = K::Branch, const QString& item = {}) {
    return {QString::fromUtf8(caption), parent, kind, item};
}

TreeNode leaf(const char* caption, int parent, const char* item) {
    return node(caption, parent, K::MenuItem, QLatin1String(item));
}

std::vector<TreeNode> build() {
    std::vector<TreeNode> n{
        node("公司管理", 0), node("用户管理", 0), node("数据管理", 0), node("分析管理", 0),
        node("指标分析", 0), node("图形分析", 0), node("文字分析", 0), node("图文分析", 0),
        node("自定义指标", 0), leaf("自定义分析", 0, "mnuZdywtwfx"),
        // 11 to 15
        leaf("增加单位", 1, "mnuGs_zj"), leaf("修改单位", 1, "mnuGs_xg"), leaf("查询单位", 1, "mnuGs_cx"),
        leaf("删除单位", 1, "mnuGs_sc"), node("退出", 1, K::Close),
        // 16 to 19
        leaf("增加用户", 2, "mnuYh_zj"), leaf("修改用户", 2, "mnuYh_xg"), leaf("查询用户", 2, "mnuYh_cx"),
        leaf("删除用户", 2, "mnuYh_sc"),
        // 20 to 25
        leaf("导入数据", 3, "mnuSj_dr"), leaf("录入数据", 3, "mnuSj_sg"), leaf("查询数据", 3, "mnuSj_cx"),
        leaf("查询数据全部期间", 3, "mnuSj_qbqjcx"),
        node("修改数据", 3, K::Modeless, QStringLiteral("mnuSj_xg")), leaf("删除数据", 3, "mnuSj_sc"),
        // 26 to 29
        node("时间管理", 4), node("行业标准管理", 4), node("参数管理", 4),
        node("集团分析设置", 4, K::GroupDirect),
        // 30 to 36
        leaf("设定分析时间", 26, "mnuShij_sd"), leaf("查看分析时间", 26, "mnuShij_cx"),
        leaf("行业标准查询", 27, "mnuFx_hb_cx"), leaf("行业标准修定", 27, "mnuFx_hb_xd"),
        node("参考行业标准", 28, K::Switch), node("不显示增长额增长率", 28, K::Switch),
        node("不万元显示", 28, K::Switch)};
    // 37 to 84: the four analysis branches, each the eleven topics (labelled with the topic text, running the
    // family's item of the topic) and its layout dialog.
    const QList<ReportFamilyRules>& families = AnalysisTopics::families();
    for (int f = 0; f < families.size(); ++f) {
        for (const AnalysisTopic& topic : AnalysisTopics::all())
            n.push_back({topic.text, 5 + f, K::MenuItem, topic.menuItem(families[f].family)});
        n.push_back(node("综合分析", 5 + f, K::MenuItem, families[f].menu + QStringLiteral("_zhnew")));
    }
    // 85 to 88
    n.push_back(leaf("增加指标", 9, "mnuZdyzb_zdy"));
    n.push_back(leaf("修改指标", 9, "mnuZdyzb_xg"));
    n.push_back(leaf("查询指标", 9, "mnuZdyzb_cx"));
    n.push_back(leaf("删除指标", 9, "mnuZdyzb_sc"));
    return n;
}

} // namespace

const std::vector<TreeNode>& treeNodes() {
    static const std::vector<TreeNode> nodes = build();
    return nodes;
}

const std::vector<TreeToolbarButton>& treeToolbarButtons() {
    static const std::vector<TreeToolbarButton> buttons{
        {QStringLiteral("增加公司"), QStringLiteral("a"), K::MenuItem, QStringLiteral("mnuGs_zj")},
        {QStringLiteral("增加用户"), QStringLiteral("b"), K::MenuItem, QStringLiteral("mnuYh_zj")},
        {QStringLiteral("导入数据"), QStringLiteral("c"), K::MenuItem, QStringLiteral("mnuSj_dr")},
        {QStringLiteral("时间设定"), QStringLiteral("d"), K::MenuItem, QStringLiteral("mnuShij_sd")},
        {QStringLiteral("集团分析设置"), QString(), K::GroupDirect, QString()},
        // The four analyses run as the main window's own buttons do.
        {QStringLiteral("指标分析"), QStringLiteral("e"), K::MenuItem, QStringLiteral("Toolbar1_6")},
        {QStringLiteral("图形分析"), QStringLiteral("f"), K::MenuItem, QStringLiteral("Toolbar1_7")},
        {QStringLiteral("文字分析"), QStringLiteral("g"), K::MenuItem, QStringLiteral("Toolbar1_8")},
        {QStringLiteral("图文分析"), QStringLiteral("h"), K::MenuItem, QStringLiteral("Toolbar1_9")},
        {QStringLiteral("自定义指标"), QStringLiteral("i"), K::MenuItem, QStringLiteral("mnuZdyzb_zdy")},
        {QStringLiteral("退出"), QStringLiteral("j"), K::Close, QString()},
    };
    return buttons;
}
