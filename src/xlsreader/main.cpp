// finance-xls-reader FILE: reads an Excel 97-2003 workbook and writes its sheets to stdout in the form of
// statements/WorkbookTransfer.h. The program starts it under memory and time limits (see XlsReader), so
// that a workbook FreeXL cannot take ends this process, not the program; and before it parses, it gives up
// every right the parse does not need (ReaderSandbox).
#include "statements/WorkbookSheets.h"
#include "statements/WorkbookTransfer.h"
#include "xlsreader/ReaderSandbox.h"
#include "xlsreader/SandboxProbe.h"

#include <QString>
#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--try-escape") == 0)
        leaveSandboxedProcess(trySandboxEscape(argv[2], argv[3], SandboxFiles::Restrict));
    if (argc == 4 && std::strcmp(argv[1], "--try-escape-without-landlock") == 0)
        leaveSandboxedProcess(trySandboxEscape(argv[2], argv[3], SandboxFiles::Skip));
    if (argc != 2) {
        std::fputs("usage: finance-xls-reader FILE\n", stderr);
        return 2;
    }
    QByteArray out;
    int status = 0;
    SandboxLayers layers;
    try {
        if (!enterReaderSandbox(argv[1], &layers)) throw WorkbookError("the reader cannot give up its rights");
        out = encodeSheets(readXlsSheets(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& e) {
        out = encodeRefusal(QString::fromUtf8(e.what()));
        status = 1;
    }
    if (std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout) !=
            static_cast<size_t>(out.size()) ||
        std::fflush(stdout) != 0)
        status = 3;
    leaveSandboxedProcess(status);
}
