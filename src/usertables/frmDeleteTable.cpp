/*
 * Lets the user pick or type a table name and removes that table after a check and a question. The
 * constructor fills the list once; onDelete reads the box's text, has UserTableDeletion::check
 * sort it into one of four cases, and reaches remove() only for a deletable table the user has
 * confirmed. Neither success nor failure closes the dialog.
 */
#include "usertables/frmDeleteTable.h"

#include "common/MessageService.h"
#include "usertables/UserTableDeletion.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

using UserTableDeletion::Check;

frmDeleteTable::frmDeleteTable(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmDeleteTable");
    setWindowTitle(QStringLiteral("删除万能报表"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName("Combo1");
    Combo1_->setEditable(true);
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    Combo1_->setMinimumWidth(240);
    auto* label = new QLabel(QStringLiteral("选择要删除的自定义报表："), this);
    label->setObjectName("Label1");
    label->setBuddy(Combo1_);
    auto* remove = new QPushButton(QStringLiteral("删   除"), this);
    remove->setObjectName("Command1");
    remove->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("取   消"), this);
    cancel->setObjectName("Command2");
    cancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    choice->addWidget(label);
    choice->addWidget(Combo1_, 1);
    layout->addLayout(choice);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(remove, &QPushButton::clicked, this, &frmDeleteTable::onDelete);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        // If the read fails, the dialog still opens with an empty list, and a typed name goes
        // through the same check.
        Combo1_->addItems(UserTableDeletion::deletableTables(ctx_.db));
    } catch (const std::exception&) {
        ctx_.messages.info(QStringLiteral("数据库连接错误"), QString());
    }
    // Adding items to an empty box selects the first one; the reset keeps a table from standing
    // ready for deletion unchosen.
    Combo1_->setCurrentIndex(-1);
    Combo1_->setEditText(QString());
}

void frmDeleteTable::onDelete() {
    const QString failed = QStringLiteral("删除自定义报表错误");
    const QString name = Combo1_->currentText();
    // Check, question and removal share one handler, whose return keeps the success message from
    // following a failure.
    try {
        // The name is checked at each click, since it may be typed freely or its table dropped
        // after the list was read.
        switch (UserTableDeletion::check(ctx_.db, name)) {
        case Check::Empty:
            return ctx_.messages.info(QStringLiteral("请选择自定义报表，否则无法删除"), QString());
        case Check::Missing:
            return ctx_.messages.info(QStringLiteral("该表已被删除，不能再次删除"), QString());
        case Check::Protected:
            return ctx_.messages.info(QStringLiteral("系统表和系统自带的报表不能删除"), QString());
        case Check::Deletable:
            break;
        }
        if (!ctx_.messages.ask(QStringLiteral("自定义表的删除要慎重，是否删除？"),
                               QStringLiteral("是否删除报表")))
            return;
        UserTableDeletion::remove(ctx_.db, name);
    } catch (const std::exception&) {
        return ctx_.messages.info(failed, QString());
    }
    ctx_.messages.info(QStringLiteral("成功删除选定的自定义报表"), QString());
}
