/*
 * Collects the number, kind and dates of the analysis periods and writes them to the run-time
 * state on confirmation. The constructor builds a settings frame and five period frames, whose
 * controls are kept in series_. While the user moves through the dialog, eventFilter reacts to
 * focus changes: it switches period frames on and off, checks years and rebuilds the day lists. OK
 * takes all texts through input, has them checked, and either puts the focus on the refused
 * control or applies them and closes.
 */
#include "masterdata/frmSetACTime.h"

#include "common/InputChecks.h"
#include "common/MessageService.h"
#include "widgets/DayList.h"
#include "widgets/FocusHooks.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char16_t* const SeriesCaptions[] = {u"报表系列之一", u"报表系列之二", u"报表系列之三", u"报表系列之四",
                                          u"报表系列之五"};

// Both ends are included and the direction follows from their order: 3 to 1 steps by -1, stops at
// 0 and gives 3, 2, 1. Equal ends give one entry.
QStringList numbersFromTo(int first, int last) {
    QStringList list;
    const int step = first <= last ? 1 : -1;
    for (int n = first; n != last + step; n += step)
        list << QString::number(n);
    return list;
}

QComboBox* listCombo(const QString& name, const QStringList& items, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

// The box limits the length to four characters but accepts letters too; yearLeft checks the
// content when the focus leaves.
QLineEdit* yearBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(4);
    box->setMaximumWidth(60);
    return box;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

frmSetACTime::frmSetACTime(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmSetACTime");
    setWindowTitle(QStringLiteral("设定分析时间"));

    auto* grid = new QGridLayout;
    grid->addWidget(buildSettingsFrame(), 0, 0);
    grid->addWidget(buildSeriesFrame(1), 1, 0);
    grid->addWidget(buildSeriesFrame(2), 2, 0);
    grid->addWidget(buildSeriesFrame(3), 0, 1);
    grid->addWidget(buildSeriesFrame(4), 1, 1);
    grid->addWidget(buildSeriesFrame(5), 2, 1);

    auto* cmdOk = new QPushButton(QStringLiteral("确定"), this);
    cmdOk->setObjectName("cmdOk");
    // With autoDefault off on both buttons, Enter in a year box does not press OK or Cancel.
    cmdOk->setAutoDefault(false);
    cmdCancel_ = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &frmSetACTime::confirm);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Opening state: no period input usable until the count box has had the focus and left it.
    for (int k = 1; k <= RunState::MaxPeriods; ++k)
        setSeriesEnabled(k, false);
    // Entry 0 of this list is "2", the smallest number of periods offered.
    cmbACNum_->setCurrentIndex(0);
    cmbACType_->setCurrentIndex(0);
    // Set directly, because choosing entry 0 of a list that already stands on it sends no index
    // change, and the handler that switches this box would not run.
    ljts_->setEnabled(false);
    ljts_->setCurrentText(QString::number(MaxCumulativeDays));
}

QWidget* frmSetACTime::buildSettingsFrame() {
    auto* frame = new QGroupBox(QStringLiteral("分析期间设定"), this);
    cmbACNum_ = listCombo("cmbACNum", numbersFromTo(2, RunState::MaxPeriods), frame);
    cmbACType_ = listCombo("cmbACType", periodKinds(), frame);
    // The list runs downwards, so the largest number of days comes first. A value can also be
    // typed; NoInsert keeps typed values out of the list, and input reads the text either way.
    ljts_ = listCombo("ljts", numbersFromTo(MaxCumulativeDays, 1), frame);
    ljts_->setEditable(true);
    ljts_->setInsertPolicy(QComboBox::NoInsert);

    auto* form = new QGridLayout(frame);
    form->addWidget(buddyLabel(QStringLiteral("比较、分析期间数目：  分析"), cmbACNum_, frame), 0, 0);
    form->addWidget(cmbACNum_, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("个期间的报表"), frame), 0, 2);
    form->addWidget(buddyLabel(QStringLiteral("比较、分析期间类型：    按"), cmbACType_, frame), 1, 0);
    form->addWidget(cmbACType_, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("进行分析"), frame), 1, 2);
    form->addWidget(buddyLabel(QStringLiteral("选择营运分析累计天数："), ljts_, frame), 2, 0);
    form->addWidget(ljts_, 2, 1);

    cmbACNum_->installEventFilter(this);
    // The cumulative days can be edited only while the cumulative kind is chosen. Switching to
    // another kind disables the box but keeps its text, which input still returns.
    connect(cmbACType_, &QComboBox::currentIndexChanged, this,
            [this](int index) { ljts_->setEnabled(index == CumulativeKindIndex); });
    return frame;
}

