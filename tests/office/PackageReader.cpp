/*
 * Each read opens the archive afresh through libzip and closes it before returning, so no handle
 * outlives a call. The constructor keeps just the path, the entry names and whether opening
 * worked; xml() parses what bytes() returns, and paragraphText() can then walk the resulting
 * nodes.
 */
#include "PackageReader.h"

#include <QFile>
#include <zip.h>

PackageReader::PackageReader(const QString& path) : path_(path) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z) return;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        names_.append(QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0)));
    // The names are already copied into QStrings; libzip's own pointers end with the archive.
    zip_close(z);
    ok_ = true;
}

QByteArray PackageReader::bytes(const QString& name) const {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path_).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name.toUtf8().constData(), 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, name.toUtf8().constData(), 0);
        if (f) {
            out.resize(qsizetype(st.size));
            const zip_int64_t got = zip_fread(f, out.data(), st.size);
            // st.size is the uncompressed size. A short read or -1 empties the result, which then
            // looks like a missing entry.
            if (got != zip_int64_t(st.size)) out.clear();
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

int PackageReader::compressionMethod(const QString& name) const {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path_).constData(), ZIP_RDONLY, &err);
    if (!z) return -1;
    zip_stat_t st;
    const int method = zip_stat(z, name.toUtf8().constData(), 0, &st) == 0 ? int(st.comp_method) : -1;
    zip_close(z);
    return method;
}

pugi::xml_document PackageReader::xml(const QString& name) const {
    pugi::xml_document doc;
    const QByteArray b = bytes(name);
    if (!b.isEmpty()) doc.load_buffer(b.constData(), size_t(b.size()));
    return doc;
}

// Recurses through wrappers such as w:r, so a run holding "a", w:tab, "b" gives "a\tb". Property
// subtrees are skipped because a w:tab inside w:pPr defines a tab stop, not text.
QString paragraphText(const pugi::xml_node& p) {
    QString text;
    for (pugi::xml_node n = p.first_child(); n; n = n.next_sibling()) {
        const QLatin1String name(n.name());
        if (name == QLatin1String("w:t"))
            text += QString::fromUtf8(n.child_value());
        else if (name == QLatin1String("w:tab"))
            text += QLatin1Char('\t');
        else if (name != QLatin1String("w:pPr") && name != QLatin1String("w:rPr"))
            text += paragraphText(n);
    }
    return text;
}
