/*
 * Takes the user from a workbook file to imported data in three steps: open, check, import.
 * Opening reports back through signals; success fills the sheet lists and enables the check. A
 * passed check keeps its plan together with a snapshot of the conditions and the number of the
 * workbook it read. The import is told it is ready only while that snapshot still matches the
 * controls and the workbook. Edits to the conditions call notReady, partly through signals and
 * partly through an event filter that compares texts when the focus leaves.
 */
#include "statements/frmLoadInfo2.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/UserTables.h"
#include "statements/FormParts.h"
#include "statements/ImportCheck.h"
#include "statements/ImportClick.h"
#include "statements/Workbook.h"
#include "statements/frmMatch.h"
#include "widgets/DayList.h"
#include "widgets/FocusHooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

// Both ends are included: numbers(1, 12) gives "1" to "12" without leading zeros. A start above
// the end gives an empty list.
QStringList numbers(int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

// A drop-down list of fixed entries with nothing chosen.
QComboBox* makeDropDown(QWidget* parent, const QString& name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    // Adding items to an empty combo box makes the first one current, so the selection has to be
    // removed after addItems.
    box->setCurrentIndex(-1);
    return box;
}

// The items are only suggestions here: the user can type other text, so readers of the box must
// not assume one of the entries.
QComboBox* makeEditable(QWidget* parent, const QString& name, const QStringList& items,
                        const QString& preset) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->addItems(items);
    box->setCurrentText(preset);
    return box;
}

} // namespace

