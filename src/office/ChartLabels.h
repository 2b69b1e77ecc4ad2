#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <optional>

// Where the data labels of a chart go: each label takes the first of its places that stays within the
// chart's free area and touches no label placed before it, no shape of another series and no line; a label with no
// such place is left out, so labels never run into each other or over a neighbour's column.

// One place a label may take: the box its ink fills (as wide as the text and as high as its digits, or the
// other way round when rotated) and the rectangle and alignment its text is drawn in; a rotated label is
// drawn in that rectangle turned a quarter to the left about `origin`.
struct LabelPlace {
    QRectF box;
    QRectF drawRect;
    int alignment = 0; // Qt::Alignment flags within drawRect
    bool rotated = false; // reads upward
    QPointF origin;
    bool inside = false; // on the column it labels
};

// A label's candidate places in each arrangement the chart offers (level above the columns, upright above
// them, or either), each list best first.
struct LabelRequest {
    int series = 0;
    QList<QList<LabelPlace>> arrangements;
};

// A shape a series draws: a column's or a marker's box, or a line segment. A line's segments and markers
// keep every label off, their own series' too; a column may carry its own label.
struct SeriesShape {
    int series = 0;
    QRectF box;
    std::optional<QLineF> segment; // a segment of a line; box is then its bounding box
    bool ofLine = false;
};

// The place each label takes, in the order asked, or nothing for a label left out. The labels are placed in
// their order in each arrangement; the arrangement that places the most labels is taken, the earliest on a
// tie. Labels keep a gap of kLabelGap from each other.
QList<std::optional<LabelPlace>> placeLabels(const QList<LabelRequest>& labels, const QList<SeriesShape>& shapes,
                                             const QRectF& freeArea);

inline constexpr double kLabelGap = 2;

// Whether a segment crosses or lies in a rectangle.
bool segmentMeetsRect(const QLineF& segment, const QRectF& rect);
