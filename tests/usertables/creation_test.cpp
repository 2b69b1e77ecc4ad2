/*
 * Checks the creation of user-defined tables from the window down to the database. Most tests type
 * a name, a count and item names into frmAddTable, press OK, and then compare the recorded
 * messages, the columns of the new table and its rows in fieldsattribute. A few call
 * UserTableCreation or UserTableNames directly, to read outcome flags or to reach the database
 * step without the window's checks. The order of the checks is part of what is tested: empty name,
 * existing name, count, empty item, item with outer blanks, equal items, and last the creation
 * itself. A refused or failed creation must leave both the tables and the dictionary as they were.
 */
#include "UserTablesDriver.h"

#include "common/StandardAccounts.h"
#include "support/TestProgram.h"
#include "usertables/UserTableCreation.h"
#include "usertables/UserTableNames.h"
#include "usertables/frmAddTable.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace UserTablesDriver;

namespace {

// Tests compare the full list of messages with this one text, which also proves that nothing else
// was shown.
const QString Created = QStringLiteral("自定义报表成功！");
// One text covers every refusal at the creation step, whether the name, an item or the database
// was the cause, so a test using it must keep its other input valid.
const QString CreationFailed = QStringLiteral("创建万能报表错误");

class Creation : public ::testing::Test {
  protected:
    // Declared before the dialog because the dialog is built from p.ctx; members are destroyed in
    // reverse order, so the program also outlives the dialog.
    TestProgram p;
    frmAddTable dialog{p.ctx};

    qint64 dictionarySize() { return p.db.count("SELECT count(*) FROM fieldsattribute"); }

