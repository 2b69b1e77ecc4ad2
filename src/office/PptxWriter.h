#pragma once

#include <QString>

class SlideDeck;

// Writes the slides as a .pptx on the program's slide template (resources under :/office/slides).
// Replaces a file at path; false (and error) when the file cannot be written.
bool writePptx(const SlideDeck& deck, const QString& path, QString* error = nullptr);
