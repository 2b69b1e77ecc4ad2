#include "statements/WorkbookBiff.h"
#include "statements/BiffFormula.h"
#include "statements/WorkbookDates.h"
#include "statements/WorkbookSheets.h"

#include <QFile>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

quint16 u16(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 2 > b.size()) throw WorkbookError("a record ends early");
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}

quint32 u32(const QByteArray& b, qsizetype at) {
    return static_cast<quint32>(u16(b, at)) | static_cast<quint32>(u16(b, at + 2)) << 16;
}

constexpr quint32 EndOfChain = 0xFFFFFFFE;

// A stream of the compound file, read where its sectors lie in the file. A workbook's stream is nearly as
// large as its file, and a refusal on a count comes long before its end, so it is never copied whole: the
// file is mapped, and only the pages read are ever loaded.
class BiffStream {
  public:
    BiffStream() = default;
    explicit BiffStream(QByteArray bytes) : owned_(std::move(bytes)), size_(owned_.size()) {}
    BiffStream(const QByteArray& file, QVector<qint64> sectorOffsets, int sectorSize, qint64 size)
        : file_(&file), offsets_(std::move(sectorOffsets)), sectorSize_(sectorSize), size_(size) {}

    qint64 size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }

    // Copies the bytes from at on; a stream too short for them is a broken file.
    void copy(qint64 at, char* out, qint64 count) const {
        if (at < 0 || count < 0 || count > size_ - at) throw WorkbookError("a record ends early");
        if (!file_) {
            std::memcpy(out, owned_.constData() + at, static_cast<std::size_t>(count));
            return;
        }
        while (count > 0) {
            const qint64 within = at % sectorSize_;
            const qint64 take = std::min<qint64>(count, sectorSize_ - within);
            std::memcpy(out, file_->constData() + offsets_[at / sectorSize_] + within, static_cast<std::size_t>(take));
            out += take;
            at += take;
            count -= take;
        }
    }
    QByteArray bytes(qint64 at, qint64 count) const {
        if (count < 0 || count > size_) throw WorkbookError("a record ends early");
        QByteArray out(count, Qt::Uninitialized);
        copy(at, out.data(), count);
        return out;
    }
    // Little-endian numbers, read without a copy of their own: there is one for every record.
    quint16 u16(qint64 at) const {
        quint8 b[2];
        copy(at, reinterpret_cast<char*>(b), 2);
        return static_cast<quint16>(b[0] | b[1] << 8);
    }
    quint32 u32(qint64 at) const { return u16(at) | static_cast<quint32>(u16(at + 2)) << 16; }

  private:
    const QByteArray* file_ = nullptr;
    QByteArray owned_;         // a stream read from the mini stream, a few KiB at most
    QVector<qint64> offsets_; // where each sector of the stream lies in the file
    int sectorSize_ = 512;
    qint64 size_ = 0;
};

