// The main of the benchmark program: Qt Charts and fonts need a QApplication, here on the offscreen platform.
#include "ChildRun.h"
#include "common/MemoryReuse.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    keepFreedMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (bench::runChildWorkIfAsked()) return 0; // a fresh copy started for a benchmark's first report
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
