// The economic order quantity, checked against the textbook formulas worked by hand.
#include "DecisionTestSupport.h"
#include "decisions/OrderQuantity.h"
#include "decisions/inventory1.h"
#include "office/RecordingReportDelivery.h"
#include "support/RecordingMessageService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(OrderQuantity, TextbookFigures) {
    // Q = sqrt(2 x 3600 x 25 / 2) = sqrt(90000) = 300; N = 3600 / 300 = 12; TC = sqrt(2 x 3600 x 25 x 2) =
    // 600
    auto r = computeOrderQuantity(3600, 25, 2);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->quantity, 300);
    EXPECT_DOUBLE_EQ(r->orders, 12);
    EXPECT_DOUBLE_EQ(r->yearlyCost, 600);
    // Negative figures give the results of their absolute values.
    r = computeOrderQuantity(-3600, 25, -2);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->quantity, 300);
    // The order count is where the absolute values show: the quantity and the cost come out
    // positive anyway, as the signs of A and C cancel, but -3600 / 300 would give -12.
    EXPECT_DOUBLE_EQ(r->orders, 12);
    EXPECT_DOUBLE_EQ(r->yearlyCost, 600);
    // A zero anywhere: C divides, a zero A or F makes Q zero, which divides A.
    EXPECT_FALSE(computeOrderQuantity(0, 25, 2));
    EXPECT_FALSE(computeOrderQuantity(3600, 0, 2));
    EXPECT_FALSE(computeOrderQuantity(3600, 25, 0));
    // The product of 1e300 and 1e300 exceeds the range of a double and becomes infinite; such a
    // result is refused just as a zero figure is.
    EXPECT_FALSE(computeOrderQuantity(1e300, 1e300, 1));
}

TEST(OrderQuantity, WorkedSolution) {
    const auto text = composeOrderQuantitySolution({"3600", "25", "2"});
    ASSERT_TRUE(text);
    EXPECT_EQ(solutionLines(*text),
              utf8Lines({"已知条件：",
                         "某单位全年需要某物品3600件，每订购一次的订货成本为25元，每件年储存成本为2元。"
                         "问最优经济订购批量、最优经济批数、最低年成本合计是多少？",
                         "", "答：", "设  Q为最优经济订购批量", "    A为全年需要量", "    F为每次订货成本",
                         "    C为单位年储存成本", "那么 最优经济订购批量= Sqr(2AF/C) = 300.00件",
                         "     最优经济批数= A/Q = 12.00次", "     最低年成本合计= Sqr(2AFC) = 600.00元"}));
}

TEST(OrderQuantity, LargeResultsGrouped) {
    // Q = sqrt(2 x 1000 x 900 / 1) = sqrt(1800000) = 1341.64; N = 1000 / 1341.64 = 0.745; TC = 1341.64
    const auto text = composeOrderQuantitySolution({"1000", "900", "1"});
    ASSERT_TRUE(text);
    const QStringList lines = solutionLines(*text);
    EXPECT_EQ(lines[8], QStringLiteral("那么 最优经济订购批量= Sqr(2AF/C) = 1,341.64件"));
    EXPECT_EQ(lines[9], QStringLiteral("     最优经济批数= A/Q = 0.75次"));
    EXPECT_EQ(lines[10], QStringLiteral("     最低年成本合计= Sqr(2AFC) = 1,341.64元"));
}

TEST(OrderQuantity, InputRefusals) {
    struct Case {
        std::vector<const char*> typed;
        // Index of the empty box that should take the focus, or -1 for a malformed number, where
        // the message names the figure but no box is singled out.
        int box;
        const char* text;
        const char* title;
    };
    // The three boxes are tested for emptiness before any number form: in the second row the "x"
    // in the first box is passed over because the second box is empty.
    const Case cases[] = {
        {{"", "", ""}, 0, "全年订购件数未录入", "全年订购件数录入"},
        {{"x", "", ""}, 1, "每次订货成本未录入", "每次订货成本录入"},
        {{"x", "1", ""}, 2, "单位年储存成本未录入", "单位年储存成本录入"},
        {{"x", "1", "1"}, -1, "全年订购件数录入数值为不合法格式，请重新录入", "数据录入错误"},
        {{"1", "  ", "1"}, -1, "每次订货成本录入数值为不合法格式，请重新录入", "数据录入错误"},
        {{"1", "1", "1.1.1"}, -1, "单位年储存成本录入数值为不合法格式，请重新录入", "数据录入错误"},
    };
    for (const Case& c : cases) {
        QStringList typed;
        for (const char* t : c.typed)
            typed << QString::fromUtf8(t);
        const auto r = checkOrderQuantityInputs(typed);
        ASSERT_TRUE(r) << typed.join('|').toStdString();
        EXPECT_EQ(r->box, c.box);
        EXPECT_EQ(r->text, QString::fromUtf8(c.text));
        EXPECT_EQ(r->title, QString::fromUtf8(c.title));
    }
    EXPECT_FALSE(checkOrderQuantityInputs({" 3600 ", "25", "2"}));
}

