#include "statements/BiffFormula.h"

#include <QList>
#include <cmath>
#include <cstring>

namespace {

using Kind = WorkbookCell::Kind;
using Value = WorkbookCell; // Empty stands for an argument left out

const QString ValueError = QStringLiteral("#VALUE!");

Value number(double v) {
    return std::isfinite(v) ? Value::fromNumber(v) : Value::fromError("#NUM!");
}

// An operand as a number: a text that reads as one, a truth value as 1 or 0, nothing as 0.
Value asNumber(const Value& v) {
    switch (v.kind) {
    case Kind::Number:
    case Kind::Error:
        return v;
    case Kind::Boolean:
    case Kind::Empty:
        return Value::fromNumber(v.number);
    case Kind::Text: {
        bool ok = false;
        const double d = v.text.trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? Value::fromNumber(d) : Value::fromError(ValueError);
    }
    case Kind::Date:
        break;
    }
    return Value::fromError(ValueError);
}

// An operand as a text: a number in the general form, a truth value as TRUE or FALSE.
Value asText(const Value& v) {
    switch (v.kind) {
    case Kind::Text:
    case Kind::Error:
        return v;
    case Kind::Number:
        return Value::fromText(v.valueText().toUpper()); // 1E-10, as the general form writes it
    case Kind::Boolean:
        return Value::fromText(v.number != 0 ? "TRUE" : "FALSE");
    case Kind::Empty:
        return Value::fromText({});
    case Kind::Date:
        break;
    }
    return Value::fromError(ValueError);
}

// Negative, zero or positive as a is less than, equal to or greater than b: numbers by value, texts
// without regard to case, truth values FALSE before TRUE, and of different kinds numbers before texts
// before truth values.
int compare(const Value& a, const Value& b) {
    const auto rank = [](const Value& v) { return v.kind == Kind::Text ? 1 : v.kind == Kind::Boolean ? 2 : 0; };
    if (rank(a) != rank(b)) return rank(a) - rank(b);
    if (a.kind == Kind::Text && b.kind == Kind::Text) return a.text.compare(b.text, Qt::CaseInsensitive);
    return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
}

Value binary(quint8 op, const Value& a, const Value& b) {
    if (a.kind == Kind::Error) return a;
    if (b.kind == Kind::Error) return b;
    if (op == 0x08) return Value::fromText(asText(a).text + asText(b).text);
    if (op >= 0x09) { // comparisons
        const int c = compare(a.kind == Kind::Empty ? Value::fromNumber(0) : a,
                              b.kind == Kind::Empty ? Value::fromNumber(0) : b);
        const bool results[] = {c < 0, c <= 0, c == 0, c >= 0, c > 0, c != 0};
        return Value::fromBoolean(results[op - 0x09]);
    }
    const Value x = asNumber(a), y = asNumber(b);
    if (x.kind == Kind::Error) return x;
    if (y.kind == Kind::Error) return y;
    switch (op) {
    case 0x03:
        return number(x.number + y.number);
    case 0x04:
        return number(x.number - y.number);
    case 0x05:
        return number(x.number * y.number);
    case 0x06:
        return y.number == 0 ? Value::fromError("#DIV/0!") : number(x.number / y.number);
    default:
        return x.number == 0 && y.number == 0 ? Value::fromError("#NUM!") : number(std::pow(x.number, y.number));
    }
}

Value unary(quint8 op, const Value& a) {
    if (op == 0x15) return a; // parentheses
    const Value x = asNumber(a);
    if (x.kind == Kind::Error) return x;
    return number(op == 0x12 ? x.number : op == 0x13 ? -x.number : x.number / 100);
}

// IF(condition, then[, else]): the condition a truth value, a number (not zero is true) or the text
// TRUE or FALSE.
Value ifValue(const QList<Value>& args) {
    const Value& c = args[0];
    bool truth = false;
    if (c.kind == Kind::Error) return c;
    if (c.kind == Kind::Text) {
        if (c.text.compare("TRUE", Qt::CaseInsensitive) == 0)
            truth = true;
        else if (c.text.compare("FALSE", Qt::CaseInsensitive) != 0)
            return Value::fromError(ValueError);
    } else {
        truth = c.number != 0;
    }
    const Value chosen = truth ? args[1] : args.size() > 2 ? args[2] : Value::fromBoolean(false);
    return chosen.kind == Kind::Empty ? Value::fromNumber(0) : chosen;
}

class Tokens {
  public:
    explicit Tokens(const QByteArray& b) : b_(b) {}
    bool atEnd() const { return at_ >= b_.size(); }
    bool has(qsizetype n) const { return n >= 0 && at_ + n <= b_.size(); }
    quint8 u8() { return static_cast<quint8>(b_[at_++]); }
    quint16 u16() {
        const quint16 v = static_cast<quint16>(static_cast<quint8>(b_[at_]) | static_cast<quint8>(b_[at_ + 1]) << 8);
        at_ += 2;
        return v;
    }
    double f64() {
        double v;
        std::memcpy(&v, b_.constData() + at_, sizeof v);
        at_ += 8;
        return v;
    }
    QString chars(int count, bool wide) {
        QString s;
        for (int i = 0; i < count; ++i)
            s += wide ? QChar(u16()) : QChar(u8());
        return s;
    }
    void skip(qsizetype n) { at_ += n; }

