#include "statements/WorkbookDates.h"
#include "statements/WorkbookPackageEntries.h"
#include "statements/WorkbookSheets.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QVector>
#include <QXmlStreamReader>
#include <cctype>
#include <iterator>
#include <optional>
#include <zip.h>

// Every part is read as a stream of XML tokens: the memory a workbook takes is that of its cells, never
// that of a document tree of its largest part.
namespace {

// Element and attribute names without their namespace prefix: writers differ in the prefixes they use.
QStringView localName(QStringView name) {
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

QString attribute(const QXmlStreamAttributes& attributes, QStringView name) {
    for (const QXmlStreamAttribute& a : attributes)
        if (localName(a.qualifiedName()) == name) return a.value().toString();
    return {};
}

// The relationship id of a sheet is "r:id" in the relationships namespace; "id" without prefix is not it.
QString relationshipId(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& a : attributes)
        if (a.qualifiedName().endsWith(u":id")) return a.value().toString();
    return {};
}

// Texts may carry characters that XML cannot hold, written as _xHHHH_.
QString decodeEscapes(const QString& s) {
    if (!s.contains("_x")) return s;
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
            bool ok = false;
            const ushort code = s.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 6;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// "B12" -> row 12, column 2. False for anything else, and for a place beyond the last row or column.
bool parseReference(QStringView ref, int& row, int& column) {
    qsizetype i = 0;
    int col = 0;
    for (; i < ref.size(); ++i) {
        const char16_t c = QChar::toUpper(ref[i].unicode());
        if (c < u'A' || c > u'Z') break;
        col = col * 26 + (c - u'A' + 1);
        if (col > WorkbookLimits::MaxColumn) return false; // before it can overflow
    }
    const QStringView digits = ref.mid(i);
    if (col == 0 || digits.isEmpty() || digits.size() > 7) return false;
    int r = 0;
    for (QChar d : digits) {
        if (d < u'0' || d > u'9') return false;
        r = r * 10 + (d.unicode() - u'0');
    }
    if (r < 1 || r > WorkbookLimits::MaxRow) return false;
    row = r;
    column = col;
    return true;
}

// The number of a row element; false unless 1..MaxRow.
bool parseRowNumber(const QString& text, int& row) {
    bool ok = false;
    const qlonglong r = text.toLongLong(&ok);
    if (!ok || r < 1 || r > WorkbookLimits::MaxRow) return false;
    row = static_cast<int>(r);
    return true;
}

// What the whole package may unpack to; every part read draws on it.
class UnpackBudget {
  public:
    void take(zip_uint64_t bytes, const QString& part) {
        if (bytes > static_cast<zip_uint64_t>(WorkbookLimits::MaxXlsxBytes - used_))
            throw WorkbookError("the workbook unpacks to too much data at " + part);
        used_ += static_cast<qint64>(bytes);
    }

  private:
    qint64 used_ = 0;
};

// One part of the package, read as it is unpacked. It gives the size the package declares for it and
// no more, and that size is drawn from the budget before the first byte.
class ZipPart {
  public:
    ZipPart(zip_file_t* file, zip_uint64_t size, const QString& name)
        : file_(file), left_(size), name_(name) {}
    ~ZipPart() { zip_fclose(file_); }
    ZipPart(const ZipPart&) = delete;
    ZipPart& operator=(const ZipPart&) = delete;

    const QString& name() const { return name_; }

    // The next bytes, at most the given number; none at the end.
    QByteArray read(qsizetype most) {
        QByteArray bytes(
            static_cast<qsizetype>(std::min<zip_uint64_t>(left_, static_cast<zip_uint64_t>(most))),
            Qt::Uninitialized);
        qsizetype filled = 0;
        while (filled < bytes.size()) {
            const zip_int64_t got =
                zip_fread(file_, bytes.data() + filled, static_cast<zip_uint64_t>(bytes.size() - filled));
            if (got <= 0) throw WorkbookError("broken part " + name_); // or one shorter than declared
            filled += static_cast<qsizetype>(got);
        }
        left_ -= static_cast<zip_uint64_t>(filled);
        return bytes;
    }

  private:
    zip_file_t* file_;
    zip_uint64_t left_;
    QString name_;
};

class ZipArchive {
  public:
    ZipArchive(const QString& path, qint64 mostEntries) {
        if (packageEntryCount(path) > mostEntries) throw WorkbookError("the package has too many parts");
        int error = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
        if (!zip_) throw WorkbookError("not a zip package: " + path);
    }
    ~ZipArchive() {
        if (zip_) zip_discard(zip_);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The part, or none when the package has no such part.
    std::unique_ptr<ZipPart> open(const QString& name, UnpackBudget& budget) const {
        const QByteArray n = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip_, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return nullptr;
        budget.take(st.size, name);
        zip_file_t* f = zip_fopen(zip_, n.constData(), 0);
        if (!f) throw WorkbookError("cannot read part " + name);
        return std::make_unique<ZipPart>(f, st.size, name);
    }

  private:
    zip_t* zip_ = nullptr;
};

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The encoding the XML declaration at the start of a part names (in its first 512 bytes), as the pattern
// <?xml\s[^>]*?\bencoding\s*=\s*["']([^"']*)["'] finds it; nothing without one. Scanned by hand: a
// regular expression compiled again for each of thousands of parts took a tenth of reading them.
std::optional<QByteArray> declaredEncoding(const QByteArray& head) {
    const QByteArray start = head.first(std::min<qsizetype>(head.size(), 512));
    if (!start.startsWith("<?xml") || start.size() < 6 || !isXmlSpace(start[5])) return std::nullopt;
    const qsizetype end = start.indexOf('>');
    const QByteArray declaration = end < 0 ? start : start.first(end);
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (qsizetype at = declaration.indexOf("encoding"); at >= 0; at = declaration.indexOf("encoding", at + 1)) {
        if (isWordChar(declaration[at - 1])) continue; // "<?xml" stands before it, so at > 0
        qsizetype i = at + 8;
        while (i < declaration.size() && isXmlSpace(declaration[i]))
            ++i;
        if (i >= declaration.size() || declaration[i] != '=') continue;
        ++i;
        while (i < declaration.size() && isXmlSpace(declaration[i]))
            ++i;
        if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) continue;
        qsizetype close = i + 1;
        while (close < declaration.size() && declaration[close] != '"' && declaration[close] != '\'')
            ++close;
        if (close < declaration.size()) return declaration.mid(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// The decoder of a part, chosen from its first bytes as an XML reader chooses: a byte order mark or the
// pattern of "<" in UTF-16 or UTF-32, else the encoding its declaration names, else UTF-8.
QStringDecoder partDecoder(const QByteArray& head, const QString& part) {
    if (const auto evident = QStringConverter::encodingForData(head, u'<')) return QStringDecoder(*evident);
    const std::optional<QByteArray> declared = declaredEncoding(head);
    if (!declared) return QStringDecoder(QStringConverter::Utf8);
    QStringDecoder named(declared->constData());
    if (!named.isValid())
        throw WorkbookError("unknown encoding " + QString::fromLatin1(*declared) + " of " + part);
    return named;
}

// Watches the text of a part before the XML reader is given it, and refuses what would cost the reader
// time out of all proportion before it spends that time:
// - an element with more attributes than a workbook writes (the reader checks every pair of names).
//   Every start tag begins at a "<", holds no other "<" and writes each attribute with one "=" outside
//   quotes, so counting those since the last "<" never counts fewer than the reader will see;
// - a document type declaration, which workbooks never carry: the reader spends time growing with the
//   square of the attributes it declares, and each element may cost their number again.
class MarkupGuard {
  public:
    void scan(QStringView text, const QString& part) {
        static constexpr char16_t Doctype[] = u"<!DOCTYPE";
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!inTag_) {
                i = text.indexOf(u'<', i); // text between tags is passed over
                if (i < 0) return;
            }
            const char16_t c = text[i].unicode();
            if (doctypeMatched_ > 0) // how much of "<!DOCTYPE" the tag has begun with, across pieces
                doctypeMatched_ = c == Doctype[doctypeMatched_] ? doctypeMatched_ + 1 : 0;
            if (doctypeMatched_ == std::size(Doctype) - 1)
                throw WorkbookError("a document type declaration in " + part);
            if (c == u'<') {
                inTag_ = true;
                quote_ = 0;
                equals_ = 0;
                doctypeMatched_ = 1;
            } else if (quote_ != 0) {
                if (c == quote_) quote_ = 0;
            } else if (c == u'"' || c == u'\'') {
                quote_ = c;
            } else if (c == u'>') {
                inTag_ = false;
            } else if (c == u'=' && ++equals_ > WorkbookLimits::MaxXmlAttributes) {
                throw WorkbookError("an element with too many attributes in " + part);
            }
        }
    }

  private:
    bool inTag_ = false;
    char16_t quote_ = 0;
    int equals_ = 0;
    std::size_t doctypeMatched_ = 0;
};

// Walks the elements of one part. Namespaces are not resolved: a prefix no one declared is no reason
// to refuse a workbook. The part is decoded here and handed to the XML reader as text, so that what the
// guard sees is what the reader reads; every token passes next(), which bounds the depth of elements.
class PartReader {
  public:
    PartReader(std::unique_ptr<ZipPart> part, const QDeadlineTimer& deadline)
        : part_(std::move(part)), deadline_(deadline) {
        xml_.setNamespaceProcessing(false);
    }

    // Moves to the next start of an element inside the element at the given depth (0: the whole part);
    // false once that element or the part ends. at() asks for the names of the elements down to it.
    bool next(qsizetype within = 0) {
        for (;;) {
            switch (readToken()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                if (path_.size() < within) return false;
                break;
            case QXmlStreamReader::EndDocument:
                return false;
            default:
                break;
            }
        }
    }
    // Whether the current element is at the end of this path of local names, e.g. {"sheets", "sheet"}.
    bool at(std::initializer_list<const char*> tail) const {
        if (path_.size() < static_cast<qsizetype>(tail.size())) return false;
        qsizetype i = path_.size() - static_cast<qsizetype>(tail.size());
        for (const char* name : tail)
            if (path_[i++] != QLatin1String(name)) return false;
        return true;
    }
    qsizetype depth() const { return path_.size(); }
    QXmlStreamAttributes attributes() const { return xml_.attributes(); }
    // The text of the current element and of the elements within it, which are left behind. Refused
    // once it is longer than the given number of characters.
    QString text(qint64 most) {
        const qsizetype within = path_.size();
        QString t;
        for (;;) {
            const QXmlStreamReader::TokenType token = readToken();
            if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) {
                if (xml_.text().size() > most - t.size())
                    throw WorkbookError("the workbook has too much text, at " + part_->name());
                t += xml_.text();
            }
            else if ((token == QXmlStreamReader::EndElement && path_.size() < within) ||
                     token == QXmlStreamReader::EndDocument)
                return t;
        }
    }
    // Leaves the current element and what it holds behind.
    void skip() {
        const qsizetype within = path_.size();
        while (next(within)) {
        }
    }

  private:
    static constexpr qsizetype PieceBytes = 64 * 1024;

    QXmlStreamReader::TokenType readToken() {
        if ((++tokens_ & 0xFF) == 0) checkTime(); // a token may cost a little, so not every one
        QXmlStreamReader::TokenType token = xml_.readNext();
        while (token == QXmlStreamReader::Invalid &&
               xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed())
            token = xml_.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (path_.size() >= WorkbookLimits::MaxXmlDepth)
                throw WorkbookError("elements nested too deep in " + part_->name());
            path_.append(localName(xml_.qualifiedName()).toString());
            break;
        case QXmlStreamReader::EndElement:
            path_.removeLast();
            break;
        case QXmlStreamReader::Invalid:
            throw WorkbookError("broken XML in " + part_->name() + ": " + xml_.errorString());
        default:
            break;
        }
        return token;
    }

    // Gives the XML reader the next piece of the part; false at its end.
    bool feed() {
        checkTime();
        const QByteArray bytes = part_->read(PieceBytes);
        if (bytes.isEmpty()) return false;
        if (!decoder_) decoder_.emplace(partDecoder(bytes, part_->name()));
        const QString text = (*decoder_)(bytes);
        if (decoder_->hasError()) throw WorkbookError("wrongly encoded text in " + part_->name());
        guard_.scan(text, part_->name());
        xml_.addData(text); // as text: the reader no longer decodes, nor heeds the declared encoding
        return true;
    }

    void checkTime() const {
        if (deadline_.hasExpired()) throw WorkbookError("reading took too long, at " + part_->name());
    }

    std::unique_ptr<ZipPart> part_;
    QDeadlineTimer deadline_;
    std::optional<QStringDecoder> decoder_;
    MarkupGuard guard_;
    QXmlStreamReader xml_;
    QStringList path_;
    quint32 tokens_ = 0;
};

// Resolves a relationship target against the folder of the part that owns the relationship.
QString resolveTarget(const QString& folder, const QString& target) {
    if (target.startsWith('/')) return target.mid(1);
    QStringList parts = (folder + target).split('/', Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& p : parts) {
        if (p == "..") {
            if (!out.isEmpty()) out.removeLast();
        } else if (p != ".") {
            out.append(p);
        }
    }
    return out.join('/');
}

struct Relationship {
    QString type;
    QString target;
};

class XlsxReader {
  public:
    XlsxReader(const QString& path, QDeadlineTimer deadline, const WorkbookQuota& quota)
        : zip_(path, quota.packageEntries), deadline_(deadline), quota_(quota) {}

