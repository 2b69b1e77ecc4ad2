#include "office/ChartPictures.h"
#include "office/ChartRenderer.h"
#include "office/OfficeError.h"
#include "TestCharts.h"
#include "support/RenderedChart.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

QList<ChartDefinition> differentCharts() {
    const ChartType kinds[] = {ChartType::LineMarkers, ChartType::ColumnClustered, ChartType::Pie,
                               ChartType::AreaStacked};
    QList<ChartDefinition> charts;
    for (int r = 2; r <= 5; ++r) {
        ChartDefinition chartDefinition =
            textChart({QStringLiteral("2012年12月"), QStringLiteral("2013年12月")},
                      {{QStringLiteral("%1、指标").arg(r - 1), QStringLiteral("%1.50").arg(r * 10),
                        r == 4 ? QStringLiteral("/0") : QStringLiteral("-%1.25").arg(r)}});
        chartDefinition.type = kinds[r - 2];
        chartDefinition.dataLabels = true;
        chartDefinition.valueAxisTitle = QStringLiteral("金额");
        charts.append(chartDefinition);
    }
    return charts;
}

QImage decoded(const QByteArray& png) {
    QImage image;
    image.loadFromData(png, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(ChartPictures, ThePngHoldsExactlyTheDrawnPixels) {
    const QSize size(420, 260);
    for (const ChartDefinition& chartDefinition : differentCharts()) {
        SCOPED_TRACE(int(chartDefinition.effectiveType()));
        const QImage drawn = renderChart(chartDefinition, size);
        const QByteArray png = renderChartPng(chartDefinition, size);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        EXPECT_EQ(decoded(png), drawn);
    }
}

// Pictures that deflate poorly need several times the room a chart starts with; the same worker's stream
// then encodes the next picture from a clean start.
TEST(ChartPictures, APictureThatHardlyCompressesKeepsEveryPixel) {
    QImage noise(640, 400, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            noise.setPixel(x, y, 0xff000000u | (state >> 8));
        }
    const QByteArray png = encodeChartPng(noise);
    EXPECT_GT(png.size(), 640 * 400 * 3);
    EXPECT_EQ(decoded(png), noise);
    QImage plain(5, 3, QImage::Format_RGB32);
    plain.fill(qRgb(10, 20, 30));
    EXPECT_EQ(decoded(encodeChartPng(plain)), plain);
}

TEST(ChartPictures, AnImageWithoutPixelsIsRefused) {
    EXPECT_THROW(encodeChartPng(QImage(0, 10, QImage::Format_RGB32)), OfficeError);
    EXPECT_THROW(encodeChartPng(QImage()), OfficeError);
}

TEST(ChartPictureQueue, MakesEachChartsBytesWhileTheCallerGoesOn) {
    // Painted kinds (drawn and encoded by the workers) mixed with scene kinds (drawn here), many at once.
    const QSize size(360, 240);
    QList<ChartDefinition> charts;
    for (int round = 0; round < 4; ++round)
        for (ChartDefinition chart : differentCharts()) {
            chart.categories.append(QStringLiteral("第%1轮").arg(round)); // each picture its own
            charts.append(chart);
        }
    ChartPictureQueue queue;
    QList<PngBytes> pending;
    for (const ChartDefinition& chart : charts)
        pending.append(queue.add(chart, size));
    for (qsizetype i = 0; i < charts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pending[i].bytes(), renderChartPng(charts[i], size));
    }
}

TEST(ChartPictureQueue, ReadyBytesAndCopiesOfPendingOnesReadTheSame) {
    const PngBytes ready(QByteArray("png"));
    EXPECT_EQ(ready.bytes(), QByteArray("png"));
    const QByteArray& asBytes = ready; // a picture's bytes read where a QByteArray is wanted
    EXPECT_EQ(asBytes, QByteArray("png"));
    const PngBytes pending = ChartPictureQueue::shared().add(differentCharts().front(), QSize(200, 150));
    const PngBytes copy = pending;
    EXPECT_EQ(&copy.bytes(), &pending.bytes()); // one result, shared
    EXPECT_TRUE(copy.bytes().startsWith("\x89PNG"));
}

// The threads of this process with the given name (Linux names a thread after its QThread's object name).
int threadsNamed(const QString& name) {
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name) ++count;
    }
    return count;
}

// A few workers of the program's own make the pictures, and they do not end when idle, so their fonts and
// canvases stay loaded from one report to the next.
TEST(ChartWorkers, AFewThreadsThatNeverExpireMakeThePictures) {
    QList<PngBytes> pending;
    for (int round = 0; round < 6; ++round)
        for (ChartDefinition chart : differentCharts()) {
            chart.categories.append(QStringLiteral("第%1轮").arg(round));
            pending.append(ChartPictureQueue::shared().add(chart, QSize(240, 160)));
        }
    for (const PngBytes& png : pending)
        EXPECT_TRUE(png.bytes().startsWith("\x89PNG"));
    QThreadPool& workers = chartWorkers();
    EXPECT_EQ(workers.expiryTimeout(), -1);
    EXPECT_GE(workers.maxThreadCount(), 1);
    EXPECT_LE(workers.maxThreadCount(), 4);
    EXPECT_NE(&workers, QThreadPool::globalInstance());
    EXPECT_EQ(QThreadPool::globalInstance()->expiryTimeout(), -1); // it helps the workers fill their canvases
    const int threads = threadsNamed(workers.objectName());
    EXPECT_GE(threads, 1);
    EXPECT_LE(threads, workers.maxThreadCount());
}

// The warm-up started at the program's start puts every worker to work once; what they draw afterwards is
// what they would have drawn cold.
TEST(ChartWorkers, AWarmUpStartsEveryWorkerAndChangesNoPicture) {
    QThreadPool& workers = chartWorkers();
    warmChartWorkers();
    // Not waitForDone(), which would end the threads.
    while (workers.activeThreadCount() > 0)
        QThread::yieldCurrentThread();
    EXPECT_EQ(threadsNamed(workers.objectName()), workers.maxThreadCount());
    QList<PngBytes> pending;
    const QList<ChartDefinition> charts = differentCharts();
    for (const ChartDefinition& chart : charts)
        pending.append(ChartPictureQueue::shared().add(chart, kReportChartPixels));
    for (qsizetype i = 0; i < charts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pending[i].bytes(), renderChartPng(charts[i], kReportChartPixels));
    }
}

TEST(ChartPictures, AnImageThatIsNotOpaqueRgbIsEncodedFromItsColours) {
    QImage image(3, 2, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    image.fill(0);
    image.setPixel(1, 1, 1);
    const QImage back = decoded(encodeChartPng(image));
    ASSERT_EQ(back.size(), QSize(3, 2));
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(back.pixel(1, 1), qRgb(0, 0, 255));
}

} // namespace
