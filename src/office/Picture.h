#pragma once

#include <QByteArray>
#include <QSizeF>
#include <chrono>
#include <functional>
#include <future>

// PNG bytes, or the promise of them: a chart's picture is drawn and encoded on a worker thread while the
// report goes on, and the first reader of its bytes waits for them. Copies share the one result.
class PngBytes {
  public:
    PngBytes() = default;
    PngBytes(QByteArray bytes) : ready_(std::move(bytes)) {} // NOLINT(google-explicit-constructor)
    // helpWhileWaiting, when given, is run by a reader that would otherwise wait for the bytes: it may make
    // pictures still waiting for a worker, so the reader's thread is not idle meanwhile.
    explicit PngBytes(std::shared_future<QByteArray> pending, std::function<void()> helpWhileWaiting = {})
        : pending_(std::move(pending)), helpWhileWaiting_(std::move(helpWhileWaiting)) {}

    // The bytes, once made; rethrows the failure that stopped their making.
    const QByteArray& bytes() const {
        if (!pending_.valid()) return ready_;
        if (helpWhileWaiting_ && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            helpWhileWaiting_();
        return pending_.get();
    }
    operator const QByteArray&() const { return bytes(); } // NOLINT(google-explicit-constructor)

  private:
    QByteArray ready_;
    std::shared_future<QByteArray> pending_;
    std::function<void()> helpWhileWaiting_;
};

// An inline picture: PNG bytes shown at a size in points.
struct Picture {
    PngBytes png;
    QSizeF size;
};
