/*
 * Checks the main window from the outside: its menus and toolbar, which items can be used, and
 * what they run. Handlers are attached by name through connectMenuItem, and an item becomes usable
 * when something is connected behind it; the analysis submenus and report buttons also need a
 * period count other than "0". The fixture fills the state through login() before a test builds
 * frmMain, because the window reads the state as it opens. The last test goes through the real
 * login window instead, since leaving the program closes that one too.
 */
#include "shell/MenuWiring.h"
#include "shell/frmLogin.h"
#include "shell/frmMain.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The menu bar as the user's design gives it: name «caption», hidden and check-marked items marked.
const char* const ExpectedMenus = R"(
mnuGs «分析单位管理»
  mnuGs_zj «增加分析单位(&A)»
  mnuGs_cx «查询分析单位(&Q)»
  mnuGs_xg «修改分析单位(&M)»
  mnuGs_sc «删除分析单位(&D)»
  -
  mnuGs_tc «退出(&E)»
mnuYh «用户管理»
  mnuYh_zj «增加用户(&A)»
  mnuYh_cx «查询用户(&Q)»
  mnuYh_xg «修改用户(&M)»
  mnuYh_sc «删除用户(&D)»
mnuHy «行业管理»
  mnuHy_zj «增加行业(A)»
  mnuHy_cx «查询行业(&Q)»
  mnuHy_xg «修改行业(&M)»
  mnuHy_sc «删除行业(&D)»
mnuSj «数据管理»
  mnuSj_dr «导入数据(&I)»
  mnuSj_sg «手工录入(&M)»
  mnuSj_cx «查询数据(&Q)»
  mnuSj_qbqjcx «全部数据期间查询(&S)»
  mnuSj_xg «修改数据(&E)»
  mnuSj_jc «检查数据(&C)» [hidden]
  mnuSj_sc «删除数据(&D)»
  mnuSj_bf «数据备份(&B)»
mnuFx «分析管理»
  mnuShij «时间管理(&P)»
    mnuShij_sd «设定分析时间(&C)»
    mnuShij_cx «查询设定时间(&Q)»
  mnuFx_hb «行业标准管理(&T)»
    mnuFx_hb_cx «行业标准查询(&Q)»
    mnuFx_hb_xd «行业标准修订(&M)»
    mnuFx_hb_ck «不参考行业标准(&R)» [checked]
  mnuFx_csgl «参数管理(&P)» [hidden]
    mnuFx_zezl «不显示增长额增长率» [checked]
    mnuFx_rze «不显示未来融资额分析» [hidden] [checked]
    mnuFx_ysfx «不进行预算分析» [checked]
    mnuFx_xj «不显示小计» [checked]
    mnuFx_accumu «不显示本年累计、去年同期累计» [checked]
    mnuFx_excel «不导出EXCEL» [checked]
    mnuFx_ppt «不生成PPT» [hidden] [checked]
    mnuFx_forecast «不进行管理预测» [checked]
    mnuFx_dwxs «单位为元» [checked]
    mnuFx_zjcs «报告参数调整»
  mnuFx_jt «集团分析设置(&G)» [hidden]