// The streams of a compound file (the container of .xls workbooks), over the file's bytes, which must
// outlive it.
class CompoundFile {
  public:
    explicit CompoundFile(const QByteArray& data) : data_(data) {
        if (data_.size() < 512 || !data_.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
            throw WorkbookError("not a compound file");
        const int shift = u16(data_, 0x1E);
        const int miniShift = u16(data_, 0x20);
        if (shift != 9 && shift != 12) throw WorkbookError("bad sector size");
        if (miniShift != 6) throw WorkbookError("bad mini sector size");
        sectorSize_ = 1 << shift;
        miniCutoff_ = u32(data_, 0x38);

        // Every chain below is bounded by the sectors the file holds: a longer one runs in a loop.
        sectorCount_ = static_cast<quint32>(std::max<qsizetype>(data_.size() / sectorSize_ - 1, 0));
        QVector<quint32> fatSectors;
        for (int i = 0; i < 109; ++i) {
            const quint32 s = u32(data_, 0x4C + 4 * i);
            if (s < 0xFFFFFFFA) fatSectors.append(s);
        }
        QSet<quint32> difatSeen;
        quint32 difat = u32(data_, 0x44);
        for (quint32 n = u32(data_, 0x48); n > 0 && difat < 0xFFFFFFFA; --n) {
            if (difatSeen.contains(difat) || difat >= sectorCount_) throw WorkbookError("broken DIFAT chain");
            difatSeen.insert(difat);
            const QByteArray s = sector(difat);
            const int per = sectorSize_ / 4 - 1;
            for (int i = 0; i < per; ++i) {
                const quint32 f = u32(s, 4 * i);
                if (f < 0xFFFFFFFA) fatSectors.append(f);
            }
            difat = u32(s, 4 * per);
            if (fatSectors.size() > static_cast<qsizetype>(sectorCount_))
                throw WorkbookError("more FAT sectors than the file holds");
        }
        if (fatSectors.size() > static_cast<qsizetype>(sectorCount_))
            throw WorkbookError("more FAT sectors than the file holds");
        for (quint32 f : fatSectors) {
            const QByteArray s = sector(f);
            for (int i = 0; i < sectorSize_ / 4; ++i)
                fat_.append(u32(s, 4 * i));
        }
        directory_ = chain(u32(data_, 0x30), fat_, -1);
        const quint32 miniFatStart = u32(data_, 0x3C);
        if (miniFatStart < 0xFFFFFFFA) {
            const QByteArray mini = chain(miniFatStart, fat_, -1);
            for (qsizetype i = 0; i + 4 <= mini.size(); i += 4)
                miniFat_.append(u32(mini, i));
        }
    }

    // The stream of a top-level entry by name; empty when there is none.
    BiffStream stream(const QString& name) const {
        for (qsizetype at = 0; at + 128 <= directory_.size(); at += 128) {
            const int nameBytes = u16(directory_, at + 0x40);
            if (directory_[at + 0x42] != 2 || nameBytes < 2 || nameBytes > 64) continue;
            const QString entry = QString::fromUtf16(
                reinterpret_cast<const char16_t*>(directory_.constData() + at), nameBytes / 2 - 1);
            if (entry != name) continue;
            const quint32 start = u32(directory_, at + 0x74);
            const quint32 size = u32(directory_, at + 0x78);
            if (size < miniCutoff_) return BiffStream(miniChain(start, size));
            return BiffStream(data_, sectorOffsets(start, size), sectorSize_, size);
        }
        return {};
    }

  private:
    QByteArray sector(quint32 index) const {
        const qint64 at = (static_cast<qint64>(index) + 1) * sectorSize_;
        if (at + sectorSize_ > data_.size()) throw WorkbookError("a sector lies outside the file");
        return data_.mid(at, sectorSize_);
    }

    // Follows a chain of sectors; size -1 reads to its end. A loop or a bad link is a broken file.
    QByteArray chain(quint32 start, const QVector<quint32>& fat, qint64 size) const {
        QByteArray out;
        qsizetype steps = 0;
        const qsizetype maxSteps = std::min<qsizetype>(fat.size(), sectorCount_);
        for (quint32 s = start; s != EndOfChain; s = fat[s]) {
            if (s >= static_cast<quint32>(fat.size()) || ++steps > maxSteps)
                throw WorkbookError("broken sector chain");
            out += sector(s);
            if (size >= 0 && out.size() >= size) break;
        }
        if (size >= 0) {
            if (out.size() < size) throw WorkbookError("a stream ends early");
            out.truncate(size);
        }
        return out;
    }

    // The file offsets of the sectors of a chain that holds the given size.
    QVector<qint64> sectorOffsets(quint32 start, qint64 size) const {
        QVector<qint64> out;
        const qsizetype maxSteps = std::min<qsizetype>(fat_.size(), sectorCount_);
        for (quint32 s = start; static_cast<qint64>(out.size()) * sectorSize_ < size; s = fat_[s]) {
            if (s == EndOfChain) throw WorkbookError("a stream ends early");
            if (s >= static_cast<quint32>(fat_.size()) || out.size() >= maxSteps)
                throw WorkbookError("broken sector chain");
            const qint64 at = (static_cast<qint64>(s) + 1) * sectorSize_;
            if (at + sectorSize_ > data_.size()) throw WorkbookError("a sector lies outside the file");
            out.append(at);
        }
        return out;
    }

    // A small stream, from the mini stream that the root entry owns.
    QByteArray miniChain(quint32 start, qint64 size) const {
        if (directory_.size() < 128) throw WorkbookError("no root entry");
        const QByteArray miniStream = chain(u32(directory_, 0x74), fat_, u32(directory_, 0x78));
        QByteArray out;
        qsizetype steps = 0;
        const qsizetype maxSteps = std::min<qsizetype>(miniFat_.size(), miniStream.size() / 64);
        for (quint32 s = start; s != EndOfChain && out.size() < size; s = miniFat_[s]) {
            if (s >= static_cast<quint32>(miniFat_.size()) || ++steps > maxSteps)
                throw WorkbookError("broken mini sector chain");
            const qint64 at = static_cast<qint64>(s) * 64;
            if (at + 64 > miniStream.size()) throw WorkbookError("a mini sector lies outside its stream");
            out += miniStream.mid(at, 64);
        }
        if (out.size() < size) throw WorkbookError("a stream ends early");
        out.truncate(size);
        return out;
    }

    const QByteArray& data_;
    int sectorSize_ = 512;
    quint32 sectorCount_ = 0; // after the header
    quint32 miniCutoff_ = 4096;
    QVector<quint32> fat_, miniFat_;
    QByteArray directory_;
};

struct Record {
    quint16 type;
    QByteArray data;
};

// The type of the record at pos and the size of its data.
struct RecordHeader {
    quint16 type, length;
};

RecordHeader recordHeader(const BiffStream& stream, qsizetype pos) {
    const RecordHeader h{stream.u16(pos), stream.u16(pos + 2)};
    if (pos + 4 + h.length > stream.size()) throw WorkbookError("a record runs past its stream");
    return h;
}

// Reads the record at pos and moves pos past it.
Record nextRecord(const BiffStream& stream, qsizetype& pos) {
    const RecordHeader h = recordHeader(stream, pos);
    Record r{h.type, stream.bytes(pos + 4, h.length)};
    pos += 4 + h.length;
    return r;
}

// Characters of a BIFF8 text: 8-bit (high bytes zero) or UTF-16, by the flags byte before them.
QString biffChars(const QByteArray& b, qsizetype at, int count, bool wide) {
    if (wide) {
        if (at + 2 * count > b.size()) throw WorkbookError("a text runs past its record");
        QString s(count, Qt::Uninitialized);
        for (int i = 0; i < count; ++i)
            s[i] = QChar(u16(b, at + 2 * i));
        return s;
    }
    if (at + count > b.size()) throw WorkbookError("a text runs past its record");
    return QString::fromLatin1(b.constData() + at, count);
}

qint64 cellKey(int row, int column) {
    return (static_cast<qint64>(row) << 16) | column;
}

// The text of a STRING record (a formula's text result), with its CONTINUE records.
QString formulaString(const BiffStream& stream, qsizetype& pos, const Record& first) {
    if (first.data.size() < 3) throw WorkbookError("a text record ends early");
    const int count = u16(first.data, 0);
    bool wide = static_cast<quint8>(first.data[2]) & 1;
    QString text;
    qsizetype at = 3;
    QByteArray data = first.data;
    while (text.size() < count) {
        const int fits = static_cast<int>((data.size() - at) / (wide ? 2 : 1));
        const int take = std::min(count - static_cast<int>(text.size()), fits);
        text += biffChars(data, at, take, wide);
        if (text.size() >= count) break;
        if (pos >= stream.size()) throw WorkbookError("a text ends early");
        const Record more = nextRecord(stream, pos);
        if (more.type != 0x003C || more.data.isEmpty()) throw WorkbookError("a text ends early");
        data = more.data;
        wide = static_cast<quint8>(data[0]) & 1;
        at = 1;
    }
    return text;
}

// Record types of the cells of a worksheet.
constexpr quint16 FormulaRecord = 0x0006, MulRkRecord = 0x00BD;
constexpr quint16 CellRecords[] = {FormulaRecord, MulRkRecord, 0x00D6 /* RSTRING */, 0x00FD /* LABELSST */,
                                   0x0203 /* NUMBER */, 0x0204 /* LABEL */, 0x0205 /* BOOLERR */,
                                   0x027E /* RK */};

constexpr quint16 SstRecord = 0x00FC, ContinueRecord = 0x003C, LabelSstRecord = 0x00FD, LabelRecord = 0x0204,
                  RStringRecord = 0x00D6, DimensionsRecord = 0x0200, XfRecord = 0x00E0, FormatRecord = 0x041E,
                  DateModeRecord = 0x0022;

// Walks the shared strings of an SST record and its CONTINUE records where they lie in the stream, for
// their lengths alone. A string's characters may run on into the next record, which then begins with a
// byte that says how wide they are there; its formatting runs and phonetic data run on without one.
class SharedStringWalk {
  public:
    SharedStringWalk(const BiffStream& stream, qsizetype pos) : stream_(stream) {
        RecordHeader h = recordHeader(stream, pos);
        segments_.append({pos + 4, h.length});
        for (pos += 4 + h.length; pos + 4 <= stream.size(); pos += 4 + h.length) {
            h = recordHeader(stream, pos);
            if (h.type != ContinueRecord) break;
            segments_.append({pos + 4, h.length});
        }
    }