    QList<WorkbookSheet> read() {
        QString workbookPart = "xl/workbook.xml";
        for (const Relationship& r : readRelationships("_rels/.rels", ""))
            if (r.type.endsWith("/officeDocument")) workbookPart = r.target;
        const QString folder = workbookPart.left(workbookPart.lastIndexOf('/') + 1);
        const QString relsPart = folder + "_rels/" + workbookPart.mid(folder.size()) + ".rels";
        const auto rels = readRelationships(relsPart, folder);

        struct SheetEntry {
            QString name, relationship;
        };
        QList<SheetEntry> entries;
        bool sawRoot = false;
        PartReader workbook = openPart(workbookPart, "no workbook part in the package");
        while (workbook.next()) {
            if (workbook.depth() == 1) sawRoot = workbook.at({"workbook"});
            if (!sawRoot) break;
            if (workbook.at({"workbook", "workbookPr"})) {
                const QString d1904 = attribute(workbook.attributes(), u"date1904");
                date1904_ = d1904 == "1" || d1904 == "true";
            } else if (workbook.at({"workbook", "sheets", "sheet"})) {
                if (entries.size() >= quota_.sheets) throw WorkbookError("the workbook has too many sheets");
                entries.append(
                    {attribute(workbook.attributes(), u"name"), relationshipId(workbook.attributes())});
            }
        }
        if (!sawRoot) throw WorkbookError("no workbook element");

        QString sharedStringsPart, stylesPart;
        for (const Relationship& r : rels) {
            if (r.type.endsWith("/sharedStrings")) sharedStringsPart = r.target;
            if (r.type.endsWith("/styles")) stylesPart = r.target;
        }
        readSharedStrings(sharedStringsPart);
        readStyles(stylesPart);

        QList<WorkbookSheet> sheets;
        QHash<QString, SheetCells> readParts; // sheets that name the same part share its cells
        for (const SheetEntry& e : entries) {
            const auto rel = rels.find(e.relationship);
            if (rel == rels.end()) throw WorkbookError("a sheet without its part");
            if (!rel->type.endsWith("/worksheet")) continue; // chart, dialog and macro sheets are not offered
            auto cells = readParts.find(rel->target);
            if (cells == readParts.end()) cells = readParts.insert(rel->target, readSheet(rel->target));
            sheets.append({e.name, *cells});
        }
        return sheets;
    }

