// The layout dialog of the text-and-chart analysis of all topics and the self-chosen analysis dialog: their
// controls and start texts, what OK hands to the run, and when they stay open.
#include "shell/frmDisSelTw.h"
#include "shell/frmSelfa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Keeps the order of the list, so that comparing the result with an expected list checks the order
// of the entries as well as their texts.
QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Holds the layout dialog together with what its OK hands over. The lambda captures this and
// writes into the members above it, so the dialog is declared last: members are built in
// declaration order, and the ones it writes to exist before the dialog does.
struct TwRun {
    std::optional<bool> oneDocument;
    CombinedChoices choices;
    bool keepOpen = false;
    // keepOpen is read when OK runs, not when the dialog is built, so a test can still set it
    // after creating the struct. Returning false stands for a run that stopped.
    frmDisSelTw dialog{[this](bool one, const CombinedChoices& c) {
        oneDocument = one;
        choices = c;
        return !keepOpen;
    }};
    QComboBox* combo(const char* name) { return dialog.findChild<QComboBox*>(name); }
    void click(const char* name) { QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton); }
};

// Combo2 is the odd one of the four: it offers three fonts but starts empty, and an editable list
// can show a text that is none of its entries.
TEST(TextChartLayoutDialog, OpensWithTheStartTextsOfItsFourLists) {
    TwRun d;
    EXPECT_EQ(d.dialog.objectName(), "frmDisSelTw");
    EXPECT_EQ(d.dialog.windowTitle(), "图文分析");
    EXPECT_TRUE(d.dialog.findChild<QRadioButton*>("optSingle")->isChecked());
    EXPECT_EQ(d.dialog.findChild<QRadioButton*>("optMulti")->text(), "拆分显示（生成多份分析报告）");
    const struct {
        const char* combo;
        const char* label;
        const char* start;
        QStringList items;
    } lists[] = {
        {"Combo1", "行间距选择", "1.5倍行距", {"1.5倍行距", "单倍行距", "2倍行距"}},
        {"Combo2", "字体选择", "", {"宋体", "楷体", "隶书"}},
        {"Combo3",
         "第一图形选择",
         "折线图",
         {"折线图", "柱形图", "饼图", "圆柱图", "圆锥图", "棱锥图", "条形图"}},
        {"Combo4",
         "第二图形选择",
         "柱形图",
         {"柱形图", "折线图", "饼图", "圆柱图", "圆锥图", "棱锥图", "条形图"}},
    };
    // The names of the lists and labels are tied by their digit, and the name of the list is added
    // to the failure texts because the same checks run four times.
    for (const auto& l : lists) {
        QComboBox* combo = d.combo(l.combo);
        ASSERT_NE(combo, nullptr) << l.combo;
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(l.start)) << l.combo;
        EXPECT_EQ(itemsOf(combo), l.items) << l.combo;
        EXPECT_TRUE(combo->isEditable()) << l.combo;
        // Character 5 of the list's name is its digit: "Combo3" gives '3', and so "Label3".
        const QLabel* label =
            d.dialog.findChild<QLabel*>(QStringLiteral("Label") + QString(QLatin1Char(l.combo[5])));
        ASSERT_NE(label, nullptr) << l.combo;
        EXPECT_EQ(label->text(), QString::fromUtf8(l.label));
        // The buddy is the control that gets the focus through the label's shortcut key, so a
        // label tied to the wrong list would lead the user astray.
        EXPECT_EQ(label->buddy(), combo);
    }
    // The start texts exist twice, in the dialog and in a default-built CombinedChoices. Both must
    // be changed together, or a run without the dialog would differ from one where the user just
    // clicks OK.
    const CombinedChoices start = d.dialog.choices();
    const CombinedChoices defaults;
    EXPECT_EQ(start.lineSpacing, defaults.lineSpacing);
    EXPECT_EQ(start.font, defaults.font);
    EXPECT_EQ(start.firstChart, defaults.firstChart);
    EXPECT_EQ(start.secondChart, defaults.secondChart);
}

TEST(TextChartLayoutDialog, OkRunsOneDocumentWithTheTextsAsTheyStand) {
    TwRun d;
    d.dialog.show();
    d.combo("Combo1")->setCurrentText("三倍行距"); // typed, not in the list
    d.combo("Combo2")->setCurrentText("楷体");
    d.combo("Combo3")->setCurrentText("饼图");
    d.click("cmdOk");
    ASSERT_TRUE(d.oneDocument.has_value());
    EXPECT_TRUE(*d.oneDocument);
    EXPECT_EQ(d.choices.lineSpacing, "三倍行距");
    // The typed text reaches the choices unchanged, but layout() finds no spacing for it and
    // leaves the value empty instead of taking another one.
    EXPECT_FALSE(d.choices.layout().lineSpacing.has_value());
    // The name in the list is not the name of the font: 楷体 is turned into 楷体_GB2312 by layout().
    EXPECT_EQ(d.choices.layout().fontName, "楷体_GB2312");
    EXPECT_EQ(d.choices.chartKinds().first, "饼图");
    // Combo4 was not touched, so its start text is handed over.
    EXPECT_EQ(d.choices.chartKinds().second, "柱形图");
    EXPECT_FALSE(d.dialog.isVisible());
}

