/*
 * Builds two pieces of a report dialog: a framed pair of radio buttons and a row with a confirm
 * and a cancel button. The widgets become children of the dialog or of the frame, so Qt deletes
 * them with it. Neither piece is put into a layout of the dialog here; the caller places what it
 * gets back.
 */
#include "shell/ReportStyleParts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

StyleOptions addStyleOptions(QDialog* dialog, const QString& firstText, const QString& secondText,
                             Qt::Orientation orientation) {
    auto* frame = new QGroupBox(QStringLiteral("分析报告样式"), dialog);
    frame->setObjectName("Frame1");
    auto* first = new QRadioButton(firstText, frame);
    first->setObjectName("optSingle");
    auto* second = new QRadioButton(secondText, frame);
    second->setObjectName("optMulti");
    auto* group = new QButtonGroup(dialog);
    group->addButton(first);
    group->addButton(second);
    first->setChecked(true);
    QBoxLayout* options = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(frame))
                                                      : new QHBoxLayout(frame);
    options->addWidget(first);
    options->addWidget(second);
    return {frame, first, second};
}

QHBoxLayout* addConfirmButtons(QDialog* dialog, const std::function<void()>& confirm) {
    auto* ok = new QPushButton(QStringLiteral("确认"), dialog);
    ok->setObjectName("cmdOk");
    ok->setDefault(true);
    auto* quit = new QPushButton(QStringLiteral("取消"), dialog);
    quit->setObjectName("cmdQuit");
    // The lambda keeps its own copy of confirm, so the caller's function object need not outlive
    // the call. The click does not close the dialog by itself; confirm decides that.
    QObject::connect(ok, &QPushButton::clicked, dialog, [confirm] { confirm(); });
    QObject::connect(quit, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    buttons->addStretch();
    return buttons;
}