  private:
    PartReader openPart(const QString& part, const char* missing) {
        auto zipPart = zip_.open(part, budget_);
        if (!zipPart) throw WorkbookError(missing + (": " + part));
        return PartReader(std::move(zipPart), deadline_);
    }

    QHash<QString, Relationship> readRelationships(const QString& part, const QString& folder) {
        QHash<QString, Relationship> rels;
        auto zipPart = zip_.open(part, budget_);
        if (!zipPart) return rels;
        PartReader xml(std::move(zipPart), deadline_);
        int count = 0; // not the hash's size: entries of one id replace each other
        while (xml.next()) {
            if (!xml.at({"Relationships", "Relationship"}) || xml.depth() != 2) continue;
            if (++count > quota_.relationships) throw WorkbookError("too many relationships in " + part);
            const QXmlStreamAttributes a = xml.attributes();
            rels.insert(attribute(a, u"Id"),
                        {attribute(a, u"Type"), resolveTarget(folder, attribute(a, u"Target"))});
        }
        return rels;
    }

    // The text of a shared string or inline string: its <t>, or the <t> of its runs; phonetic runs left
    // out. The reader stands on the element that holds them and is left after it. Refused once it is
    // longer than the given number of characters.
    QString richText(PartReader& xml, qint64 most) {
        const qsizetype depth = xml.depth();
        QString text;
        while (xml.next(depth)) {
            const qsizetype d = xml.depth();
            if (xml.at({"t"}) && (d == depth + 1 || (d == depth + 2 && xml.at({"r", "t"}))))
                text += xml.text(most - text.size());
            else if (d == depth + 1 && xml.at({"r"}))
                continue; // into the run, for its text
            else
                xml.skip(); // phonetic runs and properties
        }
        return decodeEscapes(text);
    }

