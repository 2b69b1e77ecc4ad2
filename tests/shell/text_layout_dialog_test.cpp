// The text layout dialog: its start values, the layout its boxes give and when OK closes it.
#include "shell/frmDisSelWz.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Keeps what the OK callback was given. The members the callback writes to are declared before
// dialog, so they exist before it is built and outlive it.
struct DialogRun {
    std::optional<ComprehensiveDelivery> asked;
    TextChartLayout layout;
    // The callback returns the opposite of this: true lets OK close the dialog, false keeps it
    // open.
    bool keepOpen = false;
    CombinedChoices texts;
    frmDisSelWz dialog{[this](ComprehensiveDelivery c, const CombinedChoices& t) {
        asked = c;
        texts = t;
        layout = t.layout();
        return !keepOpen;
    }};
    QComboBox* combo(const char* name) { return dialog.findChild<QComboBox*>(name); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
};

TEST(TextLayoutDialog, OpensWithOneDocumentOneAndAHalfLinesAndNoFont) {
    DialogRun d;
    EXPECT_EQ(d.dialog.windowTitle(), "文字分析");
    EXPECT_EQ(d.dialog.objectName(), "frmDisSelWz");
    EXPECT_TRUE(d.dialog.findChild<QRadioButton*>("optSingle")->isChecked());
    ASSERT_NE(d.combo("Combo1"), nullptr);
    ASSERT_NE(d.combo("Combo2"), nullptr);
    EXPECT_EQ(d.combo("Combo1")->currentText(), "1.5倍行距");
    // No font is current although the list below holds three, so an empty choice is different from
    // its first entry.
    EXPECT_EQ(d.combo("Combo2")->currentText(), QString());
    QStringList fonts;
    for (int i = 0; i < d.combo("Combo2")->count(); ++i)
        fonts << d.combo("Combo2")->itemText(i);
    EXPECT_EQ(fonts, QStringList({"宋体", "楷体", "隶书"}));
    EXPECT_EQ(d.dialog.findChild<QLabel*>("Label1")->buddy(), d.combo("Combo1"));
    EXPECT_EQ(d.dialog.findChild<QLabel*>("Label2")->buddy(), d.combo("Combo2"));
    const TextChartLayout start = d.dialog.layoutChoice();
    EXPECT_EQ(start.lineSpacing, LineSpacing::OneAndHalf);
    EXPECT_TRUE(start.fontName.isEmpty());
}

TEST(TextLayoutDialog, OkRunsWithTheChosenLayout) {
    DialogRun d;
    // Shown first, since a dialog that was never shown would pass the closing check at the end
    // without having closed.
    d.dialog.show();
    d.combo("Combo1")->setCurrentText("2倍行距");
    d.combo("Combo2")->setCurrentText("楷体");
    QTest::mouseClick(d.dialog.findChild<QRadioButton*>("optMulti"), Qt::LeftButton);
    QTest::mouseClick(d.button("cmdOk"), Qt::LeftButton);
    ASSERT_TRUE(d.asked.has_value());
    EXPECT_EQ(*d.asked, ComprehensiveDelivery::PerTopic);
    // The callback gets the texts as shown, while layout() turns them into values: "2倍行距" becomes
    // Double and "楷体" becomes the font name "楷体_GB2312".
    EXPECT_EQ(d.texts.lineSpacing, "2倍行距");
    EXPECT_EQ(d.texts.font, "楷体");
    EXPECT_EQ(d.layout.lineSpacing, LineSpacing::Double);
    EXPECT_EQ(d.layout.fontName, "楷体_GB2312");
    EXPECT_FALSE(d.dialog.isVisible());
}

TEST(TextLayoutDialog, TypedTextsOutsideTheListsChooseNothing) {
    DialogRun d;
    d.combo("Combo1")->setCurrentText("3倍行距");
    d.combo("Combo2")->setCurrentText("黑体");
    const TextChartLayout typed = d.dialog.layoutChoice();
    // An unknown spacing gives no value at all rather than falling back to the 1.5 lines the
    // dialog starts with; an unknown font gives an empty name.
    EXPECT_FALSE(typed.lineSpacing.has_value());
    EXPECT_TRUE(typed.fontName.isEmpty());
}

TEST(TextLayoutDialog, StaysOpenWhenTheRunStoppedAtTheDataCheck) {
    DialogRun d;
    d.keepOpen = true;
    d.dialog.show();
    QTest::mouseClick(d.button("cmdOk"), Qt::LeftButton);
    ASSERT_TRUE(d.asked.has_value());
    // The callback did run, with the start choice of one document; only its false result keeps the
    // dialog visible.
    EXPECT_EQ(*d.asked, ComprehensiveDelivery::OneDocument);
    EXPECT_TRUE(d.dialog.isVisible());
}

} // namespace