mnu_Cwzn «财务智能仓»
  mnuZb «指标分析»
    mnuZb_lr «利润分析(&F)»
    mnuZb_hl «获利分析(&A)»
    mnuZb_cz «偿债分析(&B)»
    mnuZb_yy «营运分析(&C)»
    mnuZb_zcjg «资产结构分析(&D)»
    mnuZb_zbjg «资本结构分析(&E)»
    mnuZb_sr «收入分析(&R)»
    mnuZb_cbfy «成本费用分析(&G)»
    mnuZb_fymx «费用明细分析(&Y)» [hidden]
    mnuZb_xjll «现金流量分析(&H)»
    mnuZb_fx «风险分析(&I)»
    mnuZb_chengz «成长分析(&J)»
    mnuZb_zh «综合分析» [hidden]
    mnuZb_zhnew «综合分析(&T)»
  mnuTx «图形分析»
    mnuTx_lr «利润分析(&F)»
    mnuTx_hl «获利分析(&A)»
    mnuTx_cz «偿债分析(&B)»
    mnuTx_yy «营运分析(&C)»
    mnuTx_zcjg «资产结构分析(&D)»
    mnuTx_zbjg «资本结构分析(&E)»
    mnuTx_sr «收入分析(&R)»
    mnuTx_cbfy «成本费用分析(&G)»
    mnuTx_fymx «费用明细分析(&Y)» [hidden]
    mnuTx_xjll «现金流量分析(&H)»
    mnuTx_fx «风险分析(&I)»
    mnuTx_chengz «成长分析(&J)»
    mnuTx_zh «综合分析» [hidden]
    mnuTx_zhnew «综合分析(&T)»
  mnuWz «文字分析»
    mnuWz_lr «利润分析(&F)»
    mnuWz_hl «获利分析(&A)»
    mnuWz_cz «偿债分析(&B)»
    mnuWz_yy «营运分析(&C)»
    mnuWz_zcjg «资产结构分析(&D)»
    mnuWz_zbjg «资本结构分析(&E)»
    mnuWz_sr «收入分析(&R)»
    mnuWz_cbfy «成本费用分析(&G)»
    mnuWz_fymx «费用明细分析(&Y)» [hidden]
    mnuWz_xjll «现金流量分析(&H)»
    mnuWz_fx «风险分析(&I)»
    mnuWz_chengz «成长分析(&J)»
    mnuWz_zh «综合分析» [hidden]
    mnuWz_zhnew «综合分析(&T)»
  mnuZh «图文分析»
    mnuZh_lr «利润分析(&F)»
    mnuZh_hl «获利分析(&A)»
    mnuZh_cz «偿债分析(&B)»
    mnuZh_yy «营运分析(&C)»
    mnuZh_zcjg «资产结构分析(&D)»
    mnuZh_zbjg «资本结构分析(&E)»
    mnuZh_sr «收入分析(&R)»
    mnuZh_cbfy «成本费用分析(&G)»
    mnuZh_fymx «费用明细分析(&Y)» [hidden]
    mnuZh_xjll «现金流量分析(&H)»
    mnuZh_fx «风险分析(&I)»
    mnuZh_chengz «成长分析(&J)»
    mnuZh_zh «综合分析» [hidden]
    mnuZh_zhnew «综合分析(&T)»
  mnuZdyzb «自定义指标»
    mnuZdyzb_zdy «自定义指标(&S)»
    mnuZdyzb_cx «查询指标(&Q)»
    mnuZdyzb_xg «修改指标(&M)»
    mnuZdyzb_sc «删除指标(&D)»
  mnuZdyfx «自定义分析»
    mnuZdywtwfx «文字(图文)分析(&FX)»
mnuZnglc «万能管理仓»
  mnuWnsjgl «万能数据管理»
    mnuWncjbb «创建万能报表(&C)»
    mnuWnxgbb «修改万能报表(&M)» [hidden]
    mnuWncxbb «查询万能报表(&Q)» [hidden]
    mnuWnscbb «删除万能报表(&D)»
  mnuWnfx «万能分析»
    mnuWnzbfx «万能指标分析(&Z)»
    mnuWntxfx «万能图形分析(&T)»
    mnuWnwzfx «万能文字分析(&W)»
    mnuWntwfx «万能图文分析(&G)»
    mnuWncx «万能查询(&Q)»
mnu_invest «投资决策» [hidden]
  mnu_innerinvest «对内投资»
    mnu_inventory «存货投资决策»
      mnu_inventory1 «存货投资决策一»
    mnu_fixedasset «固定资产投资决策»
      mnu_fixedasset1 «固定资产投资决策一»
mnu_financing «筹资决策» [hidden]
  mnu_singlecapitalcost «资本成本»
    mnu_longloan «长期借款成本»
    mnu_couponcost «债券成本»
    mnu_previlige «优先股成本»
    mnu_commonstock «普通股成本»
    mnu_remainedprofit «留用利润成本»
    mnu_comprehensivecost «综合资金成本»
  mnu_capitaldecision «资本结构决策»
    mnu_capitaldecision1 «资本结构决策一»
mnu_cost «成本管理» [hidden]
  mnu_costcal «成本核算»
    mnu_category «品种法»
  mnu_costcontrol «成本控制»
    mnu_varycostdif «变动成本差异分析»
      mnu_materialdif «直接材料差异分析»
      mnu_salarydif «直接人工差异分析»
      mnu_varymanudif «变动制造费用差异分析»
    mnu_fixedcostdif «固定制造费用差异分析»
      mnu_twofactors «二因素分析法»
      mnu_threefactors «三因素分析法»