    // The lengths of the strings, at most the given number of them and of their characters in all.
    QVector<int> lengths(qint64 mostStrings, qint64 mostChars) {
        skip(4); // the count of cells that show them, which the cells themselves give
        const quint32 unique = take(4);
        if (unique > mostStrings) throw WorkbookError("the workbook has too many shared strings");
        QVector<int> out;
        out.reserve(unique);
        qint64 chars = 0;
        for (quint32 i = 0; i < unique && !atEnd(); ++i) {
            const auto count = static_cast<int>(take(2));
            const auto flags = static_cast<quint8>(take(1));
            const quint32 runs = flags & 0x08 ? take(2) : 0;
            const quint32 phonetic = flags & 0x04 ? take(4) : 0;
            if ((chars += count) > mostChars) throw WorkbookError("the workbook has too much text");
            skipChars(count, flags & 0x01);
            skip(4LL * runs + phonetic);
            out.append(count);
        }
        return out;
    }

  private:
    struct Segment {
        qsizetype at, length;
    };

    bool atEnd() const { return segment_ >= segments_.size(); }
    qsizetype left() const { return segments_[segment_].length - within_; }
    void next() {
        ++segment_;
        within_ = 0;
    }

    // The little-endian number of the next bytes (at most four), running on into the next record
    // without a flags byte.
    quint32 take(int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) {
            while (!atEnd() && left() == 0) // an empty record
                next();
            if (atEnd()) throw WorkbookError("the shared strings end early");
            char b;
            stream_.copy(segments_[segment_].at + within_, &b, 1);
            value |= static_cast<quint32>(static_cast<quint8>(b)) << (8 * i);
            if (++within_ == segments_[segment_].length) next();
        }
        return value;
    }
    void skip(qint64 count) {
        while (count > 0) {
            if (atEnd()) throw WorkbookError("the shared strings end early");
            const qint64 n = std::min<qint64>(left(), count);
            within_ += n;
            count -= n;
            if (left() == 0) next();
        }
    }
    // Characters: a record that the characters run on into begins with the flags byte of their width.
    void skipChars(qint64 count, bool wide) {
        while (count > 0) {
            if (atEnd()) throw WorkbookError("the shared strings end early");
            if (left() == 0) {
                next();
                continue;
            }
            const qint64 n = std::min<qint64>(left() / (wide ? 2 : 1), count);
            within_ += n * (wide ? 2 : 1);
            count -= n;
            if (count > 0) { // the rest is in the next record, after its flags byte
                next();
                if (atEnd()) throw WorkbookError("the shared strings end early");
                wide = take(1) & 0x01;
            } else if (left() == 0) {
                next();
            }
        }
    }

