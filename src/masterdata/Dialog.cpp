/*
 * Asks one yes/no question and stores the answer in the shared run state when the user confirms.
 * Confirming then reports the choice, runs the unit list on top of this window and closes as
 * accepted. Cancelling goes straight to reject, so the run state keeps its former value.
 */
#include "masterdata/Dialog.h"

#include "common/MessageService.h"
#include "common/RunState.h"
#include "masterdata/frmSetGroup.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Dialog::Dialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("Dialog");
    setWindowTitle(QStringLiteral("集团分析"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    check1_ = new QCheckBox(QStringLiteral("集团分析中考虑合并会计报表分析"), this);
    check1_->setObjectName("Check1");
    auto* okButton = new QPushButton(QStringLiteral("确定"), this);
    okButton->setObjectName("OKButton");
    auto* cancelButton = new QPushButton(QStringLiteral("取消"), this);
    cancelButton->setObjectName("CancelButton");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(check1_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The list lives on the stack for the length of its exec call, and its result is ignored:
    // confirm accepts however the list was closed.
    openUnitList = [this](QWidget* parent) {
        frmSetGroup list(ctx_, parent);
        list.exec();
    };
    connect(okButton, &QPushButton::clicked, this, &Dialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Dialog::confirm() {
    const QString title = QStringLiteral("合并报表分析设定");
    // Stored before the unit list opens, because applyGroupSelection reads this flag to decide
    // whether a consolidated unit must be named.
    ctx_.state.UseConsolidated = check1_->isChecked();
    if (ctx_.state.UseConsolidated)
        ctx_.messages.info(QStringLiteral("集团分析中考虑合并报表数据"), title);
    else
        ctx_.messages.info(QStringLiteral("集团分析中不考虑合并报表数据"), title);
    if (openUnitList) openUnitList(this);
    accept();
}