    // Name, count picked from the list, item names; then OK.
    void create(const QString& name, const QStringList& items, const QString& count = {}) {
        type(dialog, "Text1", name);
        // Without a count the number of items is used. pickCount throws if the list has no such
        // entry, so texts that are no count have to be set with setEditText instead.
        pickCount(dialog, count.isEmpty() ? QString::number(items.size()) : count);
        // Writes from box 0 on and leaves the boxes after the last item alone, so texts of an
        // earlier create() in the same test remain there.
        fillItems(dialog, items);
        click(dialog, "Command1");
    }
};

// ---- Every count from the first to the last link of the count chain ----

class CountBoundary : public Creation, public ::testing::WithParamInterface<int> {};

TEST_P(CountBoundary, CreatesTheTableWithItsItemsInBoxOrderAndTheirDictionaryRows) {
    const int n = GetParam();
    // Used below as the highest field_id too, which holds because the ids of the fresh dictionary
    // run from 1 without a gap. The test on numbering across a gap asks for MAX instead.
    const qint64 before = dictionarySize();
    QStringList items = itemNames(n);
    // A box beyond the count holds a copy of the first item: it is not read.
    if (n < 100) itemBox(dialog, n)->setText(items[0]);
    create(QStringLiteral("万能表"), items);

    EXPECT_EQ(p.messages.texts(), QStringList{Created});
    EXPECT_EQ(p.messages.last().title, QStringLiteral("创建报表"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    // The key columns come first and the items follow in box order; comparing the whole list also
    // shows that the box beyond the count added no column.
    EXPECT_EQ(p.db.columns(QStringLiteral("万能表")), StandardAccounts::universalTableKeyColumns() + items);
    const QList<DictionaryRow> rows = dictionaryRows(p.db, QStringLiteral("万能表"));
    // Stops here on a wrong number of rows, since the loop below reads rows by index.
    ASSERT_EQ(rows.size(), n);
    // field_id continues over the whole dictionary while id_in_table starts at 1 for each table.
    // If there were 200 rows before, the second item would get 202 and 2. Abbreviation and caption
    // both start as the item name.
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(rows[k], (DictionaryRow{before + 1 + k, k + 1, items[k], items[k]})) << "item " << k + 1;
    EXPECT_EQ(dictionarySize(), before + n);
}

// Besides both ends, the pairs 25/26, 50/51, 65/66 and 75/76 put a case on each side of an inner
// boundary.
INSTANTIATE_TEST_SUITE_P(Counts, CountBoundary, ::testing::Values(1, 2, 25, 26, 50, 51, 65, 66, 75, 76, 100),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Items" + std::to_string(info.param);
                         });

// ---- Count texts that are no count ----

struct RefusedCount {
    const char* label;
    QString text;
};
void PrintTo(const RefusedCount& c, std::ostream* os) {
    *os << c.label;
}

class CountText : public Creation, public ::testing::WithParamInterface<RefusedCount> {};

// The name is new and all 100 items are filled and distinct, so only the count text can stop the
// creation. It stops silently: neither a message nor a change in the database.
TEST_P(CountText, ThatIsNoCountCreatesNothingAndShowsNothing) {
    const qint64 before = dictionarySize();
    const QStringList tables = p.db.tables();
    type(dialog, "Text1", QStringLiteral("万能表"));
    pickCount(dialog, "100");
    fillItems(dialog, itemNames(100));
    // Set after the boxes are filled and through the edit text, because these texts are not
    // entries of the list.
    child<QComboBox>(dialog, "Combo1")->setEditText(GetParam().text);
    click(dialog, "Command1");

    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(p.db.tables(), tables);
    EXPECT_EQ(dictionarySize(), before);
}

// Several of these would pass a plain number conversion: QString::toInt accepts "05", "-5" and
// blanks around the digits. The full-width digit counts as a digit for QChar::isDigit, so only a
// check for the plain characters 0 to 9 refuses it.
INSTANTIATE_TEST_SUITE_P(
    Texts, CountText,
    ::testing::Values(RefusedCount{"Zero", "0"}, RefusedCount{"OneTooMany", "101"},
                      RefusedCount{"Thousand", "1000"}, RefusedCount{"Letters", "abc"},
                      RefusedCount{"LeadingZero", "05"}, RefusedCount{"LeadingZeroHigh", "051"},
                      RefusedCount{"Fraction", "5.0"}, RefusedCount{"BlankBefore", " 5"},
                      RefusedCount{"BlankAfter", "80 "}, RefusedCount{"Empty", ""},
                      RefusedCount{"Negative", "-5"}, RefusedCount{"FullWidthDigit", QStringLiteral("５")}),
    [](const ::testing::TestParamInfo<RefusedCount>& info) { return std::string(info.param.label); });

// itemCount returns 0 for a text that is no count, which is unambiguous because 0 itself is not
// allowed.
TEST(CountTexts, AreExactlyOneToOneHundredInPlainDigits) {
    for (int n = 1; n <= 100; ++n)
        EXPECT_EQ(UserTableCreation::itemCount(QString::number(n)), n);
    for (const char* text : {"0", "00", "101", "+5", "5 ", "1e2", "0x10"})
        EXPECT_EQ(UserTableCreation::itemCount(text), 0) << text;
}

// ---- The count box enables as many item boxes ----

TEST_F(Creation, OpensWithCountOneAndOnlyTheFirstBoxEnabled) {
    EXPECT_EQ(child<QComboBox>(dialog, "Combo1")->currentText(), "1");
    // The number alone would not tell which box is enabled, so the next check names it.
    EXPECT_EQ(enabledItemBoxes(dialog), 1);
    EXPECT_TRUE(itemBox(dialog, 0)->isEnabled());
    for (int k = 0; k < 100; ++k)
        EXPECT_TRUE(itemBox(dialog, k)->text().isEmpty());
}

// The picked count rises while the typed one falls: 1 then 100, 2 then 99, and so on to 100 then
// 1. Boxes are therefore both enabled and disabled in large and small steps, and no state left by
// the previous count may remain.
TEST_F(Creation, EveryCountEnablesExactlyItsBoxesPickedOrTyped) {
    for (int n = 1; n <= 100; ++n) {
        pickCount(dialog, QString::number(n));
        EXPECT_EQ(enabledItemBoxes(dialog), n) << "picked " << n;
        // Boxes are numbered from 0, so count n ends at box n - 1.
        EXPECT_TRUE(itemBox(dialog, n - 1)->isEnabled());
        typeCount(dialog, QString::number(101 - n));
        EXPECT_EQ(enabledItemBoxes(dialog), 101 - n) << "typed " << 101 - n;
    }
}

TEST_F(Creation, TypingPassesThroughEachPrefixAndTextsThatAreNoCountChangeNothing) {
    typeCount(dialog, "4");
    EXPECT_EQ(enabledItemBoxes(dialog), 4);
    // Passes through "4" on the way to "41", so the number of enabled boxes goes from 4 to 41 as
    // the second digit arrives.
    typeCount(dialog, "41");
    EXPECT_EQ(enabledItemBoxes(dialog), 41);
    EXPECT_FALSE(itemBox(dialog, 41)->isEnabled());
    typeCount(dialog, "101"); // "1", "10", then "101" which is no count
    EXPECT_EQ(enabledItemBoxes(dialog), 10);
    // The empty text matters in daily use: the box is empty for a moment whenever the user retypes
    // a count, and the item boxes must not change then.
    for (const QString& text : {QString("0"), QString("05"), QString(" 5"), QString("abc"), QString()}) {
        child<QComboBox>(dialog, "Combo1")->setEditText(text);
        EXPECT_EQ(enabledItemBoxes(dialog), 10) << text.toStdString();
    }
}

// Lowering the count only disables boxes. With five items and count 3, boxes 3 and 4 keep their
// texts but are not read at creation, and raising the count again brings them back.
TEST_F(Creation, ALowerCountKeepsTheTextsOfTheBoxesItDisables) {
    pickCount(dialog, "5");
    fillItems(dialog, itemNames(5));
    pickCount(dialog, "3");
    EXPECT_FALSE(itemBox(dialog, 4)->isEnabled());
    EXPECT_EQ(itemBox(dialog, 4)->text(), QStringLiteral("项目5"));
    type(dialog, "Text1", QStringLiteral("三项表"));
    click(dialog, "Command1");
    // Six key columns come before the items, so three items make nine columns.
    EXPECT_EQ(p.db.columns(QStringLiteral("三项表")).size(), 6 + 3);
    pickCount(dialog, "5");
    EXPECT_TRUE(itemBox(dialog, 4)->isEnabled());
    EXPECT_EQ(itemBox(dialog, 4)->text(), QStringLiteral("项目5"));
}

// ---- The checks before the creation, in their order ----

TEST_F(Creation, EmptyNameIsRefusedWhateverTheCount) {
    // "abc" is no count and would be passed over in silence, so the message about the name shows
    // that the name is checked before the count.
    for (const QString& count : {QString("3"), QString("abc")}) {
        p.messages.clear();
        child<QComboBox>(dialog, "Combo1")->setEditText(count);
        click(dialog, "Command1");
        EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("表名不能为空，请录入表名。")});
        EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    }
    // Called directly because the request for the focus is a flag of the outcome, which the
    // message alone does not show.
    const UserTableCreation::Outcome o = UserTableCreation::create(p.db, {QString(), "1", {"a"}});
    EXPECT_TRUE(o.focusName);
}

