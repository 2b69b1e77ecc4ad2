#include "statements/Workbook.h"

#include <QFile>

QString WorkbookCell::valueText() const {
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::Number:
        // The general number-to-text form: 15 significant digits, no grouping, no "-0".
        return number == 0 ? QStringLiteral("0") : QString::number(number, 'g', 15);
    case Kind::Text:
    case Kind::Date:
        return text;
    case Kind::Boolean:
        return number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Error:
        break;
    }
    throw WorkbookError("the cell holds the error value " + text);
}

bool WorkbookCell::isBlank() const {
    return valueText().trimmed().isEmpty();
}

std::unique_ptr<Workbook> openWorkbook(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw WorkbookError("cannot open " + path);
    const QByteArray head = file.read(8);
    file.close();
    if (head.startsWith("PK\x03\x04")) return openXlsxWorkbook(path);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return openXlsWorkbook(path);
    throw WorkbookError("not an Excel workbook: " + path);
}