QWidget* frmSetACTime::buildSeriesFrame(int k) {
    auto* frame = new QGroupBox(QString::fromUtf16(SeriesCaptions[k - 1]), this);
    const QString digit = QString::number(k);
    // The parameter k counts from 1 and the array from 0. The pointers stored here are what
    // eventFilter compares with the watched object, so each control has to be kept in its own
    // member.
    Series& s = series_[k - 1];
    s.zcfzYear = yearBox("txt" + digit + "ZYear", frame);
    s.zcfzMonth = listCombo("cmb" + digit + "ZMonth", numbersFromTo(1, 12), frame);
    s.zcfzDate = listCombo("cmb" + digit + "ZDate", numbersFromTo(1, 31), frame);
    s.sxYear = yearBox("txt" + digit + "SXYear", frame);
    s.sxMonth = listCombo("cmb" + digit + "SXMonth", numbersFromTo(1, 12), frame);
    s.figureKind = listCombo("Combo" + digit, {QStringLiteral("实际数"), QStringLiteral("预算数")}, frame);
    s.figureKind->setVisible(false);
    // A filled list would otherwise stand on "1"; with index -1 the texts are empty until the user
    // chooses. The hidden figure kind is left out, so it keeps its first entry.
    for (QComboBox* c : {s.zcfzMonth, s.zcfzDate, s.sxMonth})
        c->setCurrentIndex(-1);

    auto* form = new QGridLayout(frame);
    form->addWidget(buddyLabel(QStringLiteral("资产负债表、自定义报表："), s.zcfzYear, frame), 0, 0);
    form->addWidget(s.zcfzYear, 0, 1);
    form->addWidget(buddyLabel(QStringLiteral("年"), s.zcfzYear, frame), 0, 2);
    form->addWidget(s.zcfzMonth, 0, 3);
    form->addWidget(buddyLabel(QStringLiteral("月"), s.zcfzMonth, frame), 0, 4);
    form->addWidget(s.zcfzDate, 0, 5);
    form->addWidget(buddyLabel(QStringLiteral("日"), s.zcfzDate, frame), 0, 6);
    form->addWidget(buddyLabel(QStringLiteral("损益表、现金流量表："), s.sxYear, frame), 1, 0);
    form->addWidget(s.sxYear, 1, 1);
    form->addWidget(buddyLabel(QStringLiteral("年"), s.sxYear, frame), 1, 2);
    form->addWidget(s.sxMonth, 1, 3);
    form->addWidget(buddyLabel(QStringLiteral("月"), s.sxMonth, frame), 1, 4);

    // The income period follows the balance-sheet period and can be changed afterwards.
    connect(s.zcfzYear, &QLineEdit::textChanged, s.sxYear, &QLineEdit::setText);
    // Copying the index works because both lists hold 1 to 12 in the same order: index 4 is "5" in
    // each. The link runs one way, so a changed income month stays until the balance-sheet month
    // changes again.
    connect(s.zcfzMonth, &QComboBox::currentIndexChanged, s.sxMonth, &QComboBox::setCurrentIndex);
    s.zcfzYear->installEventFilter(this);
    s.zcfzMonth->installEventFilter(this);
    s.zcfzDate->installEventFilter(this);
    return frame;
}

void frmSetACTime::setSeriesEnabled(int k, bool enabled) {
    const Series& s = series_[k - 1];
    for (QWidget* w : std::initializer_list<QWidget*>{s.zcfzYear, s.zcfzMonth, s.zcfzDate, s.sxYear,
                                                      s.sxMonth, s.figureKind})
        w->setEnabled(enabled);
}

// Enables the first periods up to the chosen number and disables the rest: "3" leaves 1 to 3
// usable and shuts 4 and 5. Empty or non-numeric text counts as 0 and disables all five. Disabled
// controls keep their contents.
void frmSetACTime::countLeft() {
    const QString text = cmbACNum_->currentText().trimmed();
    const int count = text.isEmpty() ? 0 : text.toInt();
    for (int k = 1; k <= RunState::MaxPeriods; ++k)
        setSeriesEnabled(k, k <= count);
}

