// libFuzzer target over the workbook readers (built only by compilers that offer -fsanitize=fuzzer; on
// Debian 12 the packages clang-14 and libclang-rt-14-dev, which scripts/install-deps does not install).
// Configure a build of its own with clang, so that the readers themselves are covered:
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
//       -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address -DFA_BUILD_BENCH=OFF
//   cmake --build build/fuzz --target fuzz_workbook
// then seed it with the committed corpus and with large workbooks written apart (up to 32 MiB each; the
// largest honest workbooks the limits allow and the hostile shapes beyond them), in fork mode:
//   python3 tests/fixtures/fuzz/make_workbook_seeds.py /tmp/workbook-seeds
//   build/fuzz/tests/statements/fuzz_workbook -fork=1 NEW_CORPUS tests/fixtures/fuzz/workbook /tmp/workbook-seeds
// In fork mode the corpus stays on disk and each job, a process of its own, holds a few of its inputs;
// without it libFuzzer holds every input that adds coverage in memory, and with inputs of tens of
// megabytes passes 2 GiB within minutes. A finding ends the run in either mode.
// A finding that is a regression case goes into tests/fixtures/fuzz/workbook, named "read-..." or
// "refused-..." by how the import must end on it.
//
// Unless told otherwise on the command line, the fuzzer holds the readers to what they promise: inputs
// up to 32 MiB (libFuzzer would otherwise stop at the largest seed and grow its inputs slowly from small
// ones; the readers refuse on counts long before a file's largest size), 1 GiB of memory, and 10 seconds
// to open or refuse each input. The memory is the readers' own: the heap they hold at once while one
// input is read, counted here under a sanitizer (an input past it ends the run as a crash, with the
// stack of the allocation). A process holds more than the readers: libFuzzer's copies of the input and
// its corpus, and AddressSanitizer's 256 MiB quarantine of freed memory; it is held to libFuzzer's own
// 2 GiB (-rss_limit_mb).
#include "../FuzzEntry.h"
#include "statements/Workbook.h"
#include "statements/WorkbookSheets.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>
#include <zip.h>

// The sanitizer's allocator hooks, present only in a sanitized build.
extern "C" {
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                                    void (*)(const volatile void*));
__attribute__((weak)) std::size_t __sanitizer_get_allocated_size(const volatile void*);
__attribute__((weak)) void __sanitizer_print_stack_trace();
}

namespace {

// The largest input: room for the largest seed of make_workbook_seeds.py (25 MiB) and its mutations.
constexpr std::size_t MostInputBytes = 32 << 20;

// What the readers may hold at once: what the program allows its .xls reader process.
const qint64 ReaderHeapLimit = XlsReader{}.memoryBytes;

// The heap held by the whole process, and while an input is read, the most held above what was held
// before it.
std::atomic<qint64> heldBytes{0};
std::atomic<qint64> baseline{0};
std::atomic<bool> reading{false};

void countMalloc(const volatile void* p, std::size_t size) {
    const qint64 held = heldBytes += static_cast<qint64>(size);
    if (!p || !reading || held - baseline <= ReaderHeapLimit) return;
    reading = false; // the report itself allocates
    std::fprintf(stderr, "==%d== the readers hold %lld bytes of heap for one input, more than %lld\n", getpid(),
                 static_cast<long long>(held - baseline), static_cast<long long>(ReaderHeapLimit));
    __sanitizer_print_stack_trace();
    std::abort(); // libFuzzer writes the input as a crash
}

void countFree(const volatile void* p) {
    if (p) heldBytes -= static_cast<qint64>(__sanitizer_get_allocated_size(p));
}

QString scratchFile;

// The one call of the readers for an input: the heap counted above the baseline.
void feed(const QByteArray& bytes) {
    baseline = heldBytes.load();
    reading = true;
    feedWorkbookReaders(bytes, scratchFile, false);
    reading = false;
}

// A small .xlsx of one sheet, written with libzip.
QByteArray smallXlsx(const QString& path) {
    const char* parts[][2] = {
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)"
         R"(officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns:r="r"><sheets>)"
         R"(<sheet name="a" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="s.xml"/></Relationships>)"},
        {"xl/s.xml", R"(<worksheet><sheetData><row r="1"><c r="A1" t="str"><f>1</f><v>x</v></c></row>)"
                     R"(</sheetData></worksheet>)"},
    };
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return {};
    for (const auto& part : parts) {
        zip_source_t* source = zip_source_buffer(zip, part[1], std::char_traits<char>::length(part[1]), 0);
        if (!source || zip_file_add(zip, part[0], source, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(source);
    }
    zip_close(zip);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads one input of each kind before the fuzzing starts: what the libraries set up once (time zone,
// locale, regular expression compiler) would otherwise be held after the first input of its kind, and
// libFuzzer, which takes memory held after an input for a leak, would read that input a second time.
void warmUp() {
    const QString xlsx = QDir::temp().filePath(QString("fuzz-workbook-%1.xlsx").arg(getpid()));
    const QByteArray small = smallXlsx(xlsx);
    QFile::remove(xlsx);
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("FAXLS1E"), small, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)})
        feedWorkbookReaders(bytes, scratchFile, false);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Of a flag given twice the last counts, so the defaults go before the caller's arguments.
    static std::string maxLen = "-max_len=" + std::to_string(MostInputBytes);
    static char lenControl[] = "-len_control=0";
    static char rssLimit[] = "-rss_limit_mb=2048";
    static char timeout[] = "-timeout=10";
    static char stopOnTimeout[] = "-ignore_timeouts=0"; // in fork mode, which passes over them otherwise
    static char stopOnOom[] = "-ignore_ooms=0";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, {maxLen.data(), lenControl, rssLimit, timeout, stopOnTimeout, stopOnOom});
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    if (__sanitizer_install_malloc_and_free_hooks && __sanitizer_get_allocated_size)
        __sanitizer_install_malloc_and_free_hooks(countMalloc, countFree);
    scratchFile = QDir::temp().filePath(QString("fuzz-workbook-%1").arg(getpid()));
    warmUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input as it is, not a copy: a copy of a 128 MiB input would be counted as the readers' own.
    feed(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
