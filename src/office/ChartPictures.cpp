#include "office/ChartPictures.h"

#include "office/CellValue.h"
#include "office/OfficeError.h"
#include "office/PngRowDeflater.h"

#include <QCoreApplication>
#include <QtEndian>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <latch>
#include <memory>
#include <vector>
#include <zlib.h>

namespace {

void appendBigEndian(QByteArray& out, quint32 value) {
    uchar bytes[4];
    qToBigEndian(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

// Ends the chunk whose length field starts at `start`: its length, and its CRC over type and data.
void closeChunk(QByteArray& png, qsizetype start) {
    const quint32 length = quint32(png.size() - start - 8);
    qToBigEndian(length, reinterpret_cast<uchar*>(png.data() + start));
    const auto* typed = reinterpret_cast<const Bytef*>(png.constData() + start + 4);
    appendBigEndian(png, quint32(crc32(0, typed, uInt(length + 4))));
}

void openChunk(QByteArray& png, const char* type) {
    appendBigEndian(png, 0); // the length, filled in by closeChunk
    png.append(type, 4);
}

// A worker's room for a chart's PNG starts this large and grows as it needs: most charts fit.
constexpr size_t kFirstPngReserve = 128 * 1024;

// Scene-drawn images waiting for their encoding at most: each holds a whole picture.
constexpr int kWaitingSceneImages = 4;

// A worker thread's canvas, kept from one chart to the next of the same size.
QImage& workerCanvas(const QSize& size) {
    thread_local QImage canvas;
    if (canvas.size() != size) canvas = QImage(size, QImage::Format_ARGB32_Premultiplied);
    return canvas;
}

// The most chart workers: drawing and encoding a report's charts side by side gains little beyond four,
// and each worker holds its own font engines and canvas.
constexpr int kMostChartWorkers = 4;

void finishChartWork();

} // namespace

// The pool outlives every queue (a queue's constructor makes it first), and its threads end while the
// application object still exists (see finishChartWork).
QThreadPool& chartWorkers() {
    static QThreadPool pool;
    static QMutex mutex;
    static const QCoreApplication* finishesWith = nullptr;
    const QMutexLocker lock(&mutex);
    if (pool.expiryTimeout() != -1) {
        pool.setObjectName(QStringLiteral("chart workers"));
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kMostChartWorkers));
        pool.setExpiryTimeout(-1);
        // Qt's raster engine shares a large fill on a worker's canvas out to Qt's global pool, whose threads
        // would end after 30 s without work, so the first report after a pause would start them again.
        QThreadPool::globalInstance()->setExpiryTimeout(-1);
    }
    if (QCoreApplication::instance() != finishesWith) {
        finishesWith = QCoreApplication::instance();
        if (finishesWith) qAddPostRoutine(finishChartWork);
    }
    return pool;
}

namespace {

// At the application object's end: the shared queue's pictures are finished, then the workers end, taking
// their fonts and canvases with them while the font database they came from is still there. A later
// application starts them afresh.
void finishChartWork() {
    ChartPictureQueue::shared().waitForDone();
    chartWorkers().waitForDone();
}

[[noreturn]] void cannotEncode() {
    throw OfficeError("the chart picture cannot be encoded: out of memory");
}

} // namespace

void warmChartWorkers() {
    QThreadPool& pool = chartWorkers();
    const int workers = pool.maxThreadCount();
    // Each task waits for the others to start, so every worker thread takes one.
    auto started = std::make_shared<std::latch>(workers);
    for (int i = 0; i < workers; ++i)
        pool.start([started] {
            started->arrive_and_wait();
            ChartDefinition chart;
            chart.type = ChartType::ColumnClustered;
            chart.categories = {QStringLiteral("2013年12月")};
            ChartSeries series;
            series.name = QStringLiteral("营业收入");
            series.points = {numberCell(1234.5)};
            chart.series = {series};
            chart.valueAxisTitle = QStringLiteral("金额");
            chart.dataLabels = true;
            try {
                QImage& canvas = workerCanvas(kReportChartPixels);
                drawChartOn(chart, canvas);
                encodeChartPng(canvas);
            } catch (...) {
                // Only a head start: a report draws its own charts whatever happened here.
            }
        });
}

