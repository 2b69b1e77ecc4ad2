// Every window that lists unit names fits a small screen whatever the names: with a unit of a
// 100-character name the window keeps its size, the name is cut short in its box and whole in its tooltip.
#include "shell/frmLogin.h"
#include "statements/frmCheckData.h"
#include "statements/frmDeleteData.h"
#include "statements/frmLoadInfo2.h"
#include "statements/frmManuInput.h"
#include "statements/frmModifyData.h"
#include "statements/frmQueryData.h"
#include "statements/frmQueryTotalData.h"
#include "support/TestProgram.h"
#include "usertables/frmWncx.h"
#include "widgets/NameList.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString LongName = QString(100, QChar(0x957f)); // 长 a hundred times
const QSize SmallScreen(1280, 800);

struct WindowCase {
    const char* name;
    const char* unitList; // the list that shows the unit names
    std::function<std::unique_ptr<QDialog>(AppContext&)> open;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

template <typename Window> WindowCase keyWindow(const char* name, const char* unitList) {
    return {name, unitList, [](AppContext& ctx) { return std::make_unique<Window>(ctx); }};
}

const WindowCase windows[] = {
    {"frmLogin", "cmbCorp",
     [](AppContext& ctx) {
         auto login = std::make_unique<frmLogin>(ctx);
         login->loadUnits();
         return std::unique_ptr<QDialog>(std::move(login));
     }},
    keyWindow<frmManuInput>("frmManuInput", "cmbCorp"),
    keyWindow<frmModifyData>("frmModifyData", "cmbCorp"),
    keyWindow<frmDeleteData>("frmDeleteData", "cmbCorp"),
    keyWindow<frmCheckData>("frmCheckData", "cmbCorp"),
    keyWindow<frmQueryData>("frmQueryData", "cmbCorp"),
    keyWindow<frmQueryTotalData>("frmQueryTotalData", "cmbCorp"),
    keyWindow<frmLoadInfo2>("frmLoadInfo2", "cmbCorpName"),
    keyWindow<frmWncx>("frmWncx", "Combo2"),
};

class WindowSize : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowSize, FitsASmallScreenWithAHundredCharacterUnitName) {
    const WindowCase& c = GetParam();
    TestProgram usual;
    const std::unique_ptr<QDialog> usualWindow = c.open(usual.ctx);
    usualWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(usualWindow.get()));

    TestProgram p;
    p.db.exec("INSERT INTO corporation VALUES (2, ?, '制造业')", {LongName});
    const std::unique_ptr<QDialog> window = c.open(p.ctx);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    // The smallest screen the program is made for.
    EXPECT_LE(window->frameGeometry().width(), SmallScreen.width());
    EXPECT_LE(window->frameGeometry().height(), SmallScreen.height());
    // The long name changes nothing of the window's size.
    EXPECT_EQ(window->size(), usualWindow->size());

    auto* units = window->findChild<NameList*>(c.unitList);
    ASSERT_NE(units, nullptr);
    const int row = units->findText(LongName, Qt::MatchEndsWith);
    ASSERT_GE(row, 0);
    units->setCurrentIndex(row);
    EXPECT_TRUE(units->toolTip().endsWith(LongName));
    if (!units->isEditable()) {
        EXPECT_TRUE(units->shownText().endsWith(QChar(0x2026)));
    }
}

INSTANTIATE_TEST_SUITE_P(UnitLists, WindowSize, ::testing::ValuesIn(windows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowSize, TheLoginWindowStaysWithinTheScreen) {
    TestProgram p;
    p.db.exec("INSERT INTO corporation VALUES (0, ?, '制造业')", {LongName}); // listed first, so shown
    frmLogin login(p.ctx);
    ASSERT_TRUE(login.loadUnits());
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    const QRect screen = login.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(login.frameGeometry())) << login.frameGeometry().width();
}

} // namespace
