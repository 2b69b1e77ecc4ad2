#pragma once

#include "common/RunState.h"

#include <QString>
#include <vector>

class MessageService;

// One report option switched by a check-marked item of the "分析管理" menu. Most captions state the
// opposite of the option ("不参考行业标准"), so their mark means off; "单位为元" is the one whose mark means
// on.
struct ReportOption {
    QString item;
    bool RunState::*flag;
    bool markMeansOn;
    QString title;
    QString onText;
    QString offText;
};

const std::vector<ReportOption>& reportOptions();

// Applies a click on the item whose check-mark is now markShown (the click has already flipped it): sets the
// option, confirms with the option's text, and for budget analysis switched on asks about the full-year
// budget.
void applyReportOption(const ReportOption& option, bool markShown, RunState& state, MessageService& messages);
