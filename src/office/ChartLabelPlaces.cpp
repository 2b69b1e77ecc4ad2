#include "office/ChartLabelPlaces.h"

#include <Qt>
#include <algorithm>
#include <cmath>

namespace {

const MarkGaps& gapsOf(MarkKind kind) {
    return kMarkGaps[int(kind)];
}

// How far from the point the mark itself reaches: a marker's radius; a column's end is the point.
double markReach(MarkKind kind, const LabelFrame& frame) {
    return kind == MarkKind::Marker ? frame.markerRadius : 0;
}

// A label `w` wide and a line high beside the point, `gap` from it on the side: centred above or below it, or
// to its right or left. It is drawn in a band of the frame's reach; its box is the band's rows that hold ink.
LabelPlace levelPlace(const LabelFrame& frame, double w, const QPointF& p, Side side, double gap) {
    const double h = frame.lineHeight;
    const double reach = frame.bandReach;
    const auto place = [&](double left, double top, const QRectF& band, Qt::Alignment alignment) {
        LabelPlace level;
        level.box = QRectF(left, top + frame.ink.first, w, frame.ink.second - frame.ink.first);
        level.drawRect = band;
        level.alignment = int(alignment | Qt::AlignTop);
        return level;
    };
    switch (side) {
    case Side::Above: {
        const double top = p.y() - gap - h;
        return place(p.x() - w / 2, top, QRectF(p.x() - reach, top, 2 * reach, h), Qt::AlignHCenter);
    }
    case Side::Below:
        return place(p.x() - w / 2, p.y() + gap, QRectF(p.x() - reach, p.y() + gap, 2 * reach, h),
                     Qt::AlignHCenter);
    case Side::Right:
        return place(p.x() + gap, p.y() - h / 2, QRectF(p.x() + gap, p.y() - h / 2, reach, h), Qt::AlignLeft);
    case Side::Left:
        break;
    }
    return place(p.x() - gap - w, p.y() - h / 2, QRectF(p.x() - gap - reach, p.y() - h / 2, reach, h),
                 Qt::AlignRight);
}

// A label `w` long turned to read upward, its ink centred on the point's column, above or below the point.
LabelPlace rotatedPlace(const LabelFrame& frame, double w, const QPointF& p, Side side, double gap) {
    const double inkWidth = frame.ink.second - frame.ink.first;
    const double left = p.x() - inkWidth / 2; // the ink's left edge
    const double bottom = side == Side::Above ? p.y() - gap : p.y() + gap + w;
    LabelPlace place;
    place.box = QRectF(left, bottom - w, inkWidth, w);
    place.drawRect = QRectF(0, 0, w, frame.lineHeight);
    place.alignment = Qt::AlignLeft | Qt::AlignTop;
    place.rotated = true;
    // Turned, the band's top edge runs up the left: the ink starts ink.first right of it.
    place.origin = QPointF(left - frame.ink.first, bottom);
    return place;
}

// A level label `w` wide whose ink's corner nearest the point lies `gap` from it on both axes, toward the
// side.
LabelPlace cornerPlace(const LabelFrame& frame, double w, const QPointF& p, bool above, bool right,
                       double gap) {
    const double left = right ? p.x() + gap : p.x() - gap - w;
    const double top = above ? p.y() - gap - frame.ink.second : p.y() + gap - frame.ink.first;
    LabelPlace place;
    place.box = QRectF(left, top + frame.ink.first, w, frame.ink.second - frame.ink.first);
    place.drawRect = QRectF(left, top, w + frame.bandReach, frame.lineHeight);
    place.alignment = int(Qt::AlignLeft | Qt::AlignTop);
    return place;
}

LabelPlace moved(LabelPlace place, double dx, double dy) {
    place.box.translate(dx, dy);
    if (place.rotated)
        place.origin += QPointF(dx, dy);
    else
        place.drawRect.translate(dx, dy);
    return place;
}

// The place leaning to either side of a mark's body, its edge on the body's: the right edges' first, or the
// left edges' first.
QList<LabelPlace> leaning(const LabelPlace& place, const QRectF& body, bool rightFirst) {
    const LabelPlace right = moved(place, body.right() - place.box.right(), 0);
    const LabelPlace left = moved(place, body.left() - place.box.left(), 0);
    return rightFirst ? QList<LabelPlace>{right, left} : QList<LabelPlace>{left, right};
}

// The level place past the mark, or on it (on the far side of its end, within a column).
LabelPlace pastPlace(MarkKind kind, const LabelSpot& spot, const LabelFrame& frame, bool past = true) {
    const MarkGaps& gaps = gapsOf(kind);
    const bool up = spot.up == past;
    const double gap = past ? (spot.up ? gaps.pastUp : gaps.pastDown) : gaps.inside;
    return levelPlace(frame, spot.width, spot.point, up ? gaps.up : gaps.down, markReach(kind, frame) + gap);
}

// The places of a column's or bar's label in each arrangement: past its end on its value's side; moved in
// where it would run past the area's side, as long as it stays over its point; where that does not fit, on
// the column's end if the column holds it, or, where it runs past the column's sides, leaning to either side
// with its edge on the column's; beside a bar, also leaning so or just off it, clear of a neighbour's end.
// In a column chart the labels may also stand upright (on a wide column also leaning), which narrow
// neighbouring columns need: all that fit so (and the others level), or level where they fit and upright
// where only that fits.
QList<QList<LabelPlace>> columnPlaces(MarkKind kind, const LabelSpot& spot, const LabelFrame& frame) {
    const QRectF& rect = spot.mark.body;
    const bool bar = kind == MarkKind::Bar;
    const MarkGaps& gaps = gapsOf(kind);
    const auto onColumn = [&](LabelPlace place) {
        place.inside = true;
        return place;
    };
    const bool fillable = bar || frame.columnsHoldLabels;
    const QRectF inner = rect.adjusted(1, 1, -1, -1);
    const LabelPlace past = pastPlace(kind, spot, frame);
    QList<LabelPlace> level{past, onColumn(pastPlace(kind, spot, frame, false))}, upright;
    if (!bar) {
        const double pastGap = spot.up ? gaps.pastUp : gaps.pastDown;
        upright = {rotatedPlace(frame, spot.width, spot.point, spot.up ? gaps.up : gaps.down, pastGap),
                   onColumn(rotatedPlace(frame, spot.width, spot.point, spot.up ? gaps.down : gaps.up,
                                         gaps.inside))};
    }
    const auto keepFitting = [&](QList<LabelPlace>& places) {
        places.removeIf([&](const LabelPlace& place) {
            return place.inside && (!fillable || !inner.contains(place.box));
        });
    };
    keepFitting(level);
    keepFitting(upright);
    const QRectF& area = frame.area;
    const double half = past.box.width() / 2;
    LabelPlace movedIn = past; // over its point, within the area's sides
    if (const double in = area.left() - past.box.left(); in > 0 && in < half)
        movedIn = moved(past, in, 0);
    else if (const double out = past.box.right() - area.right(); out > 0 && out < half)
        movedIn = moved(past, -out, 0);
    if (movedIn.box != past.box) level.insert(1, movedIn);
    if (bar) {
        level +=
            {moved(past, 0, rect.top() - past.box.top()), moved(past, 0, rect.bottom() - past.box.bottom()),
             moved(past, 0, rect.top() - past.box.bottom()), moved(past, 0, rect.bottom() - past.box.top())};
        return {level};
    }
    const bool wide = past.box.width() > rect.width();
    if (wide) level += leaning(past, rect, true);
    if (!upright.isEmpty() && !upright.front().inside && upright.front().box.width() < rect.width())
        upright += leaning(upright.front(), rect, true);
    // Further past the end, a line at a time, also leaning, where a neighbour's wide label stands at the
    // first.
    const double step = (past.box.height() + kLabelGap) * (spot.up ? -1 : 1);
    for (int k = 1; k <= 2; ++k) {
        level.append(moved(movedIn, 0, k * step));
        if (wide) level += leaning(moved(past, 0, k * step), rect, true);
    }
    return {level, upright + level, level + upright};
}

// The places of a point's label, clear of its marker: above a peak, below a dip, above or below a point on a
// slope; where the line or another label is in the way, to a corner beside the point, right or left of it,
// above or below leaning to a side, or further above or below, centred or leaning.
QList<QList<LabelPlace>> markerPlaces(const LabelSpot& spot, const LabelFrame& frame) {
    const LabelMark& mark = spot.mark;
    const QPointF& p = spot.point;
    const double w = spot.width;
    const double clear = markReach(MarkKind::Marker, frame) + kMarkerClearance;
    const LabelPlace above = levelPlace(frame, w, p, Side::Above, clear);
    const LabelPlace below = levelPlace(frame, w, p, Side::Below, clear);
    QList<LabelPlace> places =
        spot.turn == Turn::Dip ? QList<LabelPlace>{below, above} : QList<LabelPlace>{above, below};
    const bool up = spot.turn != Turn::Dip;
    places += {cornerPlace(frame, w, p, up, true, clear), cornerPlace(frame, w, p, up, false, clear),
               cornerPlace(frame, w, p, !up, true, clear), cornerPlace(frame, w, p, !up, false, clear)};
    // Beside the marker, moved along the value axis into the area and onto its value's side as far as it
    // stays beside the marker.
    const double reach = mark.body.height() / 2;
    for (Side side : {Side::Right, Side::Left}) {
        LabelPlace beside = levelPlace(frame, w, p, side, clear);
        places.append(beside);
        double low = frame.area.top(), high = frame.area.bottom(); // where the box's edges may go
        if (mark.value > 0) high = std::min(high, frame.zero);
        if (mark.value < 0) low = std::max(low, frame.zero);
        const double shift = beside.box.top() < low       ? low - beside.box.top()
                             : beside.box.bottom() > high ? high - beside.box.bottom()
                                                          : 0;
        if (shift == 0 || std::abs(shift) >= reach + beside.box.height() / 2) continue;
        places.append(moved(beside, 0, shift));
    }
    // Above and below leaning to either side, the label's edge on the marker's.
    places += leaning(places[0], mark.body, false) + leaning(places[1], mark.body, false);
    // Further above and below, a line at a time, up to three, and so leaning.
    const double step = above.box.height() + kLabelGap;
    for (int k = 1; k <= 3; ++k)
        for (Side side : {up ? Side::Above : Side::Below, up ? Side::Below : Side::Above}) {
            const LabelPlace further = levelPlace(frame, w, p, side, clear + k * step);
            places += QList<LabelPlace>{further} + leaning(further, mark.body, false);
        }
    return {places};
}

} // namespace

LabelPlace outwardPlace(MarkKind kind, const LabelSpot& spot, const LabelFrame& frame) {
    return pastPlace(kind, spot, frame);
}

QList<QList<LabelPlace>> labelPlaces(MarkKind kind, const LabelSpot& spot, const LabelFrame& frame) {
    return kind == MarkKind::Marker ? markerPlaces(spot, frame) : columnPlaces(kind, spot, frame);
}
