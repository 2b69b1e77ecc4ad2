// The fixed-asset investment decision, checked against net present values and equivalent annual values
// worked by hand (NPV = -I - W + sum NCF(t)/(1+k)^t + (S + R)/(1+k)^n; annuity factor (1 - (1+k)^-n)/k).
#include "DecisionTestSupport.h"
#include "decisions/FixedAssetDecision.h"
#include "decisions/fixedasset1.h"
#include "office/Document.h"
#include "office/DocumentText.h"
#include "office/RecordingReportDelivery.h"
#include "support/RecordingMessageService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Repeats one sales, cash cost and depreciation figure over the first `years` of fifteen yearly
// entries, index 0 being year 1: with years = 3, indexes 0 to 2 hold the figures and 3 to 14 hold
// "0". The life is a separate text and need not equal `years`, so salvage can be discounted over a
// span other than that of the cash flows.
InvestmentPlanTexts plan(const char* investment, const char* advance, int years, const char* sales,
                         const char* costs, const char* depreciation, const char* salvage,
                         const char* recovery, const char* life) {
    // The texts go in by position, with three empty braces for the yearly arrays filled below, so
    // this line depends on the member order of InvestmentPlanTexts.
    InvestmentPlanTexts p{investment, advance, {}, {}, {}, salvage, recovery, life};
    for (int t = 0; t < 15; ++t) {
        // Unused years hold "0" rather than an empty text, because checkFixedAssetInputs refuses
        // an empty box.
        p.sales[t] = t < years ? sales : "0";
        p.cashCosts[t] = t < years ? costs : "0";
        p.depreciation[t] = t < years ? depreciation : "0";
    }
    return p;
}

// 甲: NCF 37.5 in years 1-3 ((50 - 10 - 30) x 0.75 + 30); NPV -100 + 37.5 x 2.48685 + 10/1.331 = 0.770.
// 乙: NCF 40.75 in years 1-5 ((60 - 15 - 28) x 0.75 + 28); NPV -160 + 40.75 x 3.79079 + 20/1.61051 = 6.893.
FixedAssetInput example() {
    // The unequal lives, 3 and 5, lead to a comparison by annual values; a test of the net present
    // value comparison has to make the lives equal. Both rates are fractions, 0.25 meaning 25 %.
    FixedAssetInput in;
    in.plans[0] = plan("100", "0", 3, "50", "10", "30", "10", "0", "3");
    in.plans[1] = plan("150", "10", 5, "60", "15", "28", "10", "10", "5");
    in.taxRate = "0.25";
    in.costOfCapital = "0.1";
    return in;
}

// The worked net present value line of a plan whose cash flow is the same in its first years.
QString formulaLine(const QString& name, const QString& investment, const QString& advance,
                    const QString& ncf, int years, const QString& salvage, const QString& recovery,
                    const QString& rate, const QString& life, const QString& npv, bool second) {
    const auto flow = [&](int t) { return t <= years ? ncf : QStringLiteral("0"); };
    QString s = name + "净现值 = -" + investment + " - " + advance + " + ";
    s += flow(1) + "/( 1 +" + rate + ") + (";
    s += flow(2) + "/( 1 +" + rate + ")^2) + (";
    // Years 1 and 2 are written out above because their brackets and exponents are worded
    // differently; years 3 to 14 share this pattern. The call to arg binds to the literal alone,
    // so it does not touch the flow or rate text.
    for (int t = 3; t <= 14; ++t)
        s += flow(t) + "/( 1 +" + rate + QStringLiteral(" )^%1) + ( ").arg(t);
    // The two plans' sentences differ by one blank after the bracket that opens the salvage term.
    // The texts are compared character by character, so `second` must fit the plan described.
    s += flow(15) + "/( 1 +" + rate + (second ? " )^15) + ( " : " )^15) + (");
    s += salvage + "/( 1 +" + rate + " )^" + life + ") + (";
    s += recovery + "/( 1 +" + rate + " )^" + life + ") = " + npv;
    return s;
}

