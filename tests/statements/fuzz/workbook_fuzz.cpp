// libFuzzer target over the workbook readers (built only by compilers that offer -fsanitize=fuzzer).
// Run from the build folder, seeded with the committed corpus and the .xls fixture:
//   tests/statements/fuzz_workbook NEW_CORPUS ../../tests/fixtures/fuzz/workbook
// For coverage of the readers themselves, configure with
//   -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address
// A finding that is a regression case goes into tests/fixtures/fuzz/workbook, named "read-..." or
// "refused-..." by how the import must end on it.
//
// Unless told otherwise on the command line, inputs grow to 1 MiB (libFuzzer would stop at the largest
// seed, and a small package unpacks to far more than its size), and an input that takes more than the
// 10 seconds a workbook may take to open or refuse is a finding.
#include "../FuzzEntry.h"

#include <QDir>
#include <cstddef>
#include <cstdint>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Of a flag given twice the last counts, so the defaults go before the caller's arguments.
    static char maxLen[] = "-max_len=1048576";
    static char timeout[] = "-timeout=10";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, {maxLen, timeout});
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
