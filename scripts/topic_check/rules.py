"""The decisions that pick a topic, found by what they test: each rule takes a file's tokens and yields
(token index, what it found)."""
import re

from reading import COMPARISONS, REGEX_CALLS, enclosing, expressions

# Functions whose string argument is tested against a text rather than written out.
TESTS = {"startsWith", "endsWith", "contains", "indexOf", "lastIndexOf", "compare", "localeAwareCompare",
         "count", "rfind", "starts_with", "ends_with", "removeAll", "removeOne", "indexIn", "match",
         "exactMatch", "equal", "strcmp", "qstrcmp", "wcscmp",
         "operator==", "operator!="}
# Braced lists that are looked up: a set's members, a map's keys.
LOOKUPS = {"QSet", "QHash", "QMap", "QMultiHash", "QMultiMap", "set", "map", "unordered_set", "unordered_map",
           "flat_set", "flat_map"}
# Functions that look an indicator up by its name: the catalogue, the index calculator, a rule's phrases.
LOOKUP_CALLS = {"find", "basicIndex", "topicRow", "byName", "indicatorNamed", "CalculateIndexValue", "p", "t",
                "rulePhrase", "ruleText", "insert", "value", "contains", "indexOf"}
# What makes a statement a decision: a branch, a comparison, a test of a text.
BRANCHES = {"if", "switch", "case", "while", "for", "?", "==", "!=", "<=>", "&&", "||"}
# The lists of all topics in report order (and the variables that hold one).
TOPIC_LISTS = {"all", "texts", "topicTextRecipes"}
INDEXING = {"at", "value", "operator[]", "mid", "sliced", "begin", "cbegin", "constBegin"}


def _is(toks, i, *texts):
    return all(i + k < len(toks) and toks[i + k].text == t for k, t in enumerate(texts))


def decisions(toks):
    """For each token, whether its statement decides something: a branch, a comparison or a test of a text.
    A recipe table's statement that decides nothing is an entry: it writes a row down."""
    spans = []
    start = 0
    for i, t in enumerate(toks):
        if t.text == ";" or t.text in ("{", "}") and not t.in_list:
            spans.append((start, i + 1))
            start = i + 1
    spans.append((start, len(toks)))
    flags = [False] * len(toks)
    for a, b in spans:
        decides = any(toks[k].text in BRANCHES and toks[k].kind != "str" or
                      toks[k].text in TESTS | REGEX_CALLS and toks[k].kind == "id" and _is(toks, k + 1, "(")
                      for k in range(a, b))
        for k in range(a, b):
            flags[k] = decides
    return flags


def identity(toks, exempt):
    """A topic reached by its enumerator, its number, its place or a lookup by its text."""
    aliases = set()
    for i, t in enumerate(toks):
        if t.kind == "id" and _is(toks, i + 1, "=") and any(
                _is(toks, i + 2 + k, name, "(", ")") for k in (0, 2) for name in TOPIC_LISTS):
            aliases.add(t.text)
    held = _topic_constants(toks)
    for i, t in enumerate(toks):
        if t.kind != "id" and t.kind != "punct":
            continue
        if t.kind == "id" and t.text in held and held[t.text] != i and not exempt(i) and \
                (i == 0 or toks[i - 1].text not in (".", "->", "::")):
            yield i, "a topic named through a constant"
        elif t.text == "TopicId" and (_is(toks, i + 1, "{", "}") or _is(toks, i + 1, "(", ")")) and \
                not _is(toks, i + 3, "=") and not exempt(i):
            yield i, "the first topic by the type's default"
        elif t.text == "TopicId" and _is(toks, i + 1, "::") and i + 2 < len(toks) and toks[i + 2].kind == "id":
            if not exempt(i) and not _default_member(toks, i):
                yield i, "a topic named by its enumerator"
        elif t.text in ("isTopic", "byText") and _is(toks, i + 1, "(") and \
                (i == 0 or toks[i - 1].text not in ("*", "&") and toks[i - 1].kind != "id" or toks[i - 1].text == "return"):
            if not exempt(i):
                yield i, "a topic found by its text"
        elif t.text == "order" and _is(toks, i + 1, "(", ")") and (
                i + 4 < len(toks) and toks[i + 3].text in COMPARISONS | {"<", ">"} and toks[i + 4].kind == "num"
                or _number_compared_before(toks, i)):
            if not exempt(i):
                yield i, "a topic picked by its place in report order"
        elif t.text == "using" and _is(toks, i + 1, "enum") and any(
                k < len(toks) and toks[k].text == "TopicId" for k in range(i + 2, i + 5)):
            yield i, "a topic's enumerators brought into scope"
        elif t.text == "using" and i + 3 < len(toks) and toks[i + 2].text == "=" and toks[i + 3].text == "TopicId" \
                or t.text == "typedef" and _is(toks, i + 1, "TopicId"):
            yield i, "another name for the topic type"
        elif t.kind == "id" and (t.text in aliases or t.text in TOPIC_LISTS and _is(toks, i + 1, "(", ")")):
            k = i + 1 if t.text in aliases else i + 3
            if _is(toks, k, "[") and k + 1 < len(toks) and toks[k + 1].kind == "num" or \
                    _is(toks, k, ".") and k + 3 < len(toks) and toks[k + 1].text in INDEXING and \
                    (toks[k + 3].kind == "num" or toks[k + 3].text == ")" and _is(toks, k + 4, "+")):
                yield i, "a topic picked by its place in the list of topics"


