#pragma once

#include <QString>

class Document;

// The document as plain text, for comparing whole reports in tests: one line per paragraph (pictures as
// "[图片 W×H]" with their size in points), a table as "[表格 R×C]" followed by one line per row with the
// cells joined by " | " (a cell's paragraphs joined by " / "), and the page-number field when set.
QString documentPlainText(const Document& document);
