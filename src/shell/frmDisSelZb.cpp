/*
 * Asks for one of two deliveries and hands the answer to a runner. The radio buttons hold the
 * state until confirm() reads it through choice(). Derived dialogs keep this flow and change the
 * names or wrap the runner, so a change here reaches them too.
 */
#include "shell/frmDisSelZb.h"

#include "shell/ReportStyleParts.h"
#include "widgets/TabOrder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

frmDisSelZb::frmDisSelZb(Runner run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), run_(std::move(run)) {
    setObjectName("frmDisSelZb");
    setWindowTitle(QStringLiteral("指标分析"));
    setModal(true);

    const StyleOptions style = addStyleOptions(this, QStringLiteral("统一综合显示（生成单一分析报告）"),
                                               QStringLiteral("拆分显示（生成多份分析报告）"));
    optSingle_ = style.first;
    optMulti_ = style.second;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(style.frame);
    layout->addLayout(addConfirmButtons(this, [this] { confirm(); }));
    followLayoutTabOrder(this);
    // About the size the design gives it; the layout may widen it for larger fonts.
    resize(274, 160);
}

ComprehensiveDelivery frmDisSelZb::choice() const {
    return optMulti_->isChecked() ? ComprehensiveDelivery::PerTopic : ComprehensiveDelivery::OneDocument;
}

void frmDisSelZb::confirm() {
    // Without a runner the dialog simply closes; a false result leaves it open with the same
    // option checked.
    if (!run_ || run_(choice())) accept();
}
