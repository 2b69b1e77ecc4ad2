#include "widgets/NameList.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextDocument>

QString NameList::toolTipFor(const QString& name) {
    // A tooltip takes a text that looks like markup for rich text; such a name is escaped, with its
    // blanks kept, so that it reads as typed.
    if (!Qt::mightBeRichText(name)) return name;
    return QStringLiteral("<p style=\"white-space:pre\">") + name.toHtmlEscaped() + QStringLiteral("</p>");
}

NameList::NameList(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(VisibleCharacters);
    setToolTip(toolTipFor(currentText()));
    connect(this, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { setToolTip(toolTipFor(text)); });
}

QString NameList::elided(const QString& text) const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the label one pixel in from each side of the field.
    return fontMetrics().elidedText(text, Qt::ElideRight, field.width() - 2);
}

QString NameList::shownText() const {
    return isEditable() ? currentText() : elided(currentText());
}

void NameList::paintEvent(QPaintEvent* event) {
    if (isEditable()) return QComboBox::paintEvent(event); // the line edit scrolls its own text
    // As QComboBox paints itself, with the label cut to the field (it would otherwise be clipped).
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    option.currentText = elided(option.currentText);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
