#include "office/ChartScene.h"

#include "office/ChartStyle.h"
#include "office/ChartValues.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <cmath>

namespace {

enum class Form { Line, Column, Bar, Area, StackedArea, Pie, Doughnut };

// Qt Charts has no 3-D, cylinder, cone or pyramid charts: the scene draws those in their 2-D form (3-D pie as
// a pie; 3-D, cylinder, cone and pyramid columns as clustered columns).
Form formOf(ChartType type) {
    switch (type) {
    case ChartType::LineMarkers:
        return Form::Line;
    case ChartType::BarClustered:
        return Form::Bar;
    case ChartType::Area:
        return Form::Area;
    case ChartType::AreaStacked:
        return Form::StackedArea;
    case ChartType::Pie:
    case ChartType::Pie3D:
        return Form::Pie;
    case ChartType::Doughnut:
        return Form::Doughnut;
    case ChartType::ColumnClustered:
    case ChartType::Column3D:
    case ChartType::CylinderColumn:
    case ChartType::ConeColumn:
    case ChartType::PyramidColumn:
        break;
    }
    return Form::Column;
}

struct Label {
    QPointF value;           // in the series' value space
    QAbstractSeries* series; // the series whose axes place it
    QString text;
    Qt::Alignment side; // where the text sits around the point
};

class ChartBuilder {
  public:
    ChartBuilder(const ChartDefinition& chartDefinition, QChart* chart, double scale)
        : definition_(chartDefinition), values_(chartDefinition), chart_(chart), scale_(scale) {}

    void build() {
        switch (formOf(definition_.effectiveType())) {
        case Form::Line:
            lines();
            break;
        case Form::Column:
            bars(false);
            break;
        case Form::Bar:
            bars(true);
            break;
        case Form::Area:
            areas(false);
            break;
        case Form::StackedArea:
            areas(true);
            break;
        case Form::Pie:
            pie(0.0);
            break;
        case Form::Doughnut:
            pie(0.5);
            break;
        }
    }

    // Places the data labels once the chart is laid out.
    void placeLabels() {
        const QFont font = chartFont(11, scale_);
        for (const Label& l : labels_) {
            auto* item = new QGraphicsSimpleTextItem(l.text, chart_);
            item->setFont(font);
            item->setBrush(QColor(0x26, 0x26, 0x26));
            item->setZValue(1000); // above every series
            const QPointF p = chart_->mapToPosition(l.value, l.series);
            const QRectF r = item->boundingRect();
            QPointF at(p.x() - r.width() / 2, p.y() - r.height() - 5);
            if (l.side == Qt::AlignBottom) at.setY(p.y() + 3);
            if (l.side == Qt::AlignRight) at = QPointF(p.x() + 4, p.y() - r.height() / 2);
            if (l.side == Qt::AlignLeft) at = QPointF(p.x() - r.width() - 4, p.y() - r.height() / 2);
            item->setPos(at);
        }
    }

  private:
    std::optional<double> plotted(const ChartSeries& s, qsizetype x) const { return values_.plotted(s, x); }

    QColor colorOf(int index) const { return seriesColorOf(definition_, index); }
    QBrush brushOf(int index, bool horizontalBars) const {
        return seriesBrushOf(definition_, index, horizontalBars);
    }

    QBarCategoryAxis* categoryAxis(Qt::Alignment where) {
        auto* axis = new QBarCategoryAxis;
        axis->append(values_.distinctCategories());
        styleAxis(axis, definition_.categoryAxisTitle, scale_);
        chart_->addAxis(axis, where);
        return axis;
    }

    QValueAxis* valueAxis(Qt::Alignment where, double low, double high) {
        auto* axis = new QValueAxis;
        if (low == high) high = low + 1;
        axis->setRange(low, high);
        axis->applyNiceNumbers();
        // Amounts of hundreds of millions read in full, not as "4e+08".
        axis->setLabelFormat(values_.percent() ? QStringLiteral("%.0f%%") : QStringLiteral("%.15g"));
        styleAxis(axis, definition_.valueAxisTitle, scale_);
        chart_->addAxis(axis, where);
        return axis;
    }

    void attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
        chart_->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }

