// The capital structure decision checked against weighted costs worked by hand.
#include "DecisionTestSupport.h"
#include "decisions/CapitalStructure.h"
#include "decisions/capitaldicision.h"
#include "office/Document.h"
#include "office/DocumentText.h"
#include "office/RecordingReportDelivery.h"
#include "support/RecordingMessageService.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Plan one:   6% x 200 + 8% x 50 + 15% x 150 + 12% x 50 + 14% x 50 = 51.5, over 500 = 10.30%
// Plan two:   5% x 100 + 7% x 100 + 14% x 200 + 12% x 50 + 13% x 50 = 52.5, over 500 = 10.50%
// Plan three: 6% x 150 + 8% x 150 + 15% x 100 + 12% x 50 + 14% x 50 = 49.0, over 500 = 9.80%
CapitalStructureInput threePlans() {
    CapitalStructureInput in;
    // Figures are text as typed into the boxes, costs in percent without the sign. The five
    // positions follow the table rows: 长期借款, 债券, 普通股, 优先股, 留用利润. Each plan's amounts add up to
    // this total, so its weights sum to 1.
    in.total = "500";
    in.plans[0] = {{"200", "50", "150", "50", "50"}, {"6", "8", "15", "12", "14"}};
    in.plans[1] = {{"100", "100", "200", "50", "50"}, {"5", "7", "14", "12", "13"}};
    in.plans[2] = {{"150", "150", "100", "50", "50"}, {"6", "8", "15", "12", "14"}};
    return in;
}

} // namespace

TEST(CapitalStructure, WorkedTableAndSolution) {
    Document doc;
    ASSERT_TRUE(writeCapitalStructure(threePlans(), doc));
    // Compared as a list of lines so that a failure points at the line that differs. The last,
    // empty entry comes from the line break that ends the text.
    EXPECT_EQ(
        documentPlainText(doc).split('\n'),
        utf8Lines(
            {"[表格 8×8]", " | 〃 | 方  案  一 | 〃 | 方  案  二 | 〃 | 方  案  三 | 〃",
             "〃 | 〃 | 筹资额 | 资本成本 | 筹资额 | 资本成本 | 筹资额 | 资本成本",
             "总筹资额 | 500 |  |  |  |  |  | ", "长期借款 |  | 200 | 6.00% | 100 | 5.00% | 150 | 6.00%",
             "债券 |  | 50 | 8.00% | 100 | 7.00% | 150 | 8.00%",
             "普通股 |  | 150 | 15.00% | 200 | 14.00% | 100 | 15.00%",
             "优先股 |  | 50 | 12.00% | 50 | 12.00% | 50 | 12.00%",
             "留用利润 |  | 50 | 14.00% | 50 | 13.00% | 50 | 14.00%", "综合资金成本计算公式如下：",
             "Cw = ΣCiWi", "式中： Cw ------- 加权平均资本成本；", "       Ci ------- 第i种个别资本成本；",
             "       Wi ------- 第i种个别资本占全部资本的比重（权数）。",
             "方案一加权平均资本成本 = 6% * 200/500 + 8% * 50/500 + 15% * 150/500 + 12% * 50/500 + "
             "14% * 50/500 = 10.30%",
             "方案二加权平均资本成本 = 5% * 100/500 + 7% * 100/500 + 14% * 200/500 + 12% * 50/500 + "
             "13% * 50/500 = 10.50%",
             "方案三加权平均资本成本 = 6% * 150/500 + 8% * 150/500 + 15% * 100/500 + 12% * 50/500 + "
             "14% * 50/500 = 9.80%",
             "在相同融资额的前提下，资本结构决策的标准应为综合资金成本最小化。"
             "由于方案三综合资金成本最小，所以最优资本结构为方案三。",
             ""}));
}

