/*
 * Puts together the token bytes of BIFF formulas and checks what constantFormulaValue() makes of
 * them. The small builders each return the bytes of one token, or of a whole IF. Operands come
 * before their operator, so joining the pieces in that order gives a complete formula. One table
 * then pairs each byte string with the expected kind and text, or with no value where the formula
 * must be left uncalculated.
 */
#include "statements/BiffFormula.h"

#include <QList>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Tokens of a formula, written as Excel writes them.
QByteArray tokens(std::initializer_list<QByteArray> parts) {
    QByteArray out;
    for (const QByteArray& p : parts)
        out += p;
    return out;
}
// An unsigned 16-bit value, low byte first: 2023 is 0x07E7 and becomes E7 07. Negative numbers
// don't fit and have to come from an operator or tNum().
QByteArray tInt(quint16 v) {
    return QByteArray(1, 0x1E) + char(v & 0xFF) + char(v >> 8);
}
// The double is copied in the byte order of the machine, which matches the file format on
// little-endian hosts only.
QByteArray tNum(double v) {
    QByteArray b(8, 0);
    std::memcpy(b.data(), &v, 8);
    return QByteArray(1, 0x1F) + b;
}
// The length has a single byte, so a text can have at most 255 characters; the zero after it marks
// 8-bit characters.
QByteArray tStr(const QByteArray& latin1) {
    return QByteArray(1, 0x17) + char(latin1.size()) + char(0) + latin1;
}
// The length counts UTF-16 units, not bytes: the four characters of 货币资金 give length 4 and eight
// bytes of text.
QByteArray tStrWide(const QString& s) {
    QByteArray b = QByteArray(1, 0x17) + char(s.size()) + char(1);
    for (QChar c : s)
        b += QByteArray(1, char(c.unicode() & 0xFF)) + char(c.unicode() >> 8);
    return b;
}
QByteArray tBool(bool v) {
    return QByteArray(1, 0x1D) + char(v ? 1 : 0);
}
QByteArray op(quint8 code) {
    return QByteArray(1, char(code));
}
// The two bytes after the flags, where a jump keeps its distance, stay zero; the IF cases thus
// hold only if the result doesn't depend on these distances.
QByteArray attr(quint8 flags) {
    return QByteArray(1, 0x19) + char(flags) + QByteArray(2, 0);
}
// IF(c, a[, b]) as Excel writes it: the condition, a jump, the branches with skips, then the function.
QByteArray tIf(const QByteArray& c, const QByteArray& a, const QByteArray& b = {}) {
    // An empty third argument means that there is none, and its closing skip is dropped as well.
    const int argc = b.isEmpty() ? 2 : 3;
    return c + attr(0x02) + a + attr(0x08) + b + (b.isEmpty() ? QByteArray() : attr(0x08)) + char(0x42) +
           char(argc) + char(1) + char(0);
}

} // namespace

