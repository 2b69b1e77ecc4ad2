#pragma once

#include <QString>

class Document;

// Writes a document as a .docx file (WordprocessingML in a zip package) that Word and LibreOffice open. The
// cells of a table take their format from a table style of the document; XML parts are deflated at a fast
// level and pictures (PNG, compressed already) stored. Replaces a file at path; false (and error) when the
// file cannot be written.
bool writeDocx(const Document& document, const QString& path, QString* error = nullptr);
