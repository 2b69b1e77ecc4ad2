// The one-text model windows driven as a user does: typing into the boxes and pressing the buttons.
#include "DecisionTestSupport.h"
#include "decisions/DecisionWindows.h"
#include "decisions/SentenceWindow.h"
#include "decisions/TextModels.h"
#include "office/RecordingReportDelivery.h"
#include "support/RecordingMessageService.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// One row describes one window, and the parameterized tests below run once for each row. A new
// model window is covered by adding a row.
struct WindowCase {
    // Key for findTextModel and also the suffix of the test name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* model;
    const char* caption;
    // Compared exactly: the number of blanks inside the caption differs from window to window.
    const char* exitCaption;
    // Figures in box order, the first for Text1. Their number is also the number of boxes the
    // window must have.
    std::vector<const char*> figures;
    const char* lastResult; // the solution's last result line, computed by hand
    // Boxes (from 1) and texts that make a divisor 0, or a result too large for a number where nothing
    // divides.
    std::vector<std::pair<int, const char*>> failing;
    const char* failureText;
    const char* failureTitle;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of WindowCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.model;
}

const char* const Failure = "分析过程出现异常，请重试";
// A 1 with 300 zeros still fits a double, whose limit is near 1.8e308, but the product of two such
// figures does not. The string must be defined before Huge and windowCases, because both keep a
// pointer into it and initialization follows the order of definition.
const std::string HugeText = "1" + std::string(300, '0');
const char* const Huge = HugeText.c_str();

// In material, twofactors and threefactors nothing divides, so two huge factors are typed instead:
// boxes 2 and 3 are quantity and price, boxes 5 and 8 capacity hours and rate. The other rows put
// 0 in the box that is divided by. The failure text of coupon and the failure title of
// comprehensivecost differ from the rest.
const WindowCase windowCases[] = {
    {"longloan",
     "长期借款成本分析一",
     "退   出",
     {"1000", "10", "5", "0.5", "33"},
     "C = 6.73%",
     {{1, "0"}},
     Failure,
     "分析过程异常"},
    {"coupon",
     "债券成本分析一",
     "退   出",
     {"500", "600", "10", "2", "25"},
     "C = 6.38%",
     {{2, "0"}},
     "分析过程异常，请重试",
     "分析过程异常"},
    {"previlige",
     "优先股成本分析一",
     "退    出",
     {"100", "120", "4", "12"},
     "C = 10.42%",
     {{2, "0"}},
     Failure,
     "分析过程异常"},
    {"commonstock",
     "普通股成本分析一",
     "退    出",
     {"1000", "5", "10", "3"},
     "C = 13.53%",
     {{1, "0"}},
     Failure,
     "分析过程异常"},
    {"remainedprofit",
     "留用利润成本分析一",
     "退    出",
     {"200", "10", "3"},
     "C = 13.00%",
     {{1, "0"}},
     Failure,
     "分析过程异常"},
    {"comprehensivecost",
     "综合资金成本",
     "退   出",
     {"1000", "200", "300", "100", "300", "100", "6", "8", "10", "12", "11"},
     "加权平均资本成本 = 6% * 200/1000 + 8% * 300/1000 + 10% * 100/1000 + 12% * 300/1000 + 11% * 100/1000 = "
     "9.30%",
     {{1, "0"}},
     Failure,
     "分析异常"},
    {"material",
     "直接材料差异分析",
     "退   出",
     {"100", "1050", "2.1", "20", "10", "2"},
     "直接材料数量差异 = ( 1050 - 10 * 100 ) * 2 = 100",
     {{2, Huge}, {3, Huge}},
     Failure,
     "分析过程异常"},
    {"salary",
     "直接人工差异分析",
     "退   出",
     {"100", "1100", "5610", "50", "10", "5"},
     "人工效率差异 = ( 1100 - 10 * 100 ) * 5 = 500",
     {{2, "0"}},
     Failure,
     "分析过程异常"},
    {"varymanu",
     "变动制造费用差异分析",
     "退   出",
     {"100", "1100", "3520", "30", "10", "3"},
     "变动费用效率差异 = ( 1100 - 10 * 100 ) * 3 = 300",
     {{2, "0"}},
     Failure,
     "分析过程异常"},
    {"twofactors",
     "二因素分析法",
     "退    出",
     {"400", "5600", "3800", "500", "5000", "12", "10", "1.2"},
     "固定制造费用能量差异 = ( 5000 - 10 * 400 ) * 1.2 = 1200",
     {{5, Huge}, {8, Huge}},
     Failure,
     "分析过程异常"},
    {"threefactors",
     "三因素分析法",
     "退    出",
     {"400", "5600", "3800", "500", "5000", "12", "10", "1.2"},
     "固定制造费用效率差异 = ( 3800 - 10 * 400 ) * 1.2 = -240",
     {{5, Huge}, {8, Huge}},
     Failure,
     "分析过程异常"},
};