// Returns the lines below the table's last row, the one for the cost of capital. lastIndexOf needs
// the expression to match a whole line, hence the closing .*. In the result, index 1 is 甲's
// formula, 4 is 乙's, and 6 is either 甲's annual value or, with equal lives, the conclusion.
// Without a match the index is -1 and the whole text comes back.
QStringList textAfterTable(const Document& doc) {
    const QStringList lines = documentPlainText(doc).split('\n');
    const int last = lines.lastIndexOf(QRegularExpression("^资金成本 \\|.*"));
    return lines.mid(last + 1);
}

} // namespace

// With lives of 3 and 5 years the net present values 0.77 and 6.89 are not compared directly. Each
// is divided by the annuity factor of its own life, and 1.82 against 0.31 decides for 乙.
TEST(FixedAssetDecision, DifferentLivesWorkedDecision) {
    Document doc;
    ASSERT_EQ(writeFixedAssetDecision(example(), doc), FixedAssetOutcome::Written);
    const QStringList lines = documentPlainText(doc).split('\n');
    EXPECT_EQ(lines[0], QStringLiteral("决策分析："));
    // The 17 columns are the titles, year 0 and years 1 to 15. The 27 rows are a header, twelve
    // for each plan (its name and eleven items), the tax rate and the cost of capital.
    EXPECT_EQ(lines[1], QStringLiteral("[表格 27×17]"));
    EXPECT_EQ(
        textAfterTable(doc),
        QStringList({"", formulaLine("甲方案", "100", "0", "37.5", 3, "10", "0", "0.1", "3", "0.77", false),
                     "", "",
                     formulaLine("乙方案", "150", "10", "40.75", 5, "10", "10", "0.1", "5", "6.89", true), "",
                     // 0.77 / 2.48685 = 0.3096; 6.89 / 3.79079 = 1.8176
                     "甲方案平均年净现值 = 0.31", "乙方案平均年净现值 = 1.82",
                     "由于甲乙两方案投资期不同，所以采取平均年净现值进行比较。"
                     "两方案平均年净现值均大于零，均可进行投资，但两方案互斥的话，"
                     "由于平均年净现值乙方案大于甲方案，可采取乙方案。",
                     ""}));
}