    void readSharedStrings(const QString& part) {
        if (part.isEmpty()) return;
        auto zipPart = zip_.open(part, budget_);
        if (!zipPart) return;
        PartReader xml(std::move(zipPart), deadline_);
        qint64 stringChars = 0;
        while (xml.next()) {
            if (xml.depth() != 2 || !xml.at({"sst", "si"})) continue;
            if (strings_.size() >= quota_.cells) throw WorkbookError("too many shared strings");
            strings_.append(richText(xml, quota_.textChars - stringChars));
            stringChars += strings_.last().size();
        }
    }

    void readStyles(const QString& part) {
        if (part.isEmpty()) return;
        auto zipPart = zip_.open(part, budget_);
        if (!zipPart) return;
        PartReader xml(std::move(zipPart), deadline_);
        QHash<int, bool> customIsDate;
        QList<int> formats;
        while (xml.next()) {
            if (xml.depth() != 3) continue;
            if (xml.at({"styleSheet", "numFmts", "numFmt"})) {
                const QXmlStreamAttributes a = xml.attributes();
                customIsDate.insert(attribute(a, u"numFmtId").toInt(),
                                    isDateFormatCode(attribute(a, u"formatCode")));
            } else if (xml.at({"styleSheet", "cellXfs", "xf"})) {
                if (formats.size() >= quota_.cells) throw WorkbookError("too many cell styles");
                formats.append(attribute(xml.attributes(), u"numFmtId").toInt());
            }
        }
        styleIsDate_ = workbookDateStyles(formats, customIsDate);
    }

