/*
 * Holds a table's cell texts as slices of one shared buffer, with merges in a separate hash keyed
 * by grid index. The public methods check 1-based coordinates and turn them into such an index;
 * text() and setText() then redirect a covered cell to its area's top-left cell. Every write ends
 * in store(), which reuses a slice or appends, counts the characters left behind and has
 * compactText() rebuild the buffer when they pile up. Compaction moves the slices, so views taken
 * earlier do not survive it.
 */
#include "office/Table.h"

#include "office/OfficeError.h"

#include <QStringList>
#include <limits>

namespace {

// Texts overwritten leave their old characters behind; past this many the buffer is rewritten.
constexpr qsizetype kUnusedTextToCompact = 4096;

} // namespace

Table::Table(int rows, int columns, const RunFormat& font, const ParagraphFormat& paragraphFormat)
    : rows_(rows), columns_(columns), font_(font), paragraphFormat_(paragraphFormat) {
    if (rows < 1 || columns < 1) throw OfficeError("a table needs at least one row and one column");
    slices_.resize(std::size_t(rows) * std::size_t(columns));
}

void Table::check(int row, int column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
        throw OfficeError(QStringLiteral("table cell (%1, %2) is outside a table of %3 x %4")
                              .arg(row)
                              .arg(column)
                              .arg(rows_)
                              .arg(columns_)
                              .toStdString());
}

qsizetype Table::owner(qsizetype i) const {
    if (merges_.isEmpty()) return i;
    // One lookup is enough, because merge() points every covered cell straight at the top-left
    // cell, even those of areas it takes in.
    const auto it = merges_.constFind(i);
    return it != merges_.cend() && it->owner >= 0 ? it->owner : i;
}

Table::Cell Table::cell(int row, int column) const {
    check(row, column);
    const qsizetype i = index(row, column);
    // Unlike text(), this reads the cell's own slice, so a covered cell comes back empty.
    Cell cell{textAt(i)};
    if (!merges_.isEmpty()) {
        const auto it = merges_.constFind(i);
        if (it != merges_.cend()) {
            cell.covered = it->owner >= 0;
            cell.rowSpan = it->rowSpan;
            cell.columnSpan = it->columnSpan;
        }
    }
    return cell;
}

QString Table::text(int row, int column) const {
    check(row, column);
    return textAt(owner(index(row, column))).toString();
}

void Table::setText(int row, int column, const QString& text) {
    check(row, column);
    store(owner(index(row, column)), text);
}

// Writes a cell's text with its line ends made '\n': in place when it fits the cell's old slice, else at the
// end of the buffer. The text must not be a view into the buffer itself.
void Table::store(qsizetype i, QStringView text) {
    QString normal;
    if (text.contains(QLatin1Char('\r'))) {
        normal = text.toString();
        // The pairs go first; otherwise "\r\n" would turn into two line ends and add an empty
        // paragraph.
        normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text = normal;
    }
    Slice& slice = slices_[std::size_t(i)];
    // Putting 4 characters into a slice of 10 leaves 6 unused for good: the slice now counts 4, so
    // a later text of 8 is appended.
    if (text.size() <= slice.length) {
        if (!text.isEmpty()) std::copy(text.begin(), text.end(), text_.data() + slice.offset);
        unusedText_ += slice.length - text.size();
    } else {
        if (text_.size() - unusedText_ + text.size() > std::numeric_limits<std::uint32_t>::max())
            throw OfficeError("a table's text is too large");
        // This must precede counting the old slice as unused: compaction still copies that slice
        // and resets the counter to 0.
        if (text_.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) compactText();
        unusedText_ += slice.length;
        slice.offset = std::uint32_t(text_.size());
        text_.append(text);
    }
    slice.length = std::uint32_t(text.size());
    // The new length has to be set by now, as compaction copies by it. With 5001 of 10000
    // characters unused the buffer is rewritten; with 5000 it is not.
    if (unusedText_ > kUnusedTextToCompact && unusedText_ > text_.size() / 2) compactText();
}

void Table::compactText() {
    QString compact;
    compact.reserve(text_.size() - unusedText_);
    for (Slice& slice : slices_) {
        const QStringView text = QStringView(text_).mid(slice.offset, slice.length);
        slice.offset = std::uint32_t(compact.size());
        compact.append(text);
    }
    text_ = std::move(compact);
    unusedText_ = 0;
}

void Table::merge(int row1, int column1, int row2, int column2) {
    check(row1, column1);
    check(row2, column2);
    if (row2 < row1) std::swap(row1, row2);
    if (column2 < column1) std::swap(column1, column2);
    // Areas merged before and lying inside the new one are taken in; one that sticks out is refused, as
    // Word refuses a merge that would cut a merged cell.
    QStringList texts;
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c) {
            const qsizetype i = index(r, c);
            const qsizetype o = owner(i);
            // An unmerged cell has no entry and gets the default 1 x 1 area.
            const Merge area = merges_.value(o);
            const int orow = int(o / columns_) + 1;
            const int ocol = int(o % columns_) + 1;
            // With (1,1) to (2,2) merged, a merge of (2,2) to (3,3) is refused, since the owner's
            // row 1 lies above row 2. Nothing has been changed yet when this throws.
            if (orow < row1 || ocol < column1 || orow + area.rowSpan - 1 > row2 ||
                ocol + area.columnSpan - 1 > column2)
                throw OfficeError("a merge would cut a merged cell");
            // Copies are needed because the clearing below may compact the buffer.
            if (o == i && slices_[std::size_t(i)].length > 0) texts.append(textAt(i).toString());
        }
    const qsizetype top = index(row1, column1);
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c) {
            const qsizetype i = index(r, c);
            store(i, {});
            merges_.remove(i);
            if (i != top) merges_.insert(i, Merge{1, 1, top});
        }
    // A single-cell rectangle gets no entry and merely has its text stored again.
    if (row2 > row1 || column2 > column1) merges_.insert(top, Merge{row2 - row1 + 1, column2 - column1 + 1, -1});
    store(top, texts.join(QLatin1Char('\n')));
}
