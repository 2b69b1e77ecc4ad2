#include "office/chartscene/AxisStyle.h"

#include "office/ChartStyle.h"

#include <QAbstractAxis>

void styleAxis(QAbstractAxis* axis, const QString& title, double scale) {
    axis->setLabelsFont(chartFont(12, scale));
    axis->setTruncateLabels(false); // a period "2013年12月31日" is read whole, never cut to "2013年12月3..."
    axis->setTitleFont(chartFont(13, scale));
    axis->setTitleText(title);
    axis->setTitleVisible(!title.isEmpty());
    axis->setGridLineColor(QColor(0xD9, 0xD9, 0xD9));
    axis->setLinePenColor(QColor(0x86, 0x86, 0x86));
}
