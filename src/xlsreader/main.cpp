// finance-xls-reader FILE: reads an Excel 97-2003 workbook and writes its sheets to stdout in the form of
// statements/WorkbookTransfer.h. The program starts it under memory and time limits (see XlsReader), so
// that a workbook FreeXL cannot take ends this process, not the program.
#include "statements/WorkbookSheets.h"
#include "statements/WorkbookTransfer.h"

#include <QString>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: finance-xls-reader FILE\n", stderr);
        return 2;
    }
    QByteArray out;
    int status = 0;
    try {
        out = encodeSheets(readXlsSheets(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& e) {
        out = encodeRefusal(QString::fromUtf8(e.what()));
        status = 1;
    }
    if (std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout) !=
            static_cast<size_t>(out.size()) ||
        std::fflush(stdout) != 0)
        return 3;
    return status;
}
