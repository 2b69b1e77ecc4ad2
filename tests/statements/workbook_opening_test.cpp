/*
 * Opens an .xls file on a second thread with a slow shell script in place of the reader, cancels
 * once the script is running, and checks that the opening ended as cancelled and the process is
 * gone.
 */
#include "statements/Workbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <exception>
#include <gtest/gtest.h>
#include <thread>

TEST(WorkbookOpening, ACancelledXlsReadKillsItsReaderProcessAtOnce) {
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("pid");
    const QString reader = dir.filePath("slow-reader");
    {
        QFile script(reader);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // exec puts sleep in the shell's place under the same process id, so the id written is
        // that of the process to be killed.
        script.write("#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 120\n");
    }
    QFile::setPermissions(reader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    WorkbookCancelFlag cancelled{false};
    std::exception_ptr outcome;
    std::thread opening([&] {
        try {
            openWorkbook(QStringLiteral(FA_FIXTURES_DIR "/statements.xls"), {reader, 240'000}, &cancelled);
        } catch (...) {
            outcome = std::current_exception();
        }
    });
    const auto readPid = [&] {
        QFile f(pidFile);
        const QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // The file can exist before the number is in it; the closing newline shows that the id is
        // complete.
        return text.endsWith('\n') ? text.trimmed().toLongLong() : 0;
    };
    const bool started = QTest::qWaitFor([&] { return readPid() > 0; }, 20'000);
    const auto pid = static_cast<pid_t>(readPid());
    cancelled = true;
    // Joined before any ASSERT: a failed one returns from the test, and destroying a joinable
    // thread terminates the program.
    opening.join();
    ASSERT_TRUE(started);
    // A cancel, not the reader's time limit, ended it, and the reader is gone.
    ASSERT_TRUE(outcome);
    EXPECT_THROW(std::rethrow_exception(outcome), WorkbookCancelled);
    // Signal 0 only asks whether the process exists. A killed child not yet waited for still
    // counts as existing, so it must also have been reaped.
    EXPECT_NE(::kill(pid, 0), 0);
}
