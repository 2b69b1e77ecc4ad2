"""What names a topic, read from the recipe tables themselves so that the check follows them: the topic
table's texts, suffixes and captions, the families' menu items, and the catalogue's indicator names."""
import os

from lexer import tokens

TOPIC_TABLE = os.path.join("src", "common", "AnalysisTopic.cpp")
CATALOGUE = os.path.join("src", "reports", "indicators", "IndicatorCatalogue.cpp")


def _read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        return tokens(f.read())


def _designated(toks, fields):
    """The string given to each designated field (.text = QStringLiteral("利润分析")), per field."""
    found = {f: [] for f in fields}
    for i, t in enumerate(toks[:-3]):
        if t.text == "." and toks[i + 1].text in fields and toks[i + 2].text == "=":
            for v in toks[i + 3:i + 6]:
                if v.kind == "str":
                    found[toks[i + 1].text].append(v.text)
                    break
    return found


def _family_menus(toks):
    """The families' menus ("mnuZb", ...): the first string of each row of the families' table."""
    return [t.text for t in toks if t.kind == "str" and t.text.startswith("mnu")]


def _indicator_names(toks):
    """The catalogue's rows: {u"现金比率", IK::Ratio, ...}."""
    return [t.text for i, t in enumerate(toks[:-3])
            if t.kind == "str" and toks[i + 1].text == "," and toks[i + 2].text == "IK" and toks[i + 3].text == "::"]


def _parts(words, common):
    """Every part of two characters or more of one of the words that is not part of every word of common
    (so "现金流量" and "流量分析", but not "分析")."""
    parts = set()
    for w in words:
        for a in range(len(w)):
            for b in range(a + 2, len(w) + 1):
                part = w[a:b]
                if not all(part in c for c in common):
                    parts.add(part)
    return parts


class TopicNames:
    def __init__(self, root):
        topic_table = _read(root, TOPIC_TABLE)
        fields = _designated(topic_table, ["text", "suffix", "menuCaption", "detailSuffix", "detailCaption",
                                           "auxiliaryTextChartCaption"])
        self.texts = fields["text"]
        self.suffixes = fields["suffix"] + fields["detailSuffix"]
        self.captions = fields["menuCaption"] + fields["detailCaption"] + fields["auxiliaryTextChartCaption"]
        self.menu_items = [m + "_" + s for m in _family_menus(topic_table) for s in self.suffixes]
        self.indicators = sorted(set(_indicator_names(_read(root, CATALOGUE))))
        # A literal equal to one of these names a topic wherever it stands; one holding one, where it is
        # tested.
        self.whole = {t: "a topic text" for t in self.texts}
        self.whole.update({c: "a topic's menu caption" for c in self.captions})
        self.whole.update({m: "a topic's menu item" for m in self.menu_items})
        self.whole.update({s: "a topic's suffix" for s in self.suffixes})
        # A literal equal to one of these names an indicator where it is tested or looked up.
        self.indicator_names = set(self.indicators)
        # A literal that is part of one of these names a topic where it is tested.
        menu_captions = fields["menuCaption"]
        self.parts = {p: "part of a topic text" for p in _parts(self.texts, self.texts)}
        for p in _parts(self.captions, menu_captions) - set(self.parts):
            if not all(p in c for c in self.texts):
                self.parts[p] = "part of a topic's caption"
        for p in _parts(self.suffixes, self.suffixes) - set(self.parts):
            self.parts[p] = "part of a topic's suffix"
        for p in _parts(self.indicators, self.texts) - set(self.parts):
            self.parts[p] = "part of an indicator's name"
        # What a regular expression is tried on.
        self.regex_groups = [("a topic text", self.texts), ("a topic's caption", menu_captions),
                             ("a topic's suffix", self.suffixes), ("an indicator's name", self.indicators)]