frmLoadInfo2::frmLoadInfo2(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmLoadInfo2");
    setWindowTitle("导入数据");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A cancelled dialog gives an empty string, which openDataSource takes as "no file chosen".
    chooseFile = [this] {
        QFileDialog dialog(
            this, "打开", {},
            "Excel 工作簿 (*.xls *.xlsx);;Excel 97-2003 工作簿 (*.xls);;Excel 工作簿 (*.xlsx)");
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Its buttons, views and headers are Chinese through Qt's own translation (app start).
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // Handed to runImportClick by importData. exec blocks until the user closes the dialog, and
    // its return code is not used here, so whatever the user decided has to travel through the
    // session object.
    matcher = [this](ImportMatchSession& session) {
        frmMatch dialog(ctx_.messages, session, this);
        dialog.exec();
    };
    opening_ = new WorkbookOpening(this);
    connect(opening_, &WorkbookOpening::opened, this, &frmLoadInfo2::workbookOpened);
    // The first argument of the signal is dropped; only the reader's own fault is passed on to the
    // message.
    connect(opening_, &WorkbookOpening::failed, this,
            [this](const QString&, const QString& readerFault) { workbookFailed(readerFault); });
    // The order matters: loadLists needs the widgets, and watchConditions comes last so that
    // filling the lists does not set off the change handlers.
    buildControls();
    loadLists();
    watchConditions();
}

frmLoadInfo2::~frmLoadInfo2() = default;

void frmLoadInfo2::buildControls() {
    auto* source = new QGroupBox("选择数据源位置与分析单位名称", this);
    txtDataSource_ = new QLineEdit(source);
    txtDataSource_->setObjectName("txtDataSource");
    cmdOpenDataSource_ = new QPushButton("打开", source);
    cmdOpenDataSource_->setObjectName("cmdOpenDataSource");
    cmbCorpName_ = StatementForms::makeNameList(source, "cmbCorpName");
    cmbYsorsj_ = makeEditable(source, "cmbYsorsj", {"实际数", "预算数"}, "实际数");
    cmbYsorsj_->setAccessibleName("实际数或预算数");
    period_ = makeEditable(source, "period", {"年", "半年", "季度", "月", "周", "日", "累计"}, "年");
    period_->setAccessibleName("期间类型");
    Chk_ = new QCheckBox("清除选中分析单位已有科目匹配记忆信息", source);
    Chk_->setObjectName("Chk");
    auto* sourceLabel = new QLabel("数据源：", source);
    sourceLabel->setBuddy(txtDataSource_);
    auto* unitLabel = new QLabel("单  位：", source);
    unitLabel->setBuddy(cmbCorpName_);
    auto* sourceGrid = new QGridLayout(source);
    sourceGrid->addWidget(sourceLabel, 0, 0);
    sourceGrid->addWidget(txtDataSource_, 0, 1, 1, 3);
    sourceGrid->addWidget(cmdOpenDataSource_, 0, 4);
    sourceGrid->addWidget(unitLabel, 1, 0);
    sourceGrid->addWidget(cmbCorpName_, 1, 1);
    sourceGrid->addWidget(cmbYsorsj_, 1, 2);
    sourceGrid->addWidget(period_, 1, 3);
    sourceGrid->addWidget(Chk_, 2, 1, 1, 4);
    cmbCorpName_->setMinimumWidth(200);

    auto* frames = new QGridLayout;
    frames->addWidget(buildTargetFrames(ImportTarget::BalanceSheet, "EXCEL 资产负债表数据"), 0, 0);
    frames->addWidget(buildTargetFrames(ImportTarget::Income, "EXCEL 利润表数据"), 0, 1);
    frames->addWidget(buildTargetFrames(ImportTarget::CashFlow, "EXCEL 现金流量表数据"), 1, 0);

    auto* user = new QWidget(this);
    auto* userLayout = new QVBoxLayout(user);
    userLayout->setContentsMargins(0, 0, 0, 0);
    Combo11_ = StatementForms::makeNameList(user, "Combo11", true);
    auto* userLabel = new QLabel("选择自定义报表：", user);
    userLabel->setBuddy(Combo11_);
    auto* userRow = new QHBoxLayout;
    userRow->addWidget(userLabel);
    userRow->addWidget(Combo11_, 1);
    userLayout->addLayout(userRow);
    userLayout->addWidget(buildTargetFrames(ImportTarget::UserTable, "EXCEL 表数据"));
    frames->addWidget(user, 1, 1);

    ProBar_ = new QProgressBar(this);
    ProBar_->setObjectName("ProBar");
    ProBar_->setVisible(false);
    cmdCheckData_ = new QPushButton("检查", this);
    cmdCheckData_->setObjectName("cmdCheckData");
    cmdCheckData_->setToolTip("导入前数据源合法性检查");
    cmdOk_ = new QPushButton("导入", this);
    cmdOk_->setObjectName("cmdOk");
    cmdCancel_ = new QPushButton("退出", this);
    cmdCancel_->setObjectName("cmdCancel");
    // Stops only a running opening and leaves the window open, unlike cmdCancel_, which closes it.
    cmdCancelOpen_ = new QPushButton("取消", this);
    cmdCancelOpen_->setObjectName("cmdCancelOpen");
    cmdCancelOpen_->setToolTip("停止打开工作簿");
    cmdCancelOpen_->setVisible(false);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a year field
    // would then click one of them.
    for (QPushButton* b : {cmdOpenDataSource_, cmdCheckData_, cmdOk_, cmdCancel_, cmdCancelOpen_})
        b->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ProBar_, 1);
    bottom->addWidget(cmdCancelOpen_);
    bottom->addWidget(cmdCheckData_);
    bottom->addWidget(cmdOk_);
    bottom->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addLayout(frames);
    layout->addLayout(bottom);

    connect(cmdOpenDataSource_, &QPushButton::clicked, this, &frmLoadInfo2::openDataSource);
    connect(cmdCheckData_, &QPushButton::clicked, this, &frmLoadInfo2::checkData);
    connect(cmdOk_, &QPushButton::clicked, this, &frmLoadInfo2::importData);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCancelOpen_, &QPushButton::clicked, this, &frmLoadInfo2::cancelOpening);
}

