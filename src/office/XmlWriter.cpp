/*
 * Builds the XML of document parts as UTF-8 bytes in one growing buffer. out_ is kept larger than
 * its content and used_ marks where the content ends, so appending mostly writes into room already
 * there. Text is escaped on its way in, while raw markup goes in as it stands, and the calls
 * return the object so that they can be chained.
 */
#include "office/XmlWriter.h"

#include <algorithm>

// All five special characters are escaped, so the result fits element text as well as attributes
// in either kind of quotes: a<"b" becomes a&lt;&quot;b&quot;.
QString xmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;");
            break;
        default:
            // Control characters other than tab and line ends are not allowed in XML 1.0.
            if (ch.unicode() < 0x20 && ch != QLatin1Char('\t') && ch != QLatin1Char('\n') &&
                ch != QLatin1Char('\r'))
                continue;
            out += ch;
        }
    }
    return out;
}

XmlText::XmlText() {
    raw("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
}

// At least doubles the buffer, so that many small appends cost few reallocations. With 250 of 256
// bytes used, asking for 60 gives 512; asking for 1000 gives 1250.
void XmlText::grow(qsizetype n) {
    out_.resize(std::max<qsizetype>(used_ + n, std::max<qsizetype>(256, 2 * out_.size())));
}

// Fills the array from its end, since the lowest digit comes first: -305 writes 5, 0, 3, then the
// sign. The longest value takes 20 of the 24 bytes.
XmlText& XmlText::number(qint64 n) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // Digits of the magnitude, as an unsigned number so that the smallest one has its own.
    quint64 magnitude = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    // Runs at least once, so that zero gives "0".
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (n < 0) *--p = '-';
    return raw(QByteArrayView(p, end - p));
}

// The same escaping as xmlEscaped, encoded to UTF-8 on the way. A lone surrogate becomes '?', as
// QString::toUtf8 has it.
XmlText& XmlText::text(QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    // Room for the longest form of every character: an escape of six bytes, or three bytes of UTF-8 for one
    // UTF-16 unit (four for a pair).
    char* const start = room(6 * n);
    char* out = start;
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (c < 0x80) {
            switch (c) {
            case '&':
                std::memcpy(out, "&amp;", 5);
                out += 5;
                break;
            case '<':
                std::memcpy(out, "&lt;", 4);
                out += 4;
                break;
            case '>':
                std::memcpy(out, "&gt;", 4);
                out += 4;
                break;
            case '"':
                std::memcpy(out, "&quot;", 6);
                out += 6;
                break;
            case '\'':
                std::memcpy(out, "&apos;", 6);
                out += 6;
                break;
            default:
                if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') *out++ = char(c);
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            // Joins the pair into one code point and steps over its second half: D83D DE00 becomes
            // U+1F600, four bytes.
            c = QChar::surrogateToUcs4(char16_t(c), p[++i]);
        } else if (QChar::isSurrogate(c)) {
            *out++ = '?';
            continue;
        }
        // Each branch writes the lead byte and any middle bytes; the last byte is common to all. 年
        // (U+5E74) becomes E5 B9 B4.
        if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (c & 0x3F));
    }
    // Only the bytes written count; the rest of the room stays free for the next append.
    used_ += out - start;
    return *this;
}

QByteArray packageRelations(const QString& mainPart, const QString& mainPartType) {
    XmlText x;
    x.raw(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)");
    x.raw(QStringLiteral(R"(<Relationship Id="rId1" Type="%1" Target="%2"/>)").arg(mainPartType, mainPart));
    x.raw(
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>)"
        R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>)"
        "</Relationships>");
    return x.bytes();
}
