#pragma once

#include <QString>
#include <optional>

// Paragraph alignment as reports ask for it (the values of Word's 0 left, 1 centre, 2 right).
enum class Alignment { Left = 0, Center = 1, Right = 2 };

// Line spacing rules a report can choose; a paragraph without one keeps the document's default.
enum class LineSpacing { Single, OneAndHalf, Double };

// Character format of a run of text.
struct RunFormat {
    QString fontName; // East Asian (and Latin) font name as reports set it, e.g. "宋体"; empty: document font
    double fontSize = 10.5; // points; a new document's default body size
    bool bold = false;

    bool operator==(const RunFormat&) const = default;
};

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    std::optional<LineSpacing> lineSpacing;
    bool keepWithNext = false;      // on the page of the paragraph after it
    bool keepLinesTogether = false; // all its lines on one page

    bool operator==(const ParagraphFormat&) const = default;
};
