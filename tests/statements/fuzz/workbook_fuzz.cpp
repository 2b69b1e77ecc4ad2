// libFuzzer target over the workbook readers (built only by compilers that offer -fsanitize=fuzzer).
// Configure a build of its own with clang, so that the readers themselves are covered:
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
//       -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address -DFA_BUILD_BENCH=OFF
//   cmake --build build/fuzz --target fuzz_workbook
// then seed it with the committed corpus and with large workbooks written apart (up to 128 MiB each; the
// largest honest workbooks the limits allow and the hostile shapes beyond them):
//   python3 tests/fixtures/fuzz/make_workbook_seeds.py /tmp/workbook-seeds
//   build/fuzz/tests/statements/fuzz_workbook NEW_CORPUS tests/fixtures/fuzz/workbook /tmp/workbook-seeds
// A finding that is a regression case goes into tests/fixtures/fuzz/workbook, named "read-..." or
// "refused-..." by how the import must end on it.
//
// Unless told otherwise on the command line, the fuzzer holds the readers to what they promise: inputs
// as large as a workbook file may be (libFuzzer would otherwise stop at the largest seed and grow its
// inputs slowly from small ones), 1 GiB of memory, and 10 seconds to open or refuse each input.
#include "../FuzzEntry.h"
#include "statements/WorkbookSheets.h"

#include <QDir>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Of a flag given twice the last counts, so the defaults go before the caller's arguments.
    static std::string maxLen = "-max_len=" + std::to_string(WorkbookLimits::MaxFileBytes);
    static char lenControl[] = "-len_control=0";
    static char rssLimit[] = "-rss_limit_mb=1024";
    static char timeout[] = "-timeout=10";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, {maxLen.data(), lenControl, rssLimit, timeout});
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString scratch = QDir::temp().filePath(QString("fuzz-workbook-%1").arg(getpid()));
    feedWorkbookReaders(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                        scratch, false);
    return 0;
}
