#pragma once

#include "statements/Workbook.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// Whether a serial number is one a date can be made of: finite, and no further from day 0 than the last
// day Excel shows (9999-12-31). A date-formatted cell holding another number is read as that number.
bool isWorkbookDateSerial(double serial);
// The text of an Excel date serial number ("yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss" or "hh:mm:ss").
// date1904 selects the workbook's 1904 date system. Empty for a number that is no date serial.
QString workbookDateText(double serial, bool date1904);

// Whether a number format code shows a date or a time (days, months, years, hours, seconds outside
// quoted texts and colour or locale brackets).
bool isDateFormatCode(const QString& code);
// Whether a built-in number format id is a date or time format.
bool isBuiltInDateFormat(int id);

// Which cell styles of a workbook show a date or a time, by style index: each style's number format id
// is looked up among the workbook's own format codes (id -> isDateFormatCode, listed before or after the
// styles that use them), else among the built-in formats.
QVector<bool> workbookDateStyles(const QList<int>& styleFormats, const QHash<int, bool>& customIsDate);
// A number as a reader hands it over: a date when its cell's style shows one and the number is a date
// serial, else the number itself. The same for constants and for formula results of either file kind.
WorkbookCell styledNumberCell(double number, const QVector<bool>& dateStyles, qint64 style, bool date1904);