// Cells count from 1, so year t stands in column t + 2, and a row of 乙 lies twelve below the same
// row of 甲. Net cash flow is row 11 for 甲 and row 23 for 乙; (11, 6) is 甲's in year 4.
TEST(FixedAssetDecision, CalculationTable) {
    FixedAssetInput in = example();
    // Year 4 of 甲: sales 1000, cash costs 400, depreciation 1000: pre-tax -400, no tax, NCF 600.
    in.plans[0].sales[3] = "1000";
    in.plans[0].cashCosts[3] = "400";
    in.plans[0].depreciation[3] = "1000";
    in.plans[0].investment = "100000.00";
    // Three decimals separate calculation from display: the tax on 10 is 3.33 at the full rate,
    // although row 26 shows the rate rounded to 33%.
    in.taxRate = "0.333";
    Document doc;
    ASSERT_EQ(writeFixedAssetDecision(in, doc), FixedAssetOutcome::Written);
    const Table& t = *doc.tables().first();
    EXPECT_EQ(t.text(1, 1), QStringLiteral("项目内容"));
    EXPECT_EQ(t.text(1, 2), QStringLiteral("第0年"));
    EXPECT_EQ(t.text(1, 17), QStringLiteral("第15年"));
    const char* titles[] = {"甲方案",
                            "初始投资",
                            "营运资金垫支",
                            "销售收入",
                            "付现成本",
                            "折旧",
                            "税前利润",
                            "所得税",
                            "税后利润",
                            "净现金流量",
                            "固定资产未来预计残值",
                            "终止时营运资金收回",
                            "乙方案"};
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(t.text(2 + r, 1), QString::fromUtf8(titles[r])) << r;
    EXPECT_EQ(t.text(25, 1), QStringLiteral("终止时营运资金收回"));
    EXPECT_EQ(t.text(3, 2), QStringLiteral("100000.00")); // as typed
    // Year 1 of 甲 at 33.3 %: pre-tax 10, tax 3.33, after tax 6.67, NCF 36.67.
    EXPECT_EQ(t.text(5, 3), QStringLiteral("50"));
    EXPECT_EQ(t.text(8, 3), QStringLiteral("10"));
    EXPECT_EQ(t.text(9, 3), QStringLiteral("3.33"));
    EXPECT_EQ(t.text(10, 3), QStringLiteral("6.67"));
    EXPECT_EQ(t.text(11, 3), QStringLiteral("36.67"));
    EXPECT_EQ(t.text(8, 6), QStringLiteral("-400"));
    // A loss bears no tax and earns no credit. Applying 0.333 to -400 would give a tax of -133.2
    // and raise the net cash flow from 600 to 733.2.
    EXPECT_EQ(t.text(9, 6), QStringLiteral("0"));
    EXPECT_EQ(t.text(10, 6), QStringLiteral("-400"));
    EXPECT_EQ(t.text(11, 6), QStringLiteral("600"));
    // 乙 year 5: pre-tax 17, tax 5.661, after 11.339, NCF 39.339; year 6 all zero.
    EXPECT_EQ(t.text(20, 7), QStringLiteral("17"));
    EXPECT_EQ(t.text(21, 7), QStringLiteral("5.661"));
    EXPECT_EQ(t.text(22, 7), QStringLiteral("11.339"));
    EXPECT_EQ(t.text(23, 7), QStringLiteral("39.339"));
    EXPECT_EQ(t.text(23, 8), QStringLiteral("0"));
    EXPECT_EQ(t.text(15, 2), QStringLiteral("150"));
    EXPECT_EQ(t.text(16, 2), QStringLiteral("10"));
    EXPECT_EQ(t.text(24, 2), QStringLiteral("10"));
    EXPECT_EQ(t.text(26, 1), QStringLiteral("所得税率"));
    EXPECT_EQ(t.text(26, 2), QStringLiteral("33%"));
    EXPECT_EQ(t.text(27, 1), QStringLiteral("资金成本"));
    EXPECT_EQ(t.text(27, 2), QStringLiteral("0.10"));
    // The formula shows the investment as a number.
    EXPECT_TRUE(textAfterTable(doc)[1].startsWith(
        QStringLiteral("甲方案净现值 = -100000 - 0 + 36.67/( 1 +0.1) + (")));
}

TEST(FixedAssetDecision, EqualLivesDecideByNetPresentValue) {
    FixedAssetInput in = example();
    in.plans[0].life = "5"; // NPV -100 + 93.25695 + 10/1.61051 = -0.534
    Document doc;
    ASSERT_EQ(writeFixedAssetDecision(in, doc), FixedAssetOutcome::Written);
    const QStringList after = textAfterTable(doc);
    EXPECT_EQ(after[1], formulaLine("甲方案", "100", "0", "37.5", 3, "10", "0", "0.1", "5", "-0.53", false));
    EXPECT_EQ(after.mid(5),
              QStringList({"", "甲方案净现值小于零，乙方案净现值大于零，甲方案不可取，乙方案可取。", ""}));
    // "5" and "5.0" are the same life.
    in.plans[1].life = "5.0";
    // The lives are compared as numbers. Compared as texts, "5" and "5.0" would differ, and index
    // 6 would hold 甲's annual value in place of the conclusion.
    Document again;
    ASSERT_EQ(writeFixedAssetDecision(in, again), FixedAssetOutcome::Written);
    EXPECT_EQ(textAfterTable(again).mid(6, 1),
              QStringList{"甲方案净现值小于零，乙方案净现值大于零，甲方案不可取，乙方案可取。"});
}

