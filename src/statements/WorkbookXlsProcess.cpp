// Excel 97-2003 workbooks are read by the reader process (finance-xls-reader), never in the program.
#include "statements/SanitizerBuild.h"
#include "statements/WorkbookSheets.h"
#include "statements/WorkbookTransfer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// All the reader may write: every cell of a workbook at its limit, with room for their texts.
constexpr qint64 MaxOutputBytes = 256LL * 1024 * 1024;
// How long a cancel may wait before the reader is killed.
constexpr qint64 CancelSliceMs = 50;

QString readerBesideExecutable() {
    const QString folder = QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder + QStringLiteral("/finance-xls-reader");
}

void setLimit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

} // namespace

std::unique_ptr<Workbook> openXlsWorkbook(const QString& path, const XlsReader& reader,
                                          const WorkbookCancelFlag* cancelled) {
    const QString program = reader.program.isEmpty() ? readerBesideExecutable() : reader.program;
    if (!QFileInfo(program).isExecutable()) throw XlsReaderMissing(program);

    // The reader writes into a private file that the kernel keeps below a size, so that a reader gone
    // wrong can fill neither memory nor disk; a pipe would cost a wake-up for every 64 KiB.
    QTemporaryFile output;
    if (!output.open()) throw WorkbookError("no room for the .xls reader's output");

    QProcess process;
    process.setProgram(program);
    process.setArguments({path});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(output.fileName());
    process.setStandardErrorFile(QProcess::nullDevice());
    const auto memory = static_cast<rlim_t>(reader.memoryBytes);
    const auto cpu = static_cast<rlim_t>(reader.cpuSeconds);
    if (AddressSanitizerBuild) {
        // A sanitized reader reserves terabytes of shadow address space, so its memory is bounded by
        // the sanitizer's own resident-size limit instead of the address-space limit.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
        if (!options.isEmpty()) options += QLatin1Char(':');
        options += QStringLiteral("hard_rss_limit_mb=%1").arg(std::max<qint64>(1, reader.memoryBytes >> 20));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), options);
        process.setProcessEnvironment(environment);
    }
    process.setChildProcessModifier([memory, cpu] { // in the child, before it runs the reader
        setpgid(0, 0); // a group of its own, so that a kill ends whatever the reader started too
        if (!AddressSanitizerBuild) setLimit(RLIMIT_AS, memory);
        setLimit(RLIMIT_CPU, cpu);
        setLimit(RLIMIT_FSIZE, MaxOutputBytes);
        setLimit(RLIMIT_CORE, 0);
    });
    const QDeadlineTimer deadline(reader.timeoutMs);
    process.start(QIODevice::NotOpen);
    if (!process.waitForStarted(static_cast<int>(deadline.remainingTime()))) {
        if (process.error() == QProcess::FailedToStart) throw XlsReaderMissing(program); // no program there
        throw WorkbookError("the .xls reader did not start: " + program);
    }
    // Waited for in short slices, so that a cancel from the window ends the reader at once.
    while (!process.waitForFinished(
        static_cast<int>(std::min<qint64>(deadline.remainingTime(), CancelSliceMs)))) {
        const bool stopped = cancelled && *cancelled;
        if (!stopped && !deadline.hasExpired() && process.state() != QProcess::NotRunning) continue;
        // The group is killed while its leader is not yet reaped, so its id cannot name another group.
        if (const qint64 pid = process.processId(); pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
        process.kill();
        process.waitForFinished(-1);
        if (stopped) throw WorkbookCancelled();
        throw XlsReaderFault(XlsReaderFault::Kind::TimedOut, program, "the .xls reader took too long on " + path);
    }
    if (process.exitStatus() != QProcess::NormalExit)
        throw WorkbookError("the .xls reader stopped on " + path); // a crash or a limit
    if (output.size() > MaxOutputBytes) throw WorkbookError("the .xls reader wrote too much");
    QList<WorkbookSheet> sheets;
    try {
        sheets = decodeSheets(output.readAll()); // a refusal throws its reason
    } catch (const MalformedReaderOutput& e) {
        throw XlsReaderFault(XlsReaderFault::Kind::Garbled, program, QString::fromUtf8(e.what()));
    }
    if (process.exitCode() != 0) throw WorkbookError("the .xls reader failed on " + path);
    return std::make_unique<SheetsWorkbook>(sheets);
}