    const BiffStream& stream_;
    QVector<Segment> segments_;
    qsizetype segment_ = 0, within_ = 0;
};

// Counts what the whole workbook stream holds before any of it is read into cells, here or by FreeXL:
// sheets, the places they declare, cells (a MULRK record holds several), formulas, shared strings and
// the text of the cells, a shared string counted for every cell that shows it. Only record headers, the shared strings' lengths
// and the few bytes that say a cell's text length are read, and the count ends at the first that passes
// its quota.
void checkCounts(const BiffStream& stream, const WorkbookQuota& quota) {
    qint64 sheets = 0, cells = 0, formulas = 0, textChars = 0, declared = 0;
    QVector<int> shared;
    for (qsizetype pos = 0; pos + 4 <= stream.size();) {
        const qsizetype at = pos;
        const RecordHeader h = recordHeader(stream, pos);
        pos += 4 + h.length;
        if (h.type == SstRecord && shared.isEmpty())
            shared = SharedStringWalk(stream, at).lengths(quota.cells, quota.textChars);
        qint64 text = 0; // the length of a text cell
        if (h.type == LabelSstRecord && h.length >= 10) {
            const quint32 index = stream.u32(at + 4 + 6);
            text = index < static_cast<quint32>(shared.size()) ? shared[index] : 0;
        } else if ((h.type == LabelRecord || h.type == RStringRecord) && h.length >= 8) {
            text = stream.u16(at + 4 + 6);
        }
        if ((textChars += text) > quota.textChars) throw WorkbookError("the workbook has too much text");
        if (h.type == DimensionsRecord && h.length >= 12) { // the row and column after the last used
            declared += static_cast<qint64>(stream.u32(at + 4 + 4)) * stream.u16(at + 4 + 10);
            if (declared > quota.declaredCells) throw WorkbookError("the sheets declare too many cells");
        }
        if (h.type == 0x0085 && ++sheets > quota.sheets) throw WorkbookError("the workbook has too many sheets");
        if (h.type == FormulaRecord && ++formulas > quota.cells)
            throw WorkbookError("the workbook has too many formulas");
        if (std::find(std::begin(CellRecords), std::end(CellRecords), h.type) == std::end(CellRecords)) continue;
        cells += h.type == MulRkRecord ? std::max(1, (h.length - 6) / 6) : 1;
        if (cells > quota.cells) throw WorkbookError("the workbook has too many cells");
    }
}

