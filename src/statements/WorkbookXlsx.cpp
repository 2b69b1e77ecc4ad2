#include "statements/Workbook.h"
#include "statements/WorkbookDates.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QVector>
#include <optional>
#include <pugixml.hpp>
#include <zip.h>

namespace {

// Element and attribute names without their namespace prefix: writers differ in the prefixes they use.
QString localName(const char* name) {
    const QString n = QString::fromUtf8(name);
    const qsizetype colon = n.indexOf(':');
    return colon < 0 ? n : n.mid(colon + 1);
}

pugi::xml_node child(pugi::xml_node node, const char* name) {
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && localName(c.name()) == QLatin1String(name)) return c;
    return {};
}

QList<pugi::xml_node> children(pugi::xml_node node, const char* name) {
    QList<pugi::xml_node> list;
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && localName(c.name()) == QLatin1String(name)) list.append(c);
    return list;
}

QString attribute(pugi::xml_node node, const char* name) {
    for (pugi::xml_attribute a : node.attributes())
        if (localName(a.name()) == QLatin1String(name)) return QString::fromUtf8(a.value());
    return {};
}

// The relationship id of a sheet is "r:id" in the relationships namespace; "id" without prefix is not it.
QString relationshipId(pugi::xml_node node) {
    for (pugi::xml_attribute a : node.attributes()) {
        const QString n = QString::fromUtf8(a.name());
        if (n.endsWith(":id")) return QString::fromUtf8(a.value());
    }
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

// The text of a shared string or inline string: its <t>, or the <t> of its runs; phonetic runs left out.
QString richText(pugi::xml_node node) {
    QString text;
    for (pugi::xml_node c : node.children()) {
        const QString n = localName(c.name());
        if (n == "t")
            text += QString::fromUtf8(c.text().get());
        else if (n == "r")
            text += QString::fromUtf8(child(c, "t").text().get());
    }
    return decodeEscapes(text);
}

// "B12" -> row 12, column 2.
bool parseReference(const QString& ref, int& row, int& column) {
    int i = 0;
    int col = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || col == 0 || r <= 0) return false;
    row = r;
    column = col;
    return true;
}

qint64 cellKey(int row, int column) {
    return (static_cast<qint64>(row) << 16) | column;
}

class ZipArchive {
  public:
    explicit ZipArchive(const QString& path) {
        int error = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
        if (!zip_) throw WorkbookError("not a zip package: " + path);
    }
    ~ZipArchive() {
        if (zip_) zip_discard(zip_);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    std::optional<QByteArray> read(const QString& name) const {
        const QByteArray n = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip_, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
        if (st.size > 512u * 1024u * 1024u) throw WorkbookError("part too large: " + name);
        zip_file_t* f = zip_fopen(zip_, n.constData(), 0);
        if (!f) throw WorkbookError("cannot read part " + name);
        QByteArray data(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) throw WorkbookError("broken part " + name);
        return data;
    }

  private:
    zip_t* zip_ = nullptr;
};

void parseXml(pugi::xml_document& doc, const QByteArray& data, const QString& part) {
    const pugi::xml_parse_result r = doc.load_buffer(data.constData(), static_cast<size_t>(data.size()));
    if (!r) throw WorkbookError("broken XML in " + part);
}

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

QHash<QString, Relationship> readRelationships(const ZipArchive& zip, const QString& part,
                                               const QString& folder) {
    QHash<QString, Relationship> rels;
    const auto data = zip.read(part);
    if (!data) return rels;
    pugi::xml_document doc;
    parseXml(doc, *data, part);
    for (pugi::xml_node r : children(child(doc, "Relationships"), "Relationship"))
        rels.insert(attribute(r, "Id"),
                    {attribute(r, "Type"), resolveTarget(folder, attribute(r, "Target"))});
    return rels;
}

class XlsxWorkbook : public Workbook {
  public:
    explicit XlsxWorkbook(const QString& path) {
        ZipArchive zip(path);
        QString workbookPart = "xl/workbook.xml";
        for (const Relationship& r : readRelationships(zip, "_rels/.rels", ""))
            if (r.type.endsWith("/officeDocument")) workbookPart = r.target;
        const QString folder = workbookPart.left(workbookPart.lastIndexOf('/') + 1);
        const QString relsPart = folder + "_rels/" + workbookPart.mid(folder.size()) + ".rels";
        const auto rels = readRelationships(zip, relsPart, folder);

        const auto workbookData = zip.read(workbookPart);
        if (!workbookData) throw WorkbookError("no workbook part in the package");
        pugi::xml_document workbook;
        parseXml(workbook, *workbookData, workbookPart);
        const pugi::xml_node root = child(workbook, "workbook");
        if (!root) throw WorkbookError("no workbook element");
        const QString d1904 = attribute(child(root, "workbookPr"), "date1904");
        date1904_ = d1904 == "1" || d1904 == "true";

        QString sharedStringsPart, stylesPart;
        for (const Relationship& r : rels) {
            if (r.type.endsWith("/sharedStrings")) sharedStringsPart = r.target;
            if (r.type.endsWith("/styles")) stylesPart = r.target;
        }
        readSharedStrings(zip, sharedStringsPart);
        readStyles(zip, stylesPart);

        for (pugi::xml_node s : children(child(root, "sheets"), "sheet")) {
            const auto rel = rels.find(relationshipId(s));
            if (rel == rels.end()) throw WorkbookError("a sheet without its part");
            if (!rel->type.endsWith("/worksheet")) continue; // chart, dialog and macro sheets are not offered
            names_.append(attribute(s, "name"));
            sheets_.append(readSheet(zip, rel->target));
        }
    }

