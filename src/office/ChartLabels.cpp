#include "office/ChartLabels.h"

#include <algorithm>
#include <cmath>

namespace {

// Boxes sorted into vertical strips of the chart, so a label is checked only against what lies near it: a
// chart of 100 units has 500 columns and as many labels.
template <typename T> class Strips {
  public:
    Strips(double left, double right) : left_(left) {
        const qsizetype count = std::clamp<qsizetype>(qsizetype((right - left) / kWidth) + 1, 1, 4096);
        strips_.resize(count);
    }

    void add(const QRectF& box, const T& item) {
        const auto [first, last] = range(box);
        for (qsizetype i = first; i <= last; ++i)
            strips_[i].append(item);
    }

    template <typename F> bool any(const QRectF& box, F&& meets) const {
        const auto [first, last] = range(box);
        for (qsizetype i = first; i <= last; ++i)
            for (const T& item : strips_[i])
                if (meets(item)) return true;
        return false;
    }

  private:
    static constexpr double kWidth = 16;

    std::pair<qsizetype, qsizetype> range(const QRectF& box) const {
        const auto at = [this](double x) {
            return std::clamp<qsizetype>(qsizetype(std::floor((x - left_) / kWidth)), 0, strips_.size() - 1);
        };
        return {at(box.left()), at(box.right())};
    }

    double left_;
    QList<QList<T>> strips_;
};

bool overlaps(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

struct Arranged {
    QList<std::optional<LabelPlace>> places;
    int placed = 0;
};

Arranged arrange(const QList<LabelRequest>& labels, qsizetype arrangement, const Strips<qsizetype>& shapeStrips,
                 const QList<SeriesShape>& shapes, const QRectF& freeArea) {
    Arranged result;
    result.places.reserve(labels.size());
    Strips<QRectF> placed(freeArea.left() - kLabelGap, freeArea.right() + kLabelGap);
    for (const LabelRequest& label : labels) {
        std::optional<LabelPlace> chosen;
        const QList<LabelPlace>* places =
            arrangement < label.arrangements.size() ? &label.arrangements[arrangement] : nullptr;
        for (qsizetype p = 0; places && p < places->size() && !chosen; ++p) {
            const LabelPlace& place = (*places)[p];
            if (!freeArea.contains(place.box)) continue;
            const QRectF spaced = place.box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
            if (placed.any(spaced, [&](const QRectF& other) { return overlaps(spaced, other); })) continue;
            const bool blocked = shapeStrips.any(place.box, [&](qsizetype s) {
                const SeriesShape& shape = shapes[s];
                if ((shape.series == label.series && !shape.ofLine) || !overlaps(place.box, shape.box)) return false;
                return !shape.segment || segmentMeetsRect(*shape.segment, place.box);
            });
            if (!blocked) chosen = place;
        }
        if (chosen) {
            placed.add(chosen->box, chosen->box);
            ++result.placed;
        }
        result.places.append(chosen);
    }
    return result;
}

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

QList<std::optional<LabelPlace>> placeLabels(const QList<LabelRequest>& labels, const QList<SeriesShape>& shapes,
                                             const QRectF& freeArea) {
    Strips<qsizetype> shapeStrips(freeArea.left(), freeArea.right());
    for (qsizetype s = 0; s < shapes.size(); ++s)
        shapeStrips.add(shapes[s].box, s);
    qsizetype arrangements = 0;
    for (const LabelRequest& label : labels)
        arrangements = std::max(arrangements, label.arrangements.size());
    Arranged best;
    best.places.resize(labels.size());
    for (qsizetype a = 0; a < arrangements; ++a) {
        Arranged tried = arrange(labels, a, shapeStrips, shapes, freeArea);
        if (a == 0 || tried.placed > best.placed) best = std::move(tried);
        if (best.placed == labels.size()) break; // every label has its place
    }
    return best.places;
}
