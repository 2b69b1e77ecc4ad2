/*
 * Builds a window that asks an ordering question as a sentence with entry boxes in it, and answers
 * it in two ways. Both answers start from the same check of the boxes and read their texts afresh.
 * One puts three figures into result labels, the other composes a text and delivers it as a
 * document. The list of boxes is the shared state: its order decides which figure each text stands
 * for.
 */
#include "decisions/inventory1.h"

#include "numbers/NumberFormat.h"
#include "decisions/DecisionMath.h"
#include "decisions/OrderQuantity.h"
#include "decisions/SentenceLayout.h"
#include "office/Document.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

inventory1::inventory1(MessageService& messages, ReportDelivery& delivery, QWidget* parent)
    : DecisionWindow(QStringLiteral("inventory1"), QStringLiteral("存货投资决策一"), messages, delivery,
                     parent) {
    auto* layout = new QVBoxLayout(this);
    boxes_ = layOutSentence(
        this, layout,
        QStringLiteral("某单位全年需要某物品{1}件，每订购一次的订货成本为{2}元，\n"
                       "每件年储存成本为{3}元。最优经济订购批量、最优经济批数、最低年成本合计是多少？"),
        [this](int n) { return makeBox(QStringLiteral("Text%1").arg(n)); });

    // The result area: a caption and a result label per row, Label6 to Label11.
    auto* results = new QGridLayout;
    // The captions and the label pointers are parallel arrays, so an added or moved row must
    // change in both, and in the loop's bound of 3.
    const char* captions[] = {"最优经济订购批量 =", "最优经济批数 =", "最低年成本合计 ="};
    QLabel** targets[] = {&quantity_, &orders_, &yearlyCost_};
    for (int row = 0; row < 3; ++row) {
        auto* caption = new QLabel(QString::fromUtf8(captions[row]), this);
        // Captions take the even numbers and values the odd ones: row 0 gives Label6 and Label7,
        // row 2 gives Label10 and Label11.
        caption->setObjectName(QStringLiteral("Label%1").arg(6 + 2 * row));
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Label%1").arg(7 + 2 * row));
        value->setMinimumWidth(120);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setBuddy(value);
        results->addWidget(caption, row, 0, Qt::AlignRight);
        results->addWidget(value, row, 1);
        *targets[row] = value;
    }
    // The empty third column takes the spare width, so captions and values stay side by side when
    // the window grows.
    results->setColumnStretch(2, 1);
    layout->addSpacing(12);
    layout->addLayout(results);

    auto* buttons = new QHBoxLayout;
    QPushButton* calculate = makeButton(QStringLiteral("Command1"), QStringLiteral("计    算"));
    QPushButton* reset = makeButton(QStringLiteral("Command4"), QStringLiteral("重    置"));
    QPushButton* solution = makeButton(QStringLiteral("Command3"), QStringLiteral("全部解答过程"));
    connect(calculate, &QPushButton::clicked, this, &inventory1::calculate);
    connect(reset, &QPushButton::clicked, this, &inventory1::reset);
    connect(solution, &QPushButton::clicked, this, &inventory1::writeSolution);
    buttons->addStretch();
    for (QPushButton* b : {calculate, reset, solution, makeExitButton(QStringLiteral("退    出"))})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addSpacing(16);
    layout->addLayout(buttons);
}

QStringList inventory1::boxTexts() const {
    QStringList texts;
    for (const QLineEdit* box : boxes_)
        texts << box->text();
    return texts;
}

bool inventory1::inputsAccepted() {
    if (const auto refusal = checkOrderQuantityInputs(boxTexts())) {
        // The list is rebuilt because a QList<QLineEdit*> does not convert to a QList<QWidget*>;
        // the boxes keep the order in which their texts were checked.
        refuse(*refusal, QList<QWidget*>(boxes_.begin(), boxes_.end()));
        return false;
    }
    return true;
}

void inventory1::calculate() {
    if (!inputsAccepted()) return;
    // The indexes 0 to 2 rely on boxes_ holding yearly need, cost per order and yearly storage
    // cost per piece in that order.
    const QStringList t = boxTexts();
    const std::optional<OrderQuantity> r =
        computeOrderQuantity(figureOf(t[0]), figureOf(t[1]), figureOf(t[2]));
    if (!r) {
        // The results shown before stay.
        inform(QStringLiteral("计算出现异常，请重试"), QStringLiteral("计算异常"));
        return;
    }
    // The labels change together, after the whole computation has succeeded, so they never mix
    // figures of two calculations.
    quantity_->setText(formatNumber(r->quantity));
    orders_->setText(formatNumber(r->orders));
    yearlyCost_->setText(formatNumber(r->yearlyCost));
}

void inventory1::writeSolution() {
    if (!inputsAccepted()) return;
    // Composed from the boxes, not from the result labels, so it works without a calculation
    // before it and follows entries changed since.
    const std::optional<QString> text = composeOrderQuantitySolution(boxTexts());
    if (!text) {
        inform(QStringLiteral("解题过程出错，请重新设置相关数据"), QStringLiteral("解题过程出错"));
        return;
    }
    // Created only once the text exists, so a failed solution delivers no empty document.
    Document document;
    document.appendText(*text);
    deliver(document);
}

void inventory1::reset() {
    for (QLineEdit* box : boxes_)
        box->clear();
    for (QLabel* label : {quantity_, orders_, yearlyCost_})
        label->clear();
}
