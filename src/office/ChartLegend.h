#pragma once

#include "office/ChartText.h"

#include <QBrush>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QStringList>

class QPainter;

// The legend under a chart drawn by our painter, laid out as the Qt Charts scene lays out a legend at the
// bottom: one row of entries (a square marker and the series name), centred; when the row is too long the
// longest names are shortened first, down to the marker alone, and what still does not fit is cut off.
class ChartLegend {
  public:
    struct Marker {
        QPen pen;
        QBrush brush;
    };

    ChartLegend(const QStringList& names, const QFont& font);

    // The height the legend takes at the foot of a chart whose content is this wide.
    double height(double contentWidth);
    // Draws the entries in the legend's rectangle, each marker as given.
    void draw(QPainter& painter, const QRectF& rect, const QList<Marker>& markers,
              const QColor& textColor) const;

  private:
    struct Entry {
        QString text; // as shown; empty when nothing of the name fits
        double width; // marker, name and margins
    };

    QStringList names_;
    ChartText text_;
    double markerSide_;
    double itemHeight_;
    double rowWidth_ = 0;
    QList<Entry> entries_;
};