namespace {

// The recorders come before the window so that they are built before it receives them and
// destroyed after it.
struct InventoryWindow {
    RecordingMessageService messages;
    RecordingReportDelivery delivery;
    inventory1 window{messages, delivery};
    QLineEdit* box(int n) { return window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    // The results appear in Label7 (quantity), Label9 (orders) and Label11 (yearly cost).
    QString label(int n) { return window.findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->text(); }
    void press(const char* button) { window.findChild<QPushButton*>(button)->click(); }
    void type(const char* a, const char* f, const char* c) {
        box(1)->setText(a);
        box(2)->setText(f);
        box(3)->setText(c);
    }
};

} // namespace

TEST(InventoryWindow, CalculateShowsTheResultsOnTheWindowOnly) {
    InventoryWindow w;
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("存货投资决策一"));
    w.type("3600", "25", "2");
    w.press("Command1");
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.label(7), QStringLiteral("300.00"));
    EXPECT_EQ(w.label(9), QStringLiteral("12.00"));
    EXPECT_EQ(w.label(11), QStringLiteral("600.00"));
    EXPECT_TRUE(w.delivery.delivered.isEmpty());

    // A zero figure: the failure, and the results shown before stay.
    w.box(3)->setText("0");
    w.press("Command1");
    ASSERT_EQ(w.messages.messages.size(), 1);
    EXPECT_EQ(w.messages.last().text, QStringLiteral("计算出现异常，请重试"));
    EXPECT_EQ(w.messages.last().title, QStringLiteral("计算异常"));
    EXPECT_EQ(w.messages.last().icon, MessageService::Icon::Information);
    EXPECT_EQ(w.label(7), QStringLiteral("300.00"));
}

TEST(InventoryWindow, SolutionGoesIntoADocumentAndLeavesTheLabels) {
    InventoryWindow w;
    w.type("3600", "25", "2");
    w.press("Command3");
    ASSERT_EQ(w.delivery.delivered.size(), 1);
    EXPECT_EQ(w.delivery.delivered[0].title, QStringLiteral("存货投资决策一"));
    EXPECT_TRUE(w.delivery.delivered[0].documentText.contains(QStringLiteral("最优经济批数= A/Q = 12.00次")));
    // Command3 works out the solution from the boxes by itself; it needs no earlier press of
    // Command1 and does not fill the result labels.
    EXPECT_TRUE(w.label(7).isEmpty());

    // A zero figure fails before any document is made.
    w.box(1)->setText("0");
    w.press("Command3");
    ASSERT_EQ(w.messages.messages.size(), 1);
    EXPECT_EQ(w.messages.last().text, QStringLiteral("解题过程出错，请重新设置相关数据"));
    EXPECT_EQ(w.messages.last().title, QStringLiteral("解题过程出错"));
    EXPECT_EQ(w.delivery.delivered.size(), 1);
}

TEST(InventoryWindow, RefusalsMoveTheFocusOnlyForEmptyBoxes) {
    InventoryWindow w;
    w.type("3600", "", "2");
    // The focus is put on another box first, so finding it on box 2 afterwards proves that the
    // refusal moved it.
    w.box(1)->setFocus();
    w.press("Command1");
    EXPECT_EQ(w.messages.last().text, QStringLiteral("每次订货成本未录入"));
    EXPECT_EQ(w.window.focusWidget(), w.box(2));
    w.box(2)->setText("2a");
    // Here the focus is parked on box 3 while box 2 is malformed. It must still be on box 3 after
    // the press, since a malformed number carries box -1 and leaves the focus alone.
    w.box(3)->setFocus();
    w.press("Command3");
    EXPECT_EQ(w.messages.last().text, QStringLiteral("每次订货成本录入数值为不合法格式，请重新录入"));
    EXPECT_EQ(w.window.focusWidget(), w.box(3));
    EXPECT_TRUE(w.delivery.delivered.isEmpty());
}

TEST(InventoryWindow, ResetEmptiesBoxesAndResults) {
    InventoryWindow w;
    w.type("3600", "25", "2");
    w.press("Command1");
    w.press("Command4");
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(w.box(n)->text().isEmpty());
    for (int n : {7, 9, 11})
        EXPECT_TRUE(w.label(n).isEmpty());
    // The emptied boxes are refused from the first one on, so a calculation after the reset cannot
    // reuse the earlier figures.
    w.press("Command1");
    EXPECT_EQ(w.messages.last().text, QStringLiteral("全年订购件数未录入"));
}
