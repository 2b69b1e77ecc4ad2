/*
 * Sends sheets through encodeSheets and decodeSheets and expects them back unchanged, then feeds
 * decodeSheets input it has to answer with WorkbookError. Good input comes from everyKind() or
 * small sheets built in the test. Bad input is put together byte by byte from sheetA, cellRecord()
 * and le32(), so these helpers have to follow the layout decodeSheets reads.
 */
#include "statements/WorkbookTransfer.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Besides ordinary values this holds the edges a transfer could lose: an empty text, a cell far
// out at row 65536 and column 256, a sheet without cells and one without even a name.
QList<WorkbookSheet> everyKind() {
    SheetCells first;
    first.insert(workbookCellKey(1, 1), WorkbookCell::fromText("货币资金"));
    first.insert(workbookCellKey(1, 2), WorkbookCell::fromNumber(-1234567.125));
    first.insert(workbookCellKey(2, 1), WorkbookCell::fromBoolean(true));
    first.insert(workbookCellKey(2, 2), WorkbookCell::fromError("#DIV/0!"));
    first.insert(workbookCellKey(65536, 256), WorkbookCell::fromDate(41639, "2013-12-31"));
    first.insert(workbookCellKey(3, 1), WorkbookCell::fromText(""));
    return {{"资产负债表", first}, {"空", {}}, {"", {}}};
}

// Lowest byte first: 1'048'577 is 0x00100001 and becomes 01 00 10 00.
QByteArray le32(quint32 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// One cell record as the reader writes it.
QByteArray cellRecord(quint32 row, quint32 column, quint8 kind, const QByteArray& text = {}) {
    // The text's length counts bytes, not characters. A record without text takes 1 + 4 + 4 + 1 +
    // 8 + 4 = 22 bytes.
    return "C" + le32(row) + le32(column) + QByteArray(1, static_cast<char>(kind)) + QByteArray(8, 0) +
           le32(static_cast<quint32>(text.size())) + text;
}

// The opening mark and one sheet named "a", left without the closing "E" so that each case can
// append its own records first.
const QByteArray sheetA = "FAXLS1S" + le32(1) + "a";

} // namespace

TEST(WorkbookTransfer, HandsOverEverySheetAndEveryKindOfCellUnchanged) {
    const QList<WorkbookSheet> sheets = everyKind();
    const QList<WorkbookSheet> back = decodeSheets(encodeSheets(sheets));
    ASSERT_EQ(back.size(), sheets.size());
    for (qsizetype s = 0; s < sheets.size(); ++s) {
        SCOPED_TRACE(sheets[s].name.toStdString());
        EXPECT_EQ(back[s].name, sheets[s].name);
        // The loop below walks only the original's keys, so an extra cell in the result would show
        // up here alone.
        ASSERT_EQ(back[s].cells.size(), sheets[s].cells.size());
        for (auto it = sheets[s].cells.begin(); it != sheets[s].cells.end(); ++it) {
            const WorkbookCell got = back[s].cells.value(it.key());
            EXPECT_EQ(got.kind, it.value().kind) << it.key();
            EXPECT_EQ(got.number, it.value().number) << it.key();
            EXPECT_EQ(got.text, it.value().text) << it.key();
        }
    }
    EXPECT_TRUE(decodeSheets(encodeSheets({})).isEmpty());
}