TEST(FixedAssetDecision, DiscountsAtTheTypedCostOfCapital) {
    FixedAssetInput in = example();
    in.costOfCapital = "0.123";
    // At 12.3 %: NPV 甲 -100 + 37.5 x 2.39205 + 10/1.41598 = -3.33; 乙 -160 + 40.75 x 3.55722 + 20/1.79085 =
    // -2.99 (at the shown 0.12 they would be -2.81 and -1.76). EAVs -3.33/2.39205 = -1.39, -2.99/3.55722 =
    // -0.84.
    Document doc;
    ASSERT_EQ(writeFixedAssetDecision(in, doc), FixedAssetOutcome::Written);
    EXPECT_EQ(doc.tables().first()->text(27, 2), QStringLiteral("0.12"));
    const QStringList after = textAfterTable(doc);
    EXPECT_EQ(after[1],
              formulaLine("甲方案", "100", "0", "37.5", 3, "10", "0", "0.123", "3", "-3.33", false));
    EXPECT_EQ(after[4],
              formulaLine("乙方案", "150", "10", "40.75", 5, "10", "10", "0.123", "5", "-2.99", true));
    EXPECT_EQ(after[6], QStringLiteral("甲方案平均年净现值 = -1.39"));
    EXPECT_EQ(after[7], QStringLiteral("乙方案平均年净现值 = -0.84"));
    // 乙's -0.84 is the higher value, but with both below zero the two are not ranked and neither
    // plan is taken.
    EXPECT_EQ(after[8], QStringLiteral("由于甲乙两方案投资期不同，所以采取平均年净现值进行比较。"
                                       "甲乙两方案平均年净现值均小于零，故两方案均不可取。"));
}

TEST(FixedAssetDecision, LifeBeyondTheGridAndZeroLives) {
    FixedAssetInput in = example();
    // A life past year 15 is accepted. It adds no cash flows for years 16 to 20 and merely raises
    // the exponent of the salvage and recovery terms, 1.1^20 being 6.7275.
    in.plans[0].life = "20"; // S discounted over 20 years: -100 + 93.25695 + 10/6.7275 = -5.26
    in.plans[1].life = "20"; // -160 + 154.47457 + 20/6.7275 = -2.55
    Document doc;
    ASSERT_EQ(writeFixedAssetDecision(in, doc), FixedAssetOutcome::Written);
    QStringList after = textAfterTable(doc);
    EXPECT_TRUE(after[1].endsWith(" = -5.26")) << after[1].toStdString();
    EXPECT_TRUE(after[4].endsWith(" = -2.55")) << after[4].toStdString();
    EXPECT_EQ(after[6], QStringLiteral("甲、乙方案净现值均小于零，甲、乙方案均不可取。"));
    // Both lives "0": equal, S and R undiscounted: -100 + 93.25695 + 10 = 3.26; -160 + 154.47457 + 20
    // = 14.47.
    in.plans[0].life = "0";
    // Equal lives need no annuity factor, so two zero lives still reach a decision. Since 1.1^0 is
    // 1, salvage and recovery count in full.
    in.plans[1].life = "0";
    Document zero;
    ASSERT_EQ(writeFixedAssetDecision(in, zero), FixedAssetOutcome::Written);
    after = textAfterTable(zero);
    EXPECT_TRUE(after[1].endsWith(" )^0) = 3.26")) << after[1].toStdString();
    EXPECT_EQ(
        after[6],
        QStringLiteral("甲乙方案均可进行投资，如果两方案互斥，由于乙方案净现值大于甲方案，应采纳乙方案。"));
    // One life "0" and the other not: its annuity factor is 0, the decision fails and writes nothing.
    in.plans[1].life = "5";
    Document failed;
    EXPECT_EQ(writeFixedAssetDecision(in, failed), FixedAssetOutcome::Failed);
    // The unequal lives call for annual values, and 甲's factor (1 - 1.1^0)/0.1 = 0 cannot serve as
    // a divisor. No table may remain from a decision that ends this way.
    EXPECT_TRUE(failed.tables().isEmpty());
}

TEST(FixedAssetDecision, ZeroInitialInvestmentWritesNothing) {
    FixedAssetInput in = example();
    in.plans[0].investment = "0";
    in.plans[1].investment = "0";
    Document doc;
    EXPECT_EQ(writeFixedAssetDecision(in, doc), FixedAssetOutcome::FirstInvestmentZero);
    EXPECT_TRUE(doc.tables().isEmpty());
    in.plans[0].investment = "100";
    EXPECT_EQ(writeFixedAssetDecision(in, doc), FixedAssetOutcome::SecondInvestmentZero);
    EXPECT_TRUE(doc.tables().isEmpty());
    // An untouched document reads as a single line break, so this also rules out stray paragraphs,
    // which the table count would miss.
    EXPECT_EQ(documentPlainText(doc), QStringLiteral("\n"));
}

