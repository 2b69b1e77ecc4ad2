// A part deflated while it is written: whatever the pieces, the package holds exactly the bytes written, and
// they are deflated as if in one go.
#include "PackageReader.h"
#include "office/ZipPackage.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <zlib.h>

namespace {

// Bytes that deflate neither to nothing nor not at all: counted lines with a repeating tail.
QByteArray someBytes(int lines) {
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "<w:tr><w:t>" + QByteArray::number(i * 7919 % 10007) + "</w:t>" + QByteArray(i % 37, 'x') + '\n';
    return bytes;
}

// The raw deflate of bytes in one call, as the part's stream is set up.
QByteArray deflatedInOneGo(const QByteArray& bytes) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(bytes.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

TEST(ZipPackageStreamedPart, AnyPiecesGiveTheBytesWrittenDeflatedAsInOneGo) {
    const QByteArray bytes = someBytes(60000); // about 2 MB
    // One piece, a few large ones, many small ones (more than are ever in flight), pieces of one byte.
    for (const qsizetype pieceSize : {bytes.size(), qsizetype(256 * 1024), qsizetype(4093), qsizetype(1)}) {
        SCOPED_TRACE(pieceSize);
        const QByteArray written = pieceSize == 1 ? bytes.left(5000) : bytes;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("part.zip"));
        ZipPackage package(1);
        ZipPackage::StreamedPart& part = package.addStreamed(QStringLiteral("word/document.xml"));
        for (qsizetype at = 0; at < written.size(); at += pieceSize)
            part.write(QByteArrayView(written.constData() + at, std::min(pieceSize, written.size() - at)));
        part.write({}); // nothing, which changes nothing
        QString error;
        ASSERT_TRUE(package.write(path, &error)) << error.toStdString();

        EXPECT_EQ(part.size(), written.size());
        EXPECT_EQ(part.crc(), quint32(crc32(0, reinterpret_cast<const Bytef*>(written.constData()),
                                            uInt(written.size()))));
        EXPECT_EQ(part.deflated(), deflatedInOneGo(written));
        const PackageReader reader(path);
        ASSERT_TRUE(reader.isOpen());
        EXPECT_EQ(reader.compressionMethod(QStringLiteral("word/document.xml")), 8);
        EXPECT_EQ(reader.bytes(QStringLiteral("word/document.xml")), written);
        EXPECT_THROW(part.write("more"), std::logic_error);
    }
}

TEST(ZipPackageStreamedPart, APartLeftUnfinishedIsDroppedQuietly) {
    // A save that fails while the body is being written drops the package with pieces still in flight.
    const QByteArray bytes = someBytes(20000);
    ZipPackage package(1);
    ZipPackage::StreamedPart& part = package.addStreamed(QStringLiteral("word/document.xml"));
    for (qsizetype at = 0; at < bytes.size(); at += 1000)
        part.write(QByteArrayView(bytes.constData() + at, std::min<qsizetype>(1000, bytes.size() - at)));
    EXPECT_EQ(part.size(), bytes.size());
}

} // namespace