void frmSetACTime::yearLeft(int k) {
    QLineEdit* year = series_[k - 1].zcfzYear;
    if (ValidateYearText(year->text()) == 0) return;
    ctx_.messages.error(QStringLiteral("输入的年份无效！"), QStringLiteral("年份错误"));
    // Clearing also empties the income year, which follows this box through textChanged.
    year->clear();
}

// Acts on the focus changes of the count box and of each period's year, month and day. It only
// adds side effects: the event is passed on to the base class in every case, so the controls still
// handle it themselves.
bool frmSetACTime::eventFilter(QObject* watched, QEvent* event) {
    // Only a move of the focus between this dialog's controls counts: not a popup list, not another window.
    if (!isFocusMoveInWindow(event)) return QDialog::eventFilter(watched, event);
    const bool focusIn = event->type() == QEvent::FocusIn;
    const bool focusOut = event->type() == QEvent::FocusOut;

    if (watched == cmbACNum_) {
        // A disabled control cannot take the focus, so all periods are opened while the count box
        // has it; otherwise Tab would skip them. When the focus leaves, countLeft closes those
        // beyond the chosen number.
        if (focusIn)
            for (int k = 1; k <= RunState::MaxPeriods; ++k)
                setSeriesEnabled(k, true);
        else
            countLeft();
    }
    for (int k = 1; k <= RunState::MaxPeriods; ++k) {
        const Series& s = series_[k - 1];
        // During FocusOut, focusWidget already names the control that receives the focus. A move
        // to Cancel skips the check, so a half-typed year does not raise an error on the way out.
        if (watched == s.zcfzYear && focusOut && QApplication::focusWidget() != cmdCancel_) {
            yearLeft(k);
        } else if (watched == s.zcfzMonth && focusIn) {
            s.zcfzDate->clear(); // a day has to be chosen again after the month
        } else if (watched == s.zcfzDate && focusIn) {
            // The list is filled on entry, when the year and month are at hand, and not while they
            // are being edited.
            FillDayCombo(s.zcfzYear, s.zcfzMonth, s.zcfzDate);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns the texts as they stand, without trimming or converting. Disabled periods are included
// too, so the reader has to go by countText to know which ones count. The initialiser lists the
// values in the member order of the series entry, which must stay in step.
PeriodSettingsInput frmSetACTime::input() const {
    PeriodSettingsInput in;
    in.countText = cmbACNum_->currentText();
    in.kindText = cmbACType_->currentText();
    in.cumulativeDaysText = ljts_->currentText();
    for (int k = 0; k < RunState::MaxPeriods; ++k) {
        const Series& s = series_[k];
        in.series[k] = {s.zcfzYear->text(), s.zcfzMonth->currentText(), s.zcfzDate->currentText(),
                        s.sxYear->text(),   s.sxMonth->currentText(),   s.figureKind->currentText()};
    }
    return in;
}

// Finds the control for a refused field, so that confirm can focus it. The fields that belong to
// no period are settled in a first switch, before series is used as an index; for the others
// series counts from 1. A field not named in the second switch ends at the income month.
QWidget* frmSetACTime::widgetOf(PeriodField field, int series) const {
    switch (field) {
    case PeriodField::Count:
        return cmbACNum_;
    case PeriodField::Kind:
        return cmbACType_;
    case PeriodField::CumulativeDays:
        return ljts_;
    default:
        break;
    }
    const Series& s = series_[series - 1];
    switch (field) {
    case PeriodField::ZcfzYear:
        return s.zcfzYear;
    case PeriodField::ZcfzMonth:
        return s.zcfzMonth;
    case PeriodField::ZcfzDate:
        return s.zcfzDate;
    case PeriodField::SXYear:
        return s.sxYear;
    default:
        return s.sxMonth;
    }
}

void frmSetACTime::confirm() {
    // The same copy is checked and then applied, so what reaches the state is exactly what passed.
    const PeriodSettingsInput in = input();
    if (const auto refusal = checkPeriodSettings(in)) {
        ctx_.messages.error(refusal->message, periodSettingsTitle());
        widgetOf(refusal->field, refusal->series)->setFocus();
        return;
    }
    applyPeriodSettings(ctx_.state, in);
    ctx_.messages.info(periodSettingsSuccessText(), periodSettingsTitle());
    accept();
}
