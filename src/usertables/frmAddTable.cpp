/*
 * Builds a dialog that collects a table name, an item count and item names, and passes them to
 * UserTableCreation. The constructor creates all item boxes at once; applyCount later just
 * switches them on or off as the count text changes. onOk sends a snapshot from request() to
 * create() and lets the outcome pick the message and the box to focus, so the dialog itself checks
 * nothing.
 */
#include "usertables/frmAddTable.h"

#include "common/MessageService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using UserTableCreation::MaxItems;

namespace {

constexpr int RowsPerColumn = 20;
constexpr int ItemBoxWidth = 120; // room for an item name of about eight characters

QLabel* labelFor(QWidget* parent, const QString& objectName, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setBuddy(buddy);
    return label;
}

QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    // Buttons in a dialog are auto-default, so Enter in a text box would otherwise press one.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmAddTable::frmAddTable(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmAddTable");
    setWindowTitle(QStringLiteral("创建万能报表"));
    setModal(true);
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);

    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName("Combo1");
    Combo1_->setEditable(true);
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    for (int n = 1; n <= MaxItems; ++n)
        Combo1_->addItem(QString::number(n));

    auto* grid = new QGridLayout(this);
    grid->addWidget(labelFor(this, "Label1", QStringLiteral("表  名："), Text1_), 0, 0);
    grid->addWidget(Text1_, 0, 1, 1, 3);
    grid->addWidget(labelFor(this, "Label2", QStringLiteral("项目个数："), Combo1_), 1, 0);
    grid->addWidget(Combo1_, 1, 1);
    for (int k = 0; k < MaxItems; ++k) {
        Text2_[k] = new QLineEdit(this);
        Text2_[k]->setObjectName(QStringLiteral("Text2_%1").arg(k));
        Text2_[k]->setMinimumWidth(ItemBoxWidth);
        // The last caption spells out its number, so it has to change along with MaxItems.
        const QString caption =
            k + 1 == MaxItems ? QStringLiteral("项目100名称") : QStringLiteral("项目%1名称：").arg(k + 1);
        // Rows 0 and 1 hold the name and the count, so k = 45 gives label column 4, box column 5
        // and row 7.
        const int column = 2 * (k / RowsPerColumn);
        const int row = 2 + k % RowsPerColumn;
        grid->addWidget(labelFor(this, QStringLiteral("Label%1").arg(k + 3), caption, Text2_[k]), row,
                        column);
        grid->addWidget(Text2_[k], row, column + 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = button(this, "Command1", QStringLiteral("确   定"));
    QPushButton* clear = button(this, "Command2", QStringLiteral("清   空"));
    QPushButton* quit = button(this, "Command3", QStringLiteral("退   出"));
    buttons->addWidget(ok);
    buttons->addWidget(clear);
    buttons->addWidget(quit);
    buttons->addStretch();
    // Ten columns span five blocks of a label and a box.
    grid->addLayout(buttons, 2 + RowsPerColumn, 0, 1, 10);

    connect(ok, &QPushButton::clicked, this, &frmAddTable::onOk);
    connect(clear, &QPushButton::clicked, this, &frmAddTable::onClear);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // Picking and typing alike: every change of the count text that is a count enables its boxes.
    connect(Combo1_, &QComboBox::editTextChanged, this, &frmAddTable::applyCount);

    Combo1_->setEditText("1");
    // The first item added has already made the text "1", so setting it again signals no change
    // and the boxes need this direct call.
    applyCount(Combo1_->currentText());
}

void frmAddTable::applyCount(const QString& countText) {
    const int n = UserTableCreation::itemCount(countText);
    if (n == 0) return; // any other text leaves the boxes as they are
    // A count of 3 enables boxes 0 to 2; the others keep their text while disabled.
    for (int k = 0; k < MaxItems; ++k)
        Text2_[k]->setEnabled(k < n);
}

// Reads disabled boxes too, so items holds MaxItems texts whatever the count; countText goes along
// unparsed.
UserTableCreation::Request frmAddTable::request() const {
    UserTableCreation::Request r;
    r.name = Text1_->text();
    r.countText = Combo1_->currentText();
    for (const QLineEdit* box : Text2_)
        r.items.append(box->text());
    return r;
}

void frmAddTable::onOk() {
    const UserTableCreation::Outcome o = UserTableCreation::create(ctx_.db, request());
    if (o.message.isEmpty()) return;
    ctx_.messages.info(o.message, o.title);
    if (o.focusName) Text1_->setFocus();
    if (o.focusFirstItem) Text2_[0]->setFocus();
    // focusItem counts from 0 like Text2_, a negative value meaning none; being last, it wins over
    // the other two.
    if (o.focusItem >= 0) Text2_[o.focusItem]->setFocus();
}

void frmAddTable::onClear() {
    if (!ctx_.messages.ask(QStringLiteral("表名和所有项目名称将清空，是否继续？"),
                           QStringLiteral("清空表及项目名称")))
        return;
    // A changed text goes through editTextChanged to applyCount, which leaves just the first box
    // enabled; the loop below clears disabled boxes as well.
    Combo1_->setEditText("1");
    Text1_->clear();
    for (QLineEdit* box : Text2_)
        box->clear();
}
