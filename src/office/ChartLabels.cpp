#include "office/ChartLabels.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Boxes sorted into the cells of a grid over the chart, so a label is checked only against what lies near it:
// a chart of 100 units has 500 columns or markers and as many labels, a line chart 400 segments.
template <typename T> class Grid {
  public:
    explicit Grid(const QRectF& extent) : origin_(extent.topLeft()) {
        columns_ = std::clamp<qsizetype>(qsizetype(extent.width() / kCell) + 1, 1, 1024);
        rows_ = std::clamp<qsizetype>(qsizetype(extent.height() / kCell) + 1, 1, 1024);
        cells_.resize(columns_ * rows_);
    }

    // Files the item in every cell the box meets, or only in those `inCell` takes.
    template <typename F> void add(const QRectF& box, const T& item, F&& inCell) {
        const Range r = range(box);
        for (qsizetype row = r.top; row <= r.bottom; ++row)
            for (qsizetype column = r.left; column <= r.right; ++column)
                if (inCell(cell(column, row))) cells_[row * columns_ + column].append(item);
    }
    void add(const QRectF& box, const T& item) {
        add(box, item, [](const QRectF&) { return true; });
    }

    template <typename F> bool any(const QRectF& box, F&& meets) const {
        const Range r = range(box);
        for (qsizetype row = r.top; row <= r.bottom; ++row)
            for (qsizetype column = r.left; column <= r.right; ++column)
                for (const T& item : cells_[row * columns_ + column])
                    if (meets(item)) return true;
        return false;
    }

  private:
    static constexpr double kCell = 24;
    struct Range {
        qsizetype left, top, right, bottom;
    };

    // The cell's rectangle; the edge cells reach on without end, holding what lies beyond the grid.
    QRectF cell(qsizetype column, qsizetype row) const {
        constexpr double far = 1e9;
        const double left = column == 0 ? -far : origin_.x() + double(column) * kCell;
        const double top = row == 0 ? -far : origin_.y() + double(row) * kCell;
        const double right = column == columns_ - 1 ? far : origin_.x() + double(column + 1) * kCell;
        const double bottom = row == rows_ - 1 ? far : origin_.y() + double(row + 1) * kCell;
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

    Range range(const QRectF& box) const {
        const auto at = [](double v, double from, qsizetype count) {
            return std::clamp<qsizetype>(qsizetype(std::floor((v - from) / kCell)), 0, count - 1);
        };
        return {at(box.left(), origin_.x(), columns_), at(box.top(), origin_.y(), rows_),
                at(box.right(), origin_.x(), columns_), at(box.bottom(), origin_.y(), rows_)};
    }

    QPointF origin_;
    qsizetype columns_ = 1, rows_ = 1;
    QList<QList<T>> cells_;
};

// The square of the distance from a box to the middle of an anchor: a wide label centred on its column reads
// as that column's even where its end reaches over the neighbour's edge.
double squaredDistance(const QRectF& box, const QRectF& anchor) {
    const QPointF a = anchor.center();
    const double dx = std::max({0.0, a.x() - box.right(), box.left() - a.x()});
    const double dy = std::max({0.0, a.y() - box.bottom(), box.top() - a.y()});
    return dx * dx + dy * dy;
}

// Whether the box lies within the rectangle (QRectF::contains, inline and for normalized rectangles).
bool within(const QRectF& box, const QRectF& rect) {
    return box.left() >= rect.left() && box.right() <= rect.right() && box.top() >= rect.top() &&
           box.bottom() <= rect.bottom() && !rect.isEmpty();
}

bool overlaps(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// The labels in the order they are given room: per period, its groups of marks of one text, the groups of
// the period's largest and smallest value first.
struct Period {
    QList<QList<qsizetype>> groups;
    int ends = 0;   // how many of the first groups hold the largest or smallest value
    QRectF cluster; // the period's marks' bodies together
};

QList<Period> periodsOf(const QList<LabelRequest>& labels) {
    QMap<int, QList<qsizetype>> byCategory;
    for (qsizetype i = 0; i < labels.size(); ++i)
        byCategory[labels[i].mark.category].append(i);
    QList<Period> periods;
    for (const QList<qsizetype>& marks : byCategory) {
        qsizetype highest = marks.front(), lowest = marks.front();
        for (qsizetype i : marks) {
            if (labels[i].mark.value > labels[highest].mark.value) highest = i;
            if (labels[i].mark.value < labels[lowest].mark.value) lowest = i;
        }
        Period period;
        for (qsizetype i : marks)
            period.cluster |= labels[i].mark.body;
        QHash<QString, qsizetype> groupOf;
        for (qsizetype i : marks) {
            const QString& text = labels[i].mark.text;
            const auto found = groupOf.constFind(text);
            if (found != groupOf.cend()) {
                period.groups[*found].append(i);
                continue;
            }
            groupOf.insert(text, period.groups.size());
            period.groups.append(QList<qsizetype>{i});
        }
        const auto moveToFront = [&](qsizetype mark) {
            const qsizetype g = groupOf.value(labels[mark].mark.text);
            if (g < period.ends) return;
            period.groups.move(g, period.ends);
            for (auto it = groupOf.begin(); it != groupOf.end(); ++it)
                if (*it >= period.ends && *it < g) ++*it;
            groupOf[labels[mark].mark.text] = period.ends++;
        };
        moveToFront(highest);
        moveToFront(lowest);
        periods.append(period);
    }
    return periods;
}

// How many places a search for every label's place tries at most: a chart of two series over five periods
// has ten labels of some twenty places each.
constexpr int kSearchTries = 20000;

// One pass of placing the labels in one arrangement, and what it showed: period ends, other values, repeats.
class Placing {
  public:
    Placing(const QList<LabelRequest>& labels, const QList<SeriesShape>& shapes, const LabelRules& rules,
            const Grid<qsizetype>& shapeGrid, const Grid<qsizetype>& markGrid, const QList<int>& textIds,
            qsizetype arrangement, bool endsAnywhere = false)
        : labels_(labels), shapes_(shapes), rules_(rules), shapeGrid_(shapeGrid), markGrid_(markGrid),
          textIds_(textIds), arrangement_(arrangement), endsAnywhere_(endsAnywhere), placed_(rules.area),
          places_(labels.size()) {
        for (const QRectF& text : rules.axisTexts)
            standBox(text, false);
    }

    void run(const QList<Period>& periods) {
        QList<bool> endsShown(periods.size(), true);
        for (qsizetype p = 0; p < periods.size(); ++p) {
            const int ends = placeEnds(periods[p]);
            shown[0] += ends;
            endsShown[p] = ends == periods[p].ends;
        }
        for (int rank = 0;; ++rank) {
            bool more = false;
            for (qsizetype p = 0; p < periods.size(); ++p) {
                const qsizetype g = periods[p].ends + rank;
                if (g >= periods[p].groups.size() || (!endsShown[p] && rules_.sharing.othersNeedEnds)) continue;
                more = true;
                shown[1] += placeGroup(periods[p].groups[g]);
            }
            if (!more) break;
        }
        for (const Period& period : periods)
            shown[2] += placeRepeats(period);
    }

    // Every label that has a place of its own, in a chart of one or two series whose arrangements left one
    // out: each label in order of priority takes its first place in any arrangement, and where a later one
    // then has none, the earlier ones try their next places, for at most kSearchTries tries.
    void search(const QList<Period>& periods) {
        QList<qsizetype> order;
        for (const Period& period : periods)
            for (int g = 0; g < period.ends; ++g)
                order += period.groups[g];
        for (const Period& period : periods)
            for (qsizetype g = period.ends; g < period.groups.size(); ++g)
                order += period.groups[g];
        std::vector<QList<LabelPlace>> candidates(size_t(labels_.size()));
        QList<qsizetype> placeable;
        for (qsizetype i : order) {
            QList<LabelPlace>& own = candidates[size_t(i)];
            for (const QList<LabelPlace>& places : labels_[i].arrangements)
                for (const LabelPlace& place : places)
                    if (keepsTheRules(i, place) && std::none_of(own.begin(), own.end(), [&](const LabelPlace& o) {
                            return o.box == place.box && o.rotated == place.rotated;
                        }))
                        own.append(place);
            if (!own.isEmpty()) placeable.append(i);
        }
        int tries = kSearchTries;
        searchFrom(placeable, 0, candidates, tries);
    }
    bool has(qsizetype i) const { return places_[i].has_value(); }
    qsizetype count() const {
        return std::count_if(places_.begin(), places_.end(), [](const auto& p) { return p.has_value(); });
    }

    QList<std::optional<LabelPlace>> places() && { return std::move(places_); }

    // The places of a label left out, in any arrangement, that break no rule but the area's, the labels
    // placed aside: with more room along the value axis the others may move.
    QList<QRectF> beyondArea(qsizetype i) const {
        QList<QRectF> boxes;
        if (places_[i]) return boxes;
        for (const QList<LabelPlace>& places : labels_[i].arrangements)
            for (const LabelPlace& candidate : places)
                if (!within(candidate.box, rules_.area) && keepsTheRules(i, candidate, false, false))
                    boxes.append(candidate.box);
        return boxes;
    }
    int total() const { return shown[0] + shown[1] + shown[2]; }

    std::array<int, 3> shown{};

  private:
    bool place(qsizetype i) {
        const QList<QList<LabelPlace>>& arrangements = labels_[i].arrangements;
        if (arrangements.isEmpty()) return false;
        for (const LabelPlace& candidate : arrangements[std::min(arrangement_, arrangements.size() - 1)])
            if (keepsTheRules(i, candidate)) {
                take(i, candidate);
                return true;
            }
        return false;
    }

    // Puts the label in the place; gives the index of its box.
    qsizetype take(qsizetype i, const LabelPlace& place) {
        places_[i] = place;
        return standBox(place.box, place.rotated);
    }

    qsizetype standBox(const QRectF& box, bool rotated) {
        placed_.add(box, boxes_.size());
        boxes_.append(box);
        rotated_.append(rotated);
        standing_.append(true);
        return boxes_.size() - 1;
    }

    bool searchFrom(const QList<qsizetype>& order, qsizetype k, const std::vector<QList<LabelPlace>>& candidates,
                    int& tries) {
        if (k == order.size()) return true;
        const qsizetype i = order[k];
        for (const LabelPlace& candidate : candidates[size_t(i)]) {
            if (--tries < 0) return false;
            if (!keepsTheRules(i, candidate)) continue;
            const qsizetype box = take(i, candidate);
            if (searchFrom(order, k + 1, candidates, tries)) return true;
            places_[i].reset();
            standing_[box] = false;
            if (tries < 0) return false;
        }
        return false;
    }

    // A value's label on the first of its marks that has a place.
    bool placeGroup(const QList<qsizetype>& group) {
        for (qsizetype i : group)
            if (place(i)) return true;
        return false;
    }

    // A period's largest and smallest value, the largest first; where one of them finds no place, the other
    // first, as the larger's label may stand aside for the smaller's where the smaller's cannot.
    int placeEnds(const Period& period) {
        const qsizetype firstBox = boxes_.size();
        int shown = 0;
        for (int g = 0; g < period.ends; ++g)
            shown += placeGroup(period.groups[g]);
        if (shown == period.ends || period.ends < 2) return shown;
        const QList<std::optional<LabelPlace>> before = places_;
        const qsizetype boxes = boxes_.size();
        takeBack(period.groups[0] + period.groups[1], firstBox);
        const int swapped = int(placeGroup(period.groups[1])) + int(placeGroup(period.groups[0]));
        if (swapped > shown) return swapped;
        // Back to the first order.
        takeBack(period.groups[0] + period.groups[1], boxes);
        places_ = before;
        for (qsizetype b = firstBox; b < boxes; ++b)
            standing_[b] = true;
        return shown + (endsAnywhere_ ? placeEndsAnywhere(period) : 0);
    }

  public:
    // The period's largest and smallest value left out of their marks' places in this arrangement, each at
    // the first place that keeps the rules anywhere beside its marks.
    int placeEndsAnywhere(const Period& period) {
        int shown = 0;
        for (int g = 0; g < period.ends; ++g) {
            const QList<qsizetype>& group = period.groups[g];
            if (std::any_of(group.begin(), group.end(), [&](qsizetype i) { return places_[i]; })) continue;
            shown += placeAnywhere(group, period.cluster);
        }
        return shown;
    }

  private:
    // A value's label on the first place that keeps the rules in any arrangement of its marks, or else at
    // the free place nearest them in the band beside its period's cluster of marks: along the category axis
    // over the cluster and past its sides by the label and kEndReachDigits digits, along the value axis as
    // far as kEndReachLines lines past the label's line through the mark's end. A place on its own column
    // that is not within it reads as neither.
    bool placeAnywhere(const QList<qsizetype>& group, const QRectF& cluster) {
        for (qsizetype i : group)
            for (const QList<LabelPlace>& places : labels_[i].arrangements)
                for (const LabelPlace& candidate : places)
                    if (keepsTheRules(i, candidate)) {
                        take(i, candidate);
                        return true;
                    }
        const QList<QList<LabelPlace>>& arrangements = labels_[group.front()].arrangements;
        if (arrangements.isEmpty() || arrangements.front().isEmpty() || arrangements.front().front().rotated)
            return false;
        const LabelPlace& level = arrangements.front().front();
        struct Spot {
            double distance;
            qsizetype mark;
            QPointF at;
            double offCentre = 0; // on a tie, the place centred on its mark's anchor first
        };
        // The marks of one value stand on one line across the category axis: a box's nearest is then the
        // nearest along it, the same for every box of a row (a column in a bar chart).
        const bool oneLine = std::all_of(group.begin(), group.end(), [&](qsizetype i) {
            const QPointF a = labels_[i].mark.anchor.center(), b = labels_[group.front()].mark.anchor.center();
            return rules_.horizontal ? a.x() == b.x() : a.y() == b.y();
        });
        QHash<double, qsizetype> nearestAt; // by the box's place across the category axis
        const auto nearestOf = [&](const QRectF& box) {
            const double across = rules_.horizontal ? box.top() : box.left();
            if (oneLine)
                if (const auto found = nearestAt.constFind(across); found != nearestAt.cend()) return *found;
            qsizetype nearest = group.front();
            double least = std::numeric_limits<double>::max();
            for (qsizetype i : group)
                if (const double d = squaredDistance(box, labels_[i].mark.anchor); d < least) {
                    least = d;
                    nearest = i;
                }
            if (oneLine) nearestAt.insert(across, nearest);
            return nearest;
        };
        const LabelMark& first = labels_[group.front()].mark;
        QList<Spot> spots;
        for (const QPointF& at : endBand(level.box.size(), first.anchor.center(), cluster)) {
            const QRectF box(at, level.box.size());
            if (!within(box, rules_.area) || !onValueSide(box, first.value, rules_)) continue;
            const qsizetype mark = nearestOf(box);
            Spot nearest{squaredDistance(box, labels_[mark].mark.anchor), mark, at};
            const QPointF off = box.center() - labels_[nearest.mark].mark.anchor.center();
            nearest.offCentre = off.x() * off.x() + off.y() * off.y();
            spots.append(nearest);
        }
        std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
            return a.distance < b.distance || (a.distance == b.distance && a.offCentre < b.offCentre);
        });
        for (const Spot& spot : spots) {
            const LabelPlace candidate = moved(level, spot.at - level.box.topLeft());
            if (overlaps(candidate.box, labels_[spot.mark].mark.body)) continue;
            if (keepsTheRules(spot.mark, candidate)) {
                take(spot.mark, candidate);
                return true;
            }
        }
        return false;
    }

    // The top left corners, kEndStep apart, of a box of the size in the band beside a cluster of marks whose
    // value's end is at the point.
    QList<QPointF> endBand(const QSizeF& size, const QPointF& end, const QRectF& cluster) const {
        const double across = kEndReachDigits * rules_.lineGap;
        const double along = kEndReachLines * (size.height() + kLabelGap);
        QRectF band; // where the corners go
        if (rules_.horizontal)
            band = QRectF(QPointF(end.x() - size.width() - along, cluster.top() - size.height() - across),
                          QPointF(end.x() + along, cluster.bottom() + across));
        else
            band = QRectF(QPointF(cluster.left() - size.width() - across, end.y() - size.height() - along),
                          QPointF(cluster.right() + across, end.y() + along));
        QList<QPointF> corners;
        for (double y = std::floor(band.top()); y <= band.bottom(); y += kEndStep)
            for (double x = std::floor(band.left()); x <= band.right(); x += kEndStep)
                corners.append(QPointF(x, y));
        return corners;
    }

    static LabelPlace moved(LabelPlace place, const QPointF& by) {
        place.box.translate(by);
        place.drawRect.translate(by);
        return place;
    }

    // Takes back the labels of the marks and the boxes from the one given on.
    void takeBack(const QList<qsizetype>& marks, qsizetype fromBox) {
        for (qsizetype i : marks)
            places_[i].reset();
        for (qsizetype b = fromBox; b < boxes_.size(); ++b)
            standing_[b] = false;
    }

    // The marks of a period that repeat a value shown: all of them or none, but each that has a place at
    // every point's label.
    int placeRepeats(const Period& period) {
        QList<qsizetype> repeats;
        for (const QList<qsizetype>& group : period.groups) {
            const bool shownOnce = std::any_of(group.begin(), group.end(), [&](qsizetype i) { return places_[i]; });
            if (!shownOnce && rules_.sharing.repeatsAllOrNone) return 0; // the period cannot hold all its labels
            if (!shownOnce) continue;
            for (qsizetype i : group)
                if (!places_[i]) repeats.append(i);
        }
        const qsizetype firstBox = boxes_.size();
        QList<qsizetype> placed;
        for (qsizetype i : repeats) {
            if (place(i))
                placed.append(i);
            else if (rules_.sharing.repeatsAllOrNone)
                break;
        }
        if (!rules_.sharing.repeatsAllOrNone || placed.size() == repeats.size()) return int(placed.size());
        takeBack(placed, firstBox);
        return 0;
    }

    // Whether the label may take the place; with `inArea` false, wherever it is along the area, with
    // `clearOfLabels` false, wherever the labels placed stand.
    bool keepsTheRules(qsizetype i, const LabelPlace& candidate, bool inArea = true, bool clearOfLabels = true) const {
        const QRectF& box = candidate.box;
        const LabelMark& mark = labels_[i].mark;
        if ((inArea && !within(box, rules_.area)) || !onValueSide(box, mark.value, rules_)) return false;
        const double reach = std::max(kLabelGap, rules_.lineGap);
        if (clearOfLabels && placed_.any(box.adjusted(-reach, -reach, reach, reach), [&](qsizetype b) {
                return standing_[b] && labelsTooNear(box, candidate.rotated, boxes_[b], rotated_[b], rules_);
            }))
            return false;
        const bool meetsShape = shapeGrid_.any(box, [&](qsizetype s) {
            const SeriesShape& shape = shapes_[s];
            if ((shape.mark == i && !shape.ofLine) || !overlaps(box, shape.box)) return false;
            return !shape.segment || segmentMeetsRect(*shape.segment, box);
        });
        if (meetsShape) return false;
        // Nearer its own mark than any mark of another value: another mark's column or marker keeps off the
        // box (above), which leaves its anchor.
        const double own = markDistance(box, mark);
        const double nearest = (own - kNearerTie) * (own - kNearerTie); // squared, as others are measured
        const QRectF near = box.adjusted(-own, -own, own, own);
        return own <= kNearerTie || !markGrid_.any(near, [&](qsizetype j) {
            const LabelMark& other = labels_[j].mark;
            return j != i && other.value != mark.value && textIds_[j] != textIds_[i] &&
                   squaredDistance(box, other.anchor) < nearest;
        });
    }

    const QList<LabelRequest>& labels_;
    const QList<SeriesShape>& shapes_;
    const LabelRules& rules_;
    const Grid<qsizetype>& shapeGrid_;
    const Grid<qsizetype>& markGrid_;
    const QList<int>& textIds_; // marks of one label text share theirs
    qsizetype arrangement_;
    bool endsAnywhere_; // a period end left out of its marks' places looks beside them
    Grid<qsizetype> placed_;
    QList<QRectF> boxes_;  // the placed labels' boxes, after the axes' texts
    QList<bool> rotated_;  // each box's label reads upward
    QList<bool> standing_; // false for a box taken back
    QList<std::optional<LabelPlace>> places_;
};

} // namespace

