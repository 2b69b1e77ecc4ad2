"""String expressions as the compiler sees them: a chain of literals, constants and string wrappers joined
by `+` has one value ("现金" + QStringLiteral("流量") + part, with `part` a constant), and stands in a
context: compared (==, !=, <=>), handed to a call, a key of a braced list, or a regular expression."""
from dataclasses import dataclass

# Calls that only wrap or convert a text: they are seen through.
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QStringView", "QString", "QAnyStringView",
            "QUtf8StringView", "QByteArrayLiteral", "QByteArray", "QStringList", "fromUtf8", "fromUtf16",
            "fromLatin1", "fromLocal8Bit", "fromStdString", "fromStdU16String", "tr", "std::string",
            "u16string", "string", "string_view", "u16string_view"}
COMPARISONS = {"==", "!=", "<=>", "<=", ">="}
REGEX_CALLS = {"QRegularExpression", "QRegExp", "setPattern", "anchoredPattern", "regex", "wregex",
               "wildcardToRegularExpression", "fromWildcard"}
NOT_TYPES = {"return", "else", "case", "co_return", "throw", "new", "delete", "sizeof", "typeid"}
OPENERS = {"(": ")", "[": "]", "{": "}"}
CLOSERS = {v: k for k, v in OPENERS.items()}


@dataclass
class StringExpr:
    start: int  # first token
    end: int  # one past the last token
    value: str
    line: int
    tokens: list  # the indices of its literal tokens (for the exemption of a table's entries)


def constants(toks):
    """The names given a string value once: `const QString part = QStringLiteral("现金流量");`,
    `constexpr auto part = u"现金流量";`, `static const char* part("...")`, `QString part{"..."}`."""
    found = {}
    for i, t in enumerate(toks[1:-2], 1):
        opener = toks[i + 1].text
        if t.kind != "id" or opener not in ("=", "(", "{") or toks[i - 1].text in (".", "->"):
            continue
        # `name(...)` and `name{...}` declare only after a type: not a call (foo("x"), return f("x")).
        if opener != "=" and not (toks[i - 1].kind == "id" and toks[i - 1].text not in NOT_TYPES or
                                  toks[i - 1].text in ("*", "&", ">")):
            continue
        expr = chain(toks, i + 2, {})
        if expr is None:
            continue
        close = toks[expr.end].text if expr.end < len(toks) else ";"
        if close in ((";", ",") if opener == "=" else (OPENERS[opener],)):
            found[t.text] = expr.value
    return found


def _atom(toks, i, known):
    """(end, value, literal indices) of the string atom at i, or None."""
    if i >= len(toks):
        return None
    t = toks[i]
    if t.kind == "str":
        return i + 1, t.text, [i]
    grouping = t.text == "(" and (i == 0 or toks[i - 1].kind != "id" and toks[i - 1].text not in (")", "]", ">"))
    if t.kind == "id" and i + 1 < len(toks) and toks[i + 1].text == "(" and t.text in WRAPPERS or grouping:
        open_at = i if t.text == "(" else i + 1
        inner = chain(toks, open_at + 1, known)
        if inner is not None and inner.end < len(toks) and toks[inner.end].text == ")":
            return inner.end + 1, inner.value, inner.tokens
        return None
    if t.kind == "id" and t.text in WRAPPERS and i + 2 < len(toks) and toks[i + 1].text == "::":
        return _atom(toks, i + 2, known)
    if t.kind == "id" and t.text in known and (i == 0 or toks[i - 1].text not in (".", "->", "::")) and \
            (i + 1 >= len(toks) or toks[i + 1].text not in ("(", "::", "=")):
        return i + 1, known[t.text], []
    return None


def chain(toks, i, known):
    """The string expression that starts at i: atoms joined by `+`; None when none starts there."""
    first = _atom(toks, i, known)
    if first is None:
        return None
    end, value, lits = first
    while end + 1 < len(toks) and toks[end].text == "+":
        nxt = _atom(toks, end + 1, known)
        if nxt is None:
            break
        end, more, more_lits = nxt
        value += more
        lits += more_lits
    return StringExpr(i, end, value, toks[i].line, lits)


def expressions(toks, known):
    """Every string expression of the file, each once, at its widest."""
    i = 0
    while i < len(toks):
        expr = chain(toks, i, known)
        if expr is None or (toks[i].text == "(" and not expr.tokens and expr.value == ""):
            i += 1
            continue
        yield expr
        i = expr.end


def enclosing(toks, i):
    """The brackets around token i up to its statement, innermost first: (index of the opener, the name
    before it: a call's function, a braced list's type or variable)."""
    out = []
    depth = 0
    j = i - 1
    while j >= 0:
        text = toks[j].text
        if text in CLOSERS:
            depth += 1
        elif text in OPENERS:
            if depth:
                depth -= 1
            else:
                out.append((j, _name_before(toks, j)))
                if text == "{" and not toks[j].in_list:
                    break
        elif text == ";" and not depth:
            break
        j -= 1
    return out


def _name_before(toks, j):
    """The names just before an opener: a call's function ("endsWith", "QString compare"), a braced
    list's type ("QSet QString"), a declared variable with its type ("QRegularExpression re")."""
    names = []
    angle = 0
    k = j - 2 if j >= 1 and toks[j - 1].text == "=" else j - 1  # QSet<QString> keys = {...}
    while k >= 0 and len(names) < 8:
        t = toks[k]
        if t.text == ">":
            angle += 1
        elif t.text == "<" and angle:
            angle -= 1
        elif t.kind == "id":
            names.append(t.text)
        elif t.text in ("::", "*", "&") or (t.text == "," and angle):
            pass
        else:
            break
        k -= 1
    return names