// The signs come first, and a value of exactly zero is rejected like a negative one. Two positive
// values are ranked by size; on a tie the higher profitability index wins, then the smaller
// initial investment, and a full tie leaves the choice open.
TEST(FixedAssetDecision, NetPresentValueConclusions) {
    struct Case {
        double npv1, npv2, pi1, pi2, i1, i2;
        const char* text;
    };
    // Rows without two positive values carry equal indexes and investments, so the signs alone
    // select the text. In 1, 1, 0.1, 0.1, 1, 2 the investments alone differ, and 甲 is taken
    // because 1 is less than 2.
    const Case cases[] = {
        {-1, -1, 0, 0, 1, 1, "甲、乙方案净现值均小于零，甲、乙方案均不可取。"},
        {-1, 0, 0, 0, 1, 1, "甲方案净现值小于零，乙方案净现值等于零，甲、乙方案均不可取。"},
        {-1, 1, 0, 0, 1, 1, "甲方案净现值小于零，乙方案净现值大于零，甲方案不可取，乙方案可取。"},
        {0, -1, 0, 0, 1, 1, "甲方案净现值等于零，乙方案净现值小于零，甲、乙方案均不可取。"},
        {0, 0, 0, 0, 1, 1, "甲、乙方案净现值均等于零，甲、乙方案均不可取。"},
        {0, 1, 0, 0, 1, 1, "甲方案净现值等于零，乙方案净现值大于零，甲方案不可取，乙方案可取。"},
        {1, -1, 0, 0, 1, 1, "甲方案净现值大于零，乙方案净现值小于零，甲方案可取，乙方案不可取。"},
        {1, 0, 0, 0, 1, 1, "甲方案净现值大于零，乙方案净现值等于零，甲方案可取，乙方案不可取。"},
        {2, 1, 0, 0, 1, 1,
         "甲乙方案均可进行投资，如果两方案互斥，由于甲方案净现值大于乙方案，应采纳甲方案。"},
        {1, 2, 0, 0, 1, 1,
         "甲乙方案均可进行投资，如果两方案互斥，由于乙方案净现值大于甲方案，应采纳乙方案。"},
        {1, 1, 0.1, 0.2, 1, 1, "甲乙方案净现值相同，但乙方案获利指数大于甲方案，所以应采纳乙方案。"},
        {1, 1, 0.2, 0.1, 1, 1, "甲乙方案净现值相同，但甲方案获利指数大于乙方案，所以应采纳甲方案。"},
        {1, 1, 0.1, 0.1, 1, 2,
         "甲乙方案均可进行投资，如果两方案互斥，由于甲乙方案净现值相同，获利指数也相同，但甲方案初始投资额小"
         "于乙方案，"
         "所以应采纳甲方案。"},
        {1, 1, 0.1, 0.1, 2, 1,
         "甲乙方案均可进行投资，如果两方案互斥，由于甲乙方案净现值相同，获利指数也相同，但甲方案初始投资额大"
         "于乙方案，"
         "所以应采纳乙方案。"},
        {1, 1, 0.1, 0.1, 1, 1,
         "甲乙方案均可进行投资，如果两方案互斥，由于甲乙方案净现值相同，获利指数也相同，初始投资额也相同，"
         "所以可采纳甲乙中的任何一个方案。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(netPresentValueConclusion(c.npv1, c.npv2, c.pi1, c.pi2, c.i1, c.i2),
                  QString::fromUtf8(c.text))
            << c.npv1 << " " << c.npv2 << " " << c.pi1 << " " << c.pi2 << " " << c.i1 << " " << c.i2;
}

// Two negatives, two zeros and a mix of them are worded differently, though each rejects both
// plans. A single positive value selects its plan. Equal positive values leave a free choice,
// since the function receives no index or investment to break the tie.
TEST(FixedAssetDecision, AnnualValueConclusions) {
    const QString both = QStringLiteral("两方案平均年净现值均大于零，均可进行投资，但两方案互斥的话，");
    const std::tuple<double, double, QString> cases[] = {
        {-1, -1, "甲乙两方案平均年净现值均小于零，故两方案均不可取。"},
        {-1, 0, "甲乙两方案平均年净现值均不大于零，故两方案均不可取。"},
        {-1, 1, "甲方案平均年净现值小于零，而乙方案大于零，故乙方案可取。"},
        {0, -1, "甲乙两方案平均年净现值均不大于零，故两方案均不可取。"},
        {0, 0, "甲乙两方案平均年净现值均等于零，故两方案均不可取。"},
        {0, 1, "甲方案平均年净现值等于零，而乙方案大于零，故乙方案可取。"},
        {1, -1, "乙方案平均年净现值小于零，而甲方案大于零，故甲方案可取。"},
        {1, 0, "乙方案平均年净现值等于零，而甲方案大于零，故甲方案可取。"},
        {1, 2, both + "由于平均年净现值乙方案大于甲方案，可采取乙方案。"},
        {2, 1, both + "由于平均年净现值甲方案大于乙方案，可采取甲方案。"},
        {1, 1, both + "由于两方案平均年净现值也相等，可取任意一方案。"},
    };
    for (const auto& [a, b, text] : cases)
        EXPECT_EQ(annualValueConclusion(a, b), text) << a << " " << b;
}

TEST(FixedAssetDecision, SmallNetPresentValueCountsAsZero) {
    // NCF 110 in year 1 at 10 % repays the investment of 100 exactly; a salvage of 0.00484 over 2 years adds
    // 0.004, which rounds to 0.
    FixedAssetInput in = example();
    in.plans[0] = plan("100", "0", 1, "110", "0", "0", "0.00484", "0", "2");
    in.plans[1] = plan("100", "0", 1, "110", "0", "0", "0", "0", "2");
    // Without tax the 110 stays whole as net cash flow; at 25 % it would shrink to 82.5 and both
    // plans would end near -25.
    in.taxRate = "0";
    Document doc;
    ASSERT_EQ(writeFixedAssetDecision(in, doc), FixedAssetOutcome::Written);
    const QStringList after = textAfterTable(doc);
    EXPECT_TRUE(after[1].endsWith(" = 0")) << after[1].toStdString();
    // Rounding to two decimals comes before the sign test. Judged on the raw 0.004, 甲 would count
    // as greater than zero and be accepted.
    EXPECT_EQ(after[6], QStringLiteral("甲、乙方案净现值均等于零，甲、乙方案均不可取。"));
}

// Each case spoils a valid example() in one or two places and expects one refusal. Where two
// places are bad, the case fixes which is named, so the order of the checks is part of the
// behaviour to keep.
TEST(FixedAssetDecision, InputRefusalsInOrder) {
    struct Case {
        std::function<void(FixedAssetInput&)> change;
        const char* control;
        const char* text;
        const char* title;
    };
    const char* empty = "数据不能为空，请重新录入";
    const char* notNumber = "录入的数据不是有效数值格式，请重新录入";
    const Case cases[] = {
        // A bad box of 甲's depreciation row before an empty box of 乙's sales.
        {[](FixedAssetInput& in) {
             // Index 4 is year 5 and depreciation is 甲's yearly row 2, which gives Text5_2. Rows
             // are numbered across both plans, 0 to 2 for 甲 and 3 to 5 for 乙, in the order sales,
             // cash costs, depreciation.
             in.plans[0].depreciation[4] = "x";
             in.plans[1].sales[0] = "";
         },
         "Text5_2", notNumber, "数据录入"},
        // Within one row an empty year 9 before a malformed year 2.
        {[](FixedAssetInput& in) {
             in.plans[1].cashCosts[1] = "1..2";
             in.plans[1].cashCosts[8] = "";
         },
         "Text9_4", empty, "数据录入"},
        {[](FixedAssetInput& in) { in.plans[0].sales[0] = "   "; }, "Text1_0", notNumber, "数据录入"},
        {[](FixedAssetInput& in) { in.plans[1].advance = ""; }, "Text19", empty, "数据录入"},
        {[](FixedAssetInput& in) { in.plans[1].recovery = "1a"; }, "Text21", notNumber, "数据录入"},
        {[](FixedAssetInput& in) { in.taxRate = ""; }, "Text22", empty, "数据录入"},
        {[](FixedAssetInput& in) { in.taxRate = "25%"; }, "Text22",
         "录入的所得税率数据不是有效数值格式，请重新录入", "数据录入"},
        {[](FixedAssetInput& in) { in.taxRate = "1"; }, "Text22", "所得税率范围应在0 和 1之间，请重新录入",
         "数据录入"},
        {[](FixedAssetInput& in) { in.taxRate = "-0.1"; }, "Text22", "所得税率范围应在0 和 1之间，请重新录入",
         "数据录入"},
        {[](FixedAssetInput& in) { in.costOfCapital = ""; }, "Text23", empty, "数据录入"},
        {[](FixedAssetInput& in) { in.costOfCapital = "a"; }, "Text23",
         "录入的资金成本数据不是有效数值格式，请重新录入", "数据录入"},
        {[](FixedAssetInput& in) { in.costOfCapital = "0"; }, "Text23", "资金成本应大于0，请重新录入",
         "数据录入"},
        {[](FixedAssetInput& in) { in.plans[0].salvage = ""; }, "Text24", empty, "数据录入"},
        {[](FixedAssetInput& in) {
             // With both lives empty, 甲's is asked for first.
             in.plans[0].life = "";
             in.plans[1].life = "";
         },
         "Combo1", "甲方案项目投资生命期最后一年尚未指定，请指定", "项目投资生命期最后一年指定"},
        {[](FixedAssetInput& in) { in.plans[1].life = ""; }, "Combo2",
         "乙方案项目投资生命期最后一年尚未指定，请指定", "项目投资生命期最后一年指定"},
    };
    for (const Case& c : cases) {
        FixedAssetInput in = example();
        c.change(in);
        const auto r = checkFixedAssetInputs(in);
        ASSERT_TRUE(r) << c.control;
        EXPECT_EQ(r->control, QLatin1String(c.control));
        EXPECT_EQ(r->text, QString::fromUtf8(c.text)) << c.control;
        EXPECT_EQ(r->title, QString::fromUtf8(c.title)) << c.control;
    }
    // Accepted: tax 0 and 0.99, cost of capital 0.001, a life typed as any text.
    for (const char* tax : {"0", "0.99"}) {
        FixedAssetInput in = example();
        // The tax range includes 0 and excludes 1: 0.99 passes here, while 1 and -0.1 are refused
        // above.
        in.taxRate = tax;
        in.costOfCapital = "0.001";
        in.plans[0].life = "abc";
        EXPECT_FALSE(checkFixedAssetInputs(in)) << tax;
    }
}

namespace {

// Drives the window by the object names of its children and records what it reports and delivers.
// The recorders are declared before the window because members are built in order and destroyed in
// reverse, so both exist when the window receives them and outlast it.
struct FixedAssetWindow {
    RecordingMessageService messages;
    RecordingReportDelivery delivery;
    fixedasset1 window{messages, delivery};
    QLineEdit* box(const QString& name) { return window.findChild<QLineEdit*>(name); }
    QComboBox* life(int p) { return window.findChild<QComboBox*>(p == 0 ? "Combo1" : "Combo2"); }
    void press(const char* name) { window.findChild<QPushButton*>(name)->click(); }
    void type(const FixedAssetInput& in) {
        const char* yearZero[2][2] = {{"Text16", "Text17"}, {"Text18", "Text19"}};
        const char* end[2][2] = {{"Text24", "Text25"}, {"Text20", "Text21"}};
        for (int p = 0; p < 2; ++p) {
            box(yearZero[p][0])->setText(in.plans[p].investment);
            box(yearZero[p][1])->setText(in.plans[p].advance);
            for (int t = 1; t <= 15; ++t) {
                // Box names count years from 1 while the texts are stored from 0. For 乙's
                // depreciation in year 3 the row is 3 x 1 + 2, so plans[1].depreciation[2] goes
                // into Text3_5.
                box(QStringLiteral("Text%1_%2").arg(t).arg(3 * p))->setText(in.plans[p].sales[t - 1]);
                box(QStringLiteral("Text%1_%2").arg(t).arg(3 * p + 1))->setText(in.plans[p].cashCosts[t - 1]);
                box(QStringLiteral("Text%1_%2").arg(t).arg(3 * p + 2))
                    ->setText(in.plans[p].depreciation[t - 1]);
            }
            box(end[p][0])->setText(in.plans[p].salvage);
            box(end[p][1])->setText(in.plans[p].recovery);
            // setEditText writes into the editable field without choosing from the list, so a life
            // that is not among the fifteen entries, such as "0", can be entered too.
            life(p)->setEditText(in.plans[p].life);
        }
        box("Text22")->setText(in.taxRate);
        box("Text23")->setText(in.costOfCapital);
    }
};

} // namespace

TEST(FixedAssetWindow, StartValuesAndReset) {
    FixedAssetWindow w;
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("固定资产投资决策一"));
    EXPECT_EQ(w.box("Text7_4")->text(), QStringLiteral("0"));
    EXPECT_EQ(w.box("Text16")->text(), QStringLiteral("0"));
    EXPECT_EQ(w.box("Text22")->text(), QStringLiteral("0"));
    EXPECT_EQ(w.box("Text23")->text(), QStringLiteral("0.1"));
    EXPECT_TRUE(w.life(0)->currentText().isEmpty());
    EXPECT_EQ(w.life(1)->count(), 15);
    EXPECT_EQ(w.life(1)->itemText(14), QStringLiteral("15"));
    w.type(example());
    w.press("Command1");
    EXPECT_EQ(w.box("Text1_0")->text(), QStringLiteral("0"));
    EXPECT_EQ(w.box("Text18")->text(), QStringLiteral("0"));
    EXPECT_EQ(w.box("Text23")->text(), QStringLiteral("0.1"));
    EXPECT_TRUE(w.life(1)->currentText().isEmpty());
    // Started from the reset values the decision asks for 甲's life first.
    w.press("Command3");
    // The other reset values pass the input check, zero investments included, so the missing life
    // is what gets refused. A zero investment is found later, when the decision is written.
    EXPECT_EQ(w.messages.last().text, QStringLiteral("甲方案项目投资生命期最后一年尚未指定，请指定"));
    EXPECT_EQ(w.window.focusWidget(), w.life(0));
}

