#pragma once

#include "office/ChartLabels.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <utility>

// The candidate places of a data label around its mark, best first, for every kind of mark the painter
// draws: a column's end, a bar's end and a line's marker. Each kind stands its label a gap past the mark on
// its value's side (kMarkGaps); every other place of the kind is that place moved in, leaning, a line
// further or, on a column, inside it.

enum class MarkKind { Column, Bar, Marker };

// Where a label goes around its mark's point, and how it then reads.
enum class Side { Above, Below, Right, Left };

// Whether a point of a line is a peak (no neighbour higher), a dip (no neighbour lower) or neither: a peak's
// label is tried above it first, a dip's below.
enum class Turn { Peak, Dip, Slope };

// How far a label's ink stands from its mark, by kind: past the mark on the side a value reading up (right
// in a bar chart) or down goes, and within a column from its end. A marker's gaps are from its edge.
struct MarkGaps {
    Side up, down;
    double pastUp, pastDown, inside;
};
inline constexpr double kColumnTopGap = 5;  // above a positive column's end
inline constexpr double kColumnFootGap = 3; // below a negative column's end, and within a column from its end
inline constexpr double kBarEndGap = 4;     // beside a bar's end, past it or on it
inline constexpr double kMarkerClearance = 2; // off a marker's edge, every way
inline constexpr MarkGaps kMarkGaps[] = {
    {Side::Above, Side::Below, kColumnTopGap, kColumnFootGap, kColumnFootGap},        // MarkKind::Column
    {Side::Right, Side::Left, kBarEndGap, kBarEndGap, kBarEndGap},                    // MarkKind::Bar
    {Side::Above, Side::Below, kMarkerClearance, kMarkerClearance, kMarkerClearance}, // MarkKind::Marker
};

// What the places are measured in: a data label's line and the rows of it its ink fills, half the band a
// level label is drawn in (wider than any label, so a label that keeps its place keeps its pixels), the
// labels' area and zero line, the markers' radius, and whether the chart's columns may hold their labels.
struct LabelFrame {
    double lineHeight = 0;
    std::pair<double, double> ink;
    double bandReach = 0;
    QRectF area;
    double zero = 0;
    double markerRadius = 0;
    bool columnsHoldLabels = true;
};

// A label to place: its mark, the point it is placed about (the middle of a column's end, a marker's
// centre), its text's width, whether its value reads up (right in a bar chart) and its line's turn there.
struct LabelSpot {
    LabelMark mark;
    QPointF point;
    double width = 0;
    bool up = true;
    Turn turn = Turn::Peak;
};

// The place past the mark on its value's side: the first a period's largest and smallest value take, which
// the value axis makes room for.
LabelPlace outwardPlace(MarkKind kind, const LabelSpot& spot, const LabelFrame& frame);

// The places of the label in each arrangement the kind offers, each list best first.
QList<QList<LabelPlace>> labelPlaces(MarkKind kind, const LabelSpot& spot, const LabelFrame& frame);
