#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <memory>

// The parts of an Office Open XML package, written as one zip file with libzip.
class ZipPackage {
  public:
    // A part deflated while it is written, piece by piece, so that only its compressed bytes are kept. A
    // long part is deflated on a thread of its own while the next pieces are being made; the bytes come out
    // as if deflated in one go.
    class StreamedPart {
      public:
        explicit StreamedPart(int deflateLevel);
        ~StreamedPart();
        StreamedPart(const StreamedPart&) = delete;
        StreamedPart& operator=(const StreamedPart&) = delete;

        // Takes a copy of the bytes. A failure to deflate earlier pieces (out of memory) is thrown here or
        // by finish().
        void write(QByteArrayView bytes);
        // Ends the deflate stream; nothing is written after it.
        void finish();

        const QByteArray& deflated() const { return deflated_; }
        quint32 crc() const { return crc_; }
        qint64 size() const { return size_; }

      private:
        void deflatePiece(QByteArrayView bytes);
        void deflateInput(int flush);
        // The deflating thread: takes the pieces handed over until the part is finished.
        void deflateHandedPieces();
        void stopThread();

        struct Stream;
        std::unique_ptr<Stream> stream_;
        QByteArray deflated_;
        quint32 crc_ = 0;
        qint64 size_ = 0;
        int writes_ = 0;
    };

    // deflateLevel: 1 (fastest) to 9 (smallest) for the parts added with add() and addStreamed().
    explicit ZipPackage(int deflateLevel = 9) : deflateLevel_(deflateLevel) {}

    // A part deflated at the package's level.
    void add(const QString& name, const QByteArray& content);
    // A part compressed already (a PNG picture): stored as it is, deflating it again gains nothing.
    void addStored(const QString& name, const QByteArray& content);
    // A part written piece by piece before the package is written, which finishes it.
    StreamedPart& addStreamed(const QString& name);

    // Writes the package to path, replacing a file there; false (and error) when it cannot.
    bool write(const QString& path, QString* error = nullptr) const;

  private:
    enum class Kind { Deflated, Stored, Streamed };
    struct Part {
        QString name;
        Kind kind;
        QByteArray content;
        std::shared_ptr<StreamedPart> streamed;
    };
    int deflateLevel_;
    QList<Part> parts_;
};