// The name is looked up as typed, and before the count is read: an existing table name together
// with "abc" still gives the message about the name.
TEST_F(Creation, TheNameOfAnExistingTableIsRefusedExactlyAsTyped) {
    create(QStringLiteral("万能表"), {QStringLiteral("收入")});
    p.messages.clear();
    // A second OK on the same, still shown input.
    click(dialog, "Command1");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("已存在相同的表名，请录入其它的表名")});
    p.messages.clear();
    type(dialog, "Text1", QStringLiteral("利润表"));
    child<QComboBox>(dialog, "Combo1")->setEditText("abc");
    click(dialog, "Command1");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("已存在相同的表名，请录入其它的表名")});
}

// With its blanks the name equals no existing table, so it gets past the lookup. The blanks are
// dropped only at creation, where it collides, hence the creation error instead of the message
// about an existing name.
TEST_F(Creation, ANameDifferingFromAnExistingTableOnlyByOuterBlanksFailsAndChangesNothing) {
    create(QStringLiteral("万能表"), {QStringLiteral("收入")});
    const qint64 before = dictionarySize();
    p.messages.clear();
    create(QStringLiteral(" 万能表 "), {QStringLiteral("成本")});
    EXPECT_EQ(p.messages.texts(), QStringList{CreationFailed});
    EXPECT_EQ(p.messages.last().title, QStringLiteral("创建万能报表"));
    // The old column is still there, so the existing table was not replaced by the new one.
    EXPECT_EQ(p.db.columns(QStringLiteral("万能表")).last(), QStringLiteral("收入"));
    EXPECT_EQ(dictionarySize(), before);
}