def _topic_constants(toks):
    """The names given a topic's constant: `constexpr TopicId cash = TopicId::CashFlow;`, `const auto
    cash{TopicId::CashFlow}` (by name, with the index of the name's own token)."""
    held = {}
    for i, t in enumerate(toks):
        if t.text == "TopicId" and _is(toks, i + 1, "::") and i >= 3 and toks[i - 1].text in ("=", "{", "(") \
                and toks[i - 2].kind == "id" and any(x.text in ("const", "constexpr", "static", "auto")
                                                     for x in toks[max(0, i - 6):i - 2]):
            held[toks[i - 2].text] = i - 2
    return held


def _number_compared_before(toks, i):
    """`1 == topic.order()`: a number and a comparison before the object whose member is at i."""
    k = i - 1
    while k >= 1 and toks[k].text in (".", "->", "::"):
        k -= 1
        if toks[k].text == ")":  # a call's result: AnalysisTopics::topic(t).order()
            depth = 0
            while k >= 0:
                depth += toks[k].text == ")"
                depth -= toks[k].text == "("
                if depth == 0:
                    break
                k -= 1
            k -= 1
        if k >= 0 and toks[k].kind == "id":
            k -= 1
    return k >= 1 and toks[k].text in COMPARISONS | {"<", ">"} and toks[k - 1].kind == "num"


def _default_member(toks, i):
    """`TopicId topic = TopicId::Profit;` in a struct: a default that every table row sets."""
    return i >= 3 and toks[i - 1].text == "=" and toks[i - 2].kind == "id" and toks[i - 3].text == "TopicId" \
        and _is(toks, i + 3, ";") and (i < 4 or toks[i - 4].text not in ("const", "constexpr", "static", "inline"))


def _regex_picks(pattern, names):
    try:
        rx = re.compile(pattern)
    except re.error:
        return None
    for what, group in names.regex_groups:
        hit = [n for n in group if rx.search(n)]
        if hit and len(hit) < len(group):
            return f"a regular expression that matches {what} {hit[0]!r}"
    return None


def _tested(toks, expr, around):
    """How the string expression is tested, or None: compared, handed to a test of a text, a member or key
    of a looked-up list."""
    before = toks[expr.start - 1].text if expr.start else ""
    after = toks[expr.end].text if expr.end < len(toks) else ""
    if before in COMPARISONS or after in COMPARISONS:
        return "compared with a text"
    if around and toks[around[0][0]].text == "(" and around[0][1][:1] and around[0][1][0] in TESTS:
        return "tested on a text"
    for at, names in around:
        if toks[at].text == "{" and any(n in LOOKUPS for n in names):
            return "looked up in a set or a map"
        if toks[at].text in "{(" and _tested_after(toks, at):
            return "tested as a member of a list"
    return None


def _tested_after(toks, at):
    """`QStringList{u"现金比率", ...}.contains(name)`: a list tested as soon as it is written."""
    depth = 0
    for k in range(at, len(toks)):
        depth += toks[k].text in ("{", "(")
        depth -= toks[k].text in ("}", ")")
        if depth == 0:
            return _is(toks, k + 1, ".") and k + 2 < len(toks) and toks[k + 2].text in TESTS
    return False


def texts(toks, names, known, exempt):
    """A string expression (literals joined, through constants and `+`) that equals a topic's text, caption,
    menu item or suffix; that holds one, or equals an indicator's name, or is part of either, and is tested
    (compared, handed to a test of a text, a set's member or a map's key); that equals an indicator's name
    and is looked up; or that is a regular expression matching some topics' names and not others."""
    for expr in expressions(toks, known):
        if expr.tokens and all(exempt(k) for k in expr.tokens) or expr.start < len(toks) and exempt(expr.start):
            continue
        value = expr.value
        around = enclosing(toks, expr.start)
        if any(n in REGEX_CALLS for _, ns in around for n in ns):
            found = _regex_picks(value, names)
            if found:
                yield expr.start, found
                continue
        if value in names.whole:
            yield expr.start, f"{names.whole[value]} as a literal"
            continue
        tested = _tested(toks, expr, around)
        held = next((what for name, what in names.whole.items() if len(name) > 2 and name in value), None)
        if tested and held:
            yield expr.start, f"{held} {tested}"
        elif tested and value in names.indicator_names:
            yield expr.start, f"an indicator's name {tested}"
        elif value in names.indicator_names and around and around[0][1][:1] and around[0][1][0] in LOOKUP_CALLS \
                and toks[around[0][0]].text == "(":
            yield expr.start, "an indicator looked up by its name"
        elif tested and value in names.parts:
            yield expr.start, f"{names.parts[value]} {tested}"
