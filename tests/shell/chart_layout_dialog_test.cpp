// The layout dialog of the chart reports: its title and controls, and OK running the chosen delivery.
#include "shell/frmDisSelTx.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The lambda takes the place of the report run: it notes the choice it is handed and returns true,
// the answer on which the dialog closes.
TEST(ChartLayoutDialog, OffersTheTwoReportStylesUnderItsOwnTitle) {
    std::optional<ComprehensiveDelivery> asked;
    frmDisSelTx dialog([&](ComprehensiveDelivery c) {
        asked = c;
        return true;
    });
    EXPECT_EQ(dialog.objectName(), "frmDisSelTx");
    EXPECT_EQ(dialog.windowTitle(), "图形分析");
    auto* single = dialog.findChild<QRadioButton*>("optSingle");
    auto* multi = dialog.findChild<QRadioButton*>("optMulti");
    ASSERT_NE(single, nullptr);
    ASSERT_NE(multi, nullptr);
    EXPECT_TRUE(single->isChecked());
    EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), "分析报告样式");

    dialog.show();
    // PerTopic is not the start choice, so reading it back after OK shows that the dialog looks at
    // its buttons when OK is clicked and not when it is built.
    QTest::mouseClick(multi, Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(*asked, ComprehensiveDelivery::PerTopic);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ChartLayoutDialog, CancelRunsNothing) {
    bool ran = false;
    // The assignment is also the return value, so a run started by mistake would both set the flag
    // and answer true.
    frmDisSelTx dialog([&](ComprehensiveDelivery) { return ran = true; });
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdQuit"), Qt::LeftButton);
    EXPECT_FALSE(ran);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