fmnu «辅助分析» [hidden]
  fmnuZb «辅助指标分析»
    fmnuZb_lr «利润分析»
    fmnuZb_hl «获利分析»
    fmnuZb_cz «偿债分析»
    fmnuZb_yy «营运分析»
    fmnuZb_zcjg «资产结构分析»
    fmnuZb_zbjg «资本结构分析»
    fmnuZb_sr «收入分析»
    fmnuZb_cbfy «成本费用分析»
    fmnuZb_xjll «现金流量分析»
    fmnuZb_fx «风险分析»
    fmnuZb_chengz «成长分析»
  fmnuWz «辅助文字分析»
    fmnuWz_lr «利润分析»
    fmnuWz_lr1 «利润分析1»
    fmnuWz_hl «获利分析»
    fmnuWz_hl1 «获利分析1»
    fmnuWz_cz «偿债分析»
    fmnuWz_cz1 «偿债分析1»
    fmnuWz_yy «营运分析»
    fmnuWz_yy1 «营运分析1»
    fmnuWz_zcjg «资产结构分析»
    fmnuWz_zcjg1 «资产结构分析1»
    fmnuWz_zbjg «资本结构分析»
    fmnuWz_zbjg1 «资本结构分析1»
    fmnuWz_sr «收入分析»
    fmnuWz_sr1 «收入分析1»
    fmnuWz_cbfy «成本费用分析»
    fmnuWz_cbfy1 «成本费用分析1»
    fmnuWz_xjll «现金流量分析»
    fmnuWz_xjll1 «现金流量分析1»
    fmnuWz_fx «风险分析»
    fmnuWz_fx1 «风险分析1»
    fmnuWz_chengz «成长分析»
    fmnuWz_chengz1 «成长分析1»
  fmnuTw «辅助图文分析»
    fmnuTw_lr «利润分析» [hidden]
    fmnuTw_lr2 «利润分析2»
    fmnuTw_hl «获利分析 » [hidden]
    fmnuTw_hl2 «获利分析 2»
    fmnuTw_cz «偿债分析» [hidden]
    fmnuTw_cz2 «偿债分析2»
    fmnuTw_yy «营运分析» [hidden]
    fmnuTw_yy2 «营运分析2»
    fmnuTw_zcjg «资产结构分析» [hidden]
    fmnuTw_zcjg2 «资产结构分析2»
    fmnuTw_zbjg «资本结构分析» [hidden]
    fmnuTw_zbjg2 «资本结构分析2»
    fmnuTw_sr «收入分析» [hidden]
    fmnuTw_sr2 «收入分析2»
    fmnuTw_cbfy «成本费用分析» [hidden]
    fmnuTw_cbfy2 «成本费用分析2»
    fmnuTw_xjll «现金流量分析» [hidden]
    fmnuTw_xjll2 «现金流量分析2»
    fmnuTw_fx2 «风险分析2»
    fmnuTw_chengz2 «成长分析2»
    fmnuTw_rze2 «融资额分析2»
mnuGmys «全面预算管理» [hidden]
  mnuYsqcsjgl «预算期初数据管理»
  mnuYsbz «预算编制»
  mnuYssb «预算上报»
  mnuYssp «预算审批»
  mnuYsxda «预算下达»
  mnuYsxd «预算修订»
  mnuYszx «预算执行»
  mnuYsfx «预算分析»
  mnuYjbb «预计报表»
  mnuYjcwbb «预计财务分析报告»
)";

// Writes the menu tree as text, depth first, in the form of ExpectedMenus: two blanks for each
// level, "-" for a separator, then the name, the caption and the marks. A submenu's own line comes
// before those of its items, so mnuZb_lr, at level 2, is indented by four blanks.
void dumpMenu(const QList<QAction*>& actions, int level, QStringList& lines) {
    for (QAction* a : actions) {
        const QString indent(level * 2, QLatin1Char(' '));
        if (a->isSeparator()) {
            lines << indent + "-";
            continue;
        }
        QString line = indent + a->objectName() + QStringLiteral(" «") + a->text() + QStringLiteral("»");
        // The order of the marks is part of the format: an item that is both gives "[hidden]
        // [checked]". One that can be checked but is not gets no mark and looks like a plain item.
        if (!a->isVisible()) line += " [hidden]";
        if (a->isCheckable() && a->isChecked()) line += " [checked]";
        lines << line;
        if (a->menu()) {
            // A submenu and the action that opens it share one name, so a lookup has to say by its
            // type which of the two it wants.
            EXPECT_EQ(a->menu()->objectName(), a->objectName());
            dumpMenu(a->menu()->actions(), level + 1, lines);
        }
    }
}

