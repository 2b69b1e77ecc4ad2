#!/usr/bin/env python3
"""A topic's number is out of reach by its type: each form that would pick a topic by its number, or make
one from a number, fails to compile, while the ways a topic is meant to be used compile. Run as
topic_type_check_test.py ROOT COMPILER FLAG... (the flags: the include paths of the topic table and Qt)."""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT, COMPILER, FLAGS = sys.argv[1], sys.argv[2], sys.argv[3:]

# Each the body of `int planted(TopicId t, const AnalysisTopic& topic)`; none may compile. (A copy of its
# bytes, by std::bit_cast, memcpy or reinterpret_cast, is not refused: the type keeps out a number, not a
# forgery.)
REFUSED = [
    "if (int(t) == 9) return 1; return 0;",
    "if (static_cast<int>(t) < 3) return 1; return 0;",
    "switch (static_cast<int>(t)) { case 8: return 1; default: return 0; }",
    "switch (t) { default: return 0; }",
    "return qToUnderlying(t);",
    "return t == static_cast<TopicId>(8);",
    "return t == TopicId(8);",
    "return t == TopicId{8};",
    "return (int)t;",
    "using enum TopicId; return t == CashFlow;",
    "return int(topic.id) == 8;",
]
# The same function's bodies as the code uses a topic, and the refused forms on an enumeration of the same
# header: each must compile, so that a refusal above is the topic type's and not the flags'.
ACCEPTED = [
    "if (int(ReportFamily::Chart) == 1) return 1; return 0;",
    "switch (static_cast<int>(ReportFamily::Chart)) { case 1: return 1; default: return 0; }",
    "switch (ReportFamily::Chart) { default: return 0; }",
    "return qToUnderlying(ReportFamily::Chart);",
    "return ReportFamily::Chart == static_cast<ReportFamily>(1);",
    "return ReportFamily::Chart == ReportFamily(1);",
    "return ReportFamily::Chart == ReportFamily{1};",
    "return (int)ReportFamily::Chart;",
    "using enum ReportFamily; return Chart == ReportFamily::Chart;",
    "return t == topic.id ? 1 : 0;",
    "return t < topic.id ? 1 : 0;",
    "return int(QSet<TopicId>{t, topic.id}.size());",
    "return int(QHash<TopicId, int>{{t, 1}}.value(topic.id));",
    "return AnalysisTopics::topic(t).order();",
    "TopicId copy = t; copy = topic.id; return copy == t;",
]
PREAMBLE = """#include "common/AnalysisTopic.h"
#include <QHash>
#include <QSet>
#include <utility>
"""


def function(n, body):
    return f"int planted{n}(TopicId t, const AnalysisTopic& topic) {{\n    (void)t; (void)topic;\n    {body}\n}}\n"


def compiles(bodies):
    """Whether one file of a function per body compiles, and the compiler's messages."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "planted.cpp")
        with open(path, "w", encoding="utf-8") as f:
            f.write(PREAMBLE + "".join(function(n, b) for n, b in enumerate(bodies)))
        done = subprocess.run([COMPILER, "-std=c++20", "-fPIC", "-fsyntax-only", "-I" + os.path.join(ROOT, "src"),
                               *FLAGS, path], capture_output=True, text=True)
        return done.returncode == 0, done.stderr


def main():
    # The accepted bodies together, each refused one alone.
    batches = [(ACCEPTED, True)] + [([b], False) for b in REFUSED]
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda batch: compiles(batch[0]), batches))
    failures = []
    for (bodies, expected), (ok, errors) in zip(batches, results):
        if ok != expected:
            what = "compiles" if ok else "does not compile"
            failures.append(f"{what}: {' / '.join(bodies)}\n{errors[-3000:]}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