// Builds the two frames of one target and stores the widgets in its TargetControls, which the
// other methods read. Grid row i is the same import column in both frames: the check box on the
// left belongs to the year, month and day on the right.
QWidget* frmLoadInfo2::buildTargetFrames(ImportTarget target, const QString& title) {
    const ImportTargetControls& names = importTargetControls(target);
    TargetControls& c = controls(target);
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    auto* sheetFrame = new QGroupBox(title, box);
    auto* sheetGrid = new QGridLayout(sheetFrame);
    c.list = new QListWidget(sheetFrame);
    c.list->setObjectName(names.sheetList);
    c.list->setAccessibleName(title);
    c.list->setMinimumWidth(120);
    // The list spans all column rows, so that it stands beside the whole stack of check boxes.
    sheetGrid->addWidget(c.list, 0, 0, ImportColumnCount, 1);

    auto* dateFrame = new QGroupBox("数据库记录时间", box);
    auto* dateGrid = new QGridLayout(dateFrame);
    for (int i = 0; i < ImportColumnCount; ++i) {
        c.checks[i] = new QCheckBox("第" + importColumnLetter(i) + "列", sheetFrame);
        c.checks[i]->setObjectName(names.checks[i]);
        sheetGrid->addWidget(c.checks[i], i, 1);

        c.years[i] = new QLineEdit(dateFrame);
        c.years[i]->setObjectName(names.years[i]);
        // Limits only the length; shorter or non-numeric text can still be entered.
        c.years[i]->setMaxLength(4);
        c.years[i]->setFixedWidth(60);
        c.months[i] = makeDropDown(dateFrame, names.months[i], numbers(1, 12));
        auto* yearLabel = new QLabel("年", dateFrame);
        auto* monthLabel = new QLabel("月", dateFrame);
        dateGrid->addWidget(c.years[i], i, 0);
        dateGrid->addWidget(yearLabel, i, 1);
        dateGrid->addWidget(c.months[i], i, 2);
        dateGrid->addWidget(monthLabel, i, 3);
        c.years[i]->setAccessibleName(c.checks[i]->text() + "年");
        c.months[i]->setAccessibleName(c.checks[i]->text() + "月");
        // A target without a day name gets no day box, so code that handles all targets alike must
        // test the pointer. The balance sheet has to have one in each row, because eventFilter
        // uses it there without a test.
        if (!names.days[i].isEmpty()) {
            c.days[i] = makeDropDown(dateFrame, names.days[i], numbers(1, 31));
            c.days[i]->setAccessibleName(c.checks[i]->text() + "日");
            dateGrid->addWidget(c.days[i], i, 4);
            dateGrid->addWidget(new QLabel("日", dateFrame), i, 5);
        }
    }
    row->addWidget(sheetFrame);
    row->addWidget(dateFrame);
    return box;
}

void frmLoadInfo2::loadLists() {
    // The check needs an open workbook and the import a passed check; neither exists yet.
    cmdCheckData_->setEnabled(false);
    cmdOk_->setEnabled(false);
    importReady_ = false;
    try {
        for (const QSqlRecord& r :
             ctx_.db.query("SELECT corp_id, corp_name FROM corporation ORDER BY corp_id"))
            cmbCorpName_->addItem(QString::number(r.value(0).toLongLong()) + ' ' + r.value(1).toString());
        // Unit entries read as id, space, name: id 7 with name "A" becomes "7 A". No unit is
        // preselected, so the user has to choose one.
        cmbCorpName_->setCurrentIndex(-1);
        Combo11_->addItems(UserDefinedTables(ctx_.db));
        Combo11_->setCurrentIndex(-1);
        Combo11_->setCurrentText({});
    } catch (const std::exception&) {
        // Both lists are filled in the same try block: if the unit query fails, the user-defined
        // tables are not loaded either. The window still opens.
        ctx_.messages.error("从数据库中装载单位信息表数据失败！", "装载数据");
    }
}