// Collects the items a user can click, in menu order. Entries that open a submenu are replaced by
// their contents, and separators are left out.
QStringList leafNames(const QList<QAction*>& actions) {
    QStringList names;
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        if (a->menu())
            names << leafNames(a->menu()->actions());
        else
            names << a->objectName();
    }
    return names;
}

// Each test gets its own TestProgram. login() writes the user and the unit straight into the
// state, which spares the tests the login window.
struct MainWindowTest : ::testing::Test {
    void login(const QString& user, const QString& corp) {
        p.state.applyLogin(user, "1", corp, QStringLiteral("制造业"));
    }
    // Reports a wrong name with its text. EXPECT is used because the fatal ASSERT macros cannot
    // stand in a function that returns a value; the null pointer is then returned to the caller.
    QAction* item(frmMain& w, const QString& name) {
        QAction* a = w.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
    TestProgram p;
};

// The submenus that depend on the periods. mnuZdyzb and mnuWnsjgl are missing on purpose: they
// stay usable without any.
const QStringList AnalysisMenus{"mnuZb", "mnuTx", "mnuWz", "mnuZh", "mnuZdyfx", "mnuWnfx"};

} // namespace

TEST_F(MainWindowTest, MenuBarMatchesTheDesign) {
    login("admin", QStringLiteral("演示公司"));
    frmMain w(p.ctx);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QuorvaneV7-财务决策分析系统（标准版）"));
    QStringList lines;
    dumpMenu(w.menuBar()->actions(), 0, lines);
    // trimmed() takes off the line break after the opening of the raw string and the one at its
    // end. The first menu has no indent, so nothing else is lost.
    const QStringList expected = QString::fromUtf8(ExpectedMenus).trimmed().split('\n');
    EXPECT_EQ(lines.size(), expected.size());
    // Runs to the shorter of the two lists, so that a missing item still leaves a comparison to
    // read. One added or dropped item shifts all that follow, so the first line reported is the
    // one to look at.
    for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(MainWindowTest, ItemsStartDisabledExceptThoseTheWindowHandles) {
    login("admin", QStringLiteral("演示公司"));
    frmMain w(p.ctx);
    // The items for which the window connects a handler itself. A handler added to the window or
    // taken from it has to be added or taken here too.
    const QStringList own{"mnuGs_tc",       "mnuSj_bf",   "mnuFx_hb_ck",  "mnuFx_zezl",  "mnuFx_rze",
                          "mnuFx_ysfx",     "mnuFx_xj",   "mnuFx_accumu", "mnuFx_excel", "mnuFx_ppt",
                          "mnuFx_forecast", "mnuFx_dwxs", "mnuFx_zjcs",   "mnuWnxgbb",   "mnuWncxbb"};
    const QStringList leaves = leafNames(w.menuBar()->actions());
    // A set drops duplicates, so equal sizes mean that no name occurs twice. Lookup and connection
    // go by name, and with two items of one name it would be unclear which is meant.
    EXPECT_EQ(leaves.size(), QSet<QString>(leaves.begin(), leaves.end()).size()) << "item names are unique";
    for (const QString& name : leaves) {
        if (item(w, name)->isVisible()) { // a hidden action never reports itself enabled
            EXPECT_EQ(item(w, name)->isEnabled(), own.contains(name)) << name.toStdString();
        }
        // Hidden items are covered here: mnuFx_rze, for example, skips the check above but must
        // still have its handler.
        EXPECT_EQ(isMenuItemConnected(&w, name), own.contains(name)) << name.toStdString();
    }
    // The submenus that need no periods are usable at once.
    EXPECT_TRUE(item(w, "mnuZdyzb")->isEnabled());
    EXPECT_TRUE(item(w, "mnuWnsjgl")->isEnabled());
}

TEST_F(MainWindowTest, ToolbarHasTwelveCaptionedButtonsWithPictures) {
    login("admin", QStringLiteral("演示公司"));
    frmMain w(p.ctx);
    using B = ToolbarButton;
    // The table follows the order on the screen, and Help and Exit are the two buttons that work
    // from the start.
    const std::pair<ToolbarButton, const char*> buttons[] = {{B::AddUnit, "增加公司"},
                                                             {B::AddUser, "增加用户"},
                                                             {B::ImportData, "导入数据"},
                                                             {B::SetPeriods, "设定分析时间"},
                                                             {B::GroupSettings, "集团分析设定"},
                                                             {B::IndicatorReports, "指标分析"},
                                                             {B::ChartReports, "图形分析"},
                                                             {B::TextReports, "文字分析"},
                                                             {B::TextChartReports, "图文分析"},
                                                             {B::DefineIndex, "自定义指标"},
                                                             {B::Help, "帮助"},
                                                             {B::Exit, "退出"}};
    const QList<QAction*> shown = w.findChild<QToolBar*>("Toolbar1")->actions();
    ASSERT_EQ(shown.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const auto& [button, caption] = buttons[i];
        QAction* b = w.toolbarButton(button);
        ASSERT_EQ(b, shown[i]) << caption; // in this order
        // The names count from 1 while the loop counts from 0, so AddUnit is Toolbar1_1 and Exit
        // is Toolbar1_12.
        EXPECT_EQ(b->objectName(), QStringLiteral("Toolbar1_%1").arg(i + 1));
        EXPECT_EQ(b->text(), QString::fromUtf8(caption));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(caption));
        EXPECT_FALSE(b->icon().isNull()) << caption;
        // Nothing is connected behind the others yet.
        EXPECT_EQ(b->isEnabled(), button == B::Help || button == B::Exit) << caption;
    }
}

