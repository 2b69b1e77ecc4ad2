/*
 * Extends the base dialog with two editable boxes whose texts travel to the runner together with
 * the delivery choice. The base class still owns the radio buttons, the buttons and the
 * confirmation. Its runner is a wrapper made here, which reads the boxes through choices() at the
 * moment OK is pressed.
 */
#include "shell/frmDisSelWz.h"

#include "widgets/TabOrder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QComboBox* editableCombo(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Without this, pressing Enter on a typed text would add that text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

} // namespace

// The wrapper captures this before the two boxes exist. That holds because it runs on
// confirmation, after construction. The base always sees a filled runner, so the empty case is
// tested inside the wrapper.
frmDisSelWz::frmDisSelWz(TextRunner run, QWidget* parent)
    : frmDisSelZb([this, run = std::move(run)](
                      ComprehensiveDelivery choice) { return !run || run(choice, choices()); },
                  parent) {
    setObjectName("frmDisSelWz");
    setWindowTitle(QStringLiteral("文字分析"));

    lineSpacing_ = editableCombo(
        this, "Combo1", {QStringLiteral("1.5倍行距"), QStringLiteral("单倍行距"), QStringLiteral("2倍行距")});
    lineSpacing_->setCurrentText(QStringLiteral("1.5倍行距"));
    font_ = editableCombo(this, "Combo2",
                          {QStringLiteral("宋体"), QStringLiteral("楷体"), QStringLiteral("隶书")});
    // Adding the items selected the first font; index -1 and an empty text undo that, so no font
    // is preset.
    font_->setCurrentIndex(-1);
    font_->setCurrentText(QString());

    auto* spacingLabel = new QLabel(QStringLiteral("行间距选择"), this);
    spacingLabel->setObjectName("Label1");
    spacingLabel->setBuddy(lineSpacing_);
    auto* fontLabel = new QLabel(QStringLiteral("字体选择"), this);
    fontLabel->setObjectName("Label2");
    fontLabel->setBuddy(font_);
    auto* choices = new QGridLayout;
    choices->addWidget(spacingLabel, 0, 0);
    choices->addWidget(lineSpacing_, 0, 1);
    choices->addWidget(fontLabel, 1, 0);
    choices->addWidget(font_, 1, 1);
    // Between the frame of the report style and the buttons.
    if (auto* column = qobject_cast<QVBoxLayout*>(layout())) column->insertLayout(1, choices);
    followLayoutTabOrder(this); // the boxes were made after the buttons below them
    resize(300, 230);
}

CombinedChoices frmDisSelWz::choices() const {
    CombinedChoices texts;
    texts.lineSpacing = lineSpacing_->currentText();
    texts.font = font_->currentText();
    return texts;
}

TextChartLayout frmDisSelWz::layoutChoice() const {
    return choices().layout();
}
