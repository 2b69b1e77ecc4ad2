"""C++ source read as the compiler's first phases read it: comments dropped, #include lines skipped,
string literals decoded, adjacent literals joined into one, and every token tagged with the brace group it
sits in, so that a check sees what a line tests rather than how it is spelled."""
import re
from dataclasses import dataclass, field

TOKEN = re.compile(
    r"""(?P<nl>\n)
    |(?P<ws>[ \t\r\f\v]+|\\\n)
    |(?P<comment>//[^\n]*|/\*.*?\*/)
    |(?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<body>.*?)\)(?P=delim)"(?:_\w+)?)
    |(?P<str>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"(?:_\w+)?)
    |(?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
    |(?P<num>\.?\d(?:[eEpP][+-]|[\w.']|)*)
    |(?P<id>[A-Za-z_]\w*)
    |(?P<punct><=>|::|->|\+\+|--|<<=|>>=|&&|\|\||[<>=!+\-*/%&|^]=|<<|\.\.\.|\S)""",
    re.S | re.X)
INCLUDE = re.compile(r"^[ \t]*#[ \t]*include\b[^\n]*", re.M)
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|[0-7]{1,3}|.)", re.S)
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


@dataclass
class Token:
    kind: str  # "str", "id", "num", "punct", "chr"
    text: str  # the spelling, or for a string its decoded value
    line: int
    group: int = 0  # the brace group the token sits in (0: the file's own scope)
    in_list: bool = False  # that group is a braced list, not a block
    lines: list = field(default_factory=list)  # for a joined string: the line of each piece


def _unescape(match):
    e = match.group(1)
    if e[0] in "uUx":
        return chr(int(e[1:], 16))
    if e[0].isdigit():
        return chr(int(e, 8))
    return SIMPLE_ESCAPES.get(e, e)


def _string_value(spelling):
    body = spelling[spelling.index('"') + 1:spelling.rindex('"')]
    return ESCAPE.sub(_unescape, body)


def tokens(source):
    """The file's tokens, adjacent string literals joined into one ("现金" "流量" is "现金流量")."""
    source = INCLUDE.sub("", source)
    out = []
    line = 1
    joinable = False
    for m in TOKEN.finditer(source):
        kind = m.lastgroup if m.lastgroup not in ("delim", "body") else "raw"
        text = m.group()
        if kind == "nl":
            line += 1
            continue
        if kind in ("ws", "comment"):
            line += text.count("\n")
            continue
        if kind in ("str", "raw"):
            value = m.group("body") if kind == "raw" else _string_value(text)
            if joinable and out and out[-1].kind == "str":
                out[-1].text += value
                out[-1].lines.append(line)
            else:
                out.append(Token("str", value, line, lines=[line]))
            line += text.count("\n")
            joinable = True
            continue
        joinable = False
        out.append(Token(kind, text, line))
    _mark_groups(out)
    return out


BLOCK_AFTER = {")", "}", "else", "do", "try", "const", "override", "noexcept", "final", "mutable", "namespace"}


def _opens_block(toks, i):
    """A `{` after these opens a block (a body, a namespace) even before its first `;`."""
    before = [t.text for t in toks[max(0, i - 2):i]]
    return bool(before) and (before[-1] in BLOCK_AFTER or before[0] == "namespace")


def _mark_groups(toks):
    """Tags each token with its innermost brace group and whether that group is a braced list (no `;` at
    its own level: a table's row or a value's initializer) rather than a block of statements."""
    statements = [True]  # group 0, the file's scope
    stack = [0]
    for i, t in enumerate(toks):
        if t.kind == "punct" and t.text == "{":
            statements.append(_opens_block(toks, i))
            stack.append(len(statements) - 1)
        t.group = stack[-1]
        if t.kind == "punct" and t.text == ";":
            statements[stack[-1]] = True
        elif t.kind == "punct" and t.text == "}" and len(stack) > 1:
            stack.pop()
    for t in toks:
        t.in_list = not statements[t.group]
