#pragma once

#include <QString>

class Document;

// How a .docx is written. Lean: the cells of a table share their format through a paragraph style of the
// document, XML parts are deflated at a fast level and pictures (PNG, compressed already) are stored.
// Verbose: every cell repeats its paragraph and run format and every part is deflated at level 9. Both open
// alike in a word processor; the verbose form is kept for comparing the two in the benchmark.
enum class DocxForm { Lean, Verbose };

// Writes a document as a .docx file (WordprocessingML in a zip package) that Word and LibreOffice open.
// Replaces a file at path; false (and error) when the file cannot be written.
bool writeDocx(const Document& document, const QString& path, QString* error = nullptr,
               DocxForm form = DocxForm::Lean);
