// Product costing by the product method, checked against the cost split worked by hand.
#include "DecisionTestSupport.h"
#include "decisions/ProductCosting.h"
#include "decisions/category.h"
#include "office/Document.h"
#include "office/DocumentText.h"
#include "office/RecordingReportDelivery.h"
#include "support/RecordingMessageService.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// F 80, W 20, E 10. Direct materials 100 + 900 = 1000 by 80/100: 800 finished (10 a unit), 200 in process.
// Labour 50 + 400 = 450 by 80/90: 400 (5), 50. Fuel 20 + 70 = 90: 80 (1), 10. Overhead 30 + 150 = 180:
// 160 (2), 20. Totals 200, 1520, 1720, 1440, 18, 280.
ProductCostingInput month() {
    // The first braces hold the opening balances and the second this month's costs, both in the
    // order materials, labour, fuel, overhead. Then come the finished units, the units in process
    // and their equivalent units. Each test takes a fresh copy and changes what it needs.
    return {{"100", "50", "20", "30"}, {"900", "400", "70", "150"}, "80", "20", "10"};
}

} // namespace

// Typed figures come back as typed, while computed ones get two decimals and grouping. The total
// row is wholly computed, so its opening sum reads 200.00 where the rows above keep 100 and 50.
// The whole text is compared, so a change to any cell, heading or closing empty line fails here.
TEST(ProductCosting, WorkedCostTable) {
    Document doc;
    ASSERT_TRUE(writeProductCosting(month(), doc));
    EXPECT_EQ(
        documentPlainText(doc).split('\n'),
        utf8Lines(
            {"[表格 7×7]",
             "成本项目 | 月初在产品成本 | 本月生产费用 | 生产费用合计 | 产成品成本 | 〃 | 月末在产品成本",
             "〃 | 〃 | 〃 | 〃 | 总成本 | 单位成本 | 〃",
             "直接材料费 | 100 | 900 | 1,000.00 | 800.00 | 10.00 | 200.00",
             "直接人工费 | 50 | 400 | 450.00 | 400.00 | 5.00 | 50.00",
             "燃料和动力费 | 20 | 70 | 90.00 | 80.00 | 1.00 | 10.00",
             "制造费用 | 30 | 150 | 180.00 | 160.00 | 2.00 | 20.00",
             "合计 | 200.00 | 1,520.00 | 1,720.00 | 1,440.00 | 18.00 | 280.00", "", ""}));
}

TEST(ProductCosting, WorkInProcessQuantityMovesOnlyDirectMaterials) {
    ProductCostingInput in = month();
    in.inProcess = "120"; // materials 1000 by 80/200: 400 finished (5 a unit), 600 in process
    Document doc;
    ASSERT_TRUE(writeProductCosting(in, doc));
    // Cell positions count from 1 and the two heading rows are included, so materials are row 3,
    // labour row 4 and the totals row 7. The reference points into doc, which must outlive it.
    const Table& t = *doc.tables().first();
    EXPECT_EQ(t.text(3, 5), QStringLiteral("400.00"));
    EXPECT_EQ(t.text(3, 6), QStringLiteral("5.00"));
    EXPECT_EQ(t.text(3, 7), QStringLiteral("600.00"));
    EXPECT_EQ(t.text(4, 5), QStringLiteral("400.00")); // labour unchanged
    // 400 + 400 + 80 + 160 = 1,040 finished; the line below has 600 + 50 + 10 + 20 = 680 left in
    // process.
    EXPECT_EQ(t.text(7, 5), QStringLiteral("1,040.00"));
    EXPECT_EQ(t.text(7, 7), QStringLiteral("680.00"));
}

TEST(ProductCosting, TypedTextsRepeatedAndLargeFiguresGrouped) {
    ProductCostingInput in = month();
    in.opening[0] = "100.5";
    in.thisMonth[0] = "999999.5"; // 1,000,000 by 80/100 = 800,000
    Document doc;
    ASSERT_TRUE(writeProductCosting(in, doc));
    const Table& t = *doc.tables().first();
    EXPECT_EQ(t.text(3, 2), QStringLiteral("100.5"));
    EXPECT_EQ(t.text(3, 3), QStringLiteral("999999.5"));
    // 100.5 + 999999.5 = 1,000,100, and 80/100 of that is 800,080. The sum is formatted anew
    // although both terms are repeated above without grouping.
    EXPECT_EQ(t.text(3, 4), QStringLiteral("1,000,100.00"));
    EXPECT_EQ(t.text(3, 5), QStringLiteral("800,080.00"));
}

