#pragma once

#include "office/ChartRenderer.h"
#include "office/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QSize>
#include <QThreadPool>
#include <QWaitCondition>
#include <functional>
#include <memory>

// PNG bytes of a drawn chart picture, its rows unfiltered and deflated by our row deflater (see
// PngRowDeflater): charts are flat colours, so that is faster than zlib's fastest level and smaller. Each
// worker thread keeps its deflater from one picture to the next. The image must be opaque (a chart on its
// white ground); the pixels read back are the same.
QByteArray encodeChartPng(const QImage& image);

// The program's chart workers: a few threads that never expire, so each keeps the font engines it loaded
// from the CJK font and its canvas from one report to the next, however long the pause between them. The
// threads of Qt's global pool, which help with their large fills, are kept as long.
QThreadPool& chartWorkers();
// Has each chart worker draw and encode one small chart in the background, so the program's first report
// finds their fonts loaded and canvases made. Returns at once; the program calls it once its first window
// shows.
void warmChartWorkers();

// The program's chart pictures in the making. A report hands each chart over as it comes to it and goes
// on: a chart our painter draws is drawn and encoded by one of the program's chart workers (a few threads
// that live as long as the application object, keeping their fonts and canvases between reports); any
// other is drawn at once on the calling thread, which the Qt Charts scene needs, and encoded by a worker.
// So all charts of a report are encoded, and most also drawn, side by side while the report goes on.
class ChartPictureQueue {
  public:
    ChartPictureQueue();
    ~ChartPictureQueue();
    ChartPictureQueue(const ChartPictureQueue&) = delete;
    ChartPictureQueue& operator=(const ChartPictureQueue&) = delete;

    // The one queue of the program; its pictures are done, and the chart workers ended, before the
    // application object goes.
    static ChartPictureQueue& shared();

    // Starts a chart's picture laid out in the frame (see chartPictureSize); its bytes are ready when read.
    PngBytes add(const ChartDefinition& chart, const QSize& frame = kReportChartPixels);
    // Waits until every picture started here is made.
    void waitForDone();

  private:
    // What the tasks share with the queue; the last task holding it may outlive the queue by a moment.
    struct Progress {
        QMutex mutex;
        QWaitCondition allDone;
        int unfinished = 0;
        QSemaphore sceneImages; // bounds the scene-drawn images waiting for their encoding
    };

    PngBytes start(std::function<QByteArray()> make);

    std::shared_ptr<Progress> progress_;
};
