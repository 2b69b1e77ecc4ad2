#pragma once

#include "office/Paragraph.h"
#include "office/Table.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <memory>
#include <optional>
#include <vector>

// An in-memory report document that behaves as Word does when text is appended at its end: appended text
// joins the last paragraph in the format of its paragraph mark; a paragraph mark ("\r", "\n" or "\r\n")
// starts a new paragraph that inherits the last one's paragraph and character format. The document always
// ends with a paragraph, reachable as lastParagraph(). Tables and pictures are added at the end too.
// References to paragraphs and tables stay valid for the document's life.
class Document {
  public:
    enum class BlockKind { Paragraph, Table };
    struct Block {
        BlockKind kind;
        const Paragraph* paragraph = nullptr;
        const Table* table = nullptr;
    };

    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Appends text at the end of the document (Word's InsertAfter on the whole document's range).
    void appendText(const QString& text);
    // Appends text followed by a paragraph mark; the new last paragraph is empty.
    void appendParagraph(const QString& text = QString());
    // Appends a heading and its paragraph mark: the heading is kept whole and on the page of what follows
    // it, so that it never stands alone at a page's foot. The new last paragraph does not take the keeping
    // over.
    void appendHeading(const QString& text);

    Paragraph& lastParagraph() { return *paragraphs_.back(); }
    const Paragraph& lastParagraph() const { return *paragraphs_.back(); }
    // Paragraphs of the body (outside tables), numbered from 1.
    int paragraphCount() const { return int(paragraphs_.size()); }
    Paragraph& paragraph(int index);
    const Paragraph& paragraph(int index) const;

    // Adds a table at the end: in place of the last paragraph when that is empty, else after it. The table
    // takes the font of that paragraph; an empty paragraph in the same format follows it and stays last.
    Table& addTable(int rows, int columns);

    // Puts a picture (PNG bytes, or the promise of them, and a size in points) at the end of the last
    // paragraph, as a paste there does. The paragraph before the picture's, its caption, keeps with it on
    // one page (unless it holds a picture itself, so that pictures one after another do not chain into one
    // block); so do empty paragraphs between them.
    void addPicture(const PngBytes& png, const QSizeF& size);
    // Appends text that stands where a picture would (the sentence saying why there is none): its caption
    // keeps with it as with the picture.
    void appendInPlaceOfPicture(const QString& text);

    // Sets the font of the whole document: every paragraph, run and table.
    void setFontName(const QString& name);

    // A PAGE field in the page header, in a paragraph of the given alignment.
    void setHeaderPageNumber(Alignment alignment) { headerPageNumber_ = alignment; }
    std::optional<Alignment> headerPageNumber() const { return headerPageNumber_; }

    // Inspection: the blocks of the body in order.
    QList<Block> blocks() const;
    QList<const Table*> tables() const;
    QList<Picture> pictures() const;

  private:
    struct Entry {
        Paragraph* paragraph = nullptr;
        Table* table = nullptr;
    };
    Paragraph& startParagraph();
    // Keeps the caption before the last paragraph, and the empty paragraphs between, with the last one.
    void keepCaptionWithLast();

    std::vector<std::unique_ptr<Paragraph>> paragraphs_;
    std::vector<std::unique_ptr<Table>> tables_;
    std::vector<Entry> order_;
    std::optional<Alignment> headerPageNumber_;
};
