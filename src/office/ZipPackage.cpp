#include "office/ZipPackage.h"

#include "office/DeflateAppend.h"

#include <QFile>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <libdeflate.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <zip.h>
#include <zlib.h>

namespace {

// Pieces handed to the deflating thread and not yet deflated: enough to keep it busy, few enough that the
// part is never whole in memory.
constexpr std::size_t kPiecesInFlight = 4;

} // namespace

struct ZipPackage::StreamedPart::Stream {
    z_stream z{};
    bool finished = false;

    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QByteArray> pieces; // handed over, oldest first
    bool closing = false;          // no more pieces come
    std::exception_ptr failure;    // what stopped the thread
};

ZipPackage::StreamedPart::StreamedPart(int deflateLevel) : stream_(std::make_unique<Stream>()) {
    // Raw deflate (no zlib header), as a zip entry holds it.
    if (deflateInit2(&stream_->z, deflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    crc_ = 0;
}

ZipPackage::StreamedPart::~StreamedPart() {
    stopThread();
    deflateEnd(&stream_->z);
}

void ZipPackage::StreamedPart::deflateInput(int flush) {
    deflateAppending(stream_->z, deflated_, flush);
}

void ZipPackage::StreamedPart::deflatePiece(QByteArrayView bytes) {
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    crc_ = libdeflate_crc32(crc_, bytes.data(), size_t(bytes.size())); // several times faster than zlib's
    deflateInput(Z_NO_FLUSH);
}

void ZipPackage::StreamedPart::deflateHandedPieces() {
    Stream& s = *stream_;
    while (true) {
        QByteArray piece;
        {
            std::unique_lock lock(s.mutex);
            s.changed.wait(lock, [&] { return !s.pieces.empty() || s.closing; });
            if (s.pieces.empty()) return;
            piece = std::move(s.pieces.front());
            s.pieces.pop_front();
        }
        s.changed.notify_all();
        try {
            deflatePiece(piece);
        } catch (...) {
            const std::lock_guard lock(s.mutex);
            s.failure = std::current_exception();
            s.pieces.clear();
            s.changed.notify_all();
            return;
        }
    }
}

void ZipPackage::StreamedPart::write(QByteArrayView bytes) {
    if (bytes.isEmpty()) return;
    Stream& s = *stream_;
    if (s.finished) throw std::logic_error("a finished part is written to");
    size_ += bytes.size();
    // A part of one piece, as most are, is deflated here: a thread pays only from the second piece on.
    if (++writes_ == 1) {
        deflatePiece(bytes);
        return;
    }
    if (!s.thread.joinable()) s.thread = std::thread([this] { deflateHandedPieces(); });
    QByteArray piece(bytes.data(), bytes.size());
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return s.pieces.size() < kPiecesInFlight || s.failure; });
    if (s.failure) std::rethrow_exception(s.failure);
    s.pieces.push_back(std::move(piece));
    lock.unlock();
    s.changed.notify_all();
}

void ZipPackage::StreamedPart::stopThread() {
    Stream& s = *stream_;
    if (!s.thread.joinable()) return;
    {
        const std::lock_guard lock(s.mutex);
        s.closing = true;
    }
    s.changed.notify_all();
    s.thread.join();
}

void ZipPackage::StreamedPart::finish() {
    Stream& s = *stream_;
    if (s.finished) return;
    stopThread();
    if (s.failure) std::rethrow_exception(s.failure);
    s.z.avail_in = 0;
    deflateInput(Z_FINISH);
    s.finished = true;
}