// Connects two kinds of watching. Year texts, the period, figure kind and file path boxes, and the
// user-defined table's controls call notReady at each change. The statements' months, sheet lists
// and the balance sheet's days, as well as the unit box, are judged in eventFilter when the focus
// leaves them.
void frmLoadInfo2::watchConditions() {
    const auto changed = [this] { notReady(); };
    connect(txtDataSource_, &QLineEdit::textChanged, this, changed);
    for (ImportTarget t : AllImportTargets) {
        TargetControls& c = controls(t);
        const bool statement = t != ImportTarget::UserTable;
        for (int i = 0; i < ImportColumnCount; ++i) {
            connect(c.years[i], &QLineEdit::textChanged, this, changed);
            // Captured by value, so that each check box clears the year of its own row after the
            // loop has moved on.
            QLineEdit* year = c.years[i];
            connect(c.checks[i], &QCheckBox::clicked, this, [this, year](bool ticked) {
                notReady();
                if (!ticked) year->clear(); // an unticked column keeps no date
            });
            c.months[i]->installEventFilter(this);
            if (c.days[i]) c.days[i]->installEventFilter(this);
            if (!statement) {
                // The user-defined table's dates are watched like everything else: any change needs a check.
                connect(c.months[i], &QComboBox::currentTextChanged, this, changed);
                connect(c.days[i], &QComboBox::currentTextChanged, this, changed);
                // toggled also fires when code changes the box, whereas clicked above fires only
                // for the user's action.
                connect(c.checks[i], &QCheckBox::toggled, this, changed);
            }
        }
        c.list->installEventFilter(this);
        if (!statement) connect(c.list, &QListWidget::currentTextChanged, this, changed);
    }
    cmbCorpName_->installEventFilter(this);
    connect(Combo11_, &QComboBox::currentTextChanged, this, changed);
    connect(period_, &QComboBox::currentTextChanged, this, changed);
    connect(cmbYsorsj_, &QComboBox::currentTextChanged, this, changed);
}

// When the focus enters a month, day or unit box, its text is remembered in focusTexts_; when the
// focus leaves, a different text calls notReady. The event is only observed: each path hands it on
// to QDialog.
bool frmLoadInfo2::eventFilter(QObject* watched, QEvent* event) {
    // A list's own popup closing hands the focus back to it: that is no new visit, and refilling the day
    // list then would lose the day just picked with the mouse.
    if (!isFocusMoveInWindow(event)) return QDialog::eventFilter(watched, event);
    const bool in = event->type() == QEvent::FocusIn;

    for (ImportTarget t : AllImportTargets) {
        TargetControls& c = controls(t);
        // Sheet lists are compared with the sheet of the last passed check, not with the text at
        // entry. After a check with "Sheet1", leaving the list on "Sheet2" calls notReady, while
        // leaving it on "Sheet1" does not.
        if (watched == c.list && !in && t != ImportTarget::UserTable &&
            listText(c.list) != checkedSheets_[static_cast<int>(t)])
            notReady();
        for (int i = 0; i < ImportColumnCount; ++i) {
            QComboBox* month = c.months[i];
            QComboBox* day = c.days[i];
            if (watched == month && t != ImportTarget::UserTable) {
                if (in) {
                    focusTexts_[month] = month->currentText();
                    if (t == ImportTarget::BalanceSheet) {
                        // A new month makes the day to be chosen anew.
                        if (!day->currentText().isEmpty()) notReady();
                        // Happens on entering the month box, even if the month is then left as it
                        // was. The day list is filled again when the day box gets the focus.
                        day->clear();
                    }
                } else if (month->currentText() != focusTexts_.value(month)) {
                    notReady();
                }
            }
            if (day && watched == day) {
                if (in) {
                    // Must be stored before the refill. If refilling changes the chosen day, the
                    // comparison on leaving still sees the old text and notices the difference.
                    focusTexts_[day] = day->currentText();
                    FillDayCombo(c.years[i], month, day);
                } else if (t == ImportTarget::BalanceSheet && day->currentText() != focusTexts_.value(day)) {
                    notReady();
                }
            }
        }
    }
    if (watched == cmbCorpName_) {
        if (in)
            focusTexts_[cmbCorpName_] = cmbCorpName_->currentText();
        else if (cmbCorpName_->currentText() != focusTexts_.value(cmbCorpName_))
            notReady();
    }
    return QDialog::eventFilter(watched, event);
}