TEST(CapitalStructure, ConclusionNamesTheCheapestPlans) {
    struct Case {
        // Fractions in plan order, 0.09 being 9%.
        std::array<double, 3> costs;
        const char* conclusion;
    };
    // Covers each plan winning alone, each pair tied and all three tied, since each outcome has
    // its own wording. The last row limits any tolerance for ties: costs 0.00002 apart must still
    // count as different.
    const Case cases[] = {
        {{0.09, 0.10, 0.11}, "由于方案一综合资金成本最小，所以最优资本结构为方案一。"},
        {{0.09, 0.10, 0.09},
         "由于方案一和方案三综合资金成本相等而且最低，所以最优资本结构为方案一或方案三。"},
        {{0.09, 0.09, 0.11},
         "由于方案一和方案二综合资金成本相等而且最低，所以最优资本结构为方案一或方案二。"},
        {{0.10, 0.09, 0.11}, "由于方案二综合资金成本最小，所以最优资本结构为方案二。"},
        {{0.11, 0.09, 0.09},
         "由于方案二和方案三综合资金成本相等而且最低，所以最优资本结构为方案二或方案三。"},
        {{0.11, 0.10, 0.09}, "由于方案三综合资金成本最小，所以最优资本结构为方案三。"},
        {{0.09, 0.09, 0.09},
         "由于方案一、方案二和方案三综合资金成本均相等，所以最优资本结构三个方案中的任意一个。"},
        // Equal when shown (10.30%) but not as computed: the lower wins alone.
        {{0.10301, 0.10299, 0.2}, "由于方案二综合资金成本最小，所以最优资本结构为方案二。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(capitalStructureConclusion(c.costs), QString::fromUtf8(c.conclusion))
            << c.costs[0] << " " << c.costs[1] << " " << c.costs[2];
}

TEST(CapitalStructure, WeightsOverTheTypedTotalAndNegativeFigures) {
    CapitalStructureInput in = threePlans();
    in.total = "1000"; // the plans add up to 500: every cost halves
    auto costs = computeCapitalStructure(in);
    // The result is empty when no cost can be worked out, so it is checked before being
    // dereferenced.
    ASSERT_TRUE(costs);
    // The divisor is the typed total, not the sum of the amounts: 51.5 / 1000 = 0.0515.
    EXPECT_NEAR((*costs)[0], 0.0515, 1e-12);
    EXPECT_NEAR((*costs)[1], 0.0525, 1e-12);
    EXPECT_NEAR((*costs)[2], 0.049, 1e-12);
    in = threePlans();
    // A minus sign is accepted. The loan's share turns from +12 into -12, which is where the 24
    // comes from.
    in.plans[0].costs[0] = "-6"; // 51.5 - 24 = 27.5 over 500 = 5.5%
    costs = computeCapitalStructure(in);
    ASSERT_TRUE(costs);
    EXPECT_NEAR((*costs)[0], 0.055, 1e-12);
}

TEST(CapitalStructure, TotalOfZeroOrNoNumberFailsAndWritesNothing) {
    // Zero cannot be divided by, and the other two do not convert to a number.
    for (const char* total : {"0", "abc", "-"}) {
        CapitalStructureInput in = threePlans();
        in.total = total;
        EXPECT_FALSE(checkCapitalStructureInputs(in)) << total; // the total has no number check
        Document doc;
        // The input check lets these totals through, so the writer itself has to report the
        // failure, and before it puts anything into the document.
        EXPECT_FALSE(writeCapitalStructure(in, doc)) << total;
        EXPECT_TRUE(doc.tables().isEmpty());
        EXPECT_EQ(documentPlainText(doc), QStringLiteral("\n"));
    }
}

TEST(CapitalStructure, InputRefusals) {
    CapitalStructureInput in = threePlans();
    in.total.clear();
    auto r = checkCapitalStructureInputs(in);
    ASSERT_TRUE(r);
    // Boxes are numbered in one run: 0 is the total, then ten per plan, its five amounts before
    // its five costs. Amount k of plan j is 1 + 10j + k and its cost 1 + 10j + 5 + k, all counted
    // from 0.
    EXPECT_EQ(r->box, 0);
    // An empty total has its own text and title; an empty plan box says 请录入 instead of 请重新录入.
    EXPECT_EQ(r->text, QStringLiteral("数据不能为空，请重新录入"));
    EXPECT_EQ(r->title, QStringLiteral("数据录入"));

    // Plan one's malformed amount comes before plan two's empty cost.
    in = threePlans();
    in.plans[0].amounts[3] = "5x";
    in.plans[1].costs[0].clear();
    r = checkCapitalStructureInputs(in);
    ASSERT_TRUE(r);
    // Box 4, the fourth amount of plan one. Plans are checked one after the other, so plan two's
    // empty box is not reached.
    EXPECT_EQ(r->box, 1 + 3);
    EXPECT_EQ(r->text, QStringLiteral("数据格式不合法，请重新录入"));
    EXPECT_EQ(r->title, QStringLiteral("录入数据"));

    // Within one plan every box for emptiness first: an empty cost before a malformed amount.
    in = threePlans();
    in.plans[2].amounts[0] = "1.1.1";
    in.plans[2].costs[4].clear();
    r = checkCapitalStructureInputs(in);
    ASSERT_TRUE(r);
    // Box 30, the last cost of plan three and the highest box number.
    EXPECT_EQ(r->box, 1 + 20 + 9);
    EXPECT_EQ(r->text, QStringLiteral("数据不能为空，请录入"));

    // Blanks alone, or around a figure, are not a number here.
    for (const char* blanks : {"  ", " 6", "6 "}) {
        in = threePlans();
        in.plans[1].costs[2] = blanks;
        r = checkCapitalStructureInputs(in);
        ASSERT_TRUE(r) << blanks;
        // Box 18. Even blanks alone get the malformed text rather than the empty one, so nothing
        // is trimmed before the emptiness test.
        EXPECT_EQ(r->box, 1 + 10 + 7);
        EXPECT_EQ(r->text, QStringLiteral("数据格式不合法，请重新录入"));
    }
}

TEST(CapitalStructureWindow, DecidesFromTheTypedPlans) {
    RecordingMessageService messages;
    RecordingReportDelivery delivery;
    // Both recorders are declared before the window, so they are destroyed after it and outlive
    // any use it makes of them.
    capitaldicision w(messages, delivery);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("资本结构决策"));
    EXPECT_EQ(w.findChild<QPushButton*>("Command1")->text(), QStringLiteral("决策过程"));
    EXPECT_EQ(w.findChild<QPushButton*>("Command2")->text(), QStringLiteral("退   出"));
    const CapitalStructureInput in = threePlans();
    w.findChild<QLineEdit*>("Text1")->setText(in.total);
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 5; ++k) {
            // Box names carry the row first and the plan second: Text2 to Text6 are amounts, Text7
            // to Text11 costs, with suffix 0 to 2 for the plan. findChild gives null for an
            // unknown name, so renaming a box breaks this loop.
            w.findChild<QLineEdit*>(QStringLiteral("Text%1_%2").arg(2 + k).arg(j))
                ->setText(in.plans[j].amounts[k]);
            w.findChild<QLineEdit*>(QStringLiteral("Text%1_%2").arg(7 + k).arg(j))
                ->setText(in.plans[j].costs[k]);
        }
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(messages.empty());
    // Stops here if nothing was delivered, as the lines below index the first entry.
    ASSERT_EQ(delivery.delivered.size(), 1);
    EXPECT_EQ(delivery.delivered[0].title, QStringLiteral("资本结构决策"));
    EXPECT_EQ(delivery.delivered[0].tableCount, 1);
    EXPECT_TRUE(delivery.delivered[0].documentText.contains(QStringLiteral("所以最优资本结构为方案三。")));

    // A refused box gets the focus.
    QLineEdit* cost = w.findChild<QLineEdit*>("Text9_1");
    // Row 9 is 7 + 2, the third cost, and suffix 1 is plan two, so this replaces the 14 for 普通股.
    cost->setText("x");
    w.findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("数据格式不合法，请重新录入"));
    EXPECT_EQ(messages.last().icon, MessageService::Icon::Information);
    // Asks the window for its own focus child, which is known even when the window is not active
    // on screen.
    EXPECT_EQ(w.focusWidget(), cost);

    // A total of zero: the failure, nothing written.
    cost->setText("14");
    w.findChild<QLineEdit*>("Text1")->setText("0");
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(messages.last().text, QStringLiteral("决策过程出现异常，请重试"));
    EXPECT_EQ(messages.last().title, QStringLiteral("决策异常"));
    // Still the report from the first press: neither the refused press nor the failed one
    // delivered anything.
    EXPECT_EQ(delivery.delivered.size(), 1);
}