TEST_F(Creation, OuterBlanksOfTheNameAreLeftOutOfTableAndDictionary) {
    create(QStringLiteral("  成本表 "), {QStringLiteral("收入"), QStringLiteral("成本")});
    EXPECT_EQ(p.messages.texts(), QStringList{Created});
    EXPECT_TRUE(p.db.tableExists(QStringLiteral("成本表")));
    EXPECT_EQ(dictionaryRows(p.db, QStringLiteral("成本表")).size(), 2);
}

TEST_F(Creation, AnEmptyItemWithinTheCountIsRefusedBeforeEqualItems) {
    // Count 85: box 84 empty and boxes 0 and 1 equal: only the empty item is named.
    QStringList items = itemNames(85);
    items[1] = items[0];
    items[84].clear();
    create(QStringLiteral("万能表"), items);
    // One message only: the checks stop at the first that fails, so the equal items are not
    // mentioned.
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("字段不能为空，请录入内容")});
    EXPECT_EQ(p.messages.last().title, QString());
    EXPECT_FALSE(p.db.tableExists(QStringLiteral("万能表")));
    EXPECT_TRUE(dictionaryRows(p.db, QStringLiteral("万能表")).isEmpty());
}

// The focus moves to the first box only when the count is 1, where that box must be the empty one.
// With two items the outcome names no box, even though the first is empty here as well.
TEST_F(Creation, OnlyASingleEmptyItemTakesTheFocus) {
    const auto one = UserTableCreation::create(p.db, {QStringLiteral("表"), "1", {QString()}});
    EXPECT_EQ(one.result, UserTableCreation::Result::EmptyItem);
    EXPECT_TRUE(one.focusFirstItem);
    const auto two = UserTableCreation::create(p.db, {QStringLiteral("表"), "2", {QString(), QString()}});
    EXPECT_EQ(two.result, UserTableCreation::Result::EmptyItem);
    EXPECT_FALSE(two.focusFirstItem);
}

// The two equal pairs, boxes 3 and 94 and boxes 2 and 50, lie far apart, so comparing neighbours
// would not find them. Two pairs still give one message.
TEST_F(Creation, EqualItemsWithinTheCountAreRefused) {
    QStringList items = itemNames(95);
    items[94] = items[3];
    items[50] = items[2];
    create(QStringLiteral("万能表"), items);
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("字段名称不能相同")});
    EXPECT_FALSE(p.db.tableExists(QStringLiteral("万能表")));
}

// An item name with a blank at either end would be a column of its own that looks like the name without
// it; the modification grid then could not tell the two apart. Refused before anything is written, with
// the focus on the box that holds it.
struct BlankedItems {
    const char* label;
    QStringList items;
    // The message counts items from 1, so the test adds 1 to this index. Where several boxes have
    // outer blanks, this is the first of them.
    int blankedBox; // 0-based
};
void PrintTo(const BlankedItems& c, std::ostream* os) {
    *os << c.label;
}

class BlankedItem : public Creation, public ::testing::WithParamInterface<BlankedItems> {};

// Besides the message, the focus must be on the offending box, and neither a table nor a
// dictionary row may have been written.
TEST_P(BlankedItem, IsRefusedNamingItsBoxAndNothingIsWritten) {
    const qint64 before = dictionarySize();
    const QStringList tables = p.db.tables();
    const BlankedItems& c = GetParam();
    dialog.show();
    create(QStringLiteral("万能表"), c.items);
    EXPECT_EQ(p.messages.texts(),
              QStringList{
                  QStringLiteral("项目%1名称的前后不能有空格，请删去空格后重新创建").arg(c.blankedBox + 1)});
    EXPECT_EQ(p.messages.last().title, QString());
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    // focusWidget() asks the window for its own focus child, so unlike hasFocus() it does not need
    // the window to be active.
    EXPECT_EQ(dialog.focusWidget(), itemBox(dialog, c.blankedBox));
    EXPECT_EQ(p.db.tables(), tables);
    EXPECT_EQ(dictionarySize(), before);
}

