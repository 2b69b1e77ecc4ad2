/*
 * Builds a form that compares two investment plans over up to fifteen years, then checks the
 * entries and delivers the decision as a document. The number boxes are not kept in members but
 * found again by object name, so the constructor, reset() and input() must agree on the names;
 * only the two life combos are held, in life_. The constructor ends with reset(), which gives the
 * window its starting values. decide() works on one snapshot of the texts and delivers only when
 * the outcome is Written.
 */
#include "decisions/fixedasset1.h"

#include "decisions/FixedAssetDecision.h"
#include "office/Document.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the year columns, the choices for the life and the loops that fill the yearly arrays of
// FixedAssetInput, so those arrays need at least this many entries.
constexpr int Years = 15;

QString gridName(int year, int row) {
    // Years count from 1. Rows 0 to 2 are sales, cash costs and depreciation of the first plan,
    // rows 3 to 5 the same for the second: Text7_4 is the second plan's cash cost in year 7.
    return QStringLiteral("Text%1_%2").arg(year).arg(row);
}

} // namespace

fixedasset1::fixedasset1(MessageService& messages, ReportDelivery& delivery, QWidget* parent)
    : DecisionWindow(QStringLiteral("fixedasset1"), QStringLiteral("固定资产投资决策一"), messages, delivery,
                     parent) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    // Starts at 0 because the investment and the advance stand in the column of year 0; year t is
    // in grid column 1 + t.
    for (int t = 0; t <= Years; ++t) {
        auto* header = new QLabel(QStringLiteral("第 %1 年").arg(t), this);
        header->setAlignment(Qt::AlignCenter);
        grid->addWidget(header, 0, 1 + t);
    }
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    const auto numberBox = [this](const QString& name) {
        QLineEdit* b = makeBox(name);
        b->setMinimumWidth(48);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    // Indexed by plan, then investment and advance. input() has the same table, and a name changed
    // in one of them must change in the other.
    const char* yearZeroNames[2][2] = {{"Text16", "Text17"}, {"Text18", "Text19"}};
    // Salvage, then recovery, for each plan. The first plan has the higher numbers, so the pairs
    // must not be sorted.
    const char* endNames[2][2] = {{"Text24", "Text25"}, {"Text20", "Text21"}};
    const char* rowTitles[] = {"销售收入", "付现成本", "折    旧"};
    // Runs on through both plans. Each takes seven rows: title, investment, advance, three yearly
    // rows and the closing line, so the second plan's title is in row 8.
    int gridRow = 1;
    for (int p = 0; p < 2; ++p) {
        grid->addWidget(new QLabel(p == 0 ? QStringLiteral("甲方案：") : QStringLiteral("乙方案："), this),
                        gridRow++, 0);
        QLineEdit* investment = numberBox(QLatin1String(yearZeroNames[p][0]));
        QLineEdit* advance = numberBox(QLatin1String(yearZeroNames[p][1]));
        grid->addWidget(label(QStringLiteral("固定资产投    资"), investment), gridRow, 0);
        grid->addWidget(investment, gridRow++, 1);
        grid->addWidget(label(QStringLiteral("营运资金垫    支"), advance), gridRow, 0);
        grid->addWidget(advance, gridRow++, 1);
        for (int r = 0; r < 3; ++r) {
            const int row = 3 * p + r;
            QLineEdit* first = nullptr;
            for (int t = 1; t <= Years; ++t) {
                QLineEdit* b = numberBox(gridName(t, row));
                // The blanks that pad the visible title are taken out for the accessible name.
                b->setAccessibleName(QString::fromUtf8(rowTitles[r]).remove(' ') +
                                     QStringLiteral(" 第%1年").arg(t));
                grid->addWidget(b, gridRow, 1 + t);
                // The row label needs the box of year 1 as its buddy, which is why the label is
                // made after the loop.
                if (!first) first = b;
            }
            grid->addWidget(label(QString::fromUtf8(rowTitles[r]), first), gridRow++, 0);
        }
        auto* end = new QHBoxLayout;
        QLineEdit* salvage = numberBox(QLatin1String(endNames[p][0]));
        QLineEdit* recovery = numberBox(QLatin1String(endNames[p][1]));
        auto* life = new QComboBox(this);
        life->setObjectName(p == 0 ? QStringLiteral("Combo1") : QStringLiteral("Combo2"));
        // An editable combo accepts text that is not in its list, so the life may be anything
        // typed, not just 1 to 15.
        life->setEditable(true);
        for (int t = 1; t <= Years; ++t)
            life->addItem(QString::number(t));
        life_[p] = life;
        end->addWidget(label(QStringLiteral("固定资产残值为"), salvage));
        end->addWidget(salvage);
        end->addSpacing(20);
        end->addWidget(label(QStringLiteral("营运资金回收金额为"), recovery));
        end->addWidget(recovery);
        end->addSpacing(20);
        end->addWidget(label(QStringLiteral("项目投资生命期最后一年是第"), life));
        end->addWidget(life);
        end->addWidget(new QLabel(QStringLiteral("年"), this));
        end->addStretch();
        // Spans all 17 columns, the titles and years 0 to 15, so that the long line does not widen
        // a single year.
        grid->addLayout(end, gridRow++, 0, 1, Years + 2);
    }
    layout->addLayout(grid);

    auto* rates = new QHBoxLayout;
    QLineEdit* tax = numberBox(QStringLiteral("Text22"));
    QLineEdit* cost = numberBox(QStringLiteral("Text23"));
    rates->addWidget(label(QStringLiteral("所得税率为"), tax));
    rates->addWidget(tax);
    rates->addSpacing(30);
    rates->addWidget(label(QStringLiteral("资金成本为"), cost));
    rates->addWidget(cost);
    rates->addStretch();
    layout->addSpacing(8);
    layout->addLayout(rates);

    auto* buttons = new QHBoxLayout;
    QPushButton* resetButton = makeButton(QStringLiteral("Command1"), QStringLiteral("重    置"));
    QPushButton* decideButton = makeButton(QStringLiteral("Command3"), QStringLiteral("决策分析"));
    connect(resetButton, &QPushButton::clicked, this, &fixedasset1::reset);
    connect(decideButton, &QPushButton::clicked, this, &fixedasset1::decide);
    buttons->addStretch();
    buttons->addWidget(resetButton);
    buttons->addSpacing(30);
    buttons->addWidget(makeExitButton(QStringLiteral("退    出")));
    buttons->addSpacing(30);
    buttons->addWidget(decideButton);
    buttons->addStretch();
    layout->addSpacing(12);
    layout->addLayout(buttons);

    // Has to come after all boxes and combos exist: reset() looks up Text23 by name and uses both
    // entries of life_ without a null test.
    reset();
}

