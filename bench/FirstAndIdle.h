#pragma once

// The two ways a user meets a report that a warm benchmark hides: the first report of a freshly started
// process, and a report after the program sat idle longer than a pooled thread lives. Any report timed by a
// TimedReport (its time to the saved file in ms, negative when it failed) is measured both ways.
#include "ChildRun.h"
#include "GroupProgram.h"
#include "office/ChartPictures.h"
#include "office/DocxWriter.h"
#include "reports/run/ReportContext.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>
#include <thread>

namespace bench {

using TimedReport = double (*)();

// One report of the program's first unit, from the click to the saved file; its time in ms, or a negative
// time when it failed. periodCount, when given, replaces the analysis periods' count for this report.
template <typename Run>
double timedOneUnitReport(const QString& periodCount, Run run) {
    GroupProgram& program = groupProgram();
    const RunState saved = program.state;
    program.state.GroupCorpCount = 1;
    if (!periodCount.isEmpty()) program.state.PeriodCount = periodCount;
    QElapsedTimer clock;
    clock.start();
    ReportContext rc(program.ctx);
    const bool completed = run(rc);
    QString error;
    const bool written =
        completed && writeDocx(rc.document, program.dir.filePath(QStringLiteral("report.docx")), &error);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    program.state = saved;
    return written ? ms : -1;
}

// Registers the fresh copy's work: the program's folder and database made apart (the benchmark's own
// start-up), then the first report, then the same again warm.
inline bool registerFirstReport(const QByteArray& work, TimedReport timed) {
    return registerChildWork(work, [timed] {
        QElapsedTimer clock;
        clock.start();
        // As the program does once its login window shows; the database made here stands for the login,
        // which a user takes long enough for the chart workers to load their fonts.
        warmChartWorkers();
        groupProgram();
        reportChildMeasure("program_ms", double(clock.nsecsElapsed()) / 1e6);
        reportChildMeasure("first_report_ms", timed());
        reportChildMeasure("warm_report_ms", timed());
    });
}

// The first report of a freshly started copy. The time is that report's alone; process_ms is the copy's
// whole life (its start, the benchmark's database, both reports, its end), program_ms the database made
// before the report, warm_report_ms the same report right after in the same copy.
inline void measureFirstReport(benchmark::State& state, const QByteArray& work) {
    for (auto _ : state) {
        const QHash<QString, double> measures = runChildWork(work);
        if (measures.value(QStringLiteral("first_report_ms"), -1) < 0) {
            state.SkipWithError("the report failed in the fresh process");
            break;
        }
        state.SetIterationTime(measures.value(QStringLiteral("first_report_ms")) / 1000);
        for (const char* name : {"process_ms", "program_ms", "warm_report_ms"})
            state.counters[name] = measures.value(QString::fromLatin1(name));
    }
}

// What the whole process spent on a stretch of work: the CPU time of all its threads and the pages it
// touched afresh (minor faults), which tell a report that met cold threads or memory from a warm one.
struct ProcessCost {
    double cpuMs = 0;
    double minorFaults = 0;

    static ProcessCost now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
        return {ms(usage.ru_utime) + ms(usage.ru_stime), double(usage.ru_minflt)};
    }
    ProcessCost operator-(const ProcessCost& before) const {
        return {cpuMs - before.cpuMs, minorFaults - before.minorFaults};
    }
};

// A report after 35 s without one (longer than a pooled thread's usual 30 s expiry), the report before the
// pause run warm. Each iteration sleeps 35 s. Beside the times, the process's CPU time and fresh pages of
// the last report after the pause and of the warm one.
inline void measureReportAfterIdle(benchmark::State& state, TimedReport timed) {
    timed(); // everything a report loads, loaded
    const ProcessCost beforeWarm = ProcessCost::now();
    const double warm = timed();
    const ProcessCost warmCost = ProcessCost::now() - beforeWarm;
    ProcessCost idleCost;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::seconds(35));
        const ProcessCost before = ProcessCost::now();
        const double ms = timed();
        idleCost = ProcessCost::now() - before;
        if (ms < 0) {
            state.SkipWithError(groupProgram().messages.last.toUtf8().constData());
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
    state.counters["warm_report_ms"] = warm;
    state.counters["warm_cpu_ms"] = warmCost.cpuMs;
    state.counters["warm_minor_faults"] = warmCost.minorFaults;
    state.counters["idle_cpu_ms"] = idleCost.cpuMs;
    state.counters["idle_minor_faults"] = idleCost.minorFaults;
}

} // namespace bench
