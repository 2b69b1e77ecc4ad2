/*
 * Turns a list of sheets, or the reason for refusing a workbook, into one flat byte string, and
 * turns such bytes back into sheets or an exception. Both encoders write the same tag and then
 * records that each open with a one-byte mark. decodeSheets walks them through a Cursor and gives
 * a cell to the sheet record last read before it. Nothing in the data describes the fields, so a
 * change to their order or width must be made on both sides.
 */
#include "statements/WorkbookTransfer.h"

#include <cstring>

namespace {

const QByteArray Tag = QByteArrayLiteral("FAXLS1");
constexpr char SheetMark = 'S', CellMark = 'C', RefusalMark = 'R', EndMark = 'E';
// The longest text of a cell that is not a text cell: "yyyy-MM-dd hh:mm:ss", "#DIV/0!".
constexpr qsizetype ShortText = 32;

// Least significant byte first, whatever the machine's own order: 258 is written as 02 01 00 00.
void putU32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The length counts UTF-8 bytes, not characters, since take() moves on by bytes.
void putText(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    putU32(out, static_cast<quint32>(utf8.size()));
    out.append(utf8);
}

// Reads forward through the data, refusing anything that runs past its end.
class Cursor {
  public:
    explicit Cursor(const QByteArray& data) : data_(data) {}
    bool atEnd() const { return at_ >= data_.size(); }
    QByteArray take(qsizetype n) {
        // Compared with what is left rather than by adding to at_, so a huge length can neither
        // overflow the sum nor be copied.
        if (n < 0 || n > data_.size() - at_) throw MalformedReaderOutput("the reader's output is cut short");
        const QByteArray b = data_.mid(at_, n);
        at_ += n;
        return b;
    }
    quint8 u8() { return static_cast<quint8>(take(1)[0]); }
    quint32 u32() {
        const QByteArray b = take(4);
        quint32 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<quint8>(b[i]);
        return v;
    }
    QString text() { return QString::fromUtf8(take(u32())); }

  private:
    // Held by reference, so the bytes must outlive the cursor.
    const QByteArray& data_;
    qsizetype at_ = 0;
};

} // namespace

QByteArray encodeSheets(const QList<WorkbookSheet>& sheets) {
    QByteArray out = Tag;
    for (const WorkbookSheet& sheet : sheets) {
        out.append(SheetMark);
        putText(out, sheet.name);
        for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it) {
            out.append(CellMark);
            // Undoes workbookCellKey(): key 786434 gives row 12 and column 2.
            putU32(out, static_cast<quint32>(it.key() >> 16));
            putU32(out, static_cast<quint32>(it.key() & 0xFFFF));
            out.append(static_cast<char>(it.value().kind));
            quint64 bits = 0;
            std::memcpy(&bits, &it.value().number, sizeof bits);
            putU32(out, static_cast<quint32>(bits));
            putU32(out, static_cast<quint32>(bits >> 32));
            putText(out, it.value().text);
        }
    }
    out.append(EndMark);
    return out;
}

// No end mark follows, as decodeSheets throws once it has read the reason.
QByteArray encodeRefusal(const QString& reason) {
    QByteArray out = Tag;
    out.append(RefusalMark);
    putText(out, reason);
    return out;
}

QList<WorkbookSheet> decodeSheets(const QByteArray& data, const WorkbookQuota& quota) {
    if (!data.startsWith(Tag)) throw MalformedReaderOutput("the reader gave no workbook");
    Cursor in(data);
    in.take(Tag.size());
    QList<WorkbookSheet> sheets;
    qint64 cells = 0, textChars = 0;
    for (;;) {
        // Only an end mark leaves the loop normally; where the data stops without one, u8()
        // throws.
        const char mark = static_cast<char>(in.u8());
        if (mark == EndMark) break;
        if (mark == RefusalMark) throw WorkbookError(in.text());
        if (mark == SheetMark) {
            if (sheets.size() >= quota.sheets) throw WorkbookError("the workbook has too many sheets");
            sheets.append({in.text(), {}});
            continue;
        }
        // A cell ahead of the first sheet has no owner, and sheets.last() below needs one.
        if (mark != CellMark || sheets.isEmpty()) throw MalformedReaderOutput("the reader's output is malformed");
        const quint32 row = in.u32();
        const quint32 column = in.u32();
        const quint8 kind = in.u8();
        const quint64 low = in.u32();
        // The low half is read in its own statement because C++ does not fix which operand of | is
        // evaluated first.
        const quint64 bits = low | static_cast<quint64>(in.u32()) << 32;
        const QString text = in.text();
        // Checked while still unsigned, before the casts to int and to Kind; a column over 16 bits
        // would also spill into the row of the key.
        if (row < 1 || row > WorkbookLimits::MaxRow || column < 1 || column > WorkbookLimits::MaxColumn ||
            kind > static_cast<quint8>(WorkbookCell::Kind::Date))
            throw MalformedReaderOutput("the reader's output is malformed");
        // Counts records, so a place given twice counts twice although the later cell replaces the
        // earlier.
        if (++cells > quota.cells) throw WorkbookError("the workbook has too many cells");
        // Only a text cell carries a text of its own length; a date or an error code is a few characters.
        if (static_cast<WorkbookCell::Kind>(kind) != WorkbookCell::Kind::Text && text.size() > ShortText)
            throw MalformedReaderOutput("the reader's output is malformed");
        if ((textChars += text.size()) > quota.textChars) throw WorkbookError("the workbook has too much text");
        WorkbookCell cell;
        cell.kind = static_cast<WorkbookCell::Kind>(kind);
        std::memcpy(&cell.number, &bits, sizeof bits);
        cell.text = text;
        sheets.last().cells.insert(workbookCellKey(static_cast<int>(row), static_cast<int>(column)), cell);
    }
    if (!in.atEnd()) throw MalformedReaderOutput("the reader's output runs past its end");
    return sheets;
}
