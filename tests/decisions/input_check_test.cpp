/*
 * Exercises checkTextModelInputs on models looked up by name, passing one typed text per box and
 * reading back the index of the refused box with its message and title. Two orders of checking
 * appear: longloan has its boxes tested for emptiness before any number form is looked at, while
 * comprehensivecost settles each box before going on to the next. The constants Empty and
 * Malformed hold wordings that comprehensivecost does not share, so its test spells out its own.
 */
#include "DecisionTestSupport.h"
#include "decisions/TextModels.h"

#include <gtest/gtest.h>

namespace {

// The name must be that of a known model, because the pointer found is dereferenced at once.
const TextModel& model(const char* name) {
    return *findTextModel(QString::fromLatin1(name));
}

QStringList boxes(std::initializer_list<const char*> texts) {
    return utf8Lines(texts);
}

const QString Empty = QStringLiteral("数据不能为空，请重录");
const QString Malformed = QStringLiteral("数据格式不合法，请重录");

} // namespace

TEST(DecisionInputCheck, EveryModelFindsItsFifteenWindowsMenus) {
    QStringList names;
    for (const TextModel& m : textModels()) {
        names << m.name;
        EXPECT_EQ(m.solution.isEmpty(), false) << m.name.toStdString();
        // Each opening brace in the sentence marks the place of one box, so a box added without
        // its place, or the reverse, fails here.
        EXPECT_EQ(int(m.sentence.count(QLatin1Char('{'))), m.boxCount) << m.name.toStdString();
    }
    EXPECT_EQ(names, QStringList({"longloan", "coupon", "previlige", "commonstock", "remainedprofit",
                                  "comprehensivecost", "material", "salary", "varymanu", "twofactors",
                                  "threefactors"}));
}

TEST(DecisionInputCheck, AllBoxesForEmptinessFirst) {
    const TextModel& m = model("longloan");
    // All empty: the first box.
    auto r = checkTextModelInputs(m, boxes({"", "", "", "", ""}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 0);
    EXPECT_EQ(r->text, Empty);
    EXPECT_EQ(r->title, QStringLiteral("数据录入"));
    // An empty third box is named before a malformed first one.
    r = checkTextModelInputs(m, boxes({"1a", "10", "", "0.5", "33"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 2);
    EXPECT_EQ(r->text, Empty);
    // Then the number forms in order.
    r = checkTextModelInputs(m, boxes({"1000", "10", "5", "1.2.3", "3-3"}));
    ASSERT_TRUE(r);
    // Box 4, "3-3", is malformed too; the lower index is the one reported.
    EXPECT_EQ(r->box, 3);
    EXPECT_EQ(r->text, Malformed);
    EXPECT_EQ(r->title, QStringLiteral("数据录入"));
}

// Emptiness is judged on the text as typed and the number form without the surrounding blanks, so
// "   " gets the format message and " 2.1 " passes.
TEST(DecisionInputCheck, BlanksInTheWindowsThatTrim) {
    const TextModel& m = model("material");
    // Blanks only: passes the emptiness test, fails the number form.
    auto r = checkTextModelInputs(m, boxes({"100", "   ", "2.1", "20", "10", "2"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 1);
    EXPECT_EQ(r->text, Malformed);
    // Blanks around a number: accepted.
    EXPECT_FALSE(checkTextModelInputs(m, boxes({" 100", "1050 ", " 2.1 ", "20", "10", "2"})));
    // A box used only in the sentence is checked all the same.
    r = checkTextModelInputs(m, boxes({"100", "1050", "2.1", "x", "10", "2"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 3);
}

TEST(DecisionInputCheck, NumberFormsRefused) {
    for (const char* bad : {"+5", "1,000", "5%", "1e3", "--1", "1-", "1.2.", "abc", "５"}) {
        const auto r = checkTextModelInputs(model("remainedprofit"), boxes({"200", bad, "3"}));
        ASSERT_TRUE(r) << bad;
        EXPECT_EQ(r->box, 1) << bad;
        EXPECT_EQ(r->text, Malformed) << bad;
    }
    // A leading minus and a single point are allowed, and digits may be missing on either side of
    // the point.
    for (const char* good : {"-5", "0.5", ".5", "5.", "-", ".", "-.5"})
        EXPECT_FALSE(checkTextModelInputs(model("remainedprofit"), boxes({"200", good, "3"}))) << good;
}

TEST(DecisionInputCheck, WeightedCostChecksBoxByBoxOnUnchangedText) {
    const TextModel& m = model("comprehensivecost");
    QStringList typed = boxes({"1000", "200", "300", "100", "300", "100", "6", "8", "10", "12", "11"});
    EXPECT_FALSE(checkTextModelInputs(m, typed));
    // A malformed third box comes before an empty fifth.
    QStringList t = typed;
    t[2] = QStringLiteral("3x");
    t[4] = QString();
    auto r = checkTextModelInputs(m, t);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 2);
    EXPECT_EQ(r->text, QStringLiteral("数据格式不合法，请重新录入"));
    EXPECT_EQ(r->title, QStringLiteral("录入数据"));
    // An empty box.
    t = typed;
    // A null QString counts as empty, just like "".
    t[6] = QString();
    r = checkTextModelInputs(m, t);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, 6);
    EXPECT_EQ(r->text, QStringLiteral("数据不能为空，请录入"));
    // Blanks around a figure refuse it here; blanks alone too.
    for (const char* blanks : {" 200", "200 ", "  "}) {
        // Starting again from the valid texts leaves box 1 as the one fault in each round.
        t = typed;
        t[1] = QString::fromUtf8(blanks);
        r = checkTextModelInputs(m, t);
        ASSERT_TRUE(r) << blanks;
        EXPECT_EQ(r->box, 1);
        EXPECT_EQ(r->text, QStringLiteral("数据格式不合法，请重新录入"));
    }
}
