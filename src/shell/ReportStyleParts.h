#pragma once

#include <QString>
#include <Qt>
#include <functional>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QRadioButton;

// The parts the report dialogs share: the "分析报告样式" frame ("Frame1") with two exclusive options, the
// first
// ("optSingle") checked and the second named "optMulti", laid out in the orientation given.
struct StyleOptions {
    QGroupBox* frame;
    QRadioButton* first;
    QRadioButton* second;
};

StyleOptions addStyleOptions(QDialog* dialog, const QString& firstText, const QString& secondText,
                             Qt::Orientation orientation = Qt::Vertical);

// The centred button row: "确认" ("cmdOk", the default button) calls confirm, "取消" ("cmdQuit") rejects the
// dialog.
QHBoxLayout* addConfirmButtons(QDialog* dialog, const std::function<void()>& confirm);
