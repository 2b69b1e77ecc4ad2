#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <utility>

// Escapes text for XML element content and attribute values.
QString xmlEscaped(const QString& text);

// The XML text of a package part, built as UTF-8 as it is written (one copy, no conversion at the end):
// markup goes in as it is, text escaped.
class XmlText {
  public:
    XmlText(); // starts with the XML declaration
    // A piece of markup to be put into a part, without the declaration.
    static XmlText fragment() { return XmlText(Fragment{}); }

    XmlText& raw(const char* utf8Markup) {
        out_.append(utf8Markup);
        return *this;
    }
    XmlText& raw(const QByteArray& utf8Markup) {
        out_.append(utf8Markup);
        return *this;
    }
    XmlText& raw(const QString& markup) {
        out_.append(markup.toUtf8());
        return *this;
    }
    XmlText& text(QStringView text);
    XmlText& number(qint64 n) {
        out_.append(QByteArray::number(n));
        return *this;
    }
    qsizetype size() const { return out_.size(); }
    // Hands what is written so far to sink (a function of a QByteArrayView) and starts over in the same
    // buffer: a long part goes out in pieces and is never whole in memory.
    template <typename Sink> void drainInto(Sink&& sink) {
        sink(QByteArrayView(out_));
        out_.resize(0);
    }

    QByteArray bytes() const& { return out_; }
    QByteArray bytes() && { return std::move(out_); }

  private:
    struct Fragment {};
    explicit XmlText(Fragment) {}

    QByteArray out_;
};

// The package's own relations (_rels/.rels): the main part and the two property parts every package has.
QByteArray packageRelations(const QString& mainPart, const QString& mainPartType);
