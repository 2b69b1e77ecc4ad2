#!/usr/bin/env python3
"""The topic check finds every form in which code outside the recipes can pick a topic, and passes the tree
as it is. Each form is planted, one at a time, in a copy of src/; a form in a comment is no decision."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
CHECK = os.path.join(ROOT, "scripts", "check-topic-switches")
HOST = os.path.join("src", "reports", "charts", "ChartPicture.cpp")  # no recipe table

PLANTED = [
    'if (topic.suffix == "xjll") return 1;',
    'if (QStringLiteral("xjll") != suffix) return 1;',
    'if (topic.text.startsWith(QStringLiteral("现金流量"))) return 2;',
    'if (title.contains(u"偿债")) return 2;',
    'if (int(topic) == 9) return 3;',
    'if (static_cast<int>(recipe.topic.id) < 3) return 3;',
    'if (row.name == u"现金比率") return 4;',
    'if (QStringView(u"现金比率") == name) return 4;',
    'const QString s = p(u"现金比率", direction);',
    'if (id == TopicId::CashFlow) return 5;',
    'const auto* i = catalogue.find(group, u"现金比率");',
    'if (topic.order() > 1) return 6;',
    'const QString heading = QStringLiteral("现金流量分析");',
]
# Lines that name nothing of one topic: they must pass.
INNOCENT = [
    '// if (topic.suffix == "xjll") return 1;',
    'if (title.endsWith(u"分析")) return 0;',
    'if (sheet.name == u"sheet1") return 0;',
]


def run(tree):
    done = subprocess.run([sys.executable, CHECK, tree], capture_output=True, text=True, encoding="utf-8")
    return done.returncode, done.stdout


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        tree = os.path.join(folder, "tree")
        shutil.copytree(os.path.join(ROOT, "src"), os.path.join(tree, "src"))
        host = os.path.join(tree, HOST)
        with open(host, encoding="utf-8") as f:
            original = f.read()
        code, out = run(tree)
        if code != 0 or out:
            failures.append(f"the tree as it is fails the check (exit {code}):\n{out}")
        for line, expected in [(l, True) for l in PLANTED] + [(l, False) for l in INNOCENT]:
            with open(host, "w", encoding="utf-8") as f:
                f.write(original + "\nint planted() {\n    " + line + "\n}\n")
            code, out = run(tree)
            found = code == 1 and line in out
            if found != expected:
                what = "missed" if expected else "wrongly reported"
                failures.append(f"{what}: {line}\n  exit {code}, output:\n{out}")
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
