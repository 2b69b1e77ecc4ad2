// The program's start as a user meets it: from starting the program to its login window shown, on a program
// folder made by an earlier start, beside two yardsticks started and shown the same way: an empty Qt window,
// and a Qt window with one Chinese word, which is what Qt itself needs for any first text in a CJK face. All
// three end as soon as their window is shown (the program when FA_QUIT_ON_LOGIN_SHOWN is set).
//
// OnDisplay starts them on the desktop's own platform, as a user does (it needs DISPLAY or WAYLAND_DISPLAY,
// an Xvfb will do); Offscreen on Qt's offscreen platform, which draws nothing. The time is the program's;
// empty_window_ms and label_window_ms are the yardsticks', ratio the program's time over the empty window's
// and label_ratio the one-word window's over the empty window's, which is what to compare across machines.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

enum class Platform { Display, Offscreen };

// Starts a program and waits for its end; its time in ms, or a negative time when it failed. A pause comes
// first, as between a user's starts: back to back, a display server is still clearing away the previous
// program when the next one connects, and the next start measures that too.
double timedStart(const QString& program, const QProcessEnvironment& env) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_StartToLoginWindow(benchmark::State& state, Platform platform) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("FA_QUIT_ON_LOGIN_SHOWN"), QStringLiteral("1"));
    if (platform == Platform::Offscreen) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY"))) {
            state.SkipWithError("no display: set DISPLAY (an Xvfb will do) or WAYLAND_DISPLAY");
            return;
        }
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the benchmark's own offscreen platform
    }
    const QString program = QStringLiteral(FA_PROGRAM_FILE);
    const QString empty = QStringLiteral(FA_EMPTY_WINDOW_FILE);
    const QString label = QStringLiteral(FA_LABEL_WINDOW_FILE);
    // The first start makes the program's folder and database; a user's later starts find them.
    if (timedStart(program, env) < 0 || timedStart(empty, env) < 0 || timedStart(label, env) < 0) {
        state.SkipWithError("a program did not start and end");
        return;
    }
    double emptyTotal = 0, labelTotal = 0, programTotal = 0;
    for (auto _ : state) {
        const double emptyMs = timedStart(empty, env);
        const double labelMs = timedStart(label, env);
        const double programMs = timedStart(program, env);
        if (emptyMs < 0 || labelMs < 0 || programMs < 0) {
            state.SkipWithError("a program did not start and end");
            break;
        }
        emptyTotal += emptyMs;
        labelTotal += labelMs;
        programTotal += programMs;
        state.SetIterationTime(programMs / 1000);
    }
    const double n = double(state.iterations());
    if (n > 0 && emptyTotal > 0) {
        state.counters["empty_window_ms"] = emptyTotal / n;
        state.counters["label_window_ms"] = labelTotal / n;
        state.counters["ratio"] = programTotal / emptyTotal;
        state.counters["label_ratio"] = labelTotal / emptyTotal;
    }
}
BENCHMARK_CAPTURE(BM_StartToLoginWindow, OnDisplay, Platform::Display)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToLoginWindow, Offscreen, Platform::Offscreen)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
