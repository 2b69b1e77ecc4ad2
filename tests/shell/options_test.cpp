/*
 * Drives the option menu items of the main window and the wording parameter dialog through their
 * Qt widgets and checks what reaches the run state. Each widget test builds its own TestProgram,
 * hands its ctx to the window or dialog, and then reads the outcome from p.state and the recorded
 * p.messages. Because a trigger or click is handled before the call returns, answers to questions
 * must be queued beforehand and results can be read straight after. The number parsing that the
 * dialog's typed texts depend on is also checked directly.
 */
#include "shell/WordingParameters.h"
#include "shell/frmMain.h"
#include "shell/frmParameter.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// One row per checkable menu item. The flag is a pointer to member, so a single loop can read a
// different RunState field for each row.
struct OptionCase {
    const char* item;
    const char* caption;
    bool RunState::*flag;
    // False for captions worded as a negative, where a shown mark means the flag is off; true
    // where mark and flag agree, as for the unit item.
    bool markMeansOn;
    const char* title;
    const char* onText;
    const char* offText;
};

const OptionCase optionCases[] = {
    {"mnuFx_hb_ck", "不参考行业标准(&R)", &RunState::RefTradeIndex, false, "参考行业标准设定",
     "分析报告参考行业标准！", "分析报告不参考行业标准！"},
    {"mnuFx_zezl", "不显示增长额增长率", &RunState::ShowGrowth, false, "增长额增长率设定",
     "图文综合分析指标表格中显示增长额增长率", "图文综合分析指标表格中不显示增长额增长率"},
    {"mnuFx_rze", "不显示未来融资额分析", &RunState::ShowFinancingNeed, false, "融资额分析设定",
     "图文综合分析显示融资额分析", "图文综合分析不显示融资额分析"},
    {"mnuFx_ysfx", "不进行预算分析", &RunState::BudgetAnalysis, false, "预算分析设定",
     "图文综合分析中进行预算分析", "图文综合分析中不进行预算分析"},
    {"mnuFx_xj", "不显示小计", &RunState::ShowSubtotal, false, "显示小计设定",
     "自定义报表集团分析指标表格中显示并计算小计", "自定义报表集团分析指标表格中不显示小计"},
    {"mnuFx_accumu", "不显示本年累计、去年同期累计", &RunState::ShowAccumulated, false, "显示累计列设定",
     "自定义报表分析指标表格中显示本年累计、去年同期累计列",
     "自定义报表分析指标表格中不显示本年累计、去年同期累计列"},
    {"mnuFx_excel", "不导出EXCEL", &RunState::ExportExcel, false, "EXCEL导出设定",
     "万能管理仓图文分析中表格导出EXCEL", "万能管理仓图文分析表格不导出EXCEL"},
    {"mnuFx_ppt", "不生成PPT", &RunState::GeneratePpt, false, "生成PPT设定",
     "财务主表分析单个公司生成PPT文字结论", "财务主表分析单个公司不生成PPT文字结论"},
    {"mnuFx_forecast", "不进行管理预测", &RunState::ManagementForecast, false, "数据预测设定",
     "自定义报表项目按简单平均法进行下期数据预测", "自定义报表项目不进行下期数据预测"},
    {"mnuFx_dwxs", "单位为元", &RunState::UnitIsYuan, true, "单位显示", "单位显示为元", "单位显示为万元"},
};

} // namespace

TEST(ReportOptions, EachItemTogglesItsOptionWithItsMarkAndConfirmation) {
    for (const OptionCase& c : optionCases) {
        SCOPED_TRACE(c.item);
        // A fresh program per row keeps the toggles of one item from changing the start state of
        // the next.
        TestProgram p;
        p.loginDemo();
        frmMain w(p.ctx);
        QAction* item = w.findChild<QAction*>(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
        ASSERT_TRUE(item->isCheckable());
        EXPECT_TRUE(item->isChecked()); // every option starts with its mark shown
        // The mark starts shown, so the flag must start equal to markMeansOn: false for the
        // negative captions, true for UnitIsYuan.
        EXPECT_EQ(p.state.*c.flag, c.markMeansOn);

        // Switching budget analysis on asks a question, so the loop needs an answer ready; which
        // one does not matter here, as the comparison flag is not checked.
        p.messages.defaultAnswer = false;
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            p.messages.clear();
            item->trigger();
            // The first click removes the initial mark and the second brings it back.
            const bool markShown = click == 2;
            // For mnuFx_ppt the first click hides the mark, so GeneratePpt becomes true; for
            // mnuFx_dwxs the same click makes UnitIsYuan false.
            const bool on = c.markMeansOn ? markShown : !markShown;
            EXPECT_EQ(item->isChecked(), markShown);
            EXPECT_EQ(p.state.*c.flag, on);
            ASSERT_FALSE(p.messages.empty());
            // The confirmation is read as the first message, not the last, because the budget
            // question follows it.
            const auto& confirmation = p.messages.messages.first();
            EXPECT_EQ(confirmation.text, QString::fromUtf8(on ? c.onText : c.offText));
            EXPECT_EQ(confirmation.title, QString::fromUtf8(c.title));
            EXPECT_EQ(confirmation.icon, MessageService::Icon::Information);
            // Only switching budget analysis on asks a question.
            const bool asks = on && c.flag == &RunState::BudgetAnalysis;
            EXPECT_EQ(p.messages.messages.size(), asks ? 2 : 1);
        }
    }
}