    SheetCells readSheet(const QString& part) {
        PartReader xml = openPart(part, "missing sheet part");
        SheetCells cells;
        int rowNumber = 0;
        int column = 0;
        while (xml.next()) {
            if (xml.depth() == 3 && xml.at({"worksheet", "sheetData", "row"})) {
                const QString r = attribute(xml.attributes(), u"r");
                if (r.isEmpty() ? ++rowNumber > WorkbookLimits::MaxRow : !parseRowNumber(r, rowNumber))
                    throw WorkbookError("bad row number in " + part);
                column = 0;
            } else if (xml.depth() == 4 && xml.at({"worksheet", "sheetData", "row", "c"})) {
                int cr = rowNumber;
                const QString ref = attribute(xml.attributes(), u"r");
                if (ref.isEmpty()) {
                    if (rowNumber == 0 || ++column > WorkbookLimits::MaxColumn)
                        throw WorkbookError("bad cell reference in " + part);
                } else if (!parseReference(ref, cr, column)) {
                    throw WorkbookError("bad cell reference in " + part);
                }
                const WorkbookCell v = readCell(xml);
                if (v.kind == WorkbookCell::Kind::Empty) continue;
                if (++cellCount_ > quota_.cells) throw WorkbookError("the workbook has too many cells");
                if (v.kind == WorkbookCell::Kind::Text && (textChars_ += v.text.size()) > quota_.textChars)
                    throw WorkbookError("the workbook has too much text, at " + part);
                cells.insert(workbookCellKey(cr, column), v);
            }
        }
        return cells;
    }