// A QListWidget can have a current item that is not selected, so both are tested; with no
// selection the result is an empty string.
QString frmLoadInfo2::listText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Reads the widgets as they stand, without validating anything. The same snapshot feeds the check
// and the later comparison in importReady, so a new control that affects the import has to be
// added here as well.
ImportConditions frmLoadInfo2::currentConditions() const {
    ImportConditions c;
    c.unitCount = cmbCorpName_->count();
    c.unit = cmbCorpName_->currentText();
    c.periodKind = period_->currentText();
    c.figureKind = cmbYsorsj_->currentText();
    c.userTable = Combo11_->currentText();
    for (int t = 0; t < ImportTargetCount; ++t) {
        const TargetControls& tc = targets_[t];
        ImportTargetInput& in = c.targets[t];
        in.sheet = listText(tc.list);
        for (int i = 0; i < ImportColumnCount; ++i) {
            in.columns[i].ticked = tc.checks[i]->isChecked();
            in.columns[i].year = tc.years[i]->text();
            in.columns[i].month = tc.months[i]->currentText();
            // Targets without a day box keep the default day, so two snapshots of them do not
            // differ in that field.
            if (tc.days[i]) in.columns[i].day = tc.days[i]->currentText();
        }
    }
    return c;
}

// The flag alone is not enough. Comparing the conditions catches an edit that has not yet called
// notReady, such as a month changed while its box still has the focus. The generation catches a
// reopened file: a check made at generation 3 no longer counts at 4, even with the same path and
// choices.
bool frmLoadInfo2::importReady() const {
    return importReady_ && workbook_ && checkedGeneration_ == workbookGeneration_ &&
           currentConditions() == checkedConditions_;
}

// An empty or unknown object name leaves the focus where it is.
void frmLoadInfo2::focusControl(const QString& objectName) {
    if (objectName.isEmpty()) return;
    if (auto* w = findChild<QWidget*>(objectName)) w->setFocus();
}

void frmLoadInfo2::openDataSource() {
    // An unset chooseFile counts as a cancelled choice. Cancelling returns before anything is
    // changed, so an open workbook and its check remain usable.
    const QString path = chooseFile ? chooseFile() : QString();
    if (path.isEmpty()) {
        cmdOpenDataSource_->setFocus();
        return;
    }
    txtDataSource_->setText(path);
    for (const TargetControls& c : targets_)
        c.list->clear();
    // Whatever happens now, the workbook the last check read is gone.
    ++workbookGeneration_;
    workbook_.reset();
    // Needed although setText above can trigger it too: choosing the same path again does not
    // change the text, so no textChanged signal is sent.
    notReady();
    cmdCheckData_->setEnabled(false);
    showOpening(true);
    // The result arrives in workbookOpened or workbookFailed. The bar is switched on first, so
    // that their showOpening(false) comes after it.
    opening_->start(path, readWorkbook);
}

// Takes over the workbook and offers its sheets to each target. The lists were emptied in
// openDataSource, so adding does not produce duplicates.
void frmLoadInfo2::workbookOpened() {
    showOpening(false);
    try {
        workbook_ = opening_->takeWorkbook();
        QStringList entries = workbook_->sheetNames();
        // Put first in each list, so that the user can go back to no sheet after having picked
        // one.
        entries.prepend(NoSheetEntry);
        for (const TargetControls& c : targets_)
            c.list->addItems(entries);
        cmbCorpName_->setFocus();
        cmdCheckData_->setEnabled(true);
    } catch (const std::exception&) {
        // Called without a reader fault, so only the general message appears. The check button is
        // still disabled from openDataSource, since enabling it is the last step of the try block.
        workbookFailed();
    }
}

// Returns the window to having no workbook. With an empty readerFault the message holds only the
// general text; otherwise the fault follows after a blank line.
void frmLoadInfo2::workbookFailed(const QString& readerFault) {
    showOpening(false);
    workbook_.reset();
    for (const TargetControls& c : targets_)
        c.list->clear();
    QString text = QStringLiteral("打开选定Excel文件失败！\n请检查文件是否存在及文件相关属性！");
    // The file may be sound: what the program reads it with failed.
    if (!readerFault.isEmpty()) text += QStringLiteral("\n\n") + readerFault;
    ctx_.messages.error(text, ImportTitle);
    // Clearing a non-empty path also calls notReady through the textChanged connection.
    txtDataSource_->clear();
    cmdOpenDataSource_->setFocus();
}