// The second and third cases each bring a single divisor to zero: 5 - 5 for materials while 5 + 10
// stays 15, then 5 - 5 for the other costs while 5 + 20 stays 25. The document must still be
// without a table after the refusal.
TEST(ProductCosting, ZeroDivisorsWriteNothing) {
    struct Case {
        const char* f;
        const char* w;
        const char* e;
    };
    // F = 0: the unit cost divides by it; F + W = 0; F + E = 0.
    for (const Case& c :
         {Case{"0", "20", "10"}, Case{"5", "-5", "10"}, Case{"5", "20", "-5"}, Case{"0", "0", "0"}}) {
        ProductCostingInput in = month();
        in.finished = c.f;
        in.inProcess = c.w;
        in.equivalent = c.e;
        Document doc;
        EXPECT_FALSE(writeProductCosting(in, doc)) << c.f << " " << c.w << " " << c.e;
        EXPECT_TRUE(doc.tables().isEmpty());
    }
}

// An empty result means the figures are accepted; otherwise it names the first refused box. Boxes
// count from 0, with the eight cost boxes first: opening labour is 1, finished units 8 and
// equivalent units 10.
TEST(ProductCosting, InputRefusalsBoxByBox) {
    ProductCostingInput in = month();
    EXPECT_FALSE(checkProductCostingInputs(in));
    // A malformed opening labour box (checked second) before an empty month box.
    in.opening[1] = "5 0";
    in.thisMonth[0].clear();
    auto r = checkProductCostingInputs(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 1);
    EXPECT_EQ(r->text, QStringLiteral("数据格式不合法，请重录"));
    EXPECT_EQ(r->title, QStringLiteral("数据录入"));
    in = month();
    in.equivalent.clear();
    r = checkProductCostingInputs(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 10);
    EXPECT_EQ(r->text, QStringLiteral("数据不能为空，请重录"));
    in = month();
    // A lone blank is not an empty box: it gets the format message, while the cleared box above
    // gets the one for missing data.
    in.finished = " ";
    r = checkProductCostingInputs(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 8);
    EXPECT_EQ(r->text, QStringLiteral("数据格式不合法，请重录"));
}

TEST(ProductCostingWindow, WritesTheTableOrTheFailure) {
    RecordingMessageService messages;
    RecordingReportDelivery delivery;
    category w(messages, delivery);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("品种法"));
    EXPECT_EQ(w.findChild<QPushButton*>("Command1")->text(), QStringLiteral("成本分析"));
    const ProductCostingInput in = month();
    // Rows count from 1 in the box names: Text1_0 to Text4_0 take the opening balances and Text1_1
    // to Text4_1 this month's costs.
    for (int r = 0; r < 4; ++r) {
        w.findChild<QLineEdit*>(QStringLiteral("Text%1_0").arg(r + 1))->setText(in.opening[r]);
        w.findChild<QLineEdit*>(QStringLiteral("Text%1_1").arg(r + 1))->setText(in.thisMonth[r]);
    }
    w.findChild<QLineEdit*>("Text5")->setText(in.finished);
    w.findChild<QLineEdit*>("Text6")->setText(in.inProcess);
    w.findChild<QLineEdit*>("Text7")->setText(in.equivalent);
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(delivery.delivered.size(), 1);
    EXPECT_EQ(delivery.delivered[0].title, QStringLiteral("品种法"));
    EXPECT_TRUE(delivery.delivered[0].documentText.contains(
        QStringLiteral("合计 | 200.00 | 1,520.00 | 1,720.00 | 1,440.00 | 18.00 | 280.00")));

    // Zero passes the input check and fails only in the computation, so the general failure
    // message appears and the delivery count below stays at 1.
    w.findChild<QLineEdit*>("Text5")->setText("0");
    w.findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("分析过程出现异常"));
    EXPECT_EQ(messages.last().title, QStringLiteral("分析异常"));
    EXPECT_EQ(delivery.delivered.size(), 1);

    // This local hides the function month() for the rest of the test. Text5 still holds 0 here, so
    // the message about missing data also shows that the boxes are checked before anything is
    // computed.
    QLineEdit* month = w.findChild<QLineEdit*>("Text3_1");
    month->clear();
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(messages.last().text, QStringLiteral("数据不能为空，请重录"));
    // focusWidget() names the child that would hold the focus, so it can be asked although the
    // window is never shown.
    EXPECT_EQ(w.focusWidget(), month);
}
