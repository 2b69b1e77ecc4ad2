#pragma once

#include <QByteArray>
#include <QSizeF>
#include <future>

// PNG bytes, or the promise of them: a chart's picture is drawn and encoded on a worker thread while the
// report goes on, and the first reader of its bytes waits for them. Copies share the one result.
class PngBytes {
  public:
    PngBytes() = default;
    PngBytes(QByteArray bytes) : ready_(std::move(bytes)) {} // NOLINT(google-explicit-constructor)
    explicit PngBytes(std::shared_future<QByteArray> pending) : pending_(std::move(pending)) {}

    // The bytes, once made; rethrows the failure that stopped their making.
    const QByteArray& bytes() const { return pending_.valid() ? pending_.get() : ready_; }
    operator const QByteArray&() const { return bytes(); } // NOLINT(google-explicit-constructor)

  private:
    QByteArray ready_;
    std::shared_future<QByteArray> pending_;
};

// An inline picture: PNG bytes shown at a size in points.
struct Picture {
    PngBytes png;
    QSizeF size;
};
