/*
 * Builds the document by appending at its end. Paragraphs and tables are owned by two separate
 * vectors, while order_ holds plain pointers to them in body order; whatever adds a block must
 * update both. The last entry of order_ is always the last paragraph, which the table and caption
 * code relies on.
 */
#include "office/Document.h"

#include "office/OfficeError.h"

Document::Document() {
    paragraphs_.push_back(std::make_unique<Paragraph>());
    order_.push_back(Entry{paragraphs_.back().get(), nullptr});
}

Paragraph& Document::startParagraph() {
    // The reference is to the paragraph on the heap, not to the vector's slot, so it survives a
    // reallocation by push_back.
    const Paragraph& last = lastParagraph();
    paragraphs_.push_back(std::make_unique<Paragraph>(last.format(), last.markFormat()));
    order_.push_back(Entry{paragraphs_.back().get(), nullptr});
    return *paragraphs_.back();
}

void Document::appendText(const QString& text) {
    // Start of the text not yet appended. For "a\r\nb", "a" is appended at index 0, the pair at 1
    // and 2 makes one new paragraph, start becomes 3 and "b" follows after the loop.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n')) continue;
        lastParagraph().appendText(text.mid(start, i - start));
        // A carriage return followed by a line feed is one paragraph mark, as Word takes it.
        if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        startParagraph();
        start = i + 1;
    }
    lastParagraph().appendText(text.mid(start));
}

void Document::appendParagraph(const QString& text) {
    appendText(text + QLatin1Char('\r'));
}

Paragraph& Document::paragraph(int index) {
    // Numbers run from 1 to paragraphCount(), so 0 throws as well.
    if (index < 1 || index > paragraphCount())
        throw OfficeError("paragraph " + std::to_string(index) + " does not exist");
    return *paragraphs_[index - 1];
}

const Paragraph& Document::paragraph(int index) const {
    return const_cast<Document*>(this)->paragraph(index);
}

Table& Document::addTable(int rows, int columns) {
    Paragraph& last = lastParagraph();
    tables_.push_back(std::make_unique<Table>(rows, columns, last.markFormat(), last.format()));
    Table* table = tables_.back().get();
    if (last.isEmpty()) {
        // Goes in front of the empty last paragraph, which thus follows the table without a new
        // one being made.
        order_.insert(order_.end() - 1, Entry{nullptr, table});
    } else {
        order_.push_back(Entry{nullptr, table});
        startParagraph();
    }
    return *table;
}

void Document::appendHeading(const QString& text) {
    appendText(text + QLatin1Char('\r'));
    // The mark has just opened a new last paragraph, so the heading is the one before it. Setting
    // the flags only now keeps them out of the format that paragraph copied. If text holds marks
    // itself, only its last line gets them.
    Paragraph& heading = paragraph(paragraphCount() - 1);
    heading.setKeepWithNext(true);
    heading.setKeepLinesTogether(true);
}

void Document::keepCaptionWithLast() {
    // The last paragraph is the last entry; the caption is the nearest paragraph with something in it
    // before it, when no table comes between.
    for (auto entry = order_.rbegin() + 1; entry != order_.rend() && entry->paragraph; ++entry) {
        Paragraph& before = *entry->paragraph;
        const bool empty = before.text().isEmpty() && before.pictures().isEmpty();
        // Empty paragraphs are flagged and passed over. The first one with content ends the walk,
        // flagged only if it holds no picture: for a caption, an empty paragraph and a picture,
        // the first two are flagged.
        if (empty || before.pictures().isEmpty()) before.setKeepWithNext(true);
        if (!empty) return;
    }
}

void Document::addPicture(const PngBytes& png, const QSizeF& size) {
    lastParagraph().appendPicture(Picture{png, size});
    keepCaptionWithLast();
}

void Document::appendInPlaceOfPicture(const QString& text) {
    appendText(text);
    keepCaptionWithLast();
}

void Document::setFontName(const QString& name) {
    for (auto& p : paragraphs_)
        p->setFontName(name);
    for (auto& t : tables_)
        t->setFontName(name);
}

QList<Document::Block> Document::blocks() const {
    QList<Block> list;
    list.reserve(qsizetype(order_.size()));
    for (const Entry& e : order_)
        list.append(e.table ? Block{BlockKind::Table, nullptr, e.table}
                            : Block{BlockKind::Paragraph, e.paragraph, nullptr});
    return list;
}

QList<const Table*> Document::tables() const {
    QList<const Table*> list;
    for (const Entry& e : order_)
        if (e.table) list.append(e.table);
    return list;
}

QList<Picture> Document::pictures() const {
    QList<Picture> list;
    for (const Entry& e : order_)
        if (e.paragraph) list.append(e.paragraph->pictures());
    return list;
}