// A formula that refers to nothing is calculated as a spreadsheet program calculates it; any other is
// not calculated at all.
TEST(BiffFormula, AFormulaOfConstantsIsCalculatedAndAnyOtherIsNot) {
    using K = WorkbookCell::Kind;
    struct Case {
        const char* what;
        QByteArray tokens;
        std::optional<K> kind; // nothing: not calculated
        QString text;          // the value as valueText(), or an error's code
    };
    // "-2^2 and 50%" runs as 2, negate, 2, power, giving 4, then 50 as percent, 0.5, and the sum
    // 4.5: the minus binds before the power. The refused cases include streams that end with two
    // values or none. Byte strings containing zeros need their explicit length, and the literal
    // before "ab" is split because \x00ab would be read as one escape.
    const QList<Case> cases = {
        {"=\"123\"", tStr("123"), K::Text, "123"},
        {"=\"1e-10\"", tStr("1e-10"), K::Text, "1e-10"},
        {"a text of wide characters", tStrWide("货币资金"), K::Text, "货币资金"},
        {"=IF(1>0,\"n/a\",5)", tIf(tInt(1) + tInt(0) + op(0x0D), tStr("n/a"), tInt(5)), K::Text, "n/a"},
        {"=IF(1<0,\"n/a\",5)", tIf(tInt(1) + tInt(0) + op(0x09), tStr("n/a"), tInt(5)), K::Number, "5"},
        {"=IF(FALSE,1)", tIf(tBool(false), tInt(1)), K::Boolean, "False"},
        {"=IF(\"x\",1,2)", tIf(tStr("x"), tInt(1), tInt(2)), K::Error, "#VALUE!"},
        {"=100+23.5", tokens({tInt(100), tNum(23.5), op(0x03)}), K::Number, "123.5"},
        {"=(2-3)*4", tokens({tInt(2), tInt(3), op(0x04), op(0x15), tInt(4), op(0x05)}), K::Number, "-4"},
        {"=-2^2 and 50%", tokens({tInt(2), op(0x13), tInt(2), op(0x07), tInt(50), op(0x14), op(0x03)}),
         K::Number, "4.5"},
        {"=\"2\"*\"3\"", tokens({tStr("2"), tStr("3"), op(0x05)}), K::Number, "6"},
        {"=\"a\"+1", tokens({tStr("a"), tInt(1), op(0x03)}), K::Error, "#VALUE!"},
        {"=1/0", tokens({tInt(1), tInt(0), op(0x06)}), K::Error, "#DIV/0!"},
        {"=0^0", tokens({tInt(0), tInt(0), op(0x07)}), K::Error, "#NUM!"},
        {"=1E300*1E300", tokens({tNum(1e300), tNum(1e300), op(0x05)}), K::Error, "#NUM!"},
        {"=\"a\"&1&TRUE", tokens({tStr("a"), tInt(1), op(0x08), tBool(true), op(0x08)}), K::Text, "a1TRUE"},
        {"=\"x\"&1E-10", tokens({tStr("x"), tNum(1e-10), op(0x08)}), K::Text, "x1E-10"},
        {"=\"A\"=\"a\"", tokens({tStr("A"), tStr("a"), op(0x0B)}), K::Boolean, "True"},
        {"=1<\"0\"", tokens({tInt(1), tStr("0"), op(0x09)}), K::Boolean, "True"}, // a number before a text
        {"=TRUE>\"z\"", tokens({tBool(true), tStr("z"), op(0x0D)}), K::Boolean, "True"},
        {"=1>0", tokens({tInt(1), tInt(0), op(0x0D)}), K::Boolean, "True"},
        {"=#N/A", QByteArray(1, 0x1C) + char(0x2A), K::Error, "#N/A"},
        {"an error passed on", tokens({QByteArray(1, 0x1C) + char(0x07), tInt(1), op(0x03)}), K::Error, "#DIV/0!"},
        {"spaces", tokens({QByteArray(1, 0x19) + char(0x40) + char(0) + char(2), tInt(7)}), K::Number, "7"},
        {"=A1: a reference", QByteArray("\x44\x00\x00\x00\xC0", 5), std::nullopt, {}},
        {"=DATE(2023,12,31): another function",
         tokens({tInt(2023), tInt(12), tInt(31), QByteArray("\x41\x41\x00", 3)}), std::nullopt, {}},
        {"=SUM(1)", tokens({tInt(1), attr(0x10)}), std::nullopt, {}},
        {"nothing", {}, std::nullopt, {}},
        {"two values left", tokens({tInt(1), tInt(2)}), std::nullopt, {}},
        {"an operator without operands", op(0x03), std::nullopt, {}},
        {"a text cut short", QByteArray("\x17\x05\x00" "ab", 5), std::nullopt, {}},
        {"a number cut short", QByteArray("\x1F\x00\x00", 3), std::nullopt, {}},
        {"IF with one argument", tokens({tInt(1), QByteArray("\x42\x01\x01\x00", 4)}), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<WorkbookCell> v = constantFormulaValue(c.tokens);
        // Stops the test on a mismatch, so that below either both sides hold a value or neither
        // does.
        ASSERT_EQ(v.has_value(), c.kind.has_value());
        if (!v) continue;
        EXPECT_EQ(v->kind, *c.kind);
        // Errors are compared by their code. A truth value reads "True" through valueText(),
        // though joined to a text with & it becomes "TRUE".
        EXPECT_EQ(v->kind == K::Error ? v->text : v->valueText(), c.text);
    }
}