TEST(WorkbookTransfer, OutputCutShortMalformedOrRefusedIsABrokenWorkbook) {
    // Every cut of a good answer, wherever it falls, is refused.
    const QByteArray whole = encodeSheets(everyKind());
    // n stops one short of the full size, so the complete answer is not among the cuts; n = 0
    // tries empty input.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_THROW(decodeSheets(whole.left(n)), WorkbookError);
    }
    // From the second case on the data ends in "E", so a missing end cannot be what causes the
    // refusal. The row and column cases sit one step outside the ranges 1 to 1'048'576 and 1 to
    // 16'384. The overlong text swaps its record's last four bytes, the length, for 0xFFFFFFFF
    // with a single byte following.
    const QList<QPair<const char*, QByteArray>> malformed = {
        {"something else", "PK\x03\x04"},
        {"bytes after the end", whole + "E"},
        {"a cell before any sheet", "FAXLS1" + cellRecord(1, 1, 1) + "E"},
        {"row 0", sheetA + cellRecord(0, 1, 1) + "E"},
        {"column 0", sheetA + cellRecord(1, 0, 1) + "E"},
        {"a row after the last", sheetA + cellRecord(1'048'577, 1, 1) + "E"},
        {"a column after the last", sheetA + cellRecord(1, 16'385, 1) + "E"},
        {"an unknown kind of cell", sheetA + cellRecord(1, 1, 6) + "E"},
        {"an unknown mark", sheetA + "X" + "E"},
        {"a text longer than what follows", sheetA + cellRecord(1, 1, 2).chopped(4) + le32(0xFFFFFFFF) + "E"},
        {"a date of a text's length", sheetA + cellRecord(1, 1, 5, QByteArray(33, '1')) + "E"},
        {"an error code of a text's length", sheetA + cellRecord(1, 1, 4, QByteArray(33, '#')) + "E"},
    };
    for (const auto& [name, data] : malformed) {
        SCOPED_TRACE(name);
        EXPECT_THROW(decodeSheets(data), WorkbookError);
    }
    // The same helpers also make input that is accepted, which shows that the cases above fail by
    // their one defect and not by a wrong layout.
    EXPECT_EQ(decodeSheets(sheetA + cellRecord(1, 1, 2, "x") + "E")
                  .value(0)
                  .cells.value(workbookCellKey(1, 1))
                  .text,
              "x");
    // More cells than a workbook can need, even all in one place.
    EXPECT_THROW(decodeSheets(sheetA + cellRecord(1, 1, 1).repeated(WorkbookLimits::MaxCells + 1) + "E"),
                 WorkbookError);
    // Repeating a position is no error in itself: 1000 records share one key and leave one cell.
    // The refusal above therefore depends on the number of records, not of distinct cells.
    EXPECT_EQ(decodeSheets(sheetA + cellRecord(1, 1, 1).repeated(1000) + "E").value(0).cells.size(), 1);
    try {
        decodeSheets(encodeRefusal("the workbook is protected by a password"));
        // Without this the test would pass when nothing is thrown.
        ADD_FAILURE() << "a refusal was read as a workbook";
    } catch (const WorkbookError& e) {
        EXPECT_STREQ(e.what(), "the workbook is protected by a password");
    }
}

TEST(WorkbookTransfer, SheetsCellsAndTextBeyondTheQuotaAreRefused) {
    // Two sheets, three cells, two texts of two characters.
    QList<WorkbookSheet> sheets = {{"a", {}}, {"b", {}}};
    sheets[0].cells.insert(workbookCellKey(1, 1), WorkbookCell::fromText("货币"));
    sheets[0].cells.insert(workbookCellKey(1, 2), WorkbookCell::fromNumber(1));
    sheets[1].cells.insert(workbookCellKey(1, 1), WorkbookCell::fromText("资金"));
    const QByteArray data = encodeSheets(sheets);
    struct Case {
        const char* name;
        std::function<void(WorkbookQuota&, int)> set; // to the given count
        int most;                                       // the most the workbook is read at
    };
    // Each limit is tried at the exact count and one below. The two texts are 4 characters but 12
    // bytes in UTF-8, so passing at 4 shows that characters are counted and that the sheet names
    // are left out.
    const QList<Case> cases = {
        {"sheets", [](WorkbookQuota& q, int n) { q.sheets = n; }, 2},
        {"cells", [](WorkbookQuota& q, int n) { q.cells = n; }, 3},
        {"text", [](WorkbookQuota& q, int n) { q.textChars = n; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new quota for each case keeps the other two limits at their defaults.
        WorkbookQuota quota;
        c.set(quota, c.most);
        EXPECT_EQ(decodeSheets(data, quota).size(), 2);
        c.set(quota, c.most - 1);
        EXPECT_THROW(decodeSheets(data, quota), WorkbookError);
    }
}
