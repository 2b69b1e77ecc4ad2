#pragma once

// A program folder for the benchmarks: a group of 1,000 units, each with a balance sheet, income statement
// and cash-flow statement of five year ends, amounts varying by unit, period and column; industry standards
// on and one self-defined index.
#include "common/AppContext.h"
#include "common/AppFolder.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "common/StandardAccounts.h"
#include "office/Document.h"
#include "office/DocxWriter.h"
#include "reports/run/ReportContext.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdexcept>

namespace bench {

constexpr int GroupSize = 1000;
constexpr int Periods = 5;

class SilentMessages : public MessageService {
  public:
    void show(Icon, const QString& text, const QString&) override { last = text; }
    bool ask(const QString&, const QString&, bool) override { return true; }
    QString last;
};

struct GroupProgram {
    GroupProgram() : folder(dir.path()), ctx{folder, db, state, messages} {
        folder.ensureExists();
        QString error;
        if (!db.open(folder, &error)) throw std::runtime_error(error.toStdString());
        db.transaction([this] {
            for (int u = 1; u <= GroupSize; ++u) {
                const int id = 100 + u;
                db.exec("INSERT INTO corporation (corp_id, corp_name, corp_trade) VALUES (?, ?, ?)",
                        {id, QStringLiteral("单位%1").arg(u),
                         u % 2 ? QStringLiteral("制造业") : QStringLiteral("商业")});
                for (int k = 0; k < Periods; ++k)
                    for (StatementKind kind :
                         {StatementKind::BalanceSheet, StatementKind::Income, StatementKind::CashFlow})
                        insertRow(kind, id, QString::number(2013 - k), u * 31 + k * 7);
            }
        });
        db.exec(
            "INSERT INTO selfdefindex (index_name, index_type, nume_table_type, nume_acct, deno_table_type, "
            "deno_acct, isselfdef) VALUES ('货币资金比', '营运分析', '资产负债表', '货币资金', '资产负债表', "
            "'资产总计', 1)");

        state.applyLogin("admin", "1", QStringLiteral("演示公司"), QStringLiteral("制造业"));
        state.applyMainWindowStart();
        state.PeriodCount = QString::number(Periods);
        for (int k = 0; k < Periods; ++k) {
            AnalysisPeriod& p = state.PeriodTable[k];
            p.ZcfzYear = p.SXYear = QString::number(2013 - k);
            p.ZcfzMonth = p.SXMonth = "12";
            p.ZcfzDate = "31";
        }
        state.GroupCorpCount = GroupSize;
        for (int u = 1; u <= GroupSize; ++u)
            state.GroupCorps[u - 1] = {QString::number(100 + u), QStringLiteral("单位%1").arg(u),
                                       u % 2 ? QStringLiteral("制造业") : QStringLiteral("商业"), QString()};
        state.RefTradeIndex = true;
    }

    void insertRow(StatementKind kind, int id, const QString& year, int seed) {
        const StatementDefinition& def = StandardAccounts::statement(kind);
        QStringList columns, marks;
        QVariantList values;
        for (const QString& c : def.keyColumns) {
            columns << Database::quoteIdentifier(c);
            marks << "?";
            if (c == "corp_id")
                values << id;
            else if (c == def.yearColumn)
                values << year;
            else if (c == def.monthColumn)
                values << "12";
            else if (c == def.dayColumn)
                values << "31";
            else if (c == "period")
                values << "年";
            else
                values << "实际数";
        }
        int n = 0;
        for (const QString& c : def.accountColumns()) {
            columns << Database::quoteIdentifier(c);
            marks << "?";
            values << qlonglong((seed + 13 * ++n) % 997 + 1) * 10000;
        }
        db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(Database::quoteIdentifier(def.tableName), columns.join(','), marks.join(',')),
                values);
    }

    QTemporaryDir dir;
    AppFolder folder;
    Database db;
    RunState state;
    SilentMessages messages;
    AppContext ctx;
};

// The program shared by every benchmark of a run, built on first use.
inline GroupProgram& groupProgram() {
    static GroupProgram program;
    return program;
}

// Peak resident memory of the process in kB since the last reset (VmHWM), 0 where /proc is not there.
inline double peakMemoryKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble();
    return 0;
}

// Starts the peak of resident memory again from what the process holds now, so each benchmark's peak is its
// own (Linux: writing 5 to clear_refs), after handing the memory freed by earlier benchmarks back.
inline void resetPeakMemory() {
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// Saves the finished report as the program does, so a benchmark's time runs from the click to the saved
// file; the file's size in kB.
inline double saveReport(benchmark::State& st, const ReportContext& rc) {
    const QString path = groupProgram().dir.filePath(QStringLiteral("report.docx"));
    QString error;
    if (!writeDocx(rc.document, path, &error)) st.SkipWithError(error.toUtf8().constData());
    return double(QFileInfo(path).size()) / 1024;
}

// The counters every report benchmark shows: its peak memory and the size of its saved file.
inline void setFileCounters(benchmark::State& st, double fileKb) {
    st.counters["peak_memory_MB"] = peakMemoryKb() / 1024;
    st.counters["file_kB"] = fileKb;
}

} // namespace bench
