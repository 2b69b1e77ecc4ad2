// The program's start as a user meets it: from starting the program to its login window shown, beside an
// empty Qt window started and shown the same way, on a program folder made by an earlier start. Both programs
// end as soon as their window is shown (the program when FA_QUIT_ON_LOGIN_SHOWN is set). The time is the
// program's; empty_window_ms the empty window's and ratio the two, which is what to compare across machines.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#if defined(FA_PROGRAM_FILE) && defined(FA_EMPTY_WINDOW_FILE)
namespace {

// Starts a program and waits for its end; its time in ms, or a negative time when it failed.
double timedStart(const QString& program, const QProcessEnvironment& env) {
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

void BM_StartToLoginWindow(benchmark::State& state) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("FA_QUIT_ON_LOGIN_SHOWN"), QStringLiteral("1"));
    const QString program = QStringLiteral(FA_PROGRAM_FILE);
    const QString empty = QStringLiteral(FA_EMPTY_WINDOW_FILE);
    // The first start makes the program's folder and database; a user's later starts find them.
    if (timedStart(program, env) < 0 || timedStart(empty, env) < 0) {
        state.SkipWithError("a program did not start and end");
        return;
    }
    double emptyTotal = 0, programTotal = 0;
    for (auto _ : state) {
        const double emptyMs = timedStart(empty, env);
        const double programMs = timedStart(program, env);
        if (emptyMs < 0 || programMs < 0) {
            state.SkipWithError("a program did not start and end");
            break;
        }
        emptyTotal += emptyMs;
        programTotal += programMs;
        state.SetIterationTime(programMs / 1000);
    }
    const double n = double(state.iterations());
    if (n > 0) {
        state.counters["empty_window_ms"] = emptyTotal / n;
        state.counters["ratio"] = programTotal / emptyTotal;
    }
}
BENCHMARK(BM_StartToLoginWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
#endif