    // The cell the reader stands on; the reader is left after it.
    WorkbookCell readCell(PartReader& xml) {
        const QXmlStreamAttributes a = xml.attributes();
        const QString type = attribute(a, u"t");
        const qsizetype depth = xml.depth();
        bool formula = false;
        std::optional<QString> value, inlineText;
        while (xml.next(depth)) {
            if (xml.at({"v"})) {
                // Only a text cell's value draws on what is left for text; any other is held to the quota.
                value = xml.text(type == "str" ? quota_.textChars - textChars_ : quota_.textChars);
            } else if (xml.at({"is"})) {
                inlineText = richText(xml, quota_.textChars - textChars_);
            } else {
                if (xml.at({"f"}) && ++formulaCount_ > quota_.cells)
                    throw WorkbookError("the workbook has too many formulas");
                formula = formula || xml.at({"f"});
                xml.skip();
            }
        }
        if (type == "inlineStr") return WorkbookCell::fromText(inlineText.value_or(QString()));
        // A styled cell, or a formula never calculated: scripts that write formulas leave <v> empty.
        if (!value || (formula && value->isEmpty())) return WorkbookCell::empty();
        if (type == "s") {
            bool ok = false;
            const int index = value->toInt(&ok);
            if (!ok || index < 0 || index >= strings_.size()) throw WorkbookError("bad shared string index");
            return WorkbookCell::fromText(strings_[index]);
        }
        if (type == "str") return WorkbookCell::fromText(decodeEscapes(*value));
        if (type == "b")
            return WorkbookCell::fromBoolean(value->trimmed() == "1" || value->trimmed() == "true");
        if (type == "e") return WorkbookCell::fromError(*value);
        if (type == "d") { // an ISO 8601 date-time text
            const QString time = value->mid(11, 8);
            return WorkbookCell::fromDate(
                0, time.isEmpty() || time == "00:00:00" ? value->left(10) : value->left(10) + ' ' + time);
        }
        bool ok = false;
        const double number = value->toDouble(&ok);
        if (!ok) throw WorkbookError("bad number " + *value);
        return styledNumberCell(number, styleIsDate_, attribute(a, u"s").toInt(), date1904_);
    }

    ZipArchive zip_;
    QDeadlineTimer deadline_;
    WorkbookQuota quota_;
    UnpackBudget budget_;
    QStringList strings_;
    QVector<bool> styleIsDate_;
    bool date1904_ = false;
    qint64 cellCount_ = 0;
    qint64 formulaCount_ = 0;
    qint64 textChars_ = 0; // of the cells read
};

} // namespace

QList<WorkbookSheet> readXlsxSheets(const QString& path, QDeadlineTimer deadline,
                                   const WorkbookQuota& quota) {
    return XlsxReader(path, deadline, quota).read();
}

std::unique_ptr<Workbook> openXlsxWorkbook(const QString& path) {
    return std::make_unique<SheetsWorkbook>(
        readXlsxSheets(path, QDeadlineTimer(WorkbookLimits::MaxXlsxReadMs)));
}