QByteArray encodeChartPng(const QImage& image) {
    thread_local PngRowDeflater deflater;
    const QImage pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                                  image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    const int width = pixels.width(), height = pixels.height();
    if (width == 0 || height == 0) throw OfficeError("the chart picture cannot be encoded: it has no pixels");

    // Made in the thread's own room, kept from one picture to the next, then copied out at its size: a
    // report's pictures are held until its file is written, each in no more memory than its bytes.
    thread_local QByteArray png;
    png.resize(0); // keeps its room
    png.reserve(qsizetype(kFirstPngReserve));
    png.append("\x89PNG\r\n\x1a\n", 8);
    openChunk(png, "IHDR");
    appendBigEndian(png, quint32(width));
    appendBigEndian(png, quint32(height));
    png.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filtering choice, no interlace
    closeChunk(png, 8);
    const qsizetype data = png.size();
    openChunk(png, "IDAT");

    // Row by row into RGB triples behind a "no filter" byte, deflated straight after the chunk header, so
    // no second whole image is made.
    try {
        deflater.start(png, size_t(width) * 3 + 1);
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            unsigned char* out = deflater.nextRow();
            *out++ = 0;
            for (int x = 0; x < width; ++x) {
                *out++ = uchar(qRed(in[x]));
                *out++ = uchar(qGreen(in[x]));
                *out++ = uchar(qBlue(in[x]));
            }
            deflater.pushRow();
        }
        deflater.finish();
    } catch (const std::bad_alloc&) {
        cannotEncode();
    }
    closeChunk(png, data);
    openChunk(png, "IEND");
    closeChunk(png, png.size() - 8);
    return QByteArray(png.constData(), png.size());
}

ChartPictureQueue::ChartPictureQueue() : progress_(std::make_shared<Progress>()) {
    chartWorkers();
    progress_->sceneImages.release(kWaitingSceneImages);
}

ChartPictureQueue::~ChartPictureQueue() {
    waitForDone();
}

ChartPictureQueue& ChartPictureQueue::shared() {
    static ChartPictureQueue queue;
    chartWorkers(); // its workers finish before the application object goes
    return queue;
}

PngBytes ChartPictureQueue::start(std::function<QByteArray()> make) {
    {
        const QMutexLocker lock(&progress_->mutex);
        ++progress_->unfinished;
    }
    auto task = std::make_shared<std::packaged_task<QByteArray()>>(std::move(make));
    std::shared_future<QByteArray> bytes = task->get_future().share();
    chartWorkers().start([progress = progress_, task] {
        (*task)();
        const QMutexLocker lock(&progress->mutex);
        if (--progress->unfinished == 0) progress->allDone.wakeAll();
    });
    return PngBytes(std::move(bytes));
}

PngBytes ChartPictureQueue::add(const ChartDefinition& chart, const QSize& size) {
    if (drawnByPainter(chart))
        return start([chart, size] {
            QImage& canvas = workerCanvas(chartPictureSize(chart, size));
            drawChartOn(chart, canvas, size);
            return encodeChartPng(canvas);
        });
    progress_->sceneImages.acquire();
    QSemaphoreReleaser release(progress_->sceneImages);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    drawChartOn(chart, image, size);
    release.cancel(); // the encoding gives the place back
    return start([progress = progress_, image = std::move(image)] {
        const QSemaphoreReleaser done(progress->sceneImages);
        return encodeChartPng(image);
    });
}

void ChartPictureQueue::waitForDone() {
    QMutexLocker lock(&progress_->mutex);
    while (progress_->unfinished > 0)
        progress_->allDone.wait(&progress_->mutex);
}