TEST_F(MainWindowTest, AnalysisMenusFollowThePeriodsAndTheirConnections) {
    struct Case {
        const char* user;
        const char* corp;
        bool periods;
    };
    // Periods are preset for admin together with the demonstration unit. The other two cases
    // change one half of that pair each and must start without periods.
    const Case cases[] = {
        {"admin", "演示公司", true}, {"zhang", "演示公司", false}, {"admin", "北方公司", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.corp);
        // The state is shared by the three cases, and the end of each one changes the period
        // count. This login has to set it anew: the second case leaves "2", yet the third expects
        // to start with none.
        login(c.user, QString::fromUtf8(c.corp));
        frmMain w(p.ctx);
        int runs = 0;
        for (const QString& menu : AnalysisMenus) {
            // Only items behind which something is connected make their submenu usable.
            EXPECT_FALSE(item(w, menu)->isEnabled()) << menu.toStdString();
            // One connected item is enough to make a submenu usable, so the first is taken; for
            // mnuZb that is mnuZb_lr.
            const QString first = item(w, menu)->menu()->actions().first()->objectName();
            ASSERT_TRUE(connectMenuItem(&w, first, [&] { ++runs; }));
        }
        // Two of the four report buttons are connected and two are not, which shows that periods
        // alone do not enable a button.
        ASSERT_TRUE(connectMenuItem(&w, ToolbarButton::IndicatorReports, [&] { ++runs; }));
        ASSERT_TRUE(connectMenuItem(&w, ToolbarButton::ChartReports, [&] { ++runs; }));
        ASSERT_TRUE(connectMenuItem(&w, "mnuZdyzb_zdy", [&] { ++runs; }));
        // Called by name, which works only while the method is a slot or marked as invokable. The
        // later call in this loop is a direct one.
        QMetaObject::invokeMethod(&w, "refreshAnalysisEnabled");
        for (const QString& menu : AnalysisMenus)
            EXPECT_EQ(item(w, menu)->isEnabled(), c.periods) << menu.toStdString();
        EXPECT_EQ(w.toolbarButton(ToolbarButton::IndicatorReports)->isEnabled(), c.periods);
        EXPECT_EQ(w.toolbarButton(ToolbarButton::ChartReports)->isEnabled(), c.periods);
        // Nothing is connected behind these two.
        EXPECT_FALSE(w.toolbarButton(ToolbarButton::TextReports)->isEnabled());
        EXPECT_FALSE(w.toolbarButton(ToolbarButton::TextChartReports)->isEnabled());
        // Defining an indicator needs no periods, so this button follows its connection alone and
        // is usable in all three cases.
        EXPECT_TRUE(w.toolbarButton(ToolbarButton::DefineIndex)->isEnabled());
        EXPECT_TRUE(item(w, "mnuZdyzb")->isEnabled());
        EXPECT_TRUE(item(w, "mnuWnsjgl")->isEnabled());

        // Periods set by the period dialog enable them; a later "0" disables them again.
        p.state.PeriodCount = c.periods ? "0" : "2";
        // The count was just turned round: the case that had periods gets "0" and the others "2".
        // Changing the state does not reach the window by itself, so it has to be told, and the
        // expectations then read !c.periods.
        w.refreshAnalysisEnabled();
        for (const QString& menu : AnalysisMenus)
            EXPECT_EQ(item(w, menu)->isEnabled(), !c.periods) << menu.toStdString();
        EXPECT_EQ(w.toolbarButton(ToolbarButton::IndicatorReports)->isEnabled(), !c.periods);
        EXPECT_TRUE(w.toolbarButton(ToolbarButton::DefineIndex)->isEnabled());
        // Neither connecting a handler nor refreshing the window may run one.
        EXPECT_EQ(runs, 0);
    }
}

