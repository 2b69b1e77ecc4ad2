#!/usr/bin/env python3
"""The topic check finds every form in which code outside the recipes' entries can pick a topic, and passes
the tree as it is. Each form is planted, one at a time, in a copy of src/: in a file with no recipe table,
and in a recipe file outside its entries. Lines that look like the forms but pick no topic must pass."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
CHECK = os.path.join(ROOT, "scripts", "check-topic-switches")
PLAIN = "src/reports/charts/ChartPicture.cpp"  # no recipe table
RECIPE = "src/reports/text/RuleClauses.cpp"  # a recipe file: only its entries name topics and indicators

# Each a function body's lines that decides by a topic; it must be reported at one of its lines, in any file.
PLANTED = [
    # suffixes
    'if (topic.suffix == "xjll") return 1;',
    'if (QStringLiteral("xjll") != suffix) return 1;',
    'if (QString::compare(suffix, u"xjll", Qt::CaseInsensitive) == 0) return 1;',
    'if (suffix == QStringLiteral("xj") + QStringLiteral("ll")) return 1;',
    'if (topic.suffix.endsWith(u"jll")) return 1;',
    'if (item == u"mnuWz_xjll") return 1;',
    # topic texts, whole, split, held in a constant, parts, regular expressions
    'if (title == QStringLiteral("现金流量" "分析")) return 2;',
    'const QString part = QStringLiteral("现金流量");\n    if (title == part + u"分析") return 2;',
    'const QString head(QStringLiteral("现金流量"));\n    if (title.startsWith(head)) return 2;',
    'if (topic.text.startsWith(QStringLiteral("现金流量"))) return 2;',
    'if (title.contains(u"偿债")) return 2;',
    'if (title.right(4) == u"流量分析") return 2;',
    'if (QString::compare(title, u"流量分析") == 0) return 2;',
    'if (title.endsWith(u"现金流量分析结论")) return 2;',
    'if (title.contains(QRegularExpression(QStringLiteral("^现金.*分析$")))) return 2;',
    # menu captions
    'if (action->text() == u"现金流量分析(&H)") return 3;',
    'if (caption.endsWith(u"(&H)")) return 3;',
    # indicators
    'if (row.name == u"现金比率") return 4;',
    'if (QStringView(u"现金比率") == name) return 4;',
    'if (name.endsWith(u"现金比率")) return 4;',
    'if (name.compare(u"现金比率") == 0) return 4;',
    'if (name.endsWith(u"比率")) return 4;',
    'if (QStringList{u"现金比率", u"速动比率"}.contains(name)) return 4;',
    'if (QStringList({QStringLiteral("xjll")}).contains(suffix)) return 4;',
    'if (name.contains(QRegularExpression(QStringLiteral("周转率$")))) return 4;',
    # enumerators, places, look-ups by text
    'if (id == TopicId::CashFlow) return 5;',
    'if (id == TopicId{}) return 5;',
    'constexpr TopicId cash = TopicId::CashFlow;\n    if (id == cash) return 5;',
    'switch (recipe.topic) {\n    case TopicId::CashFlow: return 5;\n    default: return 0;\n    }',
    'using enum TopicId;',
    'using Topic = TopicId;',
    'if (topic.order() > 1) return 6;',
    'if (9 == AnalysisTopics::topic(t).order()) return 6;',
    'const AnalysisTopic& cash = AnalysisTopics::all().at(8);',
    'const auto& topics = AnalysisTopics::all();\n    if (topics[8].text == title) return 6;',
    'if (AnalysisTopics::texts().value(8) == title) return 6;',
    'const AnalysisTopic cash = *(AnalysisTopics::all().begin() + 8);',
    'const TopicTextRecipe& cash = topicTextRecipes()[8];',
    'if (AnalysisTopics::byText(title)) return 7;',
]
# Each names a topic or an indicator without deciding anything: reported outside the recipe files, and in a
# recipe file an entry, which passes.
NAMED = [
    'static const QHash<QString, int> byMenu{{QStringLiteral("xjll"), 9}};',
    'const QString heading = QStringLiteral("现金流量分析");',
    'static const QSet<QString> cashTopics = {u"现金流量分析"};',
    'static const QRegularExpression solvency(u"偿.分析"_s);',
    'action->setText(QStringLiteral("现金流量分析") + QStringLiteral("(&H)"));',
    'static const QSet<QString> cashRatios{u"现金比率", u"速动比率"};',
    'const QString s = p(u"现金比率", direction);',
    'const auto* i = catalogue.find(group, u"现金比率");',
]
# Lines that look like the forms but name nothing of one topic: they must pass.
INNOCENT = [
    '// if (topic.suffix == "xjll") return 1;',
    '/* switch (topic) { case TopicId::CashFlow: return 5; } */',
    'if (title.endsWith(u"分析")) return 0;',
    'if (sheet.name == u"sheet1") return 0;',
    'if (format == u"xlsx") return 0;',
    'static const QHash<QString, int> columns{{QStringLiteral("lrze"), 1}};',
    'const QString message = QStringLiteral("无法进行现金流量分析！");',
    'if (title.contains(QRegularExpression(QStringLiteral("分析$")))) return 0;',
    'if (line.startsWith(u"一、营业收入")) return 0;',
    'if (topic.id == recipe.topic) return 0;',
    'if (suffix == topic.suffix) return 0;',
    'const QString heading = topic.text + QStringLiteral("结论");',
    'using enum ChangeDirection;',
    'const auto& topics = AnalysisTopics::all();\n    for (qsizetype i = 0; i < topics.size(); ++i) n += topics.at(i).order();',
    'if (const AnalysisTopic* t = AnalysisTopics::bySuffix(suffix)) return t->order();',
    'if (title.compare(other, Qt::CaseInsensitive) == 0) return 0;',
    'const QString head = title.left(2);\n    if (head == other) return 0;',
    'if (topic.order() == other.order()) return 0;',
    'if (QStringList{u"sheet1", u"sheet2"}.contains(name)) return 0;',
]


sys.path.insert(0, os.path.join(ROOT, "scripts", "topic_check"))
from checker import Checker  # noqa: E402


def run(tree):
    done = subprocess.run([sys.executable, CHECK, tree], capture_output=True, text=True, encoding="utf-8")
    return done.returncode, done.stdout


def planted(original, body):
    """The file with a function of the body appended, and the lines the body takes."""
    if not original.endswith("\n"):
        original += "\n"
    first = original.count("\n") + 3
    return original + "\nint planted() {\n    " + body + "\n}\n", range(first, first + body.count("\n") + 1)


def trial(checker, host, body, expected):
    text, lines = planted(checker.files[host], body)
    found = checker.findings(host, text)
    hit = any(line in lines for line, _ in found)
    if hit != expected or (not expected and found):
        what = "missed" if expected else "wrongly reported"
        return f"{what} in {host}: {body}\n  findings: {[report for _, report in found]}"
    return None


def main():
    failures = []
    code, out = run(ROOT)
    if code != 0 or out:
        failures.append(f"the tree as it is fails the check (exit {code}):\n{out}")
    checker = Checker(ROOT)
    cases = [(host, body, True) for body in PLANTED for host in (PLAIN, RECIPE)] + \
            [(PLAIN, body, True) for body in NAMED] + [(RECIPE, body, False) for body in NAMED] + \
            [(host, body, False) for body in INNOCENT for host in (PLAIN, RECIPE)]
    failures += [f for f in (trial(checker, *case) for case in cases) if f]
    # The command itself reports a planted form and fails.
    with tempfile.TemporaryDirectory() as folder:
        tree = os.path.join(folder, "tree")
        shutil.copytree(os.path.join(ROOT, "src"), os.path.join(tree, "src"))
        text, lines = planted(checker.files[PLAIN], PLANTED[0])
        with open(os.path.join(tree, PLAIN), "w", encoding="utf-8") as f:
            f.write(text)
        code, out = run(tree)
        if code != 1 or f"{PLAIN}:{lines[0]}:" not in out:
            failures.append(f"the command does not report {PLANTED[0]} (exit {code}):\n{out}")
    # scripts/test runs the check before it builds, under set -e, so a finding fails the test command.
    with open(os.path.join(ROOT, "scripts", "test"), encoding="utf-8") as f:
        script = f.read()
    at_check = script.find("scripts/check-topic-switches")
    if "set -euo pipefail" not in script or at_check < 0 or at_check > script.find("cmake --build"):
        failures.append("scripts/test does not run scripts/check-topic-switches before it builds")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