namespace {

// A zip source over a part deflated already: libzip takes its bytes as they are, with the size and the
// checksum of what was deflated.
struct DeflatedSource {
    std::shared_ptr<const ZipPackage::StreamedPart> part;
    zip_uint64_t offset = 0;
    zip_error_t error;
};

zip_int64_t readDeflatedSource(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* source = static_cast<DeflatedSource*>(userdata);
    const QByteArray& bytes = source->part->deflated();
    switch (command) {
    case ZIP_SOURCE_OPEN:
        source->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min(length, zip_uint64_t(bytes.size()) - source->offset);
        std::memcpy(data, bytes.constData() + source->offset, n);
        source->offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->error);
        if (!st) return -1;
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                    ZIP_STAT_ENCRYPTION_METHOD;
        st->size = zip_uint64_t(source->part->size());
        st->comp_size = zip_uint64_t(bytes.size());
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        st->crc = source->part->crc();
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&source->error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

void ZipPackage::add(const QString& name, const QByteArray& content) {
    parts_.append({name, Kind::Deflated, content, nullptr});
}

void ZipPackage::addStored(const QString& name, const QByteArray& content) {
    parts_.append({name, Kind::Stored, content, nullptr});
}

ZipPackage::StreamedPart& ZipPackage::addStreamed(const QString& name) {
    parts_.append({name, Kind::Streamed, QByteArray(), std::make_shared<StreamedPart>(deflateLevel_)});
    return *parts_.back().streamed;
}

namespace {

// Writes all of bytes to path, replacing what is there; false (and error) when it cannot.

// The zip archive built in memory: its bytes, or an empty array (and error) when libzip fails.
struct ArchiveInMemory {
    zip_source_t* buffer = nullptr;
    zip_t* zip = nullptr;

    ~ArchiveInMemory() {
        if (zip) zip_discard(zip);
        if (buffer) zip_source_free(buffer);
    }
};

QString libzipError(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

} // namespace

bool ZipPackage::write(const QString& path, QString* error) const {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // The archive is made in memory and written to path by us: libzip writing a file itself would put a
    // temporary of its own beside it, which an interrupted save would leave behind under a name nobody knows.
    ArchiveInMemory archive;
    zip_error_t ze;
    zip_error_init(&ze);
    archive.buffer = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (archive.buffer) {
        archive.zip = zip_open_from_source(archive.buffer, ZIP_TRUNCATE, &ze);
        // The archive takes the source over; one more reference keeps it for reading after the close.
        if (archive.zip) zip_source_keep(archive.buffer);
    }
    if (!archive.zip) {
        const QString why = libzipError(&ze);
        zip_error_fini(&ze);
        return fail(why);
    }
    zip_error_fini(&ze);
    zip_t* zip = archive.zip;
    for (const Part& part : parts_) {
        // libzip reads the sources at close, so their bytes must live until then: parts_ holds them.
        zip_source_t* src = nullptr;
        if (part.kind == Kind::Streamed) {
            part.streamed->finish();
            auto* source = new DeflatedSource{part.streamed, 0, {}};
            zip_error_init(&source->error);
            src = zip_source_function(zip, readDeflatedSource, source);
            if (!src) readDeflatedSource(source, nullptr, 0, ZIP_SOURCE_FREE);
        } else {
            src = zip_source_buffer(zip, part.content.constData(), zip_uint64_t(part.content.size()), 0);
        }
        const zip_int64_t index =
            src ? zip_file_add(zip, part.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                : -1;
        if (index < 0 && src) zip_source_free(src);
        // A streamed part keeps the method its source states; the others are compressed as their kind says.
        const bool compressionSet =
            index >= 0 &&
            (part.kind == Kind::Streamed ||
             zip_set_file_compression(zip, zip_uint64_t(index),
                                      part.kind == Kind::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                      part.kind == Kind::Stored ? 0 : zip_uint32_t(deflateLevel_)) == 0);
        if (!compressionSet) return fail(QString::fromUtf8(zip_strerror(zip)));
    }
    if (zip_close(zip) < 0) return fail(QString::fromUtf8(zip_strerror(zip)));
    archive.zip = nullptr;

    // The archive goes to the file a slice at a time: a whole copy of it, pictures and all, would raise the
    // peak memory of a large report by the size of its file.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(archive.buffer, &st) < 0 || !(st.valid & ZIP_STAT_SIZE) ||
        zip_source_open(archive.buffer) < 0)
        return fail(libzipError(zip_source_error(archive.buffer)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        zip_source_close(archive.buffer);
        return fail(file.errorString());
    }
    QByteArray slice(qsizetype(1) << 20, Qt::Uninitialized);
    zip_uint64_t written = 0;
    while (written < st.size) {
        const zip_int64_t read = zip_source_read(archive.buffer, slice.data(), zip_uint64_t(slice.size()));
        if (read <= 0) {
            const QString why = libzipError(zip_source_error(archive.buffer));
            zip_source_close(archive.buffer);
            return fail(why);
        }
        if (file.write(slice.constData(), read) != read) {
            zip_source_close(archive.buffer);
            return fail(file.errorString());
        }
        written += zip_uint64_t(read);
    }
    zip_source_close(archive.buffer);
    if (!file.flush()) return fail(file.errorString());
    return true;
}
