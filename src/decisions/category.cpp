/*
 * Lays out a form for four cost items and three quantities and passes the typed texts to the
 * product costing. All boxes end up in one flat list: 0 to 3 opening costs, 4 to 7 this month's
 * costs, 8 to 10 quantities. analyse() reads by these positions, so the constructor's order and
 * its indices must change together. It checks before it writes, and delivers only a document that
 * was written successfully.
 */
#include "decisions/category.h"

#include "decisions/ProductCosting.h"
#include "office/Document.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

category::category(MessageService& messages, ReportDelivery& delivery, QWidget* parent)
    : DecisionWindow(QStringLiteral("category"), QStringLiteral("品种法"), messages, delivery, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("成本项目"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("月初在产品成本"), this), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("本月生产费用"), this), 0, 2, Qt::AlignCenter);
    const char* items[] = {"直接材料费", "直接人工费", "燃料和动力费", "制造费用"};
    // The boxes are made in pairs, row by row, but boxes_ holds one whole column after the other,
    // so each column is collected separately first.
    QList<QLineEdit*> opening, thisMonth;
    for (int r = 0; r < 4; ++r) {
        auto* label = new QLabel(QString::fromUtf8(items[r]), this);
        grid->addWidget(label, 1 + r, 0);
        for (int column = 0; column < 2; ++column) {
            // Rows count from 1 and columns from 0 in the name: this month's cost of the third
            // item is Text3_1.
            QLineEdit* box = makeBox(QStringLiteral("Text%1_%2").arg(r + 1).arg(column));
            box->setAccessibleName(QString::fromUtf8(items[r]) + (column == 0
                                                                      ? QStringLiteral(" 月初在产品成本")
                                                                      : QStringLiteral(" 本月生产费用")));
            grid->addWidget(box, 1 + r, 1 + column);
            (column == 0 ? opening : thisMonth) << box;
        }
        // The last opening box is the one just made for this row, so the label leads to the row's
        // first box.
        label->setBuddy(opening.last());
    }
    const char* quantities[] = {"月末产成品数量", "月末在产品数量", "月末在产品约当产量"};
    QList<QLineEdit*> counts;
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(quantities[i]), this);
        // The names run on from the cost rows, Text5 to Text7, without a column suffix.
        QLineEdit* box = makeBox(QStringLiteral("Text%1").arg(5 + i));
        label->setBuddy(box);
        grid->addWidget(label, 5 + i, 0);
        grid->addWidget(box, 5 + i, 1);
        counts << box;
    }
    layout->addLayout(grid);
    boxes_ << opening << thisMonth << counts;

    auto* buttons = new QHBoxLayout;
    QPushButton* analyse = makeButton(QStringLiteral("Command1"), QStringLiteral("成本分析"));
    connect(analyse, &QPushButton::clicked, this, &category::analyse);
    buttons->addStretch();
    buttons->addWidget(analyse);
    buttons->addSpacing(40);
    buttons->addWidget(makeExitButton(QStringLiteral("退    出")));
    buttons->addStretch();
    layout->addSpacing(16);
    layout->addLayout(buttons);
}

void category::analyse() {
    ProductCostingInput input;
    for (int i = 0; i < 4; ++i) {
        input.opening << boxes_[i]->text();
        // For the second item, i = 1, the opening cost is box 1 and this month's cost box 5.
        input.thisMonth << boxes_[4 + i]->text();
    }
    input.finished = boxes_[8]->text();
    input.inProcess = boxes_[9]->text();
    input.equivalent = boxes_[10]->text();
    if (const auto refusal = checkProductCostingInputs(input)) {
        // A list of QLineEdit pointers does not convert to a list of QWidget pointers, so a new
        // list is built in the same order.
        refuse(*refusal, QList<QWidget*>(boxes_.begin(), boxes_.end()));
        return;
    }
    Document document;
    if (!writeProductCosting(input, document)) {
        inform(QStringLiteral("分析过程出现异常"), QStringLiteral("分析异常"));
        return;
    }
    deliver(document);
}
