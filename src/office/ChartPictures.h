#pragma once

#include "office/ChartRenderer.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// PNG bytes of a drawn chart picture, written with libspng at a fast setting: charts are flat colours,
// so a quick deflate without row filters is small enough and several times faster than Qt's writer.
// The image must be opaque (a chart on its white ground); the pixels read back are the same.
QByteArray encodeChartPng(const QImage& image);

// The pictures of many charts, in their order: each chart is drawn on the calling thread (Qt Charts
// needs the application's thread) while worker threads encode the ones already drawn. Same bytes as
// renderChartPng of each chart.
QList<QByteArray> renderChartPngs(const QList<ChartDefinition>& charts,
                                  const QSize& size = kReportChartPixels);
