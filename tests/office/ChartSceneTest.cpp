// The pies, doughnuts and areas the Qt Charts scene draws, pixel for pixel against the digests of their
// recorded pictures.
#include "office/ChartScene.h"
#include "office/OfficeError.h"
#include "TestCharts.h"

#include <QCryptographicHash>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Five periods and the standard of one or three units; the second unit's values run negative, the third
// has a gap.
ChartDefinition sceneChart(ChartType type, int units, bool percent) {
    ChartDefinition chart = reportChart(units, percent);
    chart.type = type;
    chart.valueAxisTitle = QStringLiteral("金额");
    chart.categoryAxisTitle = QStringLiteral("时间");
    chart.dataLabels = true;
    return chart;
}

// SHA-256 of the picture's pixels, row by row: equal digests are equal pictures.
std::string pixelDigest(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(rgb.constScanLine(y), qsizetype(rgb.width()) * 4));
    return hash.result().toHex().toStdString();
}

struct RecordedPicture {
    const char* name;
    ChartDefinition chart;
    const char* digest;
};

// A digest that changes is a picture that changed: look at it before taking its new digest.
QList<RecordedPicture> recordedPictures() {
    ChartDefinition gradientAreas = sceneChart(ChartType::Area, 3, true);
    for (int i = 0; i < gradientAreas.series.size(); ++i)
        gradientAreas.setGradientFill(i, 28 - i);
    gradientAreas.transparentPlotArea = true;
    return {
        {"pie", sceneChart(ChartType::Pie, 1, true),
         "0fe74c4918572dd220ea745678977e07c74ada3181aadfade0305a16499be07c"},
        {"doughnut", sceneChart(ChartType::Doughnut, 1, false),
         "9371226abee05374aa6a0fe33b59c36610e36b0fed6766a7e5722f8918a8634d"},
        {"area", gradientAreas, "e5a2ab000b1b91932d6a4b16868c7a5ee2e41e4f7607d0e16b8fdd39d987f228"},
        {"stacked_area", sceneChart(ChartType::AreaStacked, 3, false),
         "654c742b579379ec00ca0ee5804492845b057691038f45891446aae7784b2f07"},
    };
}

QImage drawnScene(const ChartDefinition& chart) {
    QImage canvas(830, 500, QImage::Format_ARGB32_Premultiplied);
    drawChartScene(chart, canvas);
    return canvas;
}

TEST(ChartScene, DrawsPiesDoughnutsAndAreasAsRecorded) {
    for (const RecordedPicture& r : recordedPictures()) {
        SCOPED_TRACE(r.name);
        const QImage canvas = drawnScene(r.chart);
        EXPECT_EQ(pixelDigest(canvas), r.digest);
        // To look at a picture that differs: FA_OFFICE_KEEP=<folder>.
        if (qEnvironmentVariableIsSet("FA_OFFICE_KEEP"))
            canvas.save(qEnvironmentVariable("FA_OFFICE_KEEP") + QStringLiteral("/scene-%1.png").arg(r.name));
    }
}

TEST(ChartScene, RefusesAChartOnTwoAxesWithAnOfficeError) {
    QImage canvas(200, 150, QImage::Format_ARGB32_Premultiplied);
    EXPECT_THROW(drawChartScene(sceneChart(ChartType::ColumnClustered, 1, true), canvas), OfficeError);
}

} // namespace