TEST(ReportOptions, BudgetAnalysisAsksAboutTheFullYearBudgetEachTimeItIsSwitchedOn) {
    TestProgram p;
    p.loginDemo();
    frmMain w(p.ctx);
    QAction* budget = w.findChild<QAction*>("mnuFx_ysfx");

    // Must be queued before the trigger, since the question is asked and answered inside it.
    p.messages.answerNext(true);
    budget->trigger(); // on
    ASSERT_EQ(p.messages.messages.size(), 2);
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Question);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("是否与全年预算进行比较分析？"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("预算分析设定"));
    EXPECT_TRUE(p.state.BudgetAnalysis);
    EXPECT_TRUE(p.state.CompareFullYearBudget);

    budget->trigger(); // off: the comparison choice stays as it was
    EXPECT_FALSE(p.state.BudgetAnalysis);
    EXPECT_TRUE(p.state.CompareFullYearBudget);
    // The count runs on because messages are not cleared: two from switching on, plus one
    // confirmation for switching off.
    EXPECT_EQ(p.messages.messages.size(), 3);

    p.messages.answerNext(false);
    budget->trigger(); // on again: asked again
    // Three so far plus a new confirmation and question. The refusal now clears the comparison
    // flag that the earlier yes had left set.
    EXPECT_EQ(p.messages.messages.size(), 5);
    EXPECT_TRUE(p.state.BudgetAnalysis);
    EXPECT_FALSE(p.state.CompareFullYearBudget);
}

// Leading blanks are skipped and reading ends at the first character that cannot continue the
// number, so "3 4" gives 3 and "2e" gives 2 because the exponent has no digits. Text with no
// number at its start, or empty text, gives 0 rather than an error.
TEST(WordingParameters, LeadingNumberReadsTheNumberAtTheStartOfTheText) {
    const std::pair<const char*, double> cases[] = {
        {"5", 5},  {"  4.9", 4.9}, {"10abc", 10}, {"abc", 0}, {"", 0},    {"-1.5", -1.5}, {".5", 0.5},
        {"1.", 1}, {"+2", 2},      {"1e1", 10},   {"2e", 2},  {"3 4", 3}, {"－1", 0}, // a full-width minus is
                                                                                      // not a number
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(text)), value) << text;
}

namespace {

struct ParameterDialog {
    // The dialog has to be shown, because a child widget's isVisible() is false while its window
    // is hidden.
    explicit ParameterDialog(TestProgram& p) : dialog(p.ctx) { dialog.show(); }
    // Object names count from 1, so array loops starting at 0 must pass i + 1.
    QComboBox* combo(int i) { return dialog.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(i)); }
    void confirm() { dialog.findChild<QPushButton*>("Command1")->click(); }
    frmParameter dialog;
};

} // namespace

TEST(WordingParameters, DialogShowsTheStartValuesAndItsLists) {
    TestProgram p;
    p.loginDemo();
    // Differs from the 5 expected in the first box: the dialog opens with its fixed start values,
    // not with what the state holds.
    p.state.FlatThreshold = 3;
    ParameterDialog d(p);
    EXPECT_EQ(d.dialog.windowTitle(), QStringLiteral("增减变化语句参数"));
    const char* texts[] = {"5", "10", "0.2", "0.2", "0.1"};
    // Each count follows from step and last item: steps of 0.1 up to 5 give 50 entries and up to
    // 15 give 150; steps of 0.01 up to 0.2 give 20 and up to 0.1 give 10.
    const int counts[] = {50, 150, 20, 20, 10};
    const char* lastItems[] = {"5", "15", "0.2", "0.2", "0.1"};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        QComboBox* c = d.combo(i);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isEditable());
        EXPECT_EQ(c->currentText(), texts[i - 1]);
        EXPECT_EQ(c->count(), counts[i - 1]);
        EXPECT_EQ(c->itemText(c->count() - 1), lastItems[i - 1]);
        // Boxes 3 to 5 are hidden yet still filled, and confirming reads them like the visible
        // two.
        EXPECT_EQ(c->isVisible(), i <= 2);
    }
    EXPECT_EQ(d.combo(1)->itemText(0), "0.1");
    // Entry i is (i + 1) times the step, written without trailing zeros: index 9 gives "1", not
    // "1.0".
    EXPECT_EQ(d.combo(1)->itemText(9), "1");
    EXPECT_EQ(d.combo(1)->itemText(10), "1.1");
    EXPECT_EQ(d.combo(2)->itemText(2), "0.3");
    EXPECT_EQ(d.combo(3)->itemText(0), "0.01");
    EXPECT_EQ(d.combo(3)->itemText(6), "0.07");
    const char* labels[] = {"基本持平语句参数绝对值(%)", "略有增减语句参数绝对值(%)",
                            "  利润形成基础稳固性参数", "  市场风险抵抗力强的参数下限",
                            " 市场风险抵抗力弱的参数上限"};
    for (int i = 1; i <= 5; ++i) {
        auto* label = d.dialog.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(labels[i - 1]));
        EXPECT_EQ(label->buddy(), d.combo(i));
    }
}

