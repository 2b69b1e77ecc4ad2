// The data checks every analysis of a user-defined table runs before it opens anything: one row per unit and
// period, numeric items, and a database message for anything the database refuses.
#include "AnalysisFixture.h"
#include "UserTablesDriver.h"

#include "usertables/UserTableChecks.h"
#include "usertables/UserTableSource.h"

namespace {

const QString DataFailed = QStringLiteral("查询分析数据是否存在，数据库操作失败！");
const QString NotNumeric = QStringLiteral("报表中存在不是数值的项目，不能在此进行分析，请使用万能查询功能");

// Every test writes rows through the inherited helpers and then calls check(). A refusal shows
// twice: the returned optional is empty, and the reason is the last message kept in p.messages.
class DataChecks : public SalesTableFixture {
  protected:
    // Gives one unit exactly one row for each of the three periods, which is the least that
    // passes. Tests then add a duplicate, or write their rows by hand to leave a period out.
    void allRows(const QString& unit) {
        for (const QString y : {"2013", "2012", "2011"})
            row(T, unit, y, {"1", "2"});
    }
    std::optional<UserTableSubject> check(const QString& name = T) { return CheckUserTableData(p.ctx, name); }
};

TEST_F(DataChecks, PassWithOneNumericRowPerPeriodAndNameTheItems) {
    allRows("1");
    const auto subject = check();
    ASSERT_TRUE(subject);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(subject->items, (QStringList{QStringLiteral("销量"), QStringLiteral("金额")}));
    EXPECT_FALSE(subject->group());
    EXPECT_EQ(subject->units.titleName(), QStringLiteral("演示公司"));
}

// Periods are numbered from the newest: 2013 is 1, 2012 is 2, 2011 is 3. With 2012 left out, the
// message names period 2, and it is the only message although the check covers three periods.
TEST_F(DataChecks, AMissingRowOfOneUnitNamesThePeriodAndTheTable) {
    row(T, "1", "2013", {"1", "2"});
    row(T, "1", "2011", {"1", "2"});
    EXPECT_FALSE(check());
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("没有找到唯一的第2个分析时间的销售日报数据，不能分析"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("检索数据"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
}

TEST_F(DataChecks, TwoRowsWithTheSameKeyStopLikeAMissingOne) {
    allRows("1");
    // Two rows for 2013 are as unusable as none, because nothing says which one to analyse. The
    // message therefore asks for the single row of period 1.
    row(T, "1", "2013", {"1", "2"});
    EXPECT_FALSE(check());
    EXPECT_EQ(p.messages.last().text, QStringLiteral("没有找到唯一的第1个分析时间的销售日报数据，不能分析"));
}

// The first unit is complete and the second lacks 2011, so the text carries the second unit's name
// and period 3. The group form also ends with an exclamation mark, which the one-unit form does
// not have.
TEST_F(DataChecks, AGroupNamesTheFirstUnitThatLacksItsRow) {
    allRows("1");
    row(T, "2", "2013", {"1", "2"});
    row(T, "2", "2012", {"1", "2"});
    groupOfTwo();
    EXPECT_FALSE(check());
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("没有找到第二公司唯一的第3个分析时间的销售日报数据，不能分析！"));
}

TEST_F(DataChecks, AGroupOfOneIsTheChosenUnitInTheOneUnitForm) {
    row(T, "2", "2013", {"1", "2"});
    // A count of 1 takes the unit from slot 0. Unit 2 has only its 2013 row, so period 2 is the
    // first to fail, and the unit's name stays out of the text.
    p.state.GroupCorpCount = 1;
    p.state.GroupCorps[0] = {"2", QStringLiteral("第二公司"), QStringLiteral("制造业"), {}};
    EXPECT_FALSE(check());
    EXPECT_EQ(p.messages.last().text, QStringLiteral("没有找到唯一的第2个分析时间的销售日报数据，不能分析"));
}

TEST_F(DataChecks, OnlyRowsOfTheRunsPeriodKindCount) {
    for (const QString y : {"2013", "2012", "2011"})
        row(T, "1", y, {"1", "2"}, QStringLiteral("月"));
    p.state.PeriodType = QStringLiteral("月");
    EXPECT_TRUE(check());
    // The rows are unchanged; only the kind asked for differs. Rows stored as 月 must not stand in
    // for missing 年 rows.
    p.state.PeriodType = QStringLiteral("年");
    EXPECT_FALSE(check());
}

struct ItemCase {
    const char* name;
    QString text;
    bool passes;
};

void PrintTo(const ItemCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemTexts : public DataChecks, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemTexts, AreNumbersOrStopTheAnalysis) {
    row(T, "1", "2013", {"1", "2"});
    // The text under test is the second item of the middle period, so a check that read only the
    // first row or the first item would miss it.
    row(T, "1", "2012", {"1", GetParam().text});
    row(T, "1", "2011", {"1", "2"});
    EXPECT_EQ(check().has_value(), GetParam().passes);
    if (!GetParam().passes) {
        EXPECT_EQ(p.messages.last().text, NotNumeric);
        EXPECT_EQ(p.messages.last().title, QString());
    }
}

// The check looks at the form of the text, not its value: a lone point passes here although
// itemNumber refuses it. Blanks, commas and exponents are refused even where a number parser might
// accept them.
INSTANTIATE_TEST_SUITE_P(
    UserTable, ItemTexts,
    ::testing::Values(ItemCase{"NegativeDecimal", "-12.5", true}, ItemCase{"LeadingZeros", "007", true},
                      ItemCase{"LonePoint", ".", true}, ItemCase{"ThousandsComma", "12,345", false},
                      ItemCase{"LeadingBlank", " 12", false}, ItemCase{"Exponent", "1e3", false},
                      ItemCase{"Empty", "", false}, ItemCase{"Letters", QStringLiteral("十二"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataChecks, ANullItemIsADatabaseFailure) {
    row(T, "1", "2013", {"1", "2"});
    // A null item differs from an empty one: empty text is reported as not numeric, while null
    // takes the database failure path with its own title and the error icon.
    row(T, "1", "2012", {"1", "<null>"});
    row(T, "1", "2011", {"1", "2"});
    EXPECT_FALSE(check());
    EXPECT_EQ(p.messages.last().text, DataFailed);
    EXPECT_EQ(p.messages.last().title, QStringLiteral("检索数据"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
}

TEST_F(DataChecks, OnlyUserDefinedTablesAreOpened) {
    allRows("1");
    // A built-in table, a system name, an unknown name and a name with a double quote inside it
    // all end in the same message. The quoted one must be treated as an unknown table name, not as
    // a piece of SQL.
    for (const QString& name : {QStringLiteral("资产负债表"), QStringLiteral("user"),
                                QStringLiteral("无此表"), QStringLiteral("销售日报\" WHERE 1=1 --")}) {
        p.messages.clear();
        EXPECT_FALSE(check(name)) << name.toStdString();
        EXPECT_EQ(p.messages.last().text, DataFailed);
    }
}

TEST(ItemNumber, TakesPlainDecimalsOnly) {
    EXPECT_EQ(itemNumber("-12.5"), -12.5);
    EXPECT_EQ(itemNumber("007"), 7);
    EXPECT_EQ(itemNumber("12."), 12);
    // A point or a minus sign without a digit is no number, whereas "12." has digits before its
    // point and gives 12.
    EXPECT_THROW(itemNumber("."), NotANumber);
    EXPECT_THROW(itemNumber("-"), NotANumber);
    EXPECT_THROW(itemNumber("1,000"), NotANumber);
}

} // namespace
