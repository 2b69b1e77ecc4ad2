#pragma once

#include "statements/Workbook.h"

#include <QByteArray>
#include <optional>

// The value of an Excel 97-2003 formula that refers to nothing, from its parsed tokens (the rgce of a
// FORMULA record): numbers, texts, truth values and errors joined by operators and IF, calculated as a
// spreadsheet program calculates them. Nothing for a formula that refers to cells, names or any other
// function, or whose tokens are broken.
//
// A writer that saves a workbook it never calculated (LibreOffice, for one) writes 0 as the result of a
// text formula; a spreadsheet program that opens the file calculates again and shows the text. For such
// a formula the reader takes this value where the kind of the written result is not its kind.
std::optional<WorkbookCell> constantFormulaValue(const QByteArray& tokens);

// The text of a BIFF error code ("#DIV/0!"), as a cell, a formula result or a formula token holds it.
QString biffErrorText(quint8 code);
