/*
 * Shows the session's unmatched accounts and free rows side by side and pairs one of each.
 * Selecting an entry copies its text into the read-only box under its list, and the match button
 * hands the two box texts to the session. Only after the session has accepted the pair do both
 * entries leave their lists.
 */
#include "statements/frmMatch.h"

#include "common/MessageService.h"
#include "statements/ImportCheck.h"
#include "statements/ImportMatching.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <exception>

namespace {
const QString MatchFailed = QStringLiteral("对未能自动匹配的会计科目进行手工匹配，执行失败！");
}

frmMatch::frmMatch(MessageService& messages, ImportMatchSession& session, QWidget* parent)
    : QDialog(parent), messages_(messages), session_(session) {
    setObjectName("frmMatch");
    setWindowTitle("科目匹配");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lstDbAcct_ = new QListWidget(this);
    lstDbAcct_->setObjectName("lstDbAcct");
    lstExcelAcct_ = new QListWidget(this);
    lstExcelAcct_->setObjectName("lstExcelAcct");
    txtDbAcctItem_ = new QLineEdit(this);
    txtDbAcctItem_->setObjectName("txtDbAcctItem");
    txtExcelAcctItem_ = new QLineEdit(this);
    txtExcelAcctItem_->setObjectName("txtExcelAcctItem");
    cmdMactch_ = new QPushButton("匹配", this);
    cmdMactch_->setObjectName("cmdMactch");
    Command1_ = new QPushButton("退出", this);
    Command1_->setObjectName("Command1");
    // QDialog makes its push buttons auto-default, so Enter in a list or box could press one of
    // them. Switching that off keeps Enter from starting a match or leaving the dialog.
    cmdMactch_->setAutoDefault(false);
    Command1_->setAutoDefault(false);

    auto* dbLabel = new QLabel("数据库会计科目（尚未匹配）：", this);
    dbLabel->setBuddy(lstDbAcct_);
    auto* excelLabel = new QLabel("Excel表格会计科目（可供匹配）：", this);
    excelLabel->setBuddy(lstExcelAcct_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(dbLabel, 0, 0);
    grid->addWidget(excelLabel, 0, 2);
    grid->addWidget(lstDbAcct_, 1, 0);
    grid->addWidget(lstExcelAcct_, 1, 2);
    grid->addWidget(txtDbAcctItem_, 2, 0);
    grid->addWidget(new QLabel("< － >", this), 2, 1, Qt::AlignCenter);
    grid->addWidget(txtExcelAcctItem_, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdMactch_);
    buttons->addWidget(Command1_);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 3);
    resize(720, 480);

    connect(lstDbAcct_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { pick(i, txtDbAcctItem_); });
    connect(lstExcelAcct_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { pick(i, txtExcelAcctItem_); });
    // Moves by keyboard arrive through this signal, while itemClicked also covers a click on the
    // entry that is already current, which signals no change. The lambda takes the new current
    // item, which may be null.
    connect(lstDbAcct_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* i) { pick(i, txtDbAcctItem_); });
    connect(lstExcelAcct_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* i) { pick(i, txtExcelAcctItem_); });
    connect(cmdMactch_, &QPushButton::clicked, this, &frmMatch::matchClicked);
    connect(Command1_, &QPushButton::clicked, this, &frmMatch::quitClicked);
    load();
}

void frmMatch::load() {
    try {
        // If rowItems() throws, the accounts stay listed beside an empty row list, and
        // quitClicked() then closes without a question.
        lstDbAcct_->addItems(session_.accountItems());
        lstExcelAcct_->addItems(session_.rowItems());
    } catch (const std::exception&) {
        messages_.error(MatchFailed, ImportTitle);
    }
    txtDbAcctItem_->setReadOnly(true);
    txtExcelAcctItem_->setReadOnly(true);
}

void frmMatch::pick(QListWidgetItem* item, QLineEdit* box) {
    // Null comes in when a list loses its current item. The box then keeps its old text, so
    // whoever clears the selection must clear the box too.
    if (item && !item->text().trimmed().isEmpty()) box->setText(item->text().trimmed());
}

void frmMatch::matchClicked() {
    const QString account = txtDbAcctItem_->text();
    const QString row = txtExcelAcctItem_->text();
    if (account.isEmpty()) {
        messages_.error("没有指定需要匹配的会计科目！", ImportTitle);
        return;
    }
    if (row.isEmpty()) {
        messages_.error("没有指定可以匹配的会计科目！", ImportTitle);
        return;
    }
    if (!messages_.ask("确定要将这两个科目匹配吗？", ImportTitle)) return;
    try {
        // Runs before the lists are touched: if it throws, the pair stays listed and in the boxes,
        // and the user can try again.
        session_.match(account, row);
    } catch (const std::exception&) {
        messages_.error(MatchFailed, ImportTitle);
        return;
    }
    const auto removeItem = [](QListWidget* list, const QString& text) {
        // Several entries may share a text; one match uses up one of them, so just the first is
        // removed. takeItem() detaches the item without freeing it, hence the delete.
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        if (!found.isEmpty()) delete list->takeItem(list->row(found.first()));
    };
    // Removing an item moves the current row; the boxes are emptied after that.
    removeItem(lstDbAcct_, account);
    removeItem(lstExcelAcct_, row);
    lstDbAcct_->setCurrentItem(nullptr);
    lstExcelAcct_->setCurrentItem(nullptr);
    txtDbAcctItem_->clear();
    txtExcelAcctItem_->clear();
    messages_.info("匹配成功！", ImportTitle);
}

void frmMatch::quitClicked() {
    // Asks only while a further pair could be made. With 3 accounts and 0 rows left it closes at
    // once; with 3 accounts and 1 row it asks first.
    if (lstDbAcct_->count() > 0 && lstExcelAcct_->count() > 0 &&
        !messages_.ask("如果此刻执行退出，尚未被匹配的数据库会计科目将导入“0”值，是否退出？", ImportTitle,
                       false))
        return;
    accept();
}
