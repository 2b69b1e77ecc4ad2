#include "statements/WorkbookOpening.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QCoreApplication>
#include <QThreadPool>

namespace {

// Reads run on a pool of their own with two threads: a read the user gave up on and a new one can run side
// by side, while reads left behind cannot pile up in memory; a third waits, still shown and cancellable.
// At the program's end the pool waits for them: an .xls reader is killed by its cancel, and an .xlsx read
// ends within its reader's limits.
QThreadPool& readerPool() {
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(2);
        // Wait while Qt is still whole: the static pool alone would wait only after the application and
        // other statics the read uses are gone.
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

} // namespace

// What a worker and the window share; the worker keeps it alive after a cancel.
struct WorkbookOpening::Job {
    WorkbookCancelFlag cancelled{false};
    std::unique_ptr<Workbook> workbook;
    QString error;
    QString readerFault;
};

WorkbookOpening::Reader WorkbookOpening::defaultReader() {
    return [](const QString& path, const WorkbookCancelFlag& cancelled) {
        return openWorkbook(path, {}, &cancelled);
    };
}

WorkbookOpening::WorkbookOpening(QObject* parent) : QObject(parent) {}

WorkbookOpening::~WorkbookOpening() {
    cancel();
}

void WorkbookOpening::start(const QString& path, const Reader& reader) {
    cancel();
    workbook_.reset();
    auto job = std::make_shared<Job>();
    auto promise = std::make_shared<QPromise<void>>();
    watcher_ = std::make_unique<QFutureWatcher<void>>();
    connect(watcher_.get(), &QFutureWatcherBase::finished, this, &WorkbookOpening::finished);
    watcher_->setFuture(promise->future());
    job_ = job;
    readerPool().start([job, promise, path, reader] {
        promise->start();
        if (!job->cancelled) {
            try {
                job->workbook = reader(path, job->cancelled);
                if (!job->workbook) job->error = QStringLiteral("no workbook was read");
            } catch (const XlsReaderFault& e) {
                job->error = QString::fromUtf8(e.what());
                job->readerFault = xlsReaderFaultLine(e);
            } catch (const std::exception& e) {
                job->error = QString::fromUtf8(e.what());
            } catch (...) {
                job->error = QStringLiteral("the reader failed");
            }
        }
        promise->finish();
    });
}

void WorkbookOpening::cancel() {
    if (job_) job_->cancelled = true;
    job_.reset();
    // The watcher's signal, even one already on its way, no longer reaches this opening; the future stays
    // with the worker.
    if (watcher_) {
        watcher_->disconnect(this);
        watcher_.release()->deleteLater();
    }
}

void WorkbookOpening::finished() {
    if (!job_) return;
    const std::shared_ptr<Job> job = std::move(job_);
    watcher_.release()->deleteLater(); // it is sending this signal
    if (job->workbook) {
        workbook_ = std::move(job->workbook);
        emit opened();
    } else {
        emit failed(job->error, job->readerFault);
    }
}

bool WorkbookOpening::waitForBackgroundReads(int msecs) {
    return readerPool().waitForDone(msecs);
}
