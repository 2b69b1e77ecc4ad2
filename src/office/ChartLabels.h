#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

// Where the data labels of a chart go. Every mark that carries a value (a column's end, a line's marker)
// offers its label's candidate places, best first; a place is taken only where it keeps every rule: within
// the labels' area, on its value's side of the zero line, clear of other labels, of every segment and marker
// and of the other columns, and nearer its own mark than any mark of another value, so a label never reads
// as a neighbour's. Where a period's cluster of marks cannot hold all its labels, its largest and smallest
// value have the room first, then its other values, and a text is not shown twice in one cluster.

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

// The mark a label belongs to, at a point of a series in a period (its category).
struct LabelMark {
    int series = 0;
    int category = 0;
    double value = 0;
    QString text;  // its label's text
    QRectF body;   // the column, or the marker's square
    QRectF anchor; // the column's end edge, or the marker's centre (a rectangle without extent)
};

// How far a label's box is from a mark: nothing for a box within the mark's column, else from the box to the
// middle of the mark's anchor (the middle of a column's end, a marker's centre).
double markDistance(const QRectF& box, const LabelMark& mark);
// How much nearer another mark may be before a label reads as its: less than a pixel's half is a tie.
inline constexpr double kNearerTie = 0.5;
// How far beside its marks a period's largest or smallest value may stand where none of its marks' places
// keeps the rules: along the value axis, lines past the label's line through its mark's end; along the
// category axis, digits past its period's cluster of marks. So far a reader still takes it for the mark's.
inline constexpr double kEndReachLines = 3;
inline constexpr double kEndReachDigits = 3;
// The places looked at there stand two pixels apart: a pixel more or less reads the same.
inline constexpr double kEndStep = 2;
// The least gap between two labels, or a label and an axis's text, on different lines.
inline constexpr double kLabelGap = 2;

// A label's mark and its candidate places in each arrangement the chart offers (level past the columns,
// upright past them, or either), each list best first.
struct LabelRequest {
    LabelMark mark;
    QList<QList<LabelPlace>> arrangements;
};

// A shape a series draws: a column's or a marker's box, or a line segment. Segments and markers keep every
// label off, their own series' too; a column may carry its own mark's label (`mark`, the request's index).
struct SeriesShape {
    int series = 0;
    QRectF box;
    std::optional<QLineF> segment; // a segment of a line; box is then its bounding box
    bool ofLine = false;
    qsizetype mark = -1;
};

// How a chart's labels share the room where not all of them fit. A crowded chart (of many series) keeps
// each period legible as a whole: a period whose largest or smallest value finds no place shows no other
// value, and the marks that repeat a value shown get a label all of a period's or none. A chart of one or
// two series labels every point it can: each label that finds a place, equal values too; where no
// arrangement shows every label, a search tries the places of all arrangements together, and a label that
// only the area keeps out widens the value axis.
struct LabelSharing {
    bool othersNeedEnds = true;
    bool repeatsAllOrNone = true;
    bool searchTogether = false;
    bool widenForLeftOut = false;
};
inline constexpr LabelSharing kCrowdedSharing{true, true, false, false};
inline constexpr LabelSharing kEveryPointSharing{false, false, true, true};
// The most series a chart may have and still label every point.
inline constexpr qsizetype kMostSeriesLabelledEverywhere = 2;
inline constexpr LabelSharing labelSharingFor(qsizetype seriesCount) {
    return seriesCount <= kMostSeriesLabelledEverywhere ? kEveryPointSharing : kCrowdedSharing;
}

// Where labels may stand: within `area`, each on its value's side of the zero line, at `zero` along the value
// axis (which runs up, or right when `horizontal`); a zero value may stand on either side; and how they
// share the room.
// Between two labels on one line, and between a label and an axis's text beside it, `lineGap` (a digit's
// width): nearer, a reader takes the two numbers for one, a digit group's space being narrower. Labels on
// different lines keep kLabelGap. `axisTexts` are the boxes of the axes' texts as drawn.
struct LabelRules {
    QRectF area;
    double zero = 0;
    bool horizontal = false;
    LabelSharing sharing = kCrowdedSharing;
    double lineGap = kLabelGap;
    QList<QRectF> axisTexts;
};

// Whether a box stands on the side of the zero line of a value.
bool onValueSide(const QRectF& box, double value, const LabelRules& rules);

// Which requests hold their period's largest or smallest value: those labels are placed first.
QList<bool> periodEnds(const QList<LabelRequest>& labels);

// The place each label takes, in the order asked, or nothing for a label left out. The labels are placed by
// priority: every period's largest and smallest value (a label of a value several marks share on whichever
// of them first has a place), then the period's other values, rank by rank across the periods, then the
// marks that repeat a value shown in their period, as the rules' sharing says. Each arrangement is tried;
// the one that shows the most period ends is taken, then the most other values, then the most repeats, the
// earliest on a tie; then, where the sharing asks and a label is left out, the search over the places of all
// arrangements together. A period's largest or smallest value that none of its marks' places holds takes,
// before the period's other values, the first place that keeps the rules in any arrangement, or else the
// free place nearest its marks beside its period's cluster (kEndReachLines, kEndReachDigits). Labels keep
// the rules' gaps from each other and from the axes' texts. `beyondArea`, when given, receives for each
// label left out its places in any arrangement that break no rule but the area's, the other labels aside.
QList<std::optional<LabelPlace>> placeLabels(const QList<LabelRequest>& labels, const QList<SeriesShape>& shapes,
                                             const LabelRules& rules, QList<QList<QRectF>>* beyondArea = nullptr);

// Whether two labels' boxes stand too near to read apart under the rules' gaps: nearer than kLabelGap, or on
// one line (level labels side by side, upright ones one above the other) nearer than the rules' lineGap.
bool labelsTooNear(const QRectF& a, bool aRotated, const QRectF& b, bool bRotated, const LabelRules& rules);

// Whether a segment crosses or lies in a rectangle.
bool segmentMeetsRect(const QLineF& segment, const QRectF& rect);
