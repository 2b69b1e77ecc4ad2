/*
 * Drives a group of check-marked menu items from one table, in which a row pairs an item's object
 * name with a bool member of RunState and the texts that confirm it. applyReportOption works from
 * the row it is given, with no branch per option except for the budget analysis.
 */
#include "shell/ReportOptions.h"

#include "common/MessageService.h"

const std::vector<ReportOption>& reportOptions() {
    static const std::vector<ReportOption> options{
        {"mnuFx_hb_ck", &RunState::RefTradeIndex, false, QStringLiteral("参考行业标准设定"),
         QStringLiteral("分析报告参考行业标准！"), QStringLiteral("分析报告不参考行业标准！")},
        {"mnuFx_zezl", &RunState::ShowGrowth, false, QStringLiteral("增长额增长率设定"),
         QStringLiteral("图文综合分析指标表格中显示增长额增长率"),
         QStringLiteral("图文综合分析指标表格中不显示增长额增长率")},
        {"mnuFx_rze", &RunState::ShowFinancingNeed, false, QStringLiteral("融资额分析设定"),
         QStringLiteral("图文综合分析显示融资额分析"), QStringLiteral("图文综合分析不显示融资额分析")},
        {"mnuFx_ysfx", &RunState::BudgetAnalysis, false, QStringLiteral("预算分析设定"),
         QStringLiteral("图文综合分析中进行预算分析"), QStringLiteral("图文综合分析中不进行预算分析")},
        {"mnuFx_xj", &RunState::ShowSubtotal, false, QStringLiteral("显示小计设定"),
         QStringLiteral("自定义报表集团分析指标表格中显示并计算小计"),
         QStringLiteral("自定义报表集团分析指标表格中不显示小计")},
        {"mnuFx_accumu", &RunState::ShowAccumulated, false, QStringLiteral("显示累计列设定"),
         QStringLiteral("自定义报表分析指标表格中显示本年累计、去年同期累计列"),
         QStringLiteral("自定义报表分析指标表格中不显示本年累计、去年同期累计列")},
        {"mnuFx_excel", &RunState::ExportExcel, false, QStringLiteral("EXCEL导出设定"),
         QStringLiteral("万能管理仓图文分析中表格导出EXCEL"),
         QStringLiteral("万能管理仓图文分析表格不导出EXCEL")},
        {"mnuFx_ppt", &RunState::GeneratePpt, false, QStringLiteral("生成PPT设定"),
         QStringLiteral("财务主表分析单个公司生成PPT文字结论"),
         QStringLiteral("财务主表分析单个公司不生成PPT文字结论")},
        {"mnuFx_forecast", &RunState::ManagementForecast, false, QStringLiteral("数据预测设定"),
         QStringLiteral("自定义报表项目按简单平均法进行下期数据预测"),
         QStringLiteral("自定义报表项目不进行下期数据预测")},
        {"mnuFx_dwxs", &RunState::UnitIsYuan, true, QStringLiteral("单位显示"),
         QStringLiteral("单位显示为元"), QStringLiteral("单位显示为万元")},
    };
    return options;
}

void applyReportOption(const ReportOption& option, bool markShown, RunState& state,
                       MessageService& messages) {
    // Turns the mark into the option's value. For "mnuFx_hb_ck" markMeansOn is false, so a mark
    // now shown gives off and a cleared one gives on; for "mnuFx_dwxs" the mark is taken as it is.
    const bool on = option.markMeansOn ? markShown : !markShown;
    messages.info(on ? option.onText : option.offText, option.title);
    // The pointer to member picks the one field of state that the row names.
    state.*option.flag = on;
    // Switching the budget analysis off leaves CompareFullYearBudget at its last value; the next
    // switch-on asks again and overwrites it.
    if (on && option.flag == &RunState::BudgetAnalysis)
        state.CompareFullYearBudget =
            messages.ask(QStringLiteral("是否与全年预算进行比较分析？"), QStringLiteral("预算分析设定"));
}