bool segmentMeetsRect(const QLineF& segment, const QRectF& rect) {
    // Clips the segment's parameter range to the rectangle's four sides (Liang-Barsky).
    const double dx = segment.dx(), dy = segment.dy();
    double from = 0, to = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {segment.x1() - rect.left(), rect.right() - segment.x1(), segment.y1() - rect.top(),
                        rect.bottom() - segment.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false; // parallel to the side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to) return false;
    }
    return true;
}

bool labelsTooNear(const QRectF& a, bool aRotated, const QRectF& b, bool bRotated, const LabelRules& rules) {
    if (overlaps(a.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap), b)) return true;
    if (aRotated != bRotated) return false;
    // On one line: across the reading the two share rows; along it they stand less than a line's gap apart.
    const bool sideBySide = aRotated ? a.left() < b.right() && b.left() < a.right()
                                     : a.top() < b.bottom() && b.top() < a.bottom();
    if (!sideBySide) return false;
    const double apart = aRotated ? std::max(b.top() - a.bottom(), a.top() - b.bottom())
                                  : std::max(b.left() - a.right(), a.left() - b.right());
    return apart < rules.lineGap;
}

double markDistance(const QRectF& box, const LabelMark& mark) {
    return within(box, mark.body) ? 0 : std::sqrt(squaredDistance(box, mark.anchor));
}

