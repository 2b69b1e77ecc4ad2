// Chart text measures: remembered per thread and font, they stay those of the font measuring afresh.
#include "office/ChartStyle.h"
#include "office/ChartText.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

TEST(ChartText, RemembersEachFontsMeasuresApart) {
    const QFont small = chartFont(11, 1), large = chartFont(13, 1), wide = chartFont(12, 2.5);
    const QStringList texts{QStringLiteral("12.34%"), QStringLiteral("单位100"), QStringLiteral("2013年12月"),
                            QString(), QStringLiteral("营业收入增长率")};
    // Twice over: the second round is answered from what the first remembered.
    for (int round = 0; round < 2; ++round)
        for (const QFont& font : {small, large, wide}) {
            const ChartText text(font);
            const QFontMetricsF metrics(font);
            for (const QString& t : texts) {
                SCOPED_TRACE(QStringLiteral("%1 px: %2").arg(font.pixelSize()).arg(t).toStdString());
                EXPECT_EQ(text.advance(t), metrics.horizontalAdvance(t));
                EXPECT_EQ(text.box(t).width(), metrics.horizontalAdvance(t) + 2);
            }
        }
    EXPECT_LT(ChartText(small).advance(texts[1]), ChartText(wide).advance(texts[1]));
}

TEST(ChartText, MeasuresRightPastTheTextsItRemembers) {
    const QFont font = chartFont(12, 1);
    const ChartText text(font);
    const QFontMetricsF metrics(font);
    // More texts than one font's list holds, then the first again.
    for (int i = 0; i < 3000; ++i) {
        const QString t = QString::number(i * 7.25, 'f', 2);
        ASSERT_EQ(text.advance(t), metrics.horizontalAdvance(t)) << t.toStdString();
    }
    EXPECT_EQ(text.advance(QStringLiteral("0.00")), metrics.horizontalAdvance(QStringLiteral("0.00")));
}

// Numbers are measured from their characters' advances where the font allows: the widths stay those of the
// shaped texts, whatever the signs, separators and sizes.
TEST(ChartText, NumbersMeasureAsTheirShapedTexts) {
    const QStringList numbers{QStringLiteral("0"),         QStringLiteral("-12.5"),  QStringLiteral("1,234,567.89"),
                              QStringLiteral("99.99%"),    QStringLiteral("-0.01%"), QStringLiteral("+7"),
                              QStringLiteral("11111"),     QStringLiteral(".,%-+"),  QStringLiteral("1.1.1"),
                              QStringLiteral("12.3 %"),    QStringLiteral("/0"),     QStringLiteral("1e5"),
                              QStringLiteral("１２３"), QStringLiteral("12元")};
    for (const QFont& font : {chartFont(11, 1), chartFont(12, 1), chartFont(13, 1), chartFont(11, 1.73),
                              chartFont(12, 2.5)}) {
        const ChartText text(font);
        const QFontMetricsF metrics(font);
        for (const QString& t : numbers) {
            SCOPED_TRACE(QStringLiteral("%1 px: %2").arg(font.pixelSize()).arg(t).toStdString());
            EXPECT_EQ(text.advance(t), metrics.horizontalAdvance(t));
        }
        for (int i = -500; i < 500; ++i) {
            const QString t = QString::number(i * 13.37, 'f', 2) + (i % 3 == 0 ? QStringLiteral("%") : QString());
            ASSERT_EQ(text.advance(t), metrics.horizontalAdvance(t)) << t.toStdString();
        }
    }
}

} // namespace