TEST(FixedAssetWindow, DecidesAndReportsEachFailure) {
    FixedAssetWindow w;
    w.type(example());
    w.press("Command3");
    EXPECT_TRUE(w.messages.empty()) << w.messages.texts().join('|').toStdString();
    ASSERT_EQ(w.delivery.delivered.size(), 1);
    EXPECT_EQ(w.delivery.delivered[0].title, QStringLiteral("固定资产投资决策一"));
    EXPECT_EQ(w.delivery.delivered[0].tableCount, 1);
    EXPECT_TRUE(w.delivery.delivered[0].documentText.contains(QStringLiteral("乙方案平均年净现值 = 1.82")));

    w.box("Text18")->setText("0");
    w.press("Command3");
    EXPECT_EQ(w.messages.last().text, QStringLiteral("乙方案初始投资不能为零，请重新录入"));
    EXPECT_EQ(w.messages.last().title, QStringLiteral("初始投资为零"));
    EXPECT_EQ(w.messages.last().icon, MessageService::Icon::Information);

    // 乙's investment is restored so that the zero life is the one thing wrong. Against 甲's life of
    // 3 it calls for annual values, and 乙's annuity factor is 0.
    w.box("Text18")->setText("150");
    w.life(1)->setEditText("0");
    w.press("Command3");
    EXPECT_EQ(w.messages.last().text, QStringLiteral("决策过程有异常，请重试"));
    EXPECT_EQ(w.messages.last().title, QStringLiteral("决策过程异常"));
    EXPECT_EQ(w.delivery.delivered.size(), 1);

    // 乙's life is still 0 here, so naming the empty box shows that the inputs are checked before
    // the calculation is tried.
    w.box("Text3_5")->setText("");
    w.press("Command3");
    EXPECT_EQ(w.messages.last().text, QStringLiteral("数据不能为空，请重新录入"));
    EXPECT_EQ(w.window.focusWidget(), w.box("Text3_5"));
}
