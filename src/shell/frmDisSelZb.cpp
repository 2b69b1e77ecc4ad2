#include "shell/frmDisSelZb.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmDisSelZb::frmDisSelZb(Runner run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), run_(std::move(run)) {
    setObjectName("frmDisSelZb");
    setWindowTitle(QStringLiteral("指标分析"));
    setModal(true);

    auto* frame = new QGroupBox(QStringLiteral("分析报告样式"), this);
    frame->setObjectName("Frame1");
    optSingle_ = new QRadioButton(QStringLiteral("统一综合显示（生成单一分析报告）"), frame);
    optSingle_->setObjectName("optSingle");
    optMulti_ = new QRadioButton(QStringLiteral("拆分显示（生成多份分析报告）"), frame);
    optMulti_->setObjectName("optMulti");
    auto* group = new QButtonGroup(this);
    group->addButton(optSingle_);
    group->addButton(optMulti_);
    optSingle_->setChecked(true);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(optSingle_);
    options->addWidget(optMulti_);

    auto* ok = new QPushButton(QStringLiteral("确认"), this);
    ok->setObjectName("cmdOk");
    ok->setDefault(true);
    auto* quit = new QPushButton(QStringLiteral("取消"), this);
    quit->setObjectName("cmdQuit");
    connect(ok, &QPushButton::clicked, this, &frmDisSelZb::confirm);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // About the size the design gives it; the layout may widen it for larger fonts.
    resize(274, 160);
}

ComprehensiveDelivery frmDisSelZb::choice() const {
    return optMulti_->isChecked() ? ComprehensiveDelivery::PerTopic : ComprehensiveDelivery::OneDocument;
}

void frmDisSelZb::confirm() {
    if (!run_ || run_(choice())) accept();
}