// Blanks here are all characters that Unicode treats as spaces, including U+3000 and U+00A0, which
// QString::trimmed removes too. A name made only of blanks is reported as having outer blanks and
// not as empty.
INSTANTIATE_TEST_SUITE_P(
    Items, BlankedItem,
    ::testing::Values(
        BlankedItems{"TrailingBlankBesideTheSameName", {QStringLiteral("销量"), QStringLiteral("销量 ")}, 1},
        BlankedItems{"LeadingBlankOnlyItem", {QStringLiteral(" 收入")}, 0},
        BlankedItems{"EqualAfterTrimming",
                     {QStringLiteral("成本"), QStringLiteral(" 销量"), QStringLiteral("销量 ")},
                     1},
        BlankedItems{"IdeographicSpace", {QStringLiteral("收入"), QStringLiteral("销量\u3000")}, 1},
        BlankedItems{"NoBreakSpace", {QStringLiteral("\u00a0收入")}, 0},
        BlankedItems{
            "BlanksOnly", {QStringLiteral("收入"), QStringLiteral("成本"), QStringLiteral("   ")}, 2}),
    [](const ::testing::TestParamInfo<BlankedItems>& info) { return std::string(info.param.label); });

// The order of the checks wins over the order of the boxes. First the empty box 1 is reported
// although box 0 has a trailing blank; then the blank in item 3 is reported although items 1 and 2
// are equal.
TEST_F(Creation, AnEmptyItemIsNamedBeforeABlankedOneAndABlankedOneBeforeEqualItems) {
    create(QStringLiteral("万能表"), {QStringLiteral("销量 "), QString()});
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("字段不能为空，请录入内容")});
    p.messages.clear();
    create(QStringLiteral("万能表"),
           {QStringLiteral("收入"), QStringLiteral("收入"), QStringLiteral("成本 ")});
    EXPECT_EQ(p.messages.texts(),
              QStringList{QStringLiteral("项目3名称的前后不能有空格，请删去空格后重新创建")});
    EXPECT_FALSE(p.db.tableExists(QStringLiteral("万能表")));
}

// Only outer blanks are refused. The two names that differ by an inner blank stay two separate
// columns.
TEST_F(Creation, BlanksInsideAnItemNameAreKept) {
    const QStringList items{QStringLiteral("收入"), QStringLiteral("营业 收入"), QStringLiteral("营业收入")};
    create(QStringLiteral("万能表"), items);
    EXPECT_EQ(p.messages.texts(), QStringList{Created});
    EXPECT_EQ(p.db.columns(QStringLiteral("万能表")).mid(6), items);
}

// createTable is called without the window's checks, so it must refuse such names itself; it does
// so by throwing DbError. refusedItemNames returns the offending names as typed, blanks included.
TEST(ItemNames, WithOuterBlanksAreRefusedAlsoWhenTheTableIsMadeDirectly) {
    EXPECT_EQ(UserTableNames::refusedItemNames({QStringLiteral("销量"), QStringLiteral("销量 ")}),
              QStringList{QStringLiteral("销量 ")});
    EXPECT_EQ(UserTableNames::refusedItemNames({QStringLiteral(" 收入")}),
              QStringList{QStringLiteral(" 收入")});
    EXPECT_TRUE(UserTableNames::refusedItemNames({QStringLiteral("营业 收入")}).isEmpty());
    TestProgram p;
    EXPECT_THROW(UserTableCreation::createTable(p.db, QStringLiteral("万能表"), {QStringLiteral(" 收入")}),
                 DbError);
    EXPECT_FALSE(p.db.tableExists(QStringLiteral("万能表")));
}

// The double quote in the name would end a quoted SQL identifier early unless it is doubled, and
// the text after it would then be read as a statement. The corporation table must still exist, and
// the table must be found again under exactly this name.
TEST_F(Creation, QuotesAndSymbolsInNamesAreStoredAsTypedAndRunNothing) {
    const QString name = QStringLiteral("表\"; DROP TABLE corporation; --");
    const QStringList items{QStringLiteral("收'入"), QStringLiteral("成\"本"), QStringLiteral("1、利润")};
    create(name, items);
    EXPECT_EQ(p.messages.texts(), QStringList{Created});
    EXPECT_TRUE(p.db.tableExists("corporation"));
    EXPECT_EQ(p.db.columns(name).mid(6), items);
    const QList<DictionaryRow> rows = dictionaryRows(p.db, name);
    ASSERT_EQ(rows.size(), 3);
    // The dictionary gets the same texts, with the single and the double quote unchanged.
    EXPECT_EQ(rows[0].abbr, items[0]);
    EXPECT_EQ(rows[1].caption, items[1]);
}