// Members are built in the order of declaration, so messages and delivery must stay above window,
// which receives them in its constructor. They are also destroyed after it.
struct Fixture {
    // c.model must name a known model, because the result of the lookup is dereferenced at once.
    explicit Fixture(const WindowCase& c)
        : window(*findTextModel(QString::fromLatin1(c.model)), messages, delivery) {}
    // Boxes count from 1. The result is null when the window has no such box, which the first test
    // uses to prove that there is none beyond the last figure.
    QLineEdit* box(int n) { return window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    void type(const std::vector<const char*>& figures) {
        for (std::size_t i = 0; i < figures.size(); ++i)
            box(int(i) + 1)->setText(QString::fromUtf8(figures[i]));
    }
    // click() runs the connected handler before it returns, so messages and deliveries can be read
    // on the next line.
    void compute() { window.findChild<QPushButton*>("Command1")->click(); }

    RecordingMessageService messages;
    RecordingReportDelivery delivery;
    SentenceWindow window;
};

class SentenceWindowTest : public ::testing::TestWithParam<WindowCase> {};

} // namespace

TEST_P(SentenceWindowTest, WritesTheWorkedSolutionIntoANewDocument) {
    const WindowCase& c = GetParam();
    Fixture f(c);
    EXPECT_EQ(f.window.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_FALSE(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f.window.findChild<QPushButton*>("Command1")->text(), QStringLiteral("分析过程"));
    EXPECT_EQ(f.window.findChild<QPushButton*>("Command2")->text(), QString::fromUtf8(c.exitCaption));
    for (std::size_t i = 1; i <= c.figures.size(); ++i) {
        ASSERT_NE(f.box(int(i)), nullptr) << i;
        EXPECT_TRUE(f.box(int(i))->text().isEmpty());
    }
    // With the five figures of longloan, Text1 to Text5 must exist and Text6 must not.
    EXPECT_EQ(f.box(int(c.figures.size()) + 1), nullptr);

    f.type(c.figures);
    f.compute();
    EXPECT_TRUE(f.messages.empty()) << f.messages.texts().join('|').toStdString();
    ASSERT_EQ(f.delivery.delivered.size(), 1);
    const auto& d = f.delivery.delivered.first();
    EXPECT_EQ(d.title, QString::fromUtf8(c.caption));
    QStringList lines = d.documentText.split('\n');
    // Splitting at each line end leaves an empty piece after the last one. It has to go before the
    // last result line can be looked for.
    lines.removeLast(); // the text's own end
    EXPECT_EQ(lines.first(), QStringLiteral("已知条件："));
    // The variance texts end with a paragraph mark, so an empty paragraph closes the document.
    if (lines.last().isEmpty()) lines.removeLast();
    EXPECT_EQ(lines.last(), QString::fromUtf8(c.lastResult));

    // A second press writes a second document; the figures stay.
    f.compute();
    EXPECT_EQ(f.delivery.delivered.size(), 2);
    EXPECT_EQ(f.box(1)->text(), QString::fromUtf8(c.figures[0]));
}

TEST_P(SentenceWindowTest, RefusedFigureShowsItsMessageAndTakesTheFocus) {
    const WindowCase& c = GetParam();
    Fixture f(c);
    f.type(c.figures);
    const int last = int(c.figures.size());
    // Two decimal points make the text no number. Only the last box is wrong, so the check has to
    // get through all the boxes before it.
    f.box(last)->setText(QStringLiteral("1.2.3"));
    f.compute();
    ASSERT_EQ(f.messages.messages.size(), 1);
    EXPECT_EQ(f.messages.last().icon, MessageService::Icon::Information);
    // comprehensivecost has its own wording and title for refused figures; the other models share
    // one set.
    const bool boxByBox = QLatin1String(c.model) == QLatin1String("comprehensivecost");
    EXPECT_EQ(f.messages.last().text, boxByBox ? QStringLiteral("数据格式不合法，请重新录入")
                                               : QStringLiteral("数据格式不合法，请重录"));
    EXPECT_EQ(f.messages.last().title, boxByBox ? QStringLiteral("录入数据") : QStringLiteral("数据录入"));
    EXPECT_EQ(f.window.focusWidget(), f.box(last));
    EXPECT_TRUE(f.delivery.delivered.isEmpty());

    f.messages.clear();
    // The last box still holds 1.2.3, so two boxes are now wrong. One message is expected, and it
    // concerns box 2, which comes before the last box in every row, as the shortest has three
    // figures.
    f.box(2)->clear();
    f.compute();
    ASSERT_EQ(f.messages.messages.size(), 1);
    EXPECT_EQ(f.messages.last().text,
              boxByBox ? QStringLiteral("数据不能为空，请录入") : QStringLiteral("数据不能为空，请重录"));
    EXPECT_EQ(f.window.focusWidget(), f.box(2));
    EXPECT_TRUE(f.delivery.delivered.isEmpty());
}

TEST_P(SentenceWindowTest, ZeroDivisorOrOverflowShowsTheWindowsFailureAndWritesNothing) {
    const WindowCase& c = GetParam();
    Fixture f(c);
    f.type(c.figures);
    // These texts are valid numbers and pass the input check, so the message expected below can
    // come only from the computation.
    for (const auto& [box, text] : c.failing)
        f.box(box)->setText(QString::fromUtf8(text));
    f.compute();
    ASSERT_EQ(f.messages.messages.size(), 1);
    EXPECT_EQ(f.messages.last().icon, MessageService::Icon::Information);
    EXPECT_EQ(f.messages.last().text, QString::fromUtf8(c.failureText));
    EXPECT_EQ(f.messages.last().title, QString::fromUtf8(c.failureTitle));
    EXPECT_TRUE(f.delivery.delivered.isEmpty());
    // The typed figures stay.
    EXPECT_EQ(f.box(c.failing.front().first)->text(), QString::fromUtf8(c.failing.front().second));
}

TEST_P(SentenceWindowTest, ExitClosesTheWindow) {
    Fixture f(GetParam());
    // A dialog that was never shown is invisible anyway; without this call the visibility check
    // below would pass even if the button did nothing.
    f.window.show();
    f.window.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_EQ(f.window.result(), QDialog::Rejected);
}

// The last argument names each run after its model, for example
// DecisionModels/SentenceWindowTest.ExitClosesTheWindow/longloan.
INSTANTIATE_TEST_SUITE_P(DecisionModels, SentenceWindowTest, ::testing::ValuesIn(windowCases),
                         [](const auto& info) { return std::string(info.param.model); });

TEST(SentenceWindowLayout, LabelsCarryTheSentenceAndNameTheirBoxes) {
    RecordingMessageService messages;
    RecordingReportDelivery delivery;
    SentenceWindow w(*findTextModel("longloan"), messages, delivery);
    QStringList texts;
    // The labels are numbered from 1 without gaps. The loop ends at the first missing number, so a
    // gap would cut the list short and fail the comparison.
    for (int n = 1;; ++n) {
        auto* label = w.findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
        if (!label) break;
        texts << label->text();
    }
    EXPECT_EQ(texts, utf8Lines({"某企业取得长期借款", "万元，年利率", "%，期限",
                                "年，每年付息一次，到期一次还", "本。筹措这笔借款的费用率为",
                                "%，企业所得税率为", "%。这笔长期借款的成本是多少？"}));
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->buddy(), w.findChild<QLineEdit*>("Text1"));
    // Label4 and Label5 both stand between the third and the fourth box, since the sentence is
    // broken there. From that point a label's number is one ahead of its box.
    EXPECT_EQ(w.findChild<QLabel*>("Label5")->buddy(), w.findChild<QLineEdit*>("Text4"));
}

TEST(DecisionWindows, EveryModelHasOneModalWindowOfItsOwn) {
    RecordingMessageService messages;
    RecordingReportDelivery delivery;
    QSet<DecisionModel> models;
    QSet<QString> names;
    // The entry must be taken by reference: findDecisionWindow is compared by address below, and a
    // copy would never match.
    for (const DecisionWindowEntry& e : decisionWindows()) {
        EXPECT_FALSE(models.contains(e.model)) << e.windowName.toStdString();
        EXPECT_FALSE(names.contains(e.windowName)) << e.windowName.toStdString();
        models << e.model;
        names << e.windowName;
        EXPECT_EQ(findDecisionWindow(e.model), &e) << e.windowName.toStdString();
        // The dialog gets no parent, so the unique_ptr is its sole owner and destroys it at the
        // end of each turn, before the recorders go.
        const std::unique_ptr<QDialog> w = e.make(messages, delivery, nullptr);
        EXPECT_EQ(w->objectName(), e.windowName);
        EXPECT_TRUE(w->isModal());
    }
    // As duplicates are refused above, this is also the number of windows. It has to be raised
    // when a model is added.
    EXPECT_EQ(models.size(), 15);
}
