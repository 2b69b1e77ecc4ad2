/*
 * Fills a dialog with five editable number lists described by one table, and on OK turns their
 * texts into a set of wording parameters. The constructor stores the combos in table order and
 * confirm reads them back by the same index, so the rows of comboChoices and the assignments in
 * confirm must change together. The values pass a check before they are written to the shared
 * state, and only a passing set closes the dialog.
 */
#include "shell/frmParameter.h"

#include "common/AppContext.h"
#include "common/MessageService.h"
#include "shell/WordingParameters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One row of the dialog. With last 50 and step 0.1 the list runs from "0.1" to "5"; start is the
// text shown at opening.
struct ComboChoice {
    const char* name;
    const char* label;
    int last;    // list items 1..last ...
    double step; // ... times step
    const char* start;
    bool visible;
};

// The list items are written without trailing zeros ("1", "1.1", "15").
const ComboChoice comboChoices[5] = {
    {"Combo1", "基本持平语句参数绝对值(%)", 50, 0.1, "5", true},
    {"Combo2", "略有增减语句参数绝对值(%)", 150, 0.1, "10", true},
    {"Combo3", "  利润形成基础稳固性参数", 20, 0.01, "0.2", false},
    {"Combo4", "  市场风险抵抗力强的参数下限", 20, 0.01, "0.2", false},
    {"Combo5", " 市场风险抵抗力弱的参数上限", 10, 0.01, "0.1", false},
};

QString listItem(int i, double step) {
    // Rounded to the step's decimals so 0.1 * 3 shows "0.3", not "0.30000000000000004".
    const int decimals = step < 0.1 ? 2 : 1;
    // The detour through text and back drops trailing zeros: 10 * 0.1 is first "1.0", then "1".
    return QString::number(QString::number(i * step, 'f', decimals).toDouble(), 'g', 15);
}

} // namespace

frmParameter::frmParameter(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmParameter");
    setWindowTitle(QStringLiteral("增减变化语句参数"));

    auto* grid = new QGridLayout;
    for (int c = 0; c < 5; ++c) {
        const ComboChoice& s = comboChoices[c];
        auto* combo = new QComboBox(this);
        combo->setObjectName(s.name);
        combo->setEditable(true);
        // Without this, Enter in a combo would add the typed text to its list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (int i = 1; i <= s.last; ++i)
            combo->addItem(listItem(i, s.step));
        // On an editable combo this changes only the edit text, not the current index, so confirm
        // has to read currentText.
        combo->setCurrentText(QString::fromLatin1(s.start));
        auto* label = new QLabel(QString::fromUtf8(s.label), this);
        label->setObjectName(QStringLiteral("Label%1").arg(c + 1));
        label->setBuddy(combo);
        grid->addWidget(label, c, 0);
        grid->addWidget(combo, c, 1);
        // A hidden combo still holds its start text, and confirm reads it like the visible ones.
        label->setVisible(s.visible);
        combo->setVisible(s.visible);
        combos_[c] = combo;
    }

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName("Command1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmParameter::confirm);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void frmParameter::confirm() {
    WordingParameters p;
    p.flat = leadingNumber(combos_[0]->currentText());
    p.slightChange = leadingNumber(combos_[1]->currentText());
    p.profitBase = leadingNumber(combos_[2]->currentText());
    p.strongLow = leadingNumber(combos_[3]->currentText());
    p.weakHigh = leadingNumber(combos_[4]->currentText());

    // Stored only once both checks pass, so a refused pair never reaches the reports.
    switch (checkWordingParameters(p)) {
    case ParameterCheck::SlightNotAboveFlat:
        ctx_.messages.info(QStringLiteral("略有增减的参数绝对值应大于基本持平的参数绝对值，请重新设置"),
                           QStringLiteral("设置错误"));
        combos_[1]->setFocus(Qt::OtherFocusReason);
        // Returning without accept keeps the dialog open with the typed texts, so the user can
        // correct them.
        return;
    case ParameterCheck::WeakNotBelowStrong:
        ctx_.messages.info(
            QStringLiteral("风险抵抗能力弱的上限参数应小于风险抵抗能力强的下限参数，请重新设置"),
            QStringLiteral("设置错误"));
        return;
    case ParameterCheck::Accepted:
        break;
    }
    storeWordingParameters(p, ctx_.state);
    ctx_.messages.info(QStringLiteral("设置成功！"), QStringLiteral("语句参数设置"));
    accept();
}