TEST_F(MainWindowTest, ToolbarButtonsRunTheItemsBehindThem) {
    login("admin", QStringLiteral("演示公司"));
    frmMain w(p.ctx);
    // The item buttons run the handlers of their items; the report area connects the report buttons itself.
    using B = ToolbarButton;
    // The item buttons are given with the name of the menu item whose handler they borrow. The
    // report buttons have no such item and are connected under their own name, so
    // IndicatorReports, the sixth, is Toolbar1_6.
    const std::pair<ToolbarButton, const char*> targets[] = {
        {B::AddUnit, "mnuGs_zj"},        {B::AddUser, "mnuYh_zj"},       {B::ImportData, "mnuSj_dr"},
        {B::SetPeriods, "mnuShij_sd"},   {B::GroupSettings, "mnuFx_jt"}, {B::IndicatorReports, "Toolbar1_6"},
        {B::ChartReports, "Toolbar1_7"}, {B::TextReports, "Toolbar1_8"}, {B::TextChartReports, "Toolbar1_9"},
        {B::DefineIndex, "mnuZdyzb_zdy"}};
    QStringList ran;
    for (const auto& [button, name] : targets) {
        EXPECT_FALSE(w.toolbarButton(button)->isEnabled());
        // The capture makes a copy under the same name, since a structured binding cannot be
        // captured as it stands in C++17. The copy also stays valid after this pass of the loop.
        connectMenuItem(&w, name, [&ran, name = QString::fromLatin1(name)] { ran << name; });
        // Connecting enables the button at once, without a call to refresh. The report buttons can
        // follow here because this login has preset periods.
        EXPECT_TRUE(w.toolbarButton(button)->isEnabled()) << name;
        w.toolbarButton(button)->trigger();
        EXPECT_EQ(ran.last(), QString::fromLatin1(name));
        // The tree window runs the same handlers without the button.
        EXPECT_TRUE(runMenuItemHandler(&w, w.toolbarButton(button)->objectName()));
        EXPECT_EQ(ran.last(), QString::fromLatin1(name));
    }
    // Ten buttons, two runs each. The checks of the last name could not tell a second run from the
    // first, since both add the same name; the total can.
    EXPECT_EQ(ran.size(), 20);
    // A button whose item has nothing connected runs nothing.
    EXPECT_FALSE(runMenuItemHandler(&w, "mnuZb_zh"));
}

TEST_F(MainWindowTest, HelpButtonOpensThePageAndOnlyThenF1) {
    login("zhang", QStringLiteral("演示公司"));
    frmMain w(p.ctx);
    QList<QUrl> opened;
    // Takes the place of the desktop's browser and notes the address. It answers true, as a
    // desktop does that accepts the request.
    w.openUrl = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    auto* f1 = w.findChild<QShortcut*>("shortcutHelp");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
    EXPECT_FALSE(f1->isEnabled());

    // With the page gone, the button has to write it again before opening it, which the reading
    // below confirms.
    QFile::remove(p.folder.helpFile());
    w.toolbarButton(ToolbarButton::Help)->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(p.folder.helpFile()));
    QFile page(p.folder.helpFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("分析报告")));
    // A desktop without a browser still opens "successfully": the status line names the page.
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("帮助页：") + p.folder.helpFile());

    EXPECT_TRUE(f1->isEnabled());
    // The signal is sent directly, because a real key press would need the window to be active. A
    // second address in the list shows that F1 opens the page too.
    emit f1->activated();
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(p.messages.empty());
}