// ---- Names the program needs for itself ----

struct RefusedName {
    const char* label;
    QString name;
};
void PrintTo(const RefusedName& c, std::ostream* os) {
    *os << c.label;
}

class RefusedTableName : public Creation, public ::testing::WithParamInterface<RefusedName> {};

// The items are valid and distinct, so the refusal can only come from the name. The tables and the
// dictionary are compared with their state before the attempt.
TEST_P(RefusedTableName, FailsWithTheCreationErrorAndWritesNothing) {
    const qint64 before = dictionarySize();
    const QStringList tables = p.db.tables();
    create(GetParam().name, {QStringLiteral("收入"), QStringLiteral("成本")});
    EXPECT_EQ(p.messages.texts(), QStringList{CreationFailed});
    EXPECT_EQ(p.messages.last().title, QStringLiteral("创建万能报表"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_EQ(p.db.tables(), tables);
    EXPECT_EQ(dictionarySize(), before);
}

// SQLite ignores the case of ASCII letters in table names, so "USER" would mean the existing table
// user, and it reserves names beginning with sqlite_ for itself. Names with outer blanks are
// judged by what remains without them. A name of blanks only is not empty as typed, so it fails
// here and not at the check for an empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedTableName,
    ::testing::Values(RefusedName{"CodeBS", "BS"}, RefusedName{"CodeIC", "IC"}, RefusedName{"CodeCF", "CF"},
                      RefusedName{"CodeRZ", "RZ"}, RefusedName{"CodeWithOuterBlanks", " BS "},
                      RefusedName{"SystemTableInCapitals", "USER"},
                      RefusedName{"SystemTableCapitalised", "Corporation"},
                      RefusedName{"DictionaryCapitalised", "FieldsAttribute"},
                      RefusedName{"BuiltInWithLeadingBlank", QStringLiteral(" 产品主要原材料成本差异分析")},
                      RefusedName{"BuiltInWithTrailingBlank", QStringLiteral("销售收入及销售毛利差异分析 ")},
                      RefusedName{"StatementTableWithBlank", QStringLiteral(" 资产负债表")},
                      RefusedName{"DatabaseOwnName", "sqlite_stat9"}, RefusedName{"BlanksOnly", "   "},
                      RefusedName{"LineBreak", QStringLiteral("万能\n表")},
                      RefusedName{"Tab", QStringLiteral("万能\t表")}),
    [](const ::testing::TestParamInfo<RefusedName>& info) { return std::string(info.param.label); });

// The statement codes are compared with regard to case, unlike the names of system tables: "BS" is
// refused while "bs" becomes an ordinary table.
TEST_F(Creation, StatementCodesAreRefusedOnlyAsWritten) {
    create("bs", {QStringLiteral("收入")});
    EXPECT_EQ(p.messages.texts(), QStringList{Created});
    EXPECT_TRUE(p.db.tableExists("bs"));
}

// SQLite also ignores ASCII case in column names, so "Sales" and "sales" would be the same column
// twice. The window's check for equal items lets them through, since the message is the creation
// error and not the one about equal names.
TEST_F(Creation, ItemNamesTheDatabaseWouldMistakeAreRefused) {
    const qint64 before = dictionarySize();
    const QList<QStringList> cases = {
        {QStringLiteral("收入"), "corp_id"},
        {"Year"},
        {QStringLiteral("收\n入")},
        {"Sales", "sales"},
        {QStringLiteral("收入"), "PERIOD", QStringLiteral("成本")},
    };
    for (const QStringList& items : cases) {
        p.messages.clear();
        create(QStringLiteral("万能表"), items);
        EXPECT_EQ(p.messages.texts(), QStringList{CreationFailed}) << items.join('|').toStdString();
        EXPECT_FALSE(p.db.tableExists(QStringLiteral("万能表")));
    }
    EXPECT_EQ(dictionarySize(), before);
}

// ---- Numbering and all-or-nothing ----

TEST_F(Creation, NewIdsFollowTheHighestIdEvenAcrossAGap) {
    // Taken before the deletion. If the highest id were 200, deleting row 3 would leave 199 rows,
    // and numbering by the count would hand out 200 again; the new ids must be 201 to 203.
    const qint64 highest = p.db.count("SELECT MAX(field_id) FROM fieldsattribute");
    p.db.exec("DELETE FROM fieldsattribute WHERE field_id = 3");
    create(QStringLiteral("万能表"),
           {QStringLiteral("收入"), QStringLiteral("成本"), QStringLiteral("利润")});
    const QList<DictionaryRow> rows = dictionaryRows(p.db, QStringLiteral("万能表"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].fieldId, highest + 1);
    EXPECT_EQ(rows[2].fieldId, highest + 3);
    // Exactly the three new rows lie above the old highest id, so none was put into the gap.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM fieldsattribute WHERE field_id > ?", {highest}), 3);
}

TEST_F(Creation, AFailedDictionaryRowLeavesNeitherTableNorRows) {
    // The trigger makes the insert of the third item fail while the two before it are accepted, so
    // the creation breaks off in the middle of its work.
    p.db.exec("CREATE TRIGGER refuse_item BEFORE INSERT ON fieldsattribute WHEN NEW.field_name_abbr = 'x3' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const qint64 before = dictionarySize();
    create(QStringLiteral("万能表"), {"x1", "x2", "x3", "x4"});
    EXPECT_EQ(p.messages.texts(), QStringList{CreationFailed});
    // Table and dictionary rows have to be undone together: a table without rows, or rows without
    // a table, would be a half-made definition.
    EXPECT_FALSE(p.db.tableExists(QStringLiteral("万能表")));
    EXPECT_EQ(dictionarySize(), before);
}

// ---- The dialog after an outcome; clearing ----

TEST_F(Creation, AfterASuccessTheDialogKeepsEveryText) {
    create(QStringLiteral("万能表"), {QStringLiteral("收入"), QStringLiteral("成本")});
    EXPECT_EQ(child<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("万能表"));
    EXPECT_EQ(child<QComboBox>(dialog, "Combo1")->currentText(), "2");
    EXPECT_EQ(itemBox(dialog, 1)->text(), QStringLiteral("成本"));
}

TEST_F(Creation, ClearingAsksAndOnYesRestoresTheOpeningState) {
    type(dialog, "Text1", QStringLiteral("万能表"));
    // All 100 boxes are filled before the count drops to 7, so most texts lie in disabled boxes,
    // which clearing has to reach as well.
    pickCount(dialog, "100");
    fillItems(dialog, itemNames(100));
    pickCount(dialog, "7");

    // The answer is set before the click because the question is asked while the click is being
    // handled.
    p.messages.answerNext(false);
    click(dialog, "Command2");
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("表名和所有项目名称将清空，是否继续？"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("清空表及项目名称"));
    EXPECT_TRUE(p.messages.last().defaultYes);
    // After a No both the name and the number of enabled boxes are unchanged.
    EXPECT_EQ(child<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("万能表"));
    EXPECT_EQ(enabledItemBoxes(dialog), 7);

    p.messages.answerNext(true);
    click(dialog, "Command2");
    EXPECT_TRUE(child<QLineEdit>(dialog, "Text1")->text().isEmpty());
    // Name, count and enabled boxes return to the state the window opens with.
    EXPECT_EQ(child<QComboBox>(dialog, "Combo1")->currentText(), "1");
    EXPECT_EQ(enabledItemBoxes(dialog), 1);
    for (int k = 0; k < 100; ++k)
        EXPECT_TRUE(itemBox(dialog, k)->text().isEmpty()) << "box " << k;
}

// The label of item k is named Label followed by k + 2, so item 1 has Label3, item 99 has Label101
// and item 100 has Label102. The text of item 100 has no colon at its end, unlike those of items 1
// and 99.
TEST_F(Creation, EveryItemBoxIsLabelledForTheUser) {
    auto* last = child<QLabel>(dialog, "Label102");
    EXPECT_EQ(last->text(), QStringLiteral("项目100名称"));
    // The buddy ties the label to its box for keyboard and accessibility use; item 100 belongs to
    // box 99 because boxes count from 0.
    EXPECT_EQ(last->buddy(), itemBox(dialog, 99));
    EXPECT_EQ(child<QLabel>(dialog, "Label3")->text(), QStringLiteral("项目1名称："));
    EXPECT_EQ(child<QLabel>(dialog, "Label101")->text(), QStringLiteral("项目99名称："));
}

} // namespace
