#include "office/XmlWriter.h"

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
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
}

// The same escaping as xmlEscaped, encoded to UTF-8 on the way. A lone surrogate becomes '?', as
// QString::toUtf8 has it.
XmlText& XmlText::text(QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (c < 0x80) {
            switch (c) {
            case '&':
                out_.append("&amp;");
                break;
            case '<':
                out_.append("&lt;");
                break;
            case '>':
                out_.append("&gt;");
                break;
            case '"':
                out_.append("&quot;");
                break;
            case '\'':
                out_.append("&apos;");
                break;
            default:
                if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out_.append(char(c));
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            c = QChar::surrogateToUcs4(char16_t(c), p[++i]);
        } else if (QChar::isSurrogate(c)) {
            out_.append('?');
            continue;
        }
        if (c < 0x800) {
            out_.append(char(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            out_.append(char(0xE0 | (c >> 12)));
            out_.append(char(0x80 | ((c >> 6) & 0x3F)));
        } else {
            out_.append(char(0xF0 | (c >> 18)));
            out_.append(char(0x80 | ((c >> 12) & 0x3F)));
            out_.append(char(0x80 | ((c >> 6) & 0x3F)));
        }
        out_.append(char(0x80 | (c & 0x3F)));
    }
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
