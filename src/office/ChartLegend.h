#pragma once

#include "office/ChartText.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <functional>

class QPainter;

// The legend under a chart drawn by our painter, laid out as the Qt Charts scene lays out a legend at the
// bottom: a row of entries (a key and the series name), centred. Entries that do not fit in one row go on in
// further rows, each centred, so every series keeps its key and its whole name however many there are; only
// a name wider than the whole row is shortened.
class ChartLegend {
  public:
    ChartLegend(const QStringList& names, const QFont& font);

    // The height the legend takes at the foot of a chart whose content is this wide.
    double height(double contentWidth);
    // The height of one row of entries, and how many rows height() laid out.
    double rowHeight() const { return itemHeight_; }
    qsizetype rowCount() const { return rows_.size(); }

    // Where an entry goes in the legend's rectangle: its key's square and its name as shown.
    struct Entry {
        QRectF key;
        QRectF text; // empty when nothing of the name fits
        QString shown;
    };
    QList<Entry> entries(const QRectF& rect) const;

    // Draws the entries in the legend's rectangle, each key by the function given (series, square).
    using KeyPainter = std::function<void(QPainter&, int, const QRectF&)>;
    void draw(QPainter& painter, const QRectF& rect, const KeyPainter& drawKey, const QColor& textColor) const;

  private:
    struct Item {
        QString text; // as shown; empty when nothing of the name fits
        double width; // key, name and margins
    };
    struct Row {
        qsizetype first = 0;
        qsizetype count = 0;
        double width = 0; // the entries' widths less a margin each, as the row is centred
        double room = 0;  // what the entries take of the row, with their margins
    };

    QStringList names_;
    ChartText text_;
    double markerSide_;
    double itemHeight_;
    QList<Item> items_;
    QList<Row> rows_;
};
