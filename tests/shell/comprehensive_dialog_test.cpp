// The layout dialog of "综合分析": its choice, and when OK and Cancel close it.
#include "shell/frmDisSelZb.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Records what OK passes on and decides through keepOpen whether the run counts as done. The
// callback writes to asked and reads keepOpen, so both are declared before the dialog.
struct DialogRun {
    std::optional<ComprehensiveDelivery> asked;
    bool keepOpen = false;
    frmDisSelZb dialog{[this](ComprehensiveDelivery c) {
        asked = c;
        return !keepOpen;
    }};
    QRadioButton* single() { return dialog.findChild<QRadioButton*>("optSingle"); }
    QRadioButton* multi() { return dialog.findChild<QRadioButton*>("optMulti"); }
    // The lookup goes by object name, so renaming a button in the dialog yields null here.
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
};

TEST(ComprehensiveLayoutDialog, OpensWithTheOneDocumentChoice) {
    DialogRun d;
    EXPECT_EQ(d.dialog.windowTitle(), "指标分析");
    ASSERT_NE(d.single(), nullptr);
    ASSERT_NE(d.multi(), nullptr);
    EXPECT_EQ(d.single()->text(), "统一综合显示（生成单一分析报告）");
    EXPECT_EQ(d.multi()->text(), "拆分显示（生成多份分析报告）");
    EXPECT_TRUE(d.single()->isChecked());
    EXPECT_FALSE(d.multi()->isChecked());
    auto* frame = d.dialog.findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "分析报告样式");
    EXPECT_EQ(d.button("cmdOk")->text(), "确认");
    EXPECT_EQ(d.button("cmdQuit")->text(), "取消");
    // choice() can be read without OK, and it must agree with the button that is checked at the
    // start.
    EXPECT_EQ(d.dialog.choice(), ComprehensiveDelivery::OneDocument);
}

TEST(ComprehensiveLayoutDialog, OkRunsTheChoiceAndCloses) {
    DialogRun d;
    d.dialog.show();
    // The two buttons exclude each other: clicking the second clears the first without a further
    // click.
    QTest::mouseClick(d.multi(), Qt::LeftButton);
    EXPECT_TRUE(d.multi()->isChecked());
    EXPECT_FALSE(d.single()->isChecked());
    QTest::mouseClick(d.button("cmdOk"), Qt::LeftButton);
    ASSERT_TRUE(d.asked.has_value());
    EXPECT_EQ(*d.asked, ComprehensiveDelivery::PerTopic);
    // Accepted is set after the callback has answered true; Rejected is what cancel leaves.
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(d.dialog.isVisible());
}

// A false answer from the callback keeps the dialog on screen, and the user's choice must survive
// it so that OK can be tried again.
TEST(ComprehensiveLayoutDialog, StaysOpenWithTheChoiceWhenTheRunAsks) {
    DialogRun d;
    d.keepOpen = true;
    d.dialog.show();
    QTest::mouseClick(d.multi(), Qt::LeftButton);
    QTest::mouseClick(d.button("cmdOk"), Qt::LeftButton);
    EXPECT_TRUE(d.asked.has_value());
    EXPECT_TRUE(d.dialog.isVisible());
    EXPECT_TRUE(d.multi()->isChecked());
}

TEST(ComprehensiveLayoutDialog, CancelRunsNothingAndCloses) {
    DialogRun d;
    d.dialog.show();
    QTest::mouseClick(d.button("cmdQuit"), Qt::LeftButton);
    // An empty optional means that the callback was not called at all, which a plain value could
    // not show.
    EXPECT_FALSE(d.asked.has_value());
    EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(d.dialog.isVisible());
}

} // namespace
