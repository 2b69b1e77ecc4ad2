/*
 * Lets the user check the units that take part in the group analysis and writes the choice to the
 * run-time state. The constructor builds the controls, connects them and then loads the units
 * through setRows, which checks those already in the group. From then on the check boxes in the
 * list hold the selection: rowChecked and selectAll keep it within GroupLimit, and confirm
 * collects it for applyGroupSelection. If loading fails, loaded_ stays false and exec does not
 * show the dialog.
 */
#include "masterdata/frmSetGroup.h"

#include "common/Database.h"
#include "common/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Keeps Enter in the unit number box from pressing one of these buttons.
    b->setAutoDefault(false);
    return b;
}

// The list's columns take these shares of its width, the check-box column first.
constexpr double ColumnShares[] = {0.10, 0.14, 0.44, 0.32};

} // namespace

frmSetGroup::frmSetGroup(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmSetGroup");
    setWindowTitle(QStringLiteral("集团分析设置"));
    resize(640, 480);

    auto* label1 = new QLabel(QStringLiteral("集团分析设置： 选择参与集团分析的单位"), this);
    label1->setObjectName("Label1");
    lstvwCorp_ = new QTreeWidget(this);
    lstvwCorp_->setObjectName("lstvwCorp");
    lstvwCorp_->setRootIsDecorated(false);
    lstvwCorp_->setHeaderLabels({QStringLiteral("选择"), QStringLiteral("单位编号"),
                                 QStringLiteral("单位名称"), QStringLiteral("所属行业")});
    label1->setBuddy(lstvwCorp_);

    label2_ = new QLabel(QStringLiteral("指定具有合并报表数据的单位编号："), this);
    label2_->setObjectName("Label2");
    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    QStringList ids;
    ids.reserve(GroupLimit);
    for (int i = 1; i <= GroupLimit; ++i)
        ids << QString::number(i);
    combo1_->addItems(ids);
    combo1_->setCurrentIndex(-1);
    // The box starts empty, so confirm passes on an empty number until the user picks or types
    // one.
    combo1_->setEditText(QString());
    label2_->setBuddy(combo1_);

    chkShowByIndex_ = new QCheckBox(QStringLiteral("是否逐指标显示文字结论分析内容"), this);
    chkShowByIndex_->setObjectName("chkShowByIndex");
    // Though hidden, the box carries a setting: it takes ShowByIndex from the state below, and
    // confirm hands it back unchanged.
    chkShowByIndex_->setVisible(false);

    auto* cmdAllSel = button("cmdAllSel", QStringLiteral("全选"), this);
    auto* cmdCancelAllSel = button("cmdCancelAllSel", QStringLiteral("全部取消"), this);
    auto* cmdOK = button("cmdOK", QStringLiteral("确定"), this);
    auto* cmdQuit = button("cmdQuit", QStringLiteral("退出"), this);

    auto* consolidated = new QHBoxLayout;
    consolidated->addWidget(label2_);
    consolidated->addWidget(combo1_);
    consolidated->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAllSel, cmdCancelAllSel, cmdOK, cmdQuit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(lstvwCorp_);
    layout->addLayout(consolidated);
    layout->addWidget(chkShowByIndex_);
    layout->addLayout(buttons);

    connect(lstvwCorp_, &QTreeWidget::itemChanged, this, &frmSetGroup::rowChecked);
    connect(cmdCancelAllSel, &QPushButton::clicked, this, [this] { setAllChecked(false); });
    connect(cmdAllSel, &QPushButton::clicked, this, &frmSetGroup::selectAll);
    connect(cmdOK, &QPushButton::clicked, this, &frmSetGroup::confirm);
    connect(cmdQuit, &QPushButton::clicked, this, &QDialog::reject);

    // Only the visibility depends on UseConsolidated; confirm passes the text of the box in both
    // cases.
    label2_->setVisible(ctx_.state.UseConsolidated);
    combo1_->setVisible(ctx_.state.UseConsolidated);
    chkShowByIndex_->setChecked(ctx_.state.ShowByIndex);

    try {
        setRows(loadUnitRows(ctx_.db));
        loaded_ = true;
    } catch (const std::exception&) {
        ctx_.messages.error(QStringLiteral("从数据库中装载单位信息表数据失败！"), QStringLiteral("装载数据"));
    }
}

int frmSetGroup::exec() {
    if (!loaded_) return QDialog::Rejected;
    return QDialog::exec();
}

