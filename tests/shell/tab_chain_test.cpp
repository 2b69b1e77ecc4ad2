// The tab chain of each layout dialog follows its screen order: the report style options, the boxes
// below or beside them, then "确认" and "取消".
#include "shell/frmDisSelTw.h"
#include "shell/frmDisSelTx.h"
#include "shell/frmDisSelWz.h"
#include "shell/frmDisSelZb.h"
#include "shell/frmSelfa.h"
#include "support/ComboPopup.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ChainCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
    // Object names, top to bottom and left to right. Tab enters the group of report styles once, at the
    // chosen "optSingle" (the arrows move within it).
    QStringList screenOrder;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

QStringList checkBoxes(int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("Check%1").arg(i);
    return names;
}

const ChainCase dialogs[] = {
    {"frmDisSelZb", [] { return std::make_unique<frmDisSelZb>(nullptr); }, {"optSingle", "cmdOk", "cmdQuit"}},
    {"frmDisSelTx", [] { return std::make_unique<frmDisSelTx>(nullptr); }, {"optSingle", "cmdOk", "cmdQuit"}},
    {"frmDisSelWz",
     [] { return std::make_unique<frmDisSelWz>(nullptr); },
     {"optSingle", "Combo1", "Combo2", "cmdOk", "cmdQuit"}},
    // The options on the left, the four boxes on the right, the buttons below.
    {"frmDisSelTw",
     [] { return std::make_unique<frmDisSelTw>(nullptr); },
     {"optSingle", "Combo1", "Combo2", "Combo3", "Combo4", "cmdOk", "cmdQuit"}},
    // The topics in two columns of six, read down each column in topic order; Check1 and Check12 are
    // always chosen and cannot be reached.
    {"frmSelfa", [] { return std::make_unique<frmSelfa>(nullptr, false); },
     checkBoxes(2, 11) + QStringList{"optSingle", "cmdOk", "cmdQuit"}},
};

class TabChain : public ::testing::TestWithParam<ChainCase> {};

// The inputs Tab reaches from the first one, once round.
QStringList walkWithTab(QDialog& dialog, const QString& first) {
    dialog.findChild<QWidget*>(first)->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (QWidget* w = QApplication::focusWidget(); w && !walked.contains(w->objectName());
         w = QApplication::focusWidget()) {
        walked << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return walked;
}

TEST_P(TabChain, FollowsTheScreenOrder) {
    const ChainCase& c = GetParam();
    const std::unique_ptr<QDialog> dialog = c.open();
    ASSERT_TRUE(showActive(dialog.get()));
    EXPECT_EQ(walkWithTab(*dialog, c.screenOrder.first()), c.screenOrder);
}

INSTANTIATE_TEST_SUITE_P(LayoutDialogs, TabChain, ::testing::ValuesIn(dialogs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