void frmLoadInfo2::cancelOpening() {
    // The user gave up on the file: the window is as after a failed opening, without the message.
    opening_->cancel();
    // Workbook, sheet lists and check button were already reset in openDataSource, so only the
    // bar, the path and the focus are left to restore.
    showOpening(false);
    txtDataSource_->clear();
    cmdOpenDataSource_->setFocus();
}

void frmLoadInfo2::showOpening(bool opening) {
    ProBar_->setVisible(opening);
    if (opening) {
        ProBar_->setRange(0, 0); // no measure of a reader's progress: the bar shows that it works
        ProBar_->setFormat(QStringLiteral("正在打开工作簿…"));
    } else {
        // Leaves the busy display, which Qt shows while minimum and maximum are both 0.
        ProBar_->setRange(0, 100);
        ProBar_->setValue(1);
    }
    cmdCancelOpen_->setVisible(opening);
    // Keeps a second opening from being started by the button while one is running.
    cmdOpenDataSource_->setEnabled(!opening);
    if (opening) cmdCancelOpen_->setFocus();
}

// Accepting, rejecting and closing the window all pass through here, so a running opening is
// cancelled before the dialog ends.
void frmLoadInfo2::done(int result) {
    if (opening_->isRunning()) cancelOpening();
    QDialog::done(result);
}

void frmLoadInfo2::checkData() {
    // Taken once and used for both the check and the stored snapshot, so what is remembered is
    // exactly what was checked.
    const ImportConditions conditions = currentConditions();
    const ImportCheckResult result = checkImport(ctx_.db, workbook_.get(), conditions);
    for (const UiMessage& m : result.messages)
        ctx_.messages.show(m.icon, m.text, m.title);
    if (result.disableImport) cmdOk_->setEnabled(false);
    // Handled after disableImport, so a result with both flags set leaves the import button
    // enabled.
    if (result.ready) {
        importReady_ = true;
        checkedConditions_ = conditions;
        checkedGeneration_ = workbookGeneration_;
        plan_ = result.plan;
        // Remembered per target for eventFilter, which compares them when a sheet list loses the
        // focus.
        for (int t = 0; t < ImportTargetCount; ++t)
            checkedSheets_[t] = conditions.targets[t].sheet;
        if (conditions.userTable.isEmpty()) checkedSheets_[static_cast<int>(ImportTarget::UserTable)].clear();
        cmdOk_->setEnabled(true);
    }
    focusControl(result.focus);
}

// Readiness is passed on as a value instead of being tested here, so runImportClick also runs, and
// can answer, when the conditions no longer match the check. Its outcome then decides what is
// reset and whether the window closes.
void frmLoadInfo2::importData() {
    const ImportClickOutcome outcome =
        runImportClick(ctx_.db, ctx_.messages, importReady(), currentConditions(), plan_, Chk_->isChecked(),
                       matcher, [this](ImportStage stage, int k, int n) { showProgress(stage, k, n); });
    ProBar_->setVisible(false);
    ProBar_->setValue(1);
    if (outcome.clearReady) notReady();
    if (outcome.disableImport) cmdOk_->setEnabled(false);
    focusControl(outcome.focus);
    // Without a completed import the window stays open with its entries, and the focus is on the
    // control the outcome named, if any.
    if (outcome.imported) accept();
}

void frmLoadInfo2::showProgress(ImportStage stage, int k, int n) {
    ProBar_->setVisible(true);
    if (stage == ImportStage::MatchingByUser) {
        // Waiting for the user is no progress: the bar names the step instead of showing a full bar.
        ProBar_->setRange(0, std::max(1, n));
        // The minimum is 0 here, so value 0 draws an empty bar. The maximum is kept at 1 or more,
        // because a range of 0 to 0 would switch Qt to the busy display.
        ProBar_->setValue(0);
        ProBar_->setFormat(importStageText(stage));
        return;
    }
    // Counting starts at 1, so the first step shows 0% and the last 100%: with n = 5, k = 3 gives
    // (3 - 1) / (5 - 1) = 50%. An n of 0 is raised to 1 to keep the maximum from falling below the
    // minimum.
    ProBar_->setRange(1, std::max(1, n));
    ProBar_->setValue(k);
    ProBar_->setFormat(importStageText(stage) + QStringLiteral(" %p%"));
}
