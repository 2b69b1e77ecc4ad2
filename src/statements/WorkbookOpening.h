#pragma once

#include "statements/Workbook.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

template <typename T> class QFutureWatcher;

// Opens a workbook on a worker thread, so that a slow or hanging file never freezes the window that waits
// for it. A cancel ends the wait at once: no signal follows, the .xls reader process is killed, and an
// .xlsx read is left to end within its reader's limits with its result dropped.
class WorkbookOpening : public QObject {
    Q_OBJECT
  public:
    // Reads the workbook at a path; runs on a worker thread and may watch the flag to stop early.
    using Reader =
        std::function<std::unique_ptr<Workbook>(const QString& path, const WorkbookCancelFlag& cancelled)>;
    // openWorkbook with the usual reader limits.
    static Reader defaultReader();

    explicit WorkbookOpening(QObject* parent = nullptr);
    ~WorkbookOpening() override; // cancels an opening still running

    // Starts reading; an opening still running is cancelled first. opened() or failed() follows.
    void start(const QString& path, const Reader& reader);
    void cancel();
    bool isRunning() const { return job_ != nullptr; }
    // The workbook of the last opened(); empty after it was taken.
    std::unique_ptr<Workbook> takeWorkbook() { return std::move(workbook_); }

    // Waits until every read left running in the background has ended (cancelled .xlsx reads); false
    // when the time ran out first.
    static bool waitForBackgroundReads(int msecs);

  signals:
    void opened();
    // readerFault: when the program's own .xls reader failed and not the file (missing, not runnable, too
    // slow, answering nonsense), the line that says so (xlsReaderFaultLine), else empty.
    void failed(const QString& why, const QString& readerFault);

  private:
    struct Job;
    void finished();

    std::shared_ptr<Job> job_;
    std::unique_ptr<QFutureWatcher<void>> watcher_;
    std::unique_ptr<Workbook> workbook_;
};
