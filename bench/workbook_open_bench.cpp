// Time of opening each workbook of a folder as the import opens it (.xlsx in the program, .xls in the
// reader process), and whether it was read or refused. The files are large, so they are written apart:
//   python3 tests/fixtures/fuzz/make_workbook_seeds.py /tmp/workbooks
//   export FA_WORKBOOK_FOLDER=/tmp/workbooks FA_XLS_READER=$PWD/build/test/src/app/finance-xls-reader
//   /usr/bin/time -v build/test/bench/fa_bench --benchmark_filter=OpenWorkbook/read-largest
// One file a run under /usr/bin/time gives the peak memory of its opening alone (the reader process's
// among it). Without FA_WORKBOOK_FOLDER there is nothing to open.
#include "statements/Workbook.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

void openEach(benchmark::State& state, const QString& path) {
    XlsReader reader;
    reader.program = qEnvironmentVariable("FA_XLS_READER");
    bool read = false;
    QString why;
    for (auto _ : state) {
        try {
            const auto workbook = openWorkbook(path, reader);
            read = true;
            state.counters["sheets"] = static_cast<double>(workbook->sheetNames().size());
        } catch (const WorkbookError& e) {
            read = false;
            why = QString::fromUtf8(e.what());
        }
    }
    state.counters["read"] = read ? 1 : 0;
    if (!read) state.SetLabel(why.toStdString());
}

const bool registered = [] {
    const QString folder = qEnvironmentVariable("FA_WORKBOOK_FOLDER");
    if (folder.isEmpty()) return false;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        const QString path = QDir(folder).filePath(name);
        benchmark::RegisterBenchmark(("OpenWorkbook/" + name).toStdString().c_str(),
                                     [path](benchmark::State& state) { openEach(state, path); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