// The notice comes from the window and not from the connected handler, so whoever connects this
// item gets it without asking for it.
TEST_F(MainWindowTest, CreatingAUserTableShowsTheNoticeFirst) {
    login("admin", QStringLiteral("演示公司"));
    frmMain w(p.ctx);
    EXPECT_FALSE(item(w, "mnuWncjbb")->isEnabled());
    // -1 means that the handler did not run. The value 1 afterwards says that it ran and that the
    // notice was already there; 0 would mean the wrong order.
    qsizetype messagesWhenOpened = -1;
    connectMenuItem(&w, "mnuWncjbb", [&] { messagesWhenOpened = p.messages.messages.size(); });
    item(w, "mnuWncjbb")->trigger();
    EXPECT_EQ(messagesWhenOpened, 1);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().title, QStringLiteral("录入注意事项"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_TRUE(p.messages.last().text.startsWith(QStringLiteral("表和项目名称录入时，应使用手工录入，")));
    EXPECT_TRUE(p.messages.last().text.contains(
        QStringLiteral("如果出现空格\n或符号如 + - * / = & ^ % $ # @ ! ~ ` | \\ / . , ? : ; ' 等等时，")));
    EXPECT_TRUE(p.messages.last().text.endsWith(QStringLiteral("会出现创建万能表错误的现象")));
}

TEST_F(MainWindowTest, StartValuesAreAppliedWhenTheWindowOpens) {
    login("admin", QStringLiteral("演示公司"));
    p.state.applyMainWindowStart(); // a main window opened earlier in the run, whose state was then changed
    // These values differ from the start values checked below, so each check that finds a start
    // value proves a reset and not a leftover.
    p.state.RefTradeIndex = p.state.ShowGrowth = p.state.BudgetAnalysis = p.state.ShowByIndex = true;
    p.state.UnitIsYuan = false;
    p.state.ShowFinancingNeed = true;
    p.state.GroupCorpCount = 2;
    p.state.GroupCorps[1].CorpName = "x";
    p.state.FlatThreshold = 1;
    p.state.PeriodTable[4].Ysorsj = QStringLiteral("预算数");
    // Building the window is what applies the start values; no call is made between the changes
    // above and the checks.
    frmMain w(p.ctx);
    EXPECT_FALSE(p.state.RefTradeIndex);
    EXPECT_FALSE(p.state.ShowGrowth);
    EXPECT_FALSE(p.state.BudgetAnalysis);
    EXPECT_FALSE(p.state.ShowByIndex);
    EXPECT_TRUE(p.state.UnitIsYuan);
    EXPECT_TRUE(p.state.ShowFinancingNeed); // the opening leaves this one alone
    EXPECT_EQ(p.state.GroupCorpCount, 0);
    EXPECT_TRUE(p.state.GroupCorps[1].CorpName.isEmpty());
    // Set to 1 above, the threshold is back at 5. The reset also reaches the last period entry,
    // number 4, although no login fills it.
    EXPECT_EQ(p.state.FlatThreshold, 5);
    EXPECT_EQ(p.state.PeriodTable[4].Ysorsj, QStringLiteral("实际数"));
    EXPECT_EQ(p.state.PeriodType, QStringLiteral("年"));
}

// Both ways out must end alike: the main window goes, and the database is closed without a
// message.
TEST_F(MainWindowTest, ExitClosesTheMainWindowAndTheLoginWithTheDatabase) {
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "button 12" : "menu item");
        // Its own program for each pass, because leaving closes the database and a second pass
        // could not log in on it. The fixture's program is not used here.
        TestProgram program;
        // This local variable hides the fixture's login() inside the loop.
        frmLogin login(program.ctx);
        ASSERT_TRUE(login.loadUnits());
        login.show();
        // The prefilled user name and password are enough to get in.
        login.findChild<QPushButton*>("cmdOK")->click();
        frmMain* w = login.mainWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        if (byButton)
            w->toolbarButton(ToolbarButton::Exit)->trigger();
        else
            w->findChild<QAction*>("mnuGs_tc")->trigger();
        // The window is asked after it has closed, so closing may hide it but must not delete it
        // on the spot.
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(program.db.isOpen());
        EXPECT_TRUE(program.messages.empty());
    }
}