    void hideFromLegend(QAbstractSeries* series) {
        for (QLegendMarker* m : chart_->legend()->markers(series))
            m->setVisible(false);
    }

    // Runs of consecutive points that are not gaps, as (index, value) lists.
    QList<QList<QPointF>> segments(const ChartSeries& s, const QList<double>* base = nullptr) const {
        QList<QList<QPointF>> runs;
        QList<QPointF> run;
        for (qsizetype x = 0; x < definition_.categories.size(); ++x) {
            const auto v = plotted(s, x);
            if (!v) {
                if (!run.isEmpty()) runs.append(run);
                run.clear();
                continue;
            }
            run.append(QPointF(double(x), *v + (base ? (*base)[x] : 0)));
        }
        if (!run.isEmpty()) runs.append(run);
        return runs;
    }

    void lines() {
        double low, high;
        values_.bounds(low, high);
        auto* x = categoryAxis(Qt::AlignBottom);
        auto* y = valueAxis(Qt::AlignLeft, low, high);
        for (int i = 0; i < definition_.series.size(); ++i) {
            const ChartSeries& s = definition_.series[i];
            QList<QList<QPointF>> runs = segments(s);
            if (runs.isEmpty()) runs.append(QList<QPointF>());
            // A gap splits the line; the pieces share the series' look and its one legend entry.
            for (qsizetype k = 0; k < runs.size(); ++k) {
                auto* line = new QLineSeries;
                line->setName(s.name);
                line->append(runs[k]);
                line->setPen(QPen(colorOf(i), 2.5 * scale_));
                line->setPointsVisible(true);
                line->setMarkerSize(7 * scale_);
                attach(line, x, y);
                if (k > 0) hideFromLegend(line);
                for (const QPointF& p : runs[k])
                    addLabel(s, p, line, Qt::AlignTop);
            }
        }
    }

    void bars(bool horizontal) {
        double low, high;
        values_.bounds(low, high);
        QAbstractBarSeries* series = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                                : static_cast<QAbstractBarSeries*>(new QBarSeries);
        const int n = int(definition_.series.size());
        for (int i = 0; i < n; ++i) {
            const ChartSeries& s = definition_.series[i];
            auto* set = new QBarSet(s.name);
            for (qsizetype x = 0; x < definition_.categories.size(); ++x) {
                // A gap draws no bar: zero height, and no label.
                const auto v = plotted(s, x);
                set->append(v.value_or(0));
            }
            set->setBrush(brushOf(i, horizontal));
            set->setPen(QPen(colorOf(i).darker(130), 0.8));
            series->append(set);
        }
        QAbstractAxis* categories = categoryAxis(horizontal ? Qt::AlignLeft : Qt::AlignBottom);
        QAbstractAxis* values = valueAxis(horizontal ? Qt::AlignBottom : Qt::AlignLeft, low, high);
        if (horizontal)
            attach(series, values, categories);
        else
            attach(series, categories, values);
        const double width = series->barWidth();
        for (int i = 0; i < n; ++i) {
            const ChartSeries& s = definition_.series[i];
            for (qsizetype x = 0; x < definition_.categories.size(); ++x) {
                const auto v = plotted(s, x);
                if (!v) continue;
                const double centre = double(x) - width / 2 + (i + 0.5) * width / n;
                if (horizontal)
                    addLabel(s, x, QPointF(*v, centre), series, *v < 0 ? Qt::AlignLeft : Qt::AlignRight);
                else
                    addLabel(s, x, QPointF(centre, *v), series, *v < 0 ? Qt::AlignBottom : Qt::AlignTop);
            }
        }
    }