bool onValueSide(const QRectF& box, double value, const LabelRules& rules) {
    constexpr double kEdge = 1e-6;
    if (value == 0) return true;
    if (rules.horizontal) return value > 0 ? box.left() >= rules.zero - kEdge : box.right() <= rules.zero + kEdge;
    return value > 0 ? box.bottom() <= rules.zero + kEdge : box.top() >= rules.zero - kEdge;
}

QList<bool> periodEnds(const QList<LabelRequest>& labels) {
    QList<bool> ends(labels.size(), false);
    for (const Period& period : periodsOf(labels))
        for (int g = 0; g < period.ends; ++g)
            for (qsizetype i : period.groups[g])
                ends[i] = true;
    return ends;
}

QList<std::optional<LabelPlace>> placeLabels(const QList<LabelRequest>& labels, const QList<SeriesShape>& shapes,
                                             const LabelRules& rules, QList<QList<QRectF>>* beyondArea) {
    const QRectF& area = rules.area;
    Grid<qsizetype> shapeGrid(area);
    for (qsizetype s = 0; s < shapes.size(); ++s) {
        const std::optional<QLineF>& segment = shapes[s].segment;
        shapeGrid.add(shapes[s].box, s,
                      [&](const QRectF& cell) { return !segment || segmentMeetsRect(*segment, cell); });
    }
    Grid<qsizetype> markGrid(area);
    for (qsizetype i = 0; i < labels.size(); ++i)
        markGrid.add(labels[i].mark.anchor, i);
    const QList<Period> periods = periodsOf(labels);
    QHash<QString, int> idOfText;
    QList<int> textIds;
    for (const LabelRequest& label : labels) {
        const auto found = idOfText.constFind(label.mark.text);
        textIds.append(found != idOfText.cend() ? *found : *idOfText.insert(label.mark.text, int(idOfText.size())));
    }
    qsizetype arrangements = 1;
    for (const LabelRequest& label : labels)
        arrangements = std::max(arrangements, label.arrangements.size());
    std::optional<Placing> best;
    qsizetype bestArrangement = 0;
    for (qsizetype a = 0; a < arrangements; ++a) {
        Placing tried(labels, shapes, rules, shapeGrid, markGrid, textIds, a);
        tried.run(periods);
        if (!best || tried.shown > best->shown) {
            best.emplace(std::move(tried));
            bestArrangement = a;
        }
        if (best->total() == labels.size()) break; // every label has its place
    }
    // The arrangement taken, again, its period ends left out looking beside their marks (once: the look
    // costs as much as all the arrangements together).
    const auto endLeftOut = [&](const Placing& placing) {
        for (const Period& period : periods)
            for (int g = 0; g < period.ends; ++g)
                if (std::none_of(period.groups[g].begin(), period.groups[g].end(),
                                 [&](qsizetype i) { return placing.has(i); }))
                    return true;
        return false;
    };
    if (endLeftOut(*best)) {
        Placing anywhere(labels, shapes, rules, shapeGrid, markGrid, textIds, bestArrangement, true);
        anywhere.run(periods);
        if (anywhere.shown >= best->shown) best.emplace(std::move(anywhere));
    }
    if (rules.sharing.searchTogether && best->count() < labels.size()) {
        Placing searched(labels, shapes, rules, shapeGrid, markGrid, textIds, 0);
        searched.search(periods);
        if (searched.count() > best->count()) {
            best.emplace(std::move(searched));
            for (const Period& period : periods)
                best->placeEndsAnywhere(period);
        }
    }
    if (beyondArea) {
        beyondArea->clear();
        for (qsizetype i = 0; i < labels.size(); ++i)
            beyondArea->append(best->beyondArea(i));
    }
    return std::move(*best).places();
}
