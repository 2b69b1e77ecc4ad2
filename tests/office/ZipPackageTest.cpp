// A part deflated while it is written: whatever the pieces, the package holds exactly the bytes written, and
// they are deflated as if in one go.
#include "PackageReader.h"
#include "office/ZipPackage.h"

#include <QFileInfo>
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

// A package larger than the slices it is written in reaches the file whole; a file that cannot be made is
// an error, not a package.
TEST(ZipPackage, ALargePackageIsWrittenWholeAndAnUnwritablePathIsAnError) {
    QByteArray noise(3 * 1024 * 1024 + 17, Qt::Uninitialized); // stored as it is: more than two slices
    quint32 x = 2463534242u;
    for (char& c : noise) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = char(x);
    }
    const QByteArray text = someBytes(20000);
    ZipPackage package(1);
    package.addStored(QStringLiteral("word/media/image1.png"), noise);
    package.add(QStringLiteral("word/document.xml"), text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.docx"));
    QString error;
    ASSERT_TRUE(package.write(path, &error)) << error.toStdString();
    EXPECT_GT(QFileInfo(path).size(), noise.size());
    const PackageReader reader(path);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.bytes(QStringLiteral("word/media/image1.png")), noise);
    EXPECT_EQ(reader.bytes(QStringLiteral("word/document.xml")), text);

    const QString missingFolder = dir.filePath(QStringLiteral("no-such-folder/large.docx"));
    error.clear();
    EXPECT_FALSE(package.write(missingFolder, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

} // namespace
