#pragma once

// Work a benchmark runs in a freshly started copy of the benchmark program, so it meets what a user's first
// report meets (nothing loaded, no thread started). The benchmark starts the copy with FA_BENCH_CHILD set to
// the work's name; the copy runs that work after making its application object, prints what it measured as
// "name=value" lines and ends.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <cstdio>
#include <functional>

namespace bench {

using ChildWork = std::function<void()>;

inline QHash<QByteArray, ChildWork>& childWorks() {
    static QHash<QByteArray, ChildWork> works;
    return works;
}

// Registers a work by name (at static initialisation, from a benchmark file).
inline bool registerChildWork(const QByteArray& name, ChildWork work) {
    childWorks().insert(name, std::move(work));
    return true;
}

// In a copy started for a work: runs it and says so; the program then ends.
inline bool runChildWorkIfAsked() {
    const QByteArray name = qgetenv("FA_BENCH_CHILD");
    if (name.isEmpty()) return false;
    const auto work = childWorks().constFind(name);
    if (work == childWorks().constEnd()) {
        std::fprintf(stderr, "no child work named %s\n", name.constData());
        std::exit(2);
    }
    (*work)();
    std::fflush(stdout);
    return true;
}

// A measure of a child work, printed for the benchmark that started it.
inline void reportChildMeasure(const char* name, double value) {
    std::printf("%s=%.3f\n", name, value);
}

// Starts a fresh copy of this program for the work and returns its measures, with the copy's whole time from
// its start to its end as "process_ms"; empty when the copy failed.
inline QHash<QString, double> runChildWork(const QByteArray& name) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FA_BENCH_CHILD"), QString::fromLatin1(name));
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    QHash<QString, double> measures;
    measures.insert(QStringLiteral("process_ms"), double(clock.nsecsElapsed()) / 1e6);
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0) measures.insert(QString::fromLatin1(line.left(eq)), line.mid(eq + 1).toDouble());
    }
    return measures;
}

} // namespace bench
