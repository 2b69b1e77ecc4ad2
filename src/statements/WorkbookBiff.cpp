#include "statements/WorkbookBiff.h"
#include "statements/WorkbookSheets.h"

#include <QFile>
#include <QSet>
#include <QVector>
#include <cstring>

namespace {

quint16 u16(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 2 > b.size()) throw WorkbookError("a record ends early");
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}

quint32 u32(const QByteArray& b, qsizetype at) {
    return static_cast<quint32>(u16(b, at)) | static_cast<quint32>(u16(b, at + 2)) << 16;
}

constexpr quint32 EndOfChain = 0xFFFFFFFE;

// The streams of a compound file (the container of .xls workbooks).
class CompoundFile {
  public:
    explicit CompoundFile(QByteArray data) : data_(std::move(data)) {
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
        if (directory_.size() >= 128) // the root entry owns the mini stream
            miniStream_ = chain(u32(directory_, 0x74), fat_, u32(directory_, 0x78));
    }

    // The stream of a top-level entry by name; empty when there is none.
    QByteArray stream(const QString& name) const {
        for (qsizetype at = 0; at + 128 <= directory_.size(); at += 128) {
            const int nameBytes = u16(directory_, at + 0x40);
            if (directory_[at + 0x42] != 2 || nameBytes < 2 || nameBytes > 64) continue;
            const QString entry = QString::fromUtf16(
                reinterpret_cast<const char16_t*>(directory_.constData() + at), nameBytes / 2 - 1);
            if (entry != name) continue;
            const quint32 start = u32(directory_, at + 0x74);
            const quint32 size = u32(directory_, at + 0x78);
            return size < miniCutoff_ ? miniChain(start, size) : chain(start, fat_, size);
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

    QByteArray miniChain(quint32 start, qint64 size) const {
        QByteArray out;
        qsizetype steps = 0;
        const qsizetype maxSteps = std::min<qsizetype>(miniFat_.size(), miniStream_.size() / 64);
        for (quint32 s = start; s != EndOfChain && out.size() < size; s = miniFat_[s]) {
            if (s >= static_cast<quint32>(miniFat_.size()) || ++steps > maxSteps)
                throw WorkbookError("broken mini sector chain");
            const qint64 at = static_cast<qint64>(s) * 64;
            if (at + 64 > miniStream_.size()) throw WorkbookError("a mini sector lies outside its stream");
            out += miniStream_.mid(at, 64);
        }
        if (out.size() < size) throw WorkbookError("a stream ends early");
        out.truncate(size);
        return out;
    }

    QByteArray data_;
    int sectorSize_ = 512;
    quint32 sectorCount_ = 0; // after the header
    quint32 miniCutoff_ = 4096;
    QVector<quint32> fat_, miniFat_;
    QByteArray directory_, miniStream_;
};

struct Record {
    quint16 type;
    QByteArray data;
};

// Reads the record at pos and moves pos past it.
Record nextRecord(const QByteArray& stream, qsizetype& pos) {
    const quint16 type = u16(stream, pos);
    const quint16 length = u16(stream, pos + 2);
    if (pos + 4 + length > stream.size()) throw WorkbookError("a record runs past its stream");
    Record r{type, stream.mid(pos + 4, length)};
    pos += 4 + length;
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

QString errorText(quint8 code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    default:
        return "#N/A";
    }
}

qint64 cellKey(int row, int column) {
    return (static_cast<qint64>(row) << 16) | column;
}

// The text of a STRING record (a formula's text result), with its CONTINUE records.
QString formulaString(const QByteArray& stream, qsizetype& pos, const Record& first) {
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

QHash<qint64, WorkbookCell> sheetCells(const QByteArray& stream, qsizetype pos) {
    QHash<qint64, WorkbookCell> cells;
    int depth = 0;
    qint64 pendingString = -1; // the cell whose text result the next STRING record carries
    while (pos + 4 <= stream.size()) {
        const Record r = nextRecord(stream, pos);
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
                cells.insert(key, WorkbookCell::fromNumber(v));
            } else {
                switch (static_cast<quint8>(result[0])) {
                case 0:
                    pendingString = key;
                    break;
                case 1:
                    cells.insert(key, WorkbookCell::fromBoolean(result[2] != 0));
                    break;
                case 2:
                    cells.insert(key, WorkbookCell::fromError(errorText(static_cast<quint8>(result[2]))));
                    break;
                default:
                    cells.insert(key, WorkbookCell::fromText({}));
                    break;
                }
            }
        } else if (depth == 1 && r.type == 0x0207 && pendingString >= 0) {
            cells.insert(pendingString, WorkbookCell::fromText(formulaString(stream, pos, r)));
            pendingString = -1;
        } else if (depth == 1 && r.type == 0x0205 && r.data.size() >= 8) {
            const qint64 key = cellKey(u16(r.data, 0) + 1, u16(r.data, 2) + 1);
            const auto value = static_cast<quint8>(r.data[6]);
            cells.insert(key, r.data[7] ? WorkbookCell::fromError(errorText(value))
                                        : WorkbookCell::fromBoolean(value != 0));
        }
    }
    return cells;
}

} // namespace

BiffExtras readBiffExtras(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw WorkbookError("cannot open " + path);
    if (file.size() > WorkbookLimits::MaxFileBytes) throw WorkbookError("the file is too large: " + path);
    const CompoundFile compound(file.readAll());
    const QByteArray stream = compound.stream("Workbook");
    BiffExtras extras;
    if (stream.isEmpty()) return extras; // an Excel 5 workbook ("Book"): FreeXL's cells are all there are
    QHash<qsizetype, QHash<qint64, WorkbookCell>> read; // sheets that point at one place are read once
    qsizetype pos = 0;
    while (pos + 4 <= stream.size()) {
        const Record r = nextRecord(stream, pos);
        if (r.type == 0x000A) break; // end of the workbook globals
        if (r.type != 0x0085 || r.data.size() < 8) continue;
        const QString name =
            biffChars(r.data, 8, static_cast<quint8>(r.data[6]), static_cast<quint8>(r.data[7]) & 1);
        if (r.data[5] != 0) { // not a worksheet
            extras.otherSheets.append(name);
            continue;
        }
        const qsizetype at = u32(r.data, 0);
        if (at <= 0 || at >= stream.size()) throw WorkbookError("a sheet lies outside the workbook");
        auto cells = read.find(at);
        if (cells == read.end()) cells = read.insert(at, sheetCells(stream, at));
        extras.cells.insert(name, *cells);
    }
    return extras;
}
