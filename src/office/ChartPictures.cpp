#include "office/ChartPictures.h"

#include "office/CellValue.h"
#include "office/OfficeError.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <latch>
#include <memory>
#include <spng.h>
#include <vector>
#include <zlib.h>

namespace {

struct SpngContext {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    ~SpngContext() { spng_ctx_free(ctx); }
    SpngContext() = default;
    SpngContext(const SpngContext&) = delete;
    SpngContext& operator=(const SpngContext&) = delete;
};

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

void check(int result) {
    if (result != 0)
        throw OfficeError(std::string("the chart picture cannot be encoded: ") + spng_strerror(result));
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
    SpngContext encoder;
    if (!encoder.ctx) throw OfficeError("the chart picture cannot be encoded: out of memory");
    check(spng_set_option(encoder.ctx, SPNG_ENCODE_TO_BUFFER, 1));
    check(spng_set_option(encoder.ctx, SPNG_IMG_COMPRESSION_LEVEL, 1));
    check(spng_set_option(encoder.ctx, SPNG_IMG_COMPRESSION_STRATEGY, Z_DEFAULT_STRATEGY));
    check(spng_set_option(encoder.ctx, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE));
    spng_ihdr header{};
    header.width = uint32_t(image.width());
    header.height = uint32_t(image.height());
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    check(spng_set_ihdr(encoder.ctx, &header));
    check(spng_encode_image(encoder.ctx, nullptr, 0, SPNG_FMT_PNG,
                            SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));

    // Row by row into RGB triples, so no second whole image is made.
    const QImage pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                                  image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    const int width = pixels.width(), height = pixels.height();
    std::vector<unsigned char> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        unsigned char* out = row.data();
        for (int x = 0; x < width; ++x) {
            *out++ = uchar(qRed(in[x]));
            *out++ = uchar(qGreen(in[x]));
            *out++ = uchar(qBlue(in[x]));
        }
        const int result = spng_encode_row(encoder.ctx, row.data(), row.size());
        if (result != 0 && result != SPNG_EOI) check(result);
    }
    int error = 0;
    size_t length = 0;
    void* bytes = spng_get_png_buffer(encoder.ctx, &length, &error);
    check(error);
    QByteArray png(static_cast<const char*>(bytes), qsizetype(length));
    free(bytes);
    return png;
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
            QImage& canvas = workerCanvas(size);
            drawChartOn(chart, canvas);
            return encodeChartPng(canvas);
        });
    progress_->sceneImages.acquire();
    QSemaphoreReleaser release(progress_->sceneImages);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    drawChartOn(chart, image);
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