// What the sheets of one workbook may still read, over all of them.
struct SheetsBudget {
    // Bytes of records: sheets that claim to begin inside one another would otherwise read the stream
    // again for each. The substreams of a workbook never overlap; twice the stream leaves room for a sheet
    // whose end is damaged, which reads on into the next.
    qint64 bytes;
    qint64 textChars; // of formula results
};

// How the workbook shows numbers: which cell styles (XF records, by index) show a date, and its date
// system. A formula's number result is a date when its cell's style shows one, as a constant is.
struct NumberStyles {
    QVector<bool> dateStyles;
    bool date1904 = false;
};

// The value of a FORMULA record's formula where it refers to nothing (constantFormulaValue).
std::optional<WorkbookCell> formulaValue(const QByteArray& record) {
    if (record.size() < 22) return std::nullopt;
    const int length = u16(record, 20);
    if (record.size() < 22 + length) return std::nullopt;
    return constantFormulaValue(record.mid(22, length));
}

// The cells of the sheet whose substream begins at pos, drawn from the budget.
QHash<qint64, WorkbookCell> sheetCells(const BiffStream& stream, qsizetype pos, const NumberStyles& styles,
                                       SheetsBudget& budget) {
    QHash<qint64, WorkbookCell> cells;
    int depth = 0;
    qint64 pendingString = -1; // the cell whose text result the next STRING record carries
    while (pos + 4 <= stream.size()) {
        const qsizetype start = pos;
        const RecordHeader h = recordHeader(stream, pos);
        if (budget.bytes < 4 + h.length) throw WorkbookError("sheets overlap in the workbook");
        const bool wanted = h.type == 0x0809 || h.type == 0x000A ||
                            (depth == 1 && (h.type == 0x0006 || h.type == 0x0207 || h.type == 0x0205));
        if (!wanted) { // passed over unread
            pos += 4 + h.length;
            budget.bytes -= pos - start;
            continue;
        }
        const Record r = nextRecord(stream, pos);
        budget.bytes -= pos - start;
        if (r.type == 0x0809) {
            ++depth;
        } else if (r.type == 0x000A) {
            if (--depth <= 0) break;
        } else if (depth == 1 && r.type == 0x0006 && r.data.size() >= 14) {
            const qint64 key = cellKey(u16(r.data, 0) + 1, u16(r.data, 2) + 1);
            const QByteArray result = r.data.mid(6, 8);
            pendingString = -1;
            if (u16(result, 6) != 0xFFFF) {
                double v;
                std::memcpy(&v, result.constData(), sizeof v); // little-endian IEEE double
                // A text result written as a number by a writer that never calculated the formula.
                const std::optional<WorkbookCell> value = formulaValue(r.data);
                if (value && value->kind != WorkbookCell::Kind::Number) {
                    if ((budget.textChars -= value->text.size()) < 0)
                        throw WorkbookError("the workbook has too much text");
                    cells.insert(key, *value);
                    continue;
                }
                cells.insert(key, styledNumberCell(v, styles.dateStyles, u16(r.data, 4), styles.date1904));
            } else {
                switch (static_cast<quint8>(result[0])) {
                case 0:
                    pendingString = key;
                    break;
                case 1:
                    cells.insert(key, WorkbookCell::fromBoolean(result[2] != 0));
                    break;
                case 2:
                    cells.insert(key, WorkbookCell::fromError(biffErrorText(static_cast<quint8>(result[2]))));
                    break;
                default:
                    cells.insert(key, WorkbookCell::fromText({}));
                    break;
                }
            }
        } else if (depth == 1 && r.type == 0x0207 && pendingString >= 0) {
            const qsizetype continued = pos;
            const QString text = formulaString(stream, pos, r);
            if ((budget.bytes -= pos - continued) < 0) throw WorkbookError("sheets overlap in the workbook");
            if ((budget.textChars -= text.size()) < 0) throw WorkbookError("the workbook has too much text");
            cells.insert(pendingString, WorkbookCell::fromText(text));
            pendingString = -1;
        } else if (depth == 1 && r.type == 0x0205 && r.data.size() >= 8) {
            const qint64 key = cellKey(u16(r.data, 0) + 1, u16(r.data, 2) + 1);
            const auto value = static_cast<quint8>(r.data[6]);
            cells.insert(key, r.data[7] ? WorkbookCell::fromError(biffErrorText(value))
                                        : WorkbookCell::fromBoolean(value != 0));
        }
    }
    return cells;
}

} // namespace

