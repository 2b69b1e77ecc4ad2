/*
 * Supplies the fixed table that ties each button of the main toolbar to its caption and to the way
 * a click on it is handled.
 */
#include "shell/MainToolbar.h"

const std::vector<MainToolbarButton>& mainToolbarButtons() {
    using B = ToolbarButton;
    using K = MainToolbarButton::Kind;
    using C = MenuCommand;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. For Report and Window rows the {} gives item the value AddUnit, the enumerator zero,
    // so item counts only when kind is Item.
    static const std::vector<MainToolbarButton> buttons{
        {B::AddUnit, QStringLiteral("增加公司"), K::Item, C::AddUnit},
        {B::AddUser, QStringLiteral("增加用户"), K::Item, C::AddUser},
        {B::ImportData, QStringLiteral("导入数据"), K::Item, C::ImportData},
        {B::SetPeriods, QStringLiteral("设定分析时间"), K::Item, C::SetPeriods},
        {B::GroupSettings, QStringLiteral("集团分析设定"), K::Item, C::GroupSettings},
        {B::IndicatorReports, QStringLiteral("指标分析"), K::Report, {}},
        {B::ChartReports, QStringLiteral("图形分析"), K::Report, {}},
        {B::TextReports, QStringLiteral("文字分析"), K::Report, {}},
        {B::TextChartReports, QStringLiteral("图文分析"), K::Report, {}},
        {B::DefineIndex, QStringLiteral("自定义指标"), K::Item, C::DefineIndex},
        {B::Help, QStringLiteral("帮助"), K::Window, {}},
        {B::Exit, QStringLiteral("退出"), K::Window, {}},
    };
    return buttons;
}
