// The drawing of a Qt Charts scene of a pie, doughnut or area chart, rendered over the canvas.
#include "office/ChartScene.h"
#include "office/ChartStyle.h"
#include "office/ChartValues.h"
#include "office/OfficeError.h"
#include "office/chartscene/AxisStyle.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

enum class Form { Area, StackedArea, Pie, Doughnut };

// The scene draws only the kinds our painter leaves to it; a 3-D pie is drawn as a pie.
Form formOf(ChartType type) {
    switch (type) {
    case ChartType::Area:
        return Form::Area;
    case ChartType::AreaStacked:
        return Form::StackedArea;
    case ChartType::Pie:
    case ChartType::Pie3D:
        return Form::Pie;
    case ChartType::Doughnut:
        return Form::Doughnut;
    default:
        throw OfficeError("a chart on two axes is drawn by the chart painter, not the scene");
    }
}

struct Label {
    QPointF value;           // in the series' value space
    QAbstractSeries* series; // the series whose axes place it
    QString text;
};

class ChartBuilder {
  public:
    ChartBuilder(const ChartDefinition& chartDefinition, QChart* chart, double scale)
        : definition_(chartDefinition), values_(chartDefinition), chart_(chart), scale_(scale) {}

    void build() {
        switch (formOf(definition_.effectiveType())) {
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
            item->setPos(p.x() - r.width() / 2, p.y() - r.height() - 5); // centred 5 pixels above the point
        }
    }

  private:
    std::optional<double> plotted(const ChartSeries& s, qsizetype x) const { return values_.plotted(s, x); }

    // The painter's look of the series at the index: its fill, and its outline, a shade darker, or in the
    // colour itself round a hollow look.
    SeriesLook lookOf(int index) const { return seriesLookOf(definition_, index); }
    QPen outlineOf(const SeriesLook& look) const {
        return look.hollow ? QPen(look.color, 1.5 * scale_) : QPen(look.color.darker(130), 1);
    }

    QBarCategoryAxis* categoryAxis(Qt::Alignment where) {
        auto* axis = new QBarCategoryAxis;
        axis->append(values_.distinctCategories());
        styleAxis(axis, definition_.categoryAxisTitle, scale_);
        chart_->addAxis(axis, where);
        return axis;
    }

    QValueAxis* valueAxis(Qt::Alignment where, double low, double high) {
        // The painter's steps, and as many decimals as the step needs, labelled as the painter labels them.
        const ValueScale scale = ValueScale::enclosing(low, high);
        QValueAxis* axis = needsGrouping(scale) ? groupedAxis(scale) : new QValueAxis;
        axis->setRange(scale.low, scale.high);
        if (!needsGrouping(scale)) {
            axis->setTickCount(scale.ticks);
            axis->setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals) +
                                 (values_.percent() ? QStringLiteral("%%") : QString()));
        }
        styleAxis(axis, definition_.valueAxisTitle, scale_);
        chart_->addAxis(axis, where);
        return axis;
    }

    // Whether a tick of the axis reaches the thousands, where its label is grouped ("6,000,000,000").
    static bool needsGrouping(const ValueScale& scale) {
        return std::max(std::fabs(scale.low), std::fabs(scale.high)) >= 1000;
    }

    // A value axis takes only a printf format, which cannot group digits: the ticks become the boundaries
    // of a category axis, each labelled on its value with the painter's text.
    QValueAxis* groupedAxis(const ValueScale& scale) const {
        auto* axis = new QCategoryAxis;
        axis->setStartValue(scale.low);
        for (int t = 0; t < scale.ticks; ++t)
            axis->append(scale.label(t, values_.percent()), scale.valueAt(t));
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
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
                const SeriesLook look = lookOf(i);
                area->setBrush(lookFill(look, s, false));
                area->setPen(outlineOf(look));
                attach(area, x, y);
                if (k > 0) hideFromLegend(area);
                for (const QPointF& p : runs[k])
                    addLabel(s, p, area);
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
            // Each slice takes the look of the series at its category's place, without a gradient: its own
            // colour up to 100 slices, parted from its neighbours by a white edge; a hollow slice is white
            // within its colour.
            const SeriesLook look = seriesLook(definition_.effectiveType(), int(x));
            slice->setBrush(look.hollow ? QBrush(Qt::white) : QBrush(look.color));
            slice->setPen(look.hollow ? QPen(look.color, 1.5 * scale_) : QPen(Qt::white, 1));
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

    void addLabel(const ChartSeries& s, const QPointF& p, QAbstractSeries* on) {
        const qsizetype index = qsizetype(std::lround(p.x()));
        if (!definition_.dataLabels || index < 0 || index >= s.points.size()) return;
        labels_.append(Label{p, on, ChartValues::labelText(s, index)});
    }

    const ChartDefinition& definition_;
    ChartValues values_;
    QChart* chart_;
    double scale_;
    QList<Label> labels_;
};

} // namespace

std::unique_ptr<QGraphicsScene> layOutChartScene(const ChartDefinition& chartDefinition, const QSize& size) {
    auto scene = std::make_unique<QGraphicsScene>();
    auto* chart = new QChart; // the scene owns it
    ChartBuilder builder(chartDefinition, chart, chartScale(size));
    scene->addItem(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(!chartDefinition.transparentPlotArea);
    chart->setPlotAreaBackgroundBrush(QColor(0xC0, 0xC0, 0xC0));
    chart->legend()->setFont(chartFont(12, chartScale(size)));
    chart->legend()->setAlignment(Qt::AlignBottom); // leaves the width to the categories
    builder.build();
    chart->resize(QSizeF(size));
    chart->layout()->activate();
    builder.placeLabels();
    return scene;
}

void drawChartScene(const ChartDefinition& chartDefinition, QImage& canvas) {
    const QSize size = canvas.size();
    const std::unique_ptr<QGraphicsScene> scene = layOutChartScene(chartDefinition, size);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
}