BiffExtras readBiffExtras(const QString& path, const WorkbookQuota& quota) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw WorkbookError("cannot open " + path);
    if (file.size() > WorkbookLimits::MaxFileBytes) throw WorkbookError("the file is too large: " + path);
    // Mapped rather than read: only the pages a refusal reads before it are ever loaded.
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    const QByteArray data = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size())
                                   : file.readAll();
    const CompoundFile compound(data);
    const BiffStream stream = compound.stream("Workbook");
    BiffExtras extras;
    if (stream.isEmpty()) return extras; // an Excel 5 workbook ("Book"): FreeXL's cells are all there are
    checkCounts(stream, quota);
    // The workbook globals: the number formats and cell styles, the date system and the sheets. Formats
    // may be listed after the styles that use them, so the sheets are read after the globals' end.
    struct SheetEntry {
        QString name;
        qsizetype at;
    };
    QList<SheetEntry> worksheets;
    QList<int> styleFormats;
    QHash<int, bool> customIsDate;
    NumberStyles styles;
    qsizetype pos = 0;
    while (pos + 4 <= stream.size()) {
        const RecordHeader h = recordHeader(stream, pos);
        if (h.type == 0x000A) break; // end of the workbook globals
        if (h.type != 0x0085 && h.type != XfRecord && h.type != FormatRecord && h.type != DateModeRecord) {
            pos += 4 + h.length;
            continue;
        }
        const Record r = nextRecord(stream, pos);
        if (r.type == XfRecord && r.data.size() >= 4) {
            if (styleFormats.size() >= quota.cells) throw WorkbookError("too many cell styles");
            styleFormats.append(u16(r.data, 2));
            continue;
        }
        if (r.type == FormatRecord && r.data.size() >= 5) {
            if (customIsDate.size() >= quota.cells) throw WorkbookError("too many number formats");
            customIsDate.insert(u16(r.data, 0), isDateFormatCode(biffChars(r.data, 5, u16(r.data, 2),
                                                                           static_cast<quint8>(r.data[4]) & 1)));
            continue;
        }
        if (r.type == DateModeRecord && r.data.size() >= 2) {
            styles.date1904 = u16(r.data, 0) == 1;
            continue;
        }
        if (r.type != 0x0085 || r.data.size() < 8) continue;
        const QString name =
            biffChars(r.data, 8, static_cast<quint8>(r.data[6]), static_cast<quint8>(r.data[7]) & 1);
        if (r.data[5] != 0) { // not a worksheet
            extras.otherSheets.append(name);
            continue;
        }
        const qsizetype at = u32(r.data, 0);
        if (at <= 0 || at >= stream.size()) throw WorkbookError("a sheet lies outside the workbook");
        worksheets.append({name, at});
    }
    styles.dateStyles = workbookDateStyles(styleFormats, customIsDate);
    QHash<qsizetype, QHash<qint64, WorkbookCell>> read; // sheets that point at one place are read once
    SheetsBudget budget{2 * stream.size(), quota.textChars};
    for (const SheetEntry& sheet : worksheets) {
        auto cells = read.find(sheet.at);
        if (cells == read.end()) cells = read.insert(sheet.at, sheetCells(stream, sheet.at, styles, budget));
        extras.cells.insert(sheet.name, *cells);
    }
    return extras;
}
