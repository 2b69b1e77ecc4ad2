// libFuzzer target over the workbook readers (built only by compilers that offer -fsanitize=fuzzer).
// Run from the build folder, seeded with the committed corpus and the .xls fixture:
//   tests/statements/fuzz_workbook NEW_CORPUS ../../tests/fixtures/fuzz/workbook
// For coverage of the readers themselves, configure with
//   -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address
// A finding that is a regression case goes into tests/fixtures/fuzz/workbook, named "read-..." or
// "refused-..." by how the import must end on it.
#include "../FuzzEntry.h"

#include <QDir>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString scratch = QDir::temp().filePath(QString("fuzz-workbook-%1").arg(getpid()));
    feedWorkbookReaders(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                        scratch, false);
    return 0;
}