QLineEdit* fixedasset1::box(const QString& name) const {
    // Gives nullptr for an unknown name. The callers use the result at once, so each name they
    // pass must belong to a box made in the constructor.
    return findChild<QLineEdit*>(name);
}

void fixedasset1::reset() {
    // An editable combo has a line edit of its own, which this search finds too; the name test
    // keeps it from being set to 0.
    for (QLineEdit* b : findChildren<QLineEdit*>())
        if (b->objectName().startsWith(QLatin1String("Text"))) b->setText(QStringLiteral("0"));
    // Must follow the loop, which has just set this box to 0 like the others.
    box(QStringLiteral("Text23"))->setText(QStringLiteral("0.1"));
    for (QComboBox* life : life_) {
        // The first item added to an empty combo becomes current, so without this the life would
        // start at 1. Typed text is cleared as well, leaving the life to be entered.
        life->setCurrentIndex(-1);
        life->setEditText(QString());
    }
}

// Copies the texts as they stand, without converting them, so the check and the decision see
// exactly what was typed.
FixedAssetInput fixedasset1::input() const {
    FixedAssetInput in;
    const char* yearZero[2][2] = {{"Text16", "Text17"}, {"Text18", "Text19"}};
    const char* end[2][2] = {{"Text24", "Text25"}, {"Text20", "Text21"}};
    for (int p = 0; p < 2; ++p) {
        InvestmentPlanTexts& plan = in.plans[p];
        plan.investment = box(QLatin1String(yearZero[p][0]))->text();
        plan.advance = box(QLatin1String(yearZero[p][1]))->text();
        for (int t = 1; t <= Years; ++t) {
            // Year t of the name goes to index t - 1: the first plan's sales of year 1, Text1_0,
            // become sales[0].
            plan.sales[t - 1] = box(gridName(t, 3 * p))->text();
            plan.cashCosts[t - 1] = box(gridName(t, 3 * p + 1))->text();
            plan.depreciation[t - 1] = box(gridName(t, 3 * p + 2))->text();
        }
        plan.salvage = box(QLatin1String(end[p][0]))->text();
        plan.recovery = box(QLatin1String(end[p][1]))->text();
        // The current text covers both a chosen item and a typed one; the index would miss the
        // latter.
        plan.life = life_[p]->currentText();
    }
    in.taxRate = box(QStringLiteral("Text22"))->text();
    in.costOfCapital = box(QStringLiteral("Text23"))->text();
    return in;
}

void fixedasset1::decide() {
    const FixedAssetInput in = input();
    if (const auto refusal = checkFixedAssetInputs(in)) {
        inform(refusal->text, refusal->title);
        // The refusal names its control, which may be a box or a combo, so the search is for any
        // widget; if none has that name the message stands alone.
        if (auto* control = findChild<QWidget*>(refusal->control)) control->setFocus();
        return;
    }
    Document document;
    // A zero investment is reported for the plan it belongs to, apart from the general failure, so
    // the user knows which entry to change. In these cases the local document is dropped
    // undelivered.
    switch (writeFixedAssetDecision(in, document)) {
    case FixedAssetOutcome::Written:
        deliver(document);
        break;
    case FixedAssetOutcome::FirstInvestmentZero:
        inform(QStringLiteral("甲方案初始投资不能为零，请重新录入"), QStringLiteral("初始投资为零"));
        break;
    case FixedAssetOutcome::SecondInvestmentZero:
        inform(QStringLiteral("乙方案初始投资不能为零，请重新录入"), QStringLiteral("初始投资为零"));
        break;
    case FixedAssetOutcome::Failed:
        inform(QStringLiteral("决策过程有异常，请重试"), QStringLiteral("决策过程异常"));
        break;
    }
}
