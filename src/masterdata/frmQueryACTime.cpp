/*
 * Builds a read-only view of the analysis periods held in the run-time state. The constructor does
 * all the work: it creates one frame per possible period, fills the frames of the periods that are
 * set, and adds a line on the period kind. The values are read once, so a window that is already
 * open does not follow later changes of the state.
 */
#include "masterdata/frmQueryACTime.h"

#include "common/RunState.h"
#include "masterdata/AnalysisPeriods.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char16_t* const SeriesCaptions[] = {u"报表系列之一", u"报表系列之二", u"报表系列之三", u"报表系列之四",
                                          u"报表系列之五"};
// One letter per period, built into the object names: the second period's year label is
// lblBZcfzYear.
const char PeriodLetters[] = "ABCDE";

// A value label shows the period's field, one blank and its own caption ("2013 年"); it keeps the bare
// caption while no period is set.
QLabel* valueLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // the stored field as it was typed
    label->setProperty("designCaption", caption);
    return label;
}

// The caption comes from the property and not from the label's text, so a second call would
// replace the old value instead of adding to it.
void showValue(QLabel* label, const QString& value) {
    label->setText(value + ' ' + label->property("designCaption").toString());
}

} // namespace

frmQueryACTime::frmQueryACTime(AppContext& ctx, QWidget* parent) : QDialog(parent) {
    setObjectName("frmQueryACTime");
    setWindowTitle(QStringLiteral("查询分析时间"));
    const RunState& state = ctx.state;
    const int count = state.periodCount();

    auto* grid = new QGridLayout;
    for (int k = 1; k <= RunState::MaxPeriods; ++k) {
        auto* frame = new QGroupBox(QString::fromUtf16(SeriesCaptions[k - 1]), this);
        const QString letter(QChar::fromLatin1(PeriodLetters[k - 1]));
        // The order matters: the fields array below is matched to these labels by index, and the
        // layout takes the first three for the upper line and the last two for the lower.
        QLabel* values[] = {
            valueLabel("lbl" + letter + "ZcfzYear", QStringLiteral("年"), frame),
            valueLabel("lbl" + letter + "ZcfzMonth", QStringLiteral("月"), frame),
            valueLabel("lbl" + letter + "ZcfzDate", QStringLiteral("日"), frame),
            valueLabel("lbl" + letter + "SXYear", QStringLiteral("年"), frame),
            valueLabel("lbl" + letter + "SXMonth", QStringLiteral("月"), frame),
        };
        // The figure kind of the period; never shown.
        auto* kind = new QLabel(frame);
        kind->setObjectName("Label" + QString::number(k));
        kind->setTextFormat(Qt::PlainText);
        kind->setVisible(false);

        auto* form = new QGridLayout(frame);
        form->addWidget(new QLabel(QStringLiteral("资产负债表、自定义报表："), frame), 0, 0);
        for (int i = 0; i < 3; ++i)
            form->addWidget(values[i], 0, i + 1);
        form->addWidget(new QLabel(QStringLiteral("损益表、现金流量表："), frame), 1, 0);
        // Labels 3 and 4 go to columns 1 and 2, under the year and month of the line above.
        for (int i = 3; i < 5; ++i)
            form->addWidget(values[i], 1, i - 2);

        // Frames past the number of set periods keep their bare captions, and PeriodTable is not
        // read for them.
        if (k <= count) {
            const AnalysisPeriod& p = state.PeriodTable[k - 1];
            const QString fields[] = {p.ZcfzYear, p.ZcfzMonth, p.ZcfzDate, p.SXYear, p.SXMonth};
            for (int i = 0; i < 5; ++i)
                showValue(values[i], fields[i]);
            kind->setText(p.Ysorsj);
        }
        // Periods 1 to 3 fill rows 0 to 2 of the left column, 4 and 5 rows 0 and 1 of the right
        // one. That leaves row 2 on the right free for the kind line.
        grid->addWidget(frame, k <= 3 ? k - 1 : k - 4, k <= 3 ? 0 : 1);
    }

    auto* kindLine = new QLabel(QStringLiteral("当前分析执行按    "), this);
    kindLine->setObjectName("lblAnaPeriodtype");
    auto* label10 = new QLabel(this);
    label10->setObjectName("Label10");
    label10->setVisible(false);
    if (count > 0) {
        // When periodKindLine has no text for these day counts, the label keeps its opening words.
        if (const auto line = periodKindLine(state.PeriodDays, state.CumulativeDays))
            kindLine->setText(*line);
        if (state.PeriodDays == 30 || state.PeriodDays == 90 || state.PeriodDays == 180 ||
            state.PeriodDays == 365)
            label10->setText(QStringLiteral("自定义报表按实际指定日期进行分析"));
    }
    auto* right = new QVBoxLayout;
    right->addWidget(kindLine);
    right->addWidget(label10);
    grid->addLayout(right, 2, 1);

    auto* cmdCancel = new QPushButton(QStringLiteral("退出"), this);
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}