void frmSetGroup::setRows(const QVector<UnitRow>& rows) {
    rows_ = rows;
    // Holds one flag per row in the same order as rows_, so both are read with the same index.
    const QVector<bool> inGroup = rowsInGroup(rows_, ctx_.state);
    // Keeps rowChecked from running while the list is filled, so opening the window with a full
    // group shows no limit message.
    const QSignalBlocker blocker(lstvwCorp_);
    lstvwCorp_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows_.size());
    for (int i = 0; i < rows_.size(); ++i) {
        auto* item = new QTreeWidgetItem({QString(), rows_[i].corpId, rows_[i].corpName, rows_[i].corpTrade});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, inGroup[i] ? Qt::Checked : Qt::Unchecked);
        items.append(item);
    }
    lstvwCorp_->addTopLevelItems(items);
    applyColumnWidths();
}

// Each width is rounded down, so together the columns never exceed the visible width. At 605
// pixels they get 60, 84, 266 and 193, which makes 603.
void frmSetGroup::applyColumnWidths() {
    const int width = lstvwCorp_->viewport()->width();
    for (int c = 0; c < 4; ++c)
        lstvwCorp_->setColumnWidth(c, static_cast<int>(width * ColumnShares[c]));
}

// The widths are shares of the list's width, known only once the window is laid out.
void frmSetGroup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    applyColumnWidths();
}

int frmSetGroup::checkedCount() const {
    int count = 0;
    for (int i = 0; i < lstvwCorp_->topLevelItemCount(); ++i)
        if (lstvwCorp_->topLevelItem(i)->checkState(0) == Qt::Checked) ++count;
    return count;
}

// Runs after the box has changed, so the count already includes this row. Reaching GroupLimit only
// informs the user and the check stays; one more is taken back with an error. Unchecking a row and
// changes in other columns need no test.
void frmSetGroup::rowChecked(QTreeWidgetItem* item, int column) {
    if (column != 0 || item->checkState(0) != Qt::Checked) return;
    const int count = checkedCount();
    if (count == GroupLimit) {
        ctx_.messages.info(groupLimitReachedText(), groupSettingsTitle());
    } else if (count > GroupLimit) {
        // Taking the check back is itself an item change; the blocker keeps it from calling this
        // method again.
        const QSignalBlocker blocker(lstvwCorp_);
        item->setCheckState(0, Qt::Unchecked);
        ctx_.messages.error(groupLimitExceededText(), groupSettingsTitle());
    }
}

// Sets every row without looking at GroupLimit, and with signals blocked rowChecked does not look
// either. Checking rows up to the limit is therefore done in selectAll.
void frmSetGroup::setAllChecked(bool checked) {
    const QSignalBlocker blocker(lstvwCorp_);
    for (int i = 0; i < lstvwCorp_->topLevelItemCount(); ++i)
        lstvwCorp_->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void frmSetGroup::selectAll() {
    // Starting from an empty selection makes the result the first GroupLimit rows, whatever was
    // checked before; rows checked further down would otherwise come on top of them.
    setAllChecked(false);
    const QSignalBlocker blocker(lstvwCorp_);
    for (int i = 0; i < lstvwCorp_->topLevelItemCount(); ++i) {
        // Index GroupLimit is the first row too many. The message thus appears only when the list
        // is longer than the limit; a list of exactly that length is checked in full without one.
        if (i == GroupLimit) {
            ctx_.messages.info(groupLimitExceededText(), groupSettingsTitle());
            break;
        }
        lstvwCorp_->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
}

// Gathers the checked units in list order from the item texts, where columns 1 to 3 hold number,
// name and trade as setRows put them there.
void frmSetGroup::confirm() {
    QVector<UnitRow> checked;
    for (int i = 0; i < lstvwCorp_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstvwCorp_->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) checked.append({item->text(1), item->text(2), item->text(3)});
    }
    // This call both checks and stores. On a refusal the dialog stays open with the checks as they
    // were, and the focus goes to the unit number box.
    if (const auto refusal =
            applyGroupSelection(ctx_.state, checked, chkShowByIndex_->isChecked(), combo1_->currentText())) {
        ctx_.messages.info(refusal->message, refusal->title);
        combo1_->setFocus();
        return;
    }
    // GroupCorpCount is read after the call above has stored the new group, so the message gives
    // the new number.
    ctx_.messages.info(groupDoneText(ctx_.state.GroupCorpCount), groupSettingsTitle());
    accept();
}