    QStringList sheetNames() const override { return names_; }

    WorkbookCell cell(int sheet, int row, int column) const override {
        if (sheet < 0 || sheet >= sheets_.size()) throw WorkbookError("no such sheet");
        return sheets_[sheet].value(cellKey(row, column));
    }

  private:
    void readSharedStrings(const ZipArchive& zip, const QString& part) {
        if (part.isEmpty()) return;
        const auto data = zip.read(part);
        if (!data) return;
        pugi::xml_document doc;
        parseXml(doc, *data, part);
        for (pugi::xml_node si : children(child(doc, "sst"), "si"))
            strings_.append(richText(si));
    }

    void readStyles(const ZipArchive& zip, const QString& part) {
        if (part.isEmpty()) return;
        const auto data = zip.read(part);
        if (!data) return;
        pugi::xml_document doc;
        parseXml(doc, *data, part);
        const pugi::xml_node root = child(doc, "styleSheet");
        QHash<int, bool> customIsDate;
        for (pugi::xml_node f : children(child(root, "numFmts"), "numFmt"))
            customIsDate.insert(attribute(f, "numFmtId").toInt(),
                                isDateFormatCode(attribute(f, "formatCode")));
        for (pugi::xml_node xf : children(child(root, "cellXfs"), "xf")) {
            const int id = attribute(xf, "numFmtId").toInt();
            styleIsDate_.append(customIsDate.contains(id) ? customIsDate.value(id) : isBuiltInDateFormat(id));
        }
    }

    QHash<qint64, WorkbookCell> readSheet(const ZipArchive& zip, const QString& part) const {
        const auto data = zip.read(part);
        if (!data) throw WorkbookError("missing sheet part " + part);
        pugi::xml_document doc;
        parseXml(doc, *data, part);
        QHash<qint64, WorkbookCell> cells;
        int rowNumber = 0;
        for (pugi::xml_node row : children(child(child(doc, "worksheet"), "sheetData"), "row")) {
            const QString r = attribute(row, "r");
            rowNumber = r.isEmpty() ? rowNumber + 1 : r.toInt();
            int column = 0;
            for (pugi::xml_node c : children(row, "c")) {
                int cr = rowNumber;
                const QString ref = attribute(c, "r");
                if (ref.isEmpty() || !parseReference(ref, cr, column)) ++column;
                if (cr <= 0 || column <= 0) throw WorkbookError("bad cell reference in " + part);
                const WorkbookCell v = readCell(c);
                if (v.kind != WorkbookCell::Kind::Empty) cells.insert(cellKey(cr, column), v);
            }
        }
        return cells;
    }

    WorkbookCell readCell(pugi::xml_node c) const {
        const QString type = attribute(c, "t");
        const pugi::xml_node v = child(c, "v");
        const QString value = QString::fromUtf8(v.text().get());
        if (type == "inlineStr") return WorkbookCell::fromText(richText(child(c, "is")));
        if (!v) return WorkbookCell::empty(); // a styled cell, or a formula never calculated
        if (type == "s") {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok || index < 0 || index >= strings_.size()) throw WorkbookError("bad shared string index");
            return WorkbookCell::fromText(strings_[index]);
        }
        if (type == "str") return WorkbookCell::fromText(decodeEscapes(value));
        if (type == "b")
            return WorkbookCell::fromBoolean(value.trimmed() == "1" || value.trimmed() == "true");
        if (type == "e") return WorkbookCell::fromError(value);
        if (type == "d") { // an ISO 8601 date-time text
            const QString time = value.mid(11, 8);
            return WorkbookCell::fromDate(
                0, time.isEmpty() || time == "00:00:00" ? value.left(10) : value.left(10) + ' ' + time);
        }
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok) throw WorkbookError("bad number " + value);
        const int style = attribute(c, "s").toInt();
        if (style >= 0 && style < styleIsDate_.size() && styleIsDate_[style])
            return WorkbookCell::fromDate(number, workbookDateText(number, date1904_));
        return WorkbookCell::fromNumber(number);
    }

    QStringList names_;
    QList<QHash<qint64, WorkbookCell>> sheets_;
    QStringList strings_;
    QVector<bool> styleIsDate_;
    bool date1904_ = false;
};

} // namespace

std::unique_ptr<Workbook> openXlsxWorkbook(const QString& path) {
    return std::make_unique<XlsxWorkbook>(path);
}
