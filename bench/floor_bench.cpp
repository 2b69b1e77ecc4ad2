// The floor under the group reports: what the machine needs at least for the same input and output, timed in
// the same run as the reports so that each report reads as a ratio to its floor on any machine. The raw read
// is every statement row of the benchmark group (1,000 units x 5 periods, three tables) straight from SQLite;
// the lean table is the topic report's table (the texts it shows, made once) as the barest WordprocessingML,
// deflated at level 1 into a zip file. A report's floor is the read plus its table.
#include "GroupProgram.h"
#include "common/StandardAccounts.h"
#include "common/StatementSelection.h"
#include "model/StatementStore.h"
#include "office/Table.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/TopicIndicatorReport.h"

#include <QByteArray>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>
#include <zip.h>

namespace {

void BM_FloorStatementRead(benchmark::State& state) {
    bench::GroupProgram& program = bench::groupProgram();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(program.folder.databaseFile().toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        state.SkipWithError("the database could not be opened");
        sqlite3_close(db);
        return;
    }
    long long rows = 0;
    for (auto _ : state) {
        rows = 0;
        std::int64_t sum = 0;
        for (StatementKind kind :
             {StatementKind::BalanceSheet, StatementKind::Income, StatementKind::CashFlow}) {
            const QByteArray sql =
                "SELECT * FROM \"" + StandardAccounts::statement(kind).tableName.toUtf8() + '"';
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ++rows;
                for (int c = 0; c < columns; ++c)
                    sum += sqlite3_column_type(statement, c) == SQLITE_INTEGER
                               ? sqlite3_column_int64(statement, c)
                               : sqlite3_column_bytes(statement, c);
            }
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close(db);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FloorStatementRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// The topic report of the whole group, made once for the table below.
const Table* groupTopicTable() {
    static const std::unique_ptr<ReportContext> report = [] {
        auto rc = std::make_unique<ReportContext>(bench::groupProgram().ctx);
        if (TopicIndicatorReport(*rc, TopicId::Operations) != ReportOutcome::Completed) rc.reset();
        return rc;
    }();
    return report ? report->document.tables().first() : nullptr;
}

void appendEscaped(QByteArray& xml, QStringView text) {
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        default:
            xml += c;
        }
    }
}

void BM_FloorLeanTableXml(benchmark::State& state) {
    const Table* table = groupTopicTable();
    if (!table) {
        state.SkipWithError("the report could not be made");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.zip"));
    for (auto _ : state) {
        QByteArray xml;
        xml.reserve(qsizetype(table->rowCount()) * table->columnCount() * 48);
        xml += "<w:tbl>";
        for (int r = 1; r <= table->rowCount(); ++r) {
            xml += "<w:tr>";
            for (int c = 1; c <= table->columnCount(); ++c) {
                xml += "<w:tc><w:p><w:r><w:t>";
                appendEscaped(xml, table->cell(r, c).text);
                xml += "</w:t></w:r></w:p></w:tc>";
            }
            xml += "</w:tr>";
        }
        xml += "</w:tbl>";
        int error = 0;
        zip_t* zip = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        zip_source_t* source =
            zip ? zip_source_buffer(zip, xml.constData(), zip_uint64_t(xml.size()), 0) : nullptr;
        const zip_int64_t index =
            source ? zip_file_add(zip, "word/document.xml", source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0 || zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) != 0 ||
            zip_close(zip) != 0) {
            if (source && index < 0) zip_source_free(source);
            if (zip) zip_discard(zip);
            state.SkipWithError("the table could not be written");
            break;
        }
    }
    state.counters["table_rows"] = table->rowCount();
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024;
}
BENCHMARK(BM_FloorLeanTableXml)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

namespace {

// The same rows as the program reads them for a report: every unit's three statements of every period
// through a run's statement store, to be read against the raw read above.
void BM_StoreStatementRead(benchmark::State& state) {
    bench::GroupProgram& program = bench::groupProgram();
    const QStringList ids = analysedCorpIds(program.state);
    long long rows = 0;
    for (auto _ : state) {
        rows = 0;
        StatementStore store(program.db, program.state);
        for (StatementKind kind : {StatementKind::BalanceSheet, StatementKind::Income, StatementKind::CashFlow})
            for (const QString& id : ids)
                for (int k = 1; k <= program.state.periodCount(); ++k)
                    rows += store.find(kind, id, k).has_value();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_StoreStatementRead)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
