#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstring>
#include <utility>

// Escapes text for XML element content and attribute values.
QString xmlEscaped(const QString& text);

// The XML text of a package part, built as UTF-8 as it is written (one copy, no conversion at the end):
// markup goes in as it is, text escaped. A report body runs to millions of small appends, so the bytes are
// copied straight into spare room of the buffer, which grows only now and then.
class XmlText {
  public:
    XmlText(); // starts with the XML declaration
    // A piece of markup to be put into a part, without the declaration.
    static XmlText fragment() { return XmlText(Fragment{}); }

    XmlText& raw(QByteArrayView utf8Markup) {
        if (utf8Markup.isEmpty()) return *this; // an empty QByteArray has no data pointer to copy from
        char* at = room(utf8Markup.size());
        std::memcpy(at, utf8Markup.data(), std::size_t(utf8Markup.size()));
        used_ += utf8Markup.size();
        return *this;
    }
    XmlText& raw(const char* utf8Markup) { return raw(QByteArrayView(utf8Markup, qsizetype(std::strlen(utf8Markup)))); }
    XmlText& raw(const QByteArray& utf8Markup) { return raw(QByteArrayView(utf8Markup)); }
    XmlText& raw(const QString& markup) { return raw(QByteArrayView(markup.toUtf8())); }
    XmlText& text(QStringView text);
    XmlText& number(qint64 n);
    qsizetype size() const { return used_; }
    // Hands what is written so far to sink (a function of a QByteArrayView) and starts over in the same
    // buffer: a long part goes out in pieces and is never whole in memory.
    template <typename Sink> void drainInto(Sink&& sink) {
        sink(QByteArrayView(out_.constData(), used_));
        used_ = 0;
    }

    QByteArray bytes() const& { return out_.first(used_); }
    QByteArray bytes() && {
        out_.truncate(used_);
        return std::move(out_);
    }

  private:
    struct Fragment {};
    explicit XmlText(Fragment) {}

    // Where the next n bytes go: at least n bytes of room after what is written.
    char* room(qsizetype n) {
        if (out_.size() - used_ < n) grow(n);
        return out_.data() + used_;
    }
    void grow(qsizetype n);

    QByteArray out_; // the first used_ bytes are written; the rest is room
    qsizetype used_ = 0;
};

// The package's own relations (_rels/.rels): the main part and the two property parts every package has.
QByteArray packageRelations(const QString& mainPart, const QString& mainPartType);
