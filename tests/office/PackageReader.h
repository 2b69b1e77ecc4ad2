#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>
#include <pugixml.hpp>

// Reads a written Office package back: its entry names, the bytes of an entry, an entry parsed as XML.
class PackageReader {
  public:
    explicit PackageReader(const QString& path);
    bool isOpen() const { return ok_; }
    QStringList entries() const { return names_; }
    bool has(const QString& name) const { return names_.contains(name); }
    QByteArray bytes(const QString& name) const;
    // The zip compression method of an entry (0 stored, 8 deflated); -1 when it is missing.
    int compressionMethod(const QString& name) const;
    // Parses an entry; the document is empty when the entry is missing or not well-formed XML.
    pugi::xml_document xml(const QString& name) const;

  private:
    QString path_;
    bool ok_ = false;
    QStringList names_;
};

// The text of a WordprocessingML paragraph (<w:t> and <w:tab/> in order).
QString paragraphText(const pugi::xml_node& p);

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
