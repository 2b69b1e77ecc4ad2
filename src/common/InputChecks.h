#pragma once

#include <QString>
#include <QStringList>

// Checks of typed figures and dates. They show nothing; each caller turns a non-zero code into its message.

// 0 for a plain signed decimal number; -1 empty or blanks only; -2 a second "."; -4 a second "-";
// -5 a "-" that is not the first character; -6 any other character. The first offending character in
// reading order decides.
int ValidateNumberText(const QString& text);

// 0 for a four-digit year; -1 empty or blanks only; -2 a non-digit; -3 a leading "0"; -4 not four long.
int ValidateYearText(const QString& text);

// The number at the start of a text, leading blanks skipped; 0 when the text does not start with a number.
double leadingNumber(const QString& text);

// The days "1".."N" of the month for the year text (leap years by the 4/100/400 rule); empty when the month
// text is not "1".."12" or, for February, the year is not a valid year.
QStringList DaysOfMonth(const QString& yearText, const QString& monthText);
