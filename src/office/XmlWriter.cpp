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
    out_ = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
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