TEST(WordingParameters, ConfirmChecksThePairsAndStoresOnlyAcceptedValues) {
    struct Case {
        const char* what;
        const char* texts[5];
        const char* message; // nullptr: accepted
        // The box that must hold the focus after a refusal; nullptr leaves the focus unchecked.
        const char* focus;
        double stored[5]; // the state afterwards
    };
    // These differ from the values the cases type in, so a refused confirm that stored even one of
    // them would show up.
    const double before[5] = {3, 8, 0.15, 0.15, 0.05}; // values an earlier setting left
    const Case cases[] = {
        {"equal pair refused",
         {"5", "5", "0.2", "0.2", "0.1"},
         "略有增减的参数绝对值应大于基本持平的参数绝对值，请重新设置",
         "Combo2",
         {3, 8, 0.15, 0.15, 0.05}},
        {"smaller pair refused",
         {"6", "5.5", "0.2", "0.2", "0.1"},
         "略有增减的参数绝对值应大于基本持平的参数绝对值，请重新设置",
         "Combo2",
         {3, 8, 0.15, 0.15, 0.05}},
        {"risk pair refused",
         {"5", "10", "0.2", "0.1", "0.1"},
         "风险抵抗能力弱的上限参数应小于风险抵抗能力强的下限参数，请重新设置",
         nullptr,
         {3, 8, 0.15, 0.15, 0.05}},
        {"close pair accepted", {"4.9", "5", "0.2", "0.2", "0.1"}, nullptr, nullptr, {4.9, 5, 0.2, 0.2, 0.1}},
        {"text without a number is 0",
         {"abc", "10", "0.2", "0.2", "0.1"},
         nullptr,
         nullptr,
         {0, 10, 0.2, 0.2, 0.1}},
        {"start values restored", {"5", "10", "0.2", "0.2", "0.1"}, nullptr, nullptr, {5, 10, 0.2, 0.2, 0.1}},
        {"typed numbers with blanks",
         {" 2.5", "7 %", "0.05", "0.2", "0.01"},
         nullptr,
         nullptr,
         {2.5, 7, 0.05, 0.2, 0.01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram p;
        p.loginDemo();
        RunState& s = p.state;
        s.FlatThreshold = before[0];
        s.SlightChangeThreshold = before[1];
        s.ProfitBaseStability = before[2];
        s.RiskResistStrongLow = before[3];
        s.RiskResistWeakHigh = before[4];
        ParameterDialog d(p);
        for (int i = 0; i < 5; ++i)
            d.combo(i + 1)->setEditText(QString::fromUtf8(c.texts[i]));
        // Puts the focus on the button first, so finding it on Combo2 later proves that the
        // refusal moved it there.
        d.dialog.findChild<QPushButton*>("Command1")->setFocus();
        d.confirm();

        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
        if (c.message) {
            EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(p.messages.last().title, QStringLiteral("设置错误"));
            // A refusal keeps the dialog open so the values can be corrected; acceptance closes
            // it.
            EXPECT_TRUE(d.dialog.isVisible());
            if (c.focus) {
                EXPECT_EQ(d.dialog.focusWidget(), d.dialog.findChild<QWidget*>(c.focus));
            }
        } else {
            EXPECT_EQ(p.messages.last().text, QStringLiteral("设置成功！"));
            EXPECT_EQ(p.messages.last().title, QStringLiteral("语句参数设置"));
            EXPECT_FALSE(d.dialog.isVisible());
        }
        // Storing is all or nothing: in the risk pair case 5 and 10 form a valid first pair, but
        // 0.1 against 0.1 fails the second check, so the thresholds stay at 3 and 8.
        EXPECT_DOUBLE_EQ(s.FlatThreshold, c.stored[0]);
        EXPECT_DOUBLE_EQ(s.SlightChangeThreshold, c.stored[1]);
        EXPECT_DOUBLE_EQ(s.ProfitBaseStability, c.stored[2]);
        EXPECT_DOUBLE_EQ(s.RiskResistStrongLow, c.stored[3]);
        EXPECT_DOUBLE_EQ(s.RiskResistWeakHigh, c.stored[4]);
    }
}