// Two dialogs are used because the first has already run: the second one's empty optional then
// proves that cancel started nothing.
TEST(TextChartLayoutDialog, AStoppedRunKeepsItOpenAndCancelRunsNothing) {
    TwRun d;
    d.keepOpen = true;
    d.dialog.show();
    QTest::mouseClick(d.dialog.findChild<QRadioButton*>("optMulti"), Qt::LeftButton);
    d.click("cmdOk");
    ASSERT_TRUE(d.oneDocument.has_value());
    // optMulti splits the report, so the flag for one document is false. The optional keeps this
    // false apart from a callback that was not called.
    EXPECT_FALSE(*d.oneDocument);
    EXPECT_TRUE(d.dialog.isVisible());

    TwRun cancelled;
    cancelled.dialog.show();
    cancelled.click("cmdQuit");
    EXPECT_FALSE(cancelled.oneDocument.has_value());
    EXPECT_EQ(cancelled.dialog.result(), QDialog::Rejected);
}

// The counterpart of TwRun for the self-chosen analysis. The dialog again comes after the members
// its callback writes to; slides is passed on to its constructor as the second argument.
struct SelfaRun {
    explicit SelfaRun(bool slides)
        : dialog(
              [this](bool textAndChart, const QSet<TopicId>& topics) {
                  asked = textAndChart;
                  chosen = topics;
                  return !keepOpen;
              },
              slides) {}
    std::optional<bool> asked;
    QSet<TopicId> chosen;
    bool keepOpen = false;
    frmSelfa dialog;
    QCheckBox* box(int n) { return dialog.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(n)); }
};

TEST(SelfChosenDialog, TwelveBoxesTheProfitAndEvaluationOnesGreyedAndTicked) {
    SelfaRun d(false);
    EXPECT_EQ(d.dialog.windowTitle(), "自定义分析");
    for (int n = 1; n <= 12; ++n)
        ASSERT_NE(d.box(n), nullptr) << n;
    EXPECT_EQ(d.box(1)->text(), "利润分析");
    EXPECT_EQ(d.box(9)->text(), "现金流量分析");
    EXPECT_EQ(d.box(12)->text(), "综合分析");
    // Boxes 1 and 12 show a state the user cannot change: partly checked and disabled. The ten
    // between them start empty.
    for (int n : {1, 12}) {
        EXPECT_EQ(d.box(n)->checkState(), Qt::PartiallyChecked) << n;
        EXPECT_FALSE(d.box(n)->isEnabled()) << n;
    }
    for (int n = 2; n <= 11; ++n)
        EXPECT_EQ(d.box(n)->checkState(), Qt::Unchecked) << n;
    EXPECT_TRUE(d.dialog.findChild<QRadioButton*>("optSingle")->isChecked());
    EXPECT_EQ(d.dialog.findChild<QRadioButton*>("optSingle")->text(), "自定义文字分析");
    EXPECT_EQ(d.dialog.findChild<QRadioButton*>("optMulti")->text(), "自定义图文分析");
}

// Check3 and Check11 give Solvency and Growth. The greyed boxes 1 and 12 are partly checked all
// the same, yet they add no topic to the set.
TEST(SelfChosenDialog, OkRunsTheTickedTopicsOnly) {
    SelfaRun d(false);
    d.dialog.show();
    QTest::mouseClick(d.box(3), Qt::LeftButton);  // 偿债分析
    QTest::mouseClick(d.box(11), Qt::LeftButton); // 成长分析
    // Here optMulti means text with charts and yields true, whereas the same button name in the
    // layout dialog above yields false for one document.
    QTest::mouseClick(d.dialog.findChild<QRadioButton*>("optMulti"), Qt::LeftButton);
    QTest::mouseClick(d.dialog.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    ASSERT_TRUE(d.asked.has_value());
    EXPECT_TRUE(*d.asked);
    EXPECT_EQ(d.chosen, (QSet<TopicId>{TopicId::Solvency, TopicId::Growth}));
    EXPECT_FALSE(d.dialog.isVisible());
}

TEST(SelfChosenDialog, WithSlidesWantedOnlyTheTextReportIsOffered) {
    SelfaRun d(true);
    auto* multi = d.dialog.findChild<QRadioButton*>("optMulti");
    EXPECT_FALSE(multi->isEnabled());
    d.keepOpen = true;
    d.dialog.show();
    QTest::mouseClick(d.dialog.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    ASSERT_TRUE(d.asked.has_value());
    EXPECT_FALSE(*d.asked);
    // No box was ticked, so the run gets an empty set: the dialog does not refuse this itself but
    // leaves the decision to the callback.
    EXPECT_TRUE(d.chosen.isEmpty());
    // A run that stopped at its data check leaves the dialog open for another choice.
    EXPECT_TRUE(d.dialog.isVisible());
}

} // namespace
