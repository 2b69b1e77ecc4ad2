#pragma once

#include <QByteArray>
#include <QString>

// Escapes text for XML element content and attribute values.
QString xmlEscaped(const QString& text);

// A small builder of XML text for the package parts; attributes are written escaped.
class XmlText {
  public:
    XmlText();
    XmlText& raw(const QString& xml) {
        out_ += xml;
        return *this;
    }
    XmlText& text(const QString& text) {
        out_ += xmlEscaped(text);
        return *this;
    }
    QByteArray bytes() const { return out_.toUtf8(); }

  private:
    QString out_;
};

// The package's own relations (_rels/.rels): the main part and the two property parts every package has.
QByteArray packageRelations(const QString& mainPart, const QString& mainPartType);
