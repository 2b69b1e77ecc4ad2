#pragma once

#include <QString>

class Worksheet;

// Writes the scratch worksheet as an .xlsx workbook (libxlsxwriter): its cells with their number formats
// and hidden rows, then one chart sheet per chart, as native charts. Chart types the library lacks take
// their 2-D form. The charts read their points from a hidden sheet "图表数据" where a "/0" cell is blank,
// so they show it as a gap, never as zero. Replaces a file at path; false (and error) on failure.
bool writeXlsx(const Worksheet& sheet, const QString& path, QString* error = nullptr);
