"""The check over a tree: its recipe files, its sources' tokens read once, and the findings of one file, so
that a test can check a planted file without reading the tree again."""
import os

from lexer import tokens
from names import TopicNames
from reading import constants
import rules

# The recipe tables: where a topic's knowledge is written down, one table per family.
RECIPE_FILES = {
    "src/reports/recipe/TopicRecipe.h",              # the recipe of a topic across every family
    "src/reports/recipe/TopicRecipe.cpp",
    "src/common/AnalysisTopic.h",                    # the topics: menus, captions, budget rows, ...
    "src/common/AnalysisTopic.cpp",
    "src/reports/indicators/IndicatorCatalogue.cpp", # the indicator rows of every topic
    "src/reports/indicators/TextSheetIndicators.cpp", # the income topic's own break-even row
    "src/reports/charts/ChartSets.cpp",              # 图形分析: a chart per indicator row
    "src/reports/charts/ChartPairs.cpp",             # 图文分析: the headline chart or pair
    "src/reports/text/TextTopics.cpp",               # 文字分析: text rows, rules, the evaluation's reads
    "src/reports/text/IndustryClause.cpp",           # 文字分析: the industry clause of a text row
    "src/reports/text/GroupRanking.cpp",             # 文字分析: a group's ranking paragraphs
    "src/reports/text/RuleClauses.cpp",              # 文字分析: the rule clauses a text row's recipe names,
                                                     # each one topic's rule over its indicators
    "src/reports/textchart/TextChartRecipes.cpp",    # 图文分析: sheet rows, headline table, slide
    "src/reports/textchart/CombinedRecipe.cpp",      # the combined report's section of a topic
}


class Checker:
    def __init__(self, root):
        self.root = root
        self.names = TopicNames(root)
        self.files = {}
        src = os.path.join(root, "src")
        for folder, _, files in os.walk(src):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8") as f:
                        self.files[os.path.relpath(path, root).replace(os.sep, "/")] = f.read()
        self.tokens = {rel: tokens(text) for rel, text in self.files.items()}
        # The constants of the headers are seen by every file.
        self.shared = {}
        for rel, toks in self.tokens.items():
            if rel.endswith(".h"):
                self.shared.update(constants(toks))

    def findings(self, rel, text=None):
        """(line, report) of each decision by a topic in the file; text: the file's text, if not the tree's."""
        toks = self.tokens[rel] if text is None else tokens(text)
        lines = (self.files[rel] if text is None else text).splitlines()
        known = dict(self.shared)
        known.update(constants(toks))
        recipe = rel in RECIPE_FILES
        decides = rules.decisions(toks)

        def exempt(i):
            return recipe and not decides[i]

        found = set()
        for i, what in list(rules.identity(toks, exempt)) + list(rules.texts(toks, self.names, known, exempt)):
            line = toks[i].line
            found.add((line, f"{rel}:{line}: {lines[line - 1].strip()}    [{what}]"))
        return sorted(found)

    def all_findings(self):
        return [report for rel in sorted(self.files) for _, report in self.findings(rel)]