  private:
    const QByteArray& b_;
    qsizetype at_ = 0;
};

} // namespace

QString biffErrorText(quint8 code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    default:
        return "#N/A";
    }
}

std::optional<WorkbookCell> constantFormulaValue(const QByteArray& tokens) {
    QList<Value> stack;
    Tokens t(tokens);
    while (!t.atEnd()) {
        const quint8 op = t.u8();
        if (op >= 0x03 && op <= 0x0E) {
            if (stack.size() < 2) return std::nullopt;
            const Value b = stack.takeLast();
            stack.last() = binary(op, stack.last(), b);
        } else if (op >= 0x12 && op <= 0x15) {
            if (stack.isEmpty()) return std::nullopt;
            stack.last() = unary(op, stack.last());
        } else if (op == 0x16) {
            stack.append(Value::empty());
        } else if (op == 0x17) {
            if (!t.has(2)) return std::nullopt;
            const int count = t.u8();
            const bool wide = t.u8() & 1;
            if (!t.has(static_cast<qsizetype>(count) * (wide ? 2 : 1))) return std::nullopt;
            stack.append(Value::fromText(t.chars(count, wide)));
        } else if (op == 0x19) {
            if (!t.has(3)) return std::nullopt;
            const quint8 flags = t.u8();
            t.skip(2);
            // IF's jumps, spaces and volatility are no values (IF itself follows as a function); CHOOSE
            // and SUM are functions this does not calculate.
            if (flags & (0x04 | 0x10)) return std::nullopt;
        } else if (op == 0x1C || op == 0x1D) {
            if (!t.has(1)) return std::nullopt;
            const quint8 v = t.u8();
            stack.append(op == 0x1C ? Value::fromError(biffErrorText(v)) : Value::fromBoolean(v != 0));
        } else if (op == 0x1E) {
            if (!t.has(2)) return std::nullopt;
            stack.append(Value::fromNumber(t.u16()));
        } else if (op == 0x1F) {
            if (!t.has(8)) return std::nullopt;
            stack.append(number(t.f64()));
        } else if (op == 0x22 || op == 0x42 || op == 0x62) { // a function of a variable argument count
            if (!t.has(3)) return std::nullopt;
            const int argc = t.u8() & 0x7F;
            if ((t.u16() & 0x7FFF) != 1 || argc < 2 || argc > 3 || stack.size() < argc) return std::nullopt; // IF
            const QList<Value> args = stack.mid(stack.size() - argc);
            stack.resize(stack.size() - argc);
            stack.append(ifValue(args));
        } else {
            return std::nullopt; // a reference, a name, another function
        }
    }
    if (stack.size() != 1) return std::nullopt;
    return stack.first().kind == Kind::Empty ? Value::fromNumber(0) : stack.first();
}
