/*
 * Builds a modal dialog that collects a delivery choice and four texts, then hands both to a
 * runner supplied by the caller. The constructor takes its start texts from a default
 * CombinedChoices, so they are not repeated here. Afterwards the widgets themselves are the state:
 * oneDocument() and choices() read them afresh on each call. OK leads to confirm(), which passes
 * both results to the runner and closes the dialog if the runner agrees.
 */
#include "shell/frmDisSelTw.h"

#include "shell/ReportStyleParts.h"
#include "widgets/TabOrder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// An editable list with its start text, labelled as its buddy so that it is found by its label.
QComboBox* addChoice(QWidget* parent, QFormLayout* form, const QString& name, const QString& label,
                     const QStringList& items, const QString& startText) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->addItems(items);
    // Wide enough for the longest item ("1.5倍行距") without clipping.
    combo->setMinimumContentsLength(6);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // addItems() on an empty box makes the first item current, so the start text is written over
    // it. An empty start text leaves the field blank although the list has entries.
    combo->setEditText(startText);
    auto* caption = new QLabel(label, parent);
    // mid(5) drops the five letters of "Combo", so "Combo3" gives "Label3". A name with a longer
    // or shorter prefix would break this pairing.
    caption->setObjectName(QStringLiteral("Label") + name.mid(5));
    caption->setBuddy(combo);
    form->addRow(caption, combo);
    return combo;
}

} // namespace

frmDisSelTw::frmDisSelTw(Runner run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), run_(std::move(run)) {
    setObjectName("frmDisSelTw");
    setWindowTitle(QStringLiteral("图文分析"));
    setModal(true);

    const StyleOptions style = addStyleOptions(this, QStringLiteral("统一综合显示（生成单一分析报告）"),
                                               QStringLiteral("拆分显示（生成多份分析报告）"));
    QGroupBox* frame = style.frame;
    optSingle_ = style.first;
    optMulti_ = style.second;

    const CombinedChoices start;
    const QStringList kinds{QStringLiteral("折线图"), QStringLiteral("柱形图"), QStringLiteral("饼图"),
                            QStringLiteral("圆柱图"), QStringLiteral("圆锥图"), QStringLiteral("棱锥图"),
                            QStringLiteral("条形图")};
    QStringList secondKinds = kinds;
    // The second chart's list offers "柱形图" first: positions 0 and 1 trade places and the other
    // five kinds keep their order.
    secondKinds.swapItemsAt(0, 1);
    auto* form = new QFormLayout;
    lineSpacing_ =
        addChoice(this, form, "Combo1", QStringLiteral("行间距选择"),
                  {QStringLiteral("1.5倍行距"), QStringLiteral("单倍行距"), QStringLiteral("2倍行距")},
                  start.lineSpacing);
    font_ = addChoice(this, form, "Combo2", QStringLiteral("字体选择"),
                      {QStringLiteral("宋体"), QStringLiteral("楷体"), QStringLiteral("隶书")}, start.font);
    firstChart_ = addChoice(this, form, "Combo3", QStringLiteral("第一图形选择"), kinds, start.firstChart);
    secondChart_ =
        addChoice(this, form, "Combo4", QStringLiteral("第二图形选择"), secondKinds, start.secondChart);

    auto* top = new QHBoxLayout;
    top->addWidget(frame);
    top->addLayout(form);
    QHBoxLayout* buttons = addConfirmButtons(this, [this] { confirm(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    followLayoutTabOrder(this);
}

bool frmDisSelTw::oneDocument() const {
    // Asking the second button means that one document is also the answer when neither button is
    // checked.
    return !optMulti_->isChecked();
}

CombinedChoices frmDisSelTw::choices() const {
    CombinedChoices c;
    c.lineSpacing = lineSpacing_->currentText();
    c.font = font_->currentText();
    c.firstChart = firstChart_->currentText();
    c.secondChart = secondChart_->currentText();
    return c;
}

void frmDisSelTw::confirm() {
    // The test for an empty runner comes first, since calling an empty std::function throws;
    // without a runner OK just closes the dialog.
    if (!run_ || run_(oneDocument(), choices())) accept();
}
