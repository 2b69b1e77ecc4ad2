/*
 * Builds a window in which three financing plans are typed side by side, and hands the texts on
 * without computing anything itself. The constructor creates the boxes row by row but files them
 * plan by plan in planBoxes_, and decide() reads them back by position in that list. A click
 * gathers the texts, checks them, writes the document and delivers it; a refusal or a failure ends
 * in a message and no delivery.
 */
#include "decisions/capitaldicision.h"

#include "decisions/CapitalStructure.h"
#include "office/Document.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

capitaldicision::capitaldicision(MessageService& messages, ReportDelivery& delivery, QWidget* parent)
    : DecisionWindow(QStringLiteral("capitaldicision"), QStringLiteral("资本结构决策"), messages, delivery,
                     parent) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const char* planHeaders[] = {"   方    案    一", "   方    案    二", "   方    案    三"};
    for (int j = 0; j < 3; ++j) {
        auto* header = new QLabel(QString::fromUtf8(planHeaders[j]), this);
        header->setAlignment(Qt::AlignCenter);
        // Each plan takes three columns, for amount, cost and percent sign, after the label column
        // 0. The second plan, j = 1, therefore covers columns 4 to 6.
        grid->addWidget(header, 0, 1 + 3 * j, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("筹 资 额"), this), 1, 1 + 3 * j, Qt::AlignCenter);
        grid->addWidget(new QLabel(QStringLiteral("资本成本"), this), 1, 2 + 3 * j, Qt::AlignCenter);
    }
    auto* totalLabel = new QLabel(QStringLiteral("总筹资额"), this);
    total_ = makeBox(QStringLiteral("Text1"));
    totalLabel->setBuddy(total_);
    grid->addWidget(totalLabel, 2, 0);
    grid->addWidget(total_, 2, 1);

    // Rows of the window by box number: Text2/Text7 loans … Text6/Text11 retained profit.
    const char* rowLabels[] = {"长期借款", "债    券", "普 通 股", "优 先 股", "留用利润"};
    // Kept apart by plan because the loop below runs across the rows, while planBoxes_ needs all
    // amounts of a plan before its costs.
    QList<QLineEdit*> amounts[3], costs[3];
    for (int k = 0; k < 5; ++k) {
        auto* label = new QLabel(QString::fromUtf8(rowLabels[k]), this);
        grid->addWidget(label, 3 + k, 0);
        for (int j = 0; j < 3; ++j) {
            // The number tells row and kind, the suffix the plan: the third row of the second plan
            // has Text4_1 for the amount and Text9_1 for the cost.
            QLineEdit* amount = makeBox(QStringLiteral("Text%1_%2").arg(2 + k).arg(j));
            QLineEdit* cost = makeBox(QStringLiteral("Text%1_%2").arg(7 + k).arg(j));
            amount->setAccessibleName(QString::fromUtf8(rowLabels[k]) + QStringLiteral(" 筹资额 ") +
                                      QString::fromUtf8(planHeaders[j]).simplified());
            cost->setAccessibleName(QString::fromUtf8(rowLabels[k]) + QStringLiteral(" 资本成本 ") +
                                    QString::fromUtf8(planHeaders[j]).simplified());
            if (j == 0) label->setBuddy(amount);
            grid->addWidget(amount, 3 + k, 1 + 3 * j);
            grid->addWidget(cost, 3 + k, 2 + 3 * j);
            grid->addWidget(new QLabel(QStringLiteral("%"), this), 3 + k, 3 + 3 * j);
            amounts[j] << amount;
            costs[j] << cost;
        }
    }
    for (int j = 0; j < 3; ++j)
        planBoxes_ << amounts[j] << costs[j];
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    QPushButton* decide = makeButton(QStringLiteral("Command1"), QStringLiteral("决策过程"));
    connect(decide, &QPushButton::clicked, this, &capitaldicision::decide);
    buttons->addStretch();
    buttons->addWidget(decide);
    buttons->addSpacing(40);
    buttons->addWidget(makeExitButton(QStringLiteral("退   出")));
    buttons->addStretch();
    layout->addSpacing(16);
    layout->addLayout(buttons);
}

void capitaldicision::decide() {
    CapitalStructureInput input;
    input.total = total_->text();
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 5; ++k) {
            // Ten boxes per plan, costs five after amounts: the fourth cost of the third plan is
            // at 10 * 2 + 5 + 3 = 28.
            input.plans[j].amounts << planBoxes_[10 * j + k]->text();
            input.plans[j].costs << planBoxes_[10 * j + 5 + k]->text();
        }
    if (const auto refusal = checkCapitalStructureInputs(input)) {
        // The total is not part of planBoxes_, so it is put in front of the plan boxes here.
        QList<QWidget*> boxes{total_};
        for (QLineEdit* b : planBoxes_)
            boxes << b;
        refuse(*refusal, boxes);
        return;
    }
    // The document is local, so whatever was written before a failure is dropped with it.
    Document document;
    if (!writeCapitalStructure(input, document)) {
        inform(QStringLiteral("决策过程出现异常，请重试"), QStringLiteral("决策异常"));
        return;
    }
    deliver(document);
}
