#pragma once

#include <QString>

class Worksheet;

// Writes the scratch worksheet as an .xlsx workbook (libxlsxwriter): its cells with their number formats
// and hidden rows, then one chart sheet per chart, as native charts. Chart types the library lacks take
// their 2-D form. The charts read categories, names and points from a hidden sheet "图表数据", copied as
// they stood when each chart was made, where a "/0" cell is blank: a gap, never a zero. Replaces a file at
// path; false (and error) on failure.
bool writeXlsx(const Worksheet& sheet, const QString& path, QString* error = nullptr);