    void areas(bool stacked) {
        double low, high;
        values_.bounds(low, high, stacked);
        auto* x = categoryAxis(Qt::AlignBottom);
        auto* y = valueAxis(Qt::AlignLeft, low, high);
        QList<double> base(definition_.categories.size(), 0.0);
        for (int i = 0; i < definition_.series.size(); ++i) {
            const ChartSeries& s = definition_.series[i];
            QList<QList<QPointF>> runs = segments(s, stacked ? &base : nullptr);
            if (runs.isEmpty()) runs.append(QList<QPointF>());
            for (qsizetype k = 0; k < runs.size(); ++k) {
                auto* upper = new QLineSeries;
                upper->append(runs[k]);
                QLineSeries* lower = nullptr;
                if (stacked) {
                    lower = new QLineSeries;
                    for (const QPointF& p : runs[k])
                        lower->append(p.x(), base[qsizetype(p.x())]);
                }
                // A single point still shows as a sliver, so a lone valid value is not lost.
                if (runs[k].size() == 1) {
                    const QPointF p = runs[k].front();
                    upper->clear();
                    upper->append(p.x() - 0.05, p.y());
                    upper->append(p.x() + 0.05, p.y());
                    if (lower) {
                        lower->clear();
                        lower->append(p.x() - 0.05, base[qsizetype(p.x())]);
                        lower->append(p.x() + 0.05, base[qsizetype(p.x())]);
                    }
                }
                auto* area = new QAreaSeries(upper, lower);
                // The area draws the lines but does not own them.
                upper->setParent(area);
                if (lower) lower->setParent(area);
                area->setName(s.name);
                area->setBrush(brushOf(i, false));
                area->setPen(QPen(colorOf(i).darker(130), 1));
                attach(area, x, y);
                if (k > 0) hideFromLegend(area);
                for (const QPointF& p : runs[k])
                    addLabel(s, p, area, Qt::AlignTop);
            }
            if (stacked)
                for (qsizetype c = 0; c < base.size(); ++c) {
                    const auto v = plotted(s, c);
                    if (v) base[c] += *v;
                }
        }
    }

    void pie(double hole) {
        auto* series = new QPieSeries;
        series->setHoleSize(hole);
        series->setPieSize(0.7);
        chart_->addSeries(series);
        if (definition_.series.isEmpty()) return;
        // A pie shows the first series only, as the chart application does.
        const ChartSeries& s = definition_.series.front();
        for (qsizetype x = 0; x < definition_.categories.size() && x < s.points.size(); ++x) {
            const auto v = plotted(s, x);
            if (!v || *v == 0) continue;
            auto* slice = series->append(definition_.categories[x], std::fabs(*v));
            slice->setBrush(seriesColor(int(x)));
            slice->setPen(QPen(Qt::white, 1));
            if (definition_.dataLabels) {
                slice->setLabel(ChartValues::labelText(s, x));
                slice->setLabelVisible(true);
                slice->setLabelFont(chartFont(11, scale_));
            }
        }
        // The legend names the categories even when the slices carry values.
        const QList<QLegendMarker*> markers = chart_->legend()->markers(series);
        qsizetype m = 0;
        for (qsizetype x = 0; x < definition_.categories.size() && x < s.points.size() && m < markers.size();
             ++x) {
            const auto v = plotted(s, x);
            if (v && *v != 0) markers[m++]->setLabel(definition_.categories[x]);
        }
    }

    void addLabel(const ChartSeries& s, const QPointF& p, QAbstractSeries* on, Qt::Alignment side) {
        addLabel(s, qsizetype(std::lround(p.x())), p, on, side);
    }
    void addLabel(const ChartSeries& s, qsizetype index, const QPointF& p, QAbstractSeries* on,
                  Qt::Alignment side) {
        if (!definition_.dataLabels || index < 0 || index >= s.points.size()) return;
        labels_.append(Label{p, on, ChartValues::labelText(s, index), side});
    }

    const ChartDefinition& definition_;
    ChartValues values_;
    QChart* chart_;
    double scale_;
    QList<Label> labels_;
};

} // namespace

void drawChartScene(const ChartDefinition& chartDefinition, QImage& canvas) {
    const QSize size = canvas.size();
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(!chartDefinition.transparentPlotArea);
    chart->setPlotAreaBackgroundBrush(QColor(0xC0, 0xC0, 0xC0));
    const double scale = chartScale(size);
    chart->legend()->setFont(chartFont(12, scale));
    chart->legend()->setAlignment(Qt::AlignBottom); // leaves the width to the categories

    ChartBuilder builder(chartDefinition, chart, scale);
    builder.build();
    chart->resize(QSizeF(size));
    chart->layout()->activate();
    builder.placeLabels();

    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
}
