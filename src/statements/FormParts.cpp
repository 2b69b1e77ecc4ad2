/*
 * Supplies the fixed choices of the statement dialogs and builds and fills their widgets. The fill
 * functions add database entries to a list the caller has already made and leave it without a
 * selection. The make functions create widgets owned by the given parent and leave placing them in
 * a layout to the caller; only the heading places itself.
 */
#include "statements/FormParts.h"

#include "common/Database.h"
#include "common/UserTables.h"
#include "statements/DataTables.h"
#include "widgets/NameList.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace StatementForms {

QStringList periodKinds() {
    return {QStringLiteral("年"), QStringLiteral("半年"), QStringLiteral("季度"), QStringLiteral("月"),
            QStringLiteral("周"), QStringLiteral("日"),   QStringLiteral("累计")};
}
QStringList figureKinds() {
    return {QStringLiteral("实际数"), QStringLiteral("预算数")};
}
QStringList monthItems() {
    QStringList items;
    for (int m = 1; m <= 12; ++m)
        items << QString::number(m);
    return items;
}
QStringList dayItems() {
    QStringList items;
    for (int d = 1; d <= 31; ++d)
        items << QString::number(d);
    return items;
}

void fillUnits(Database& db, QComboBox* list) {
    const DbRows rows = db.query("SELECT corp_id, corp_name FROM corporation");
    if (rows.isEmpty()) throw DbError("no unit");
    // The id is written as a plain number and so contains no blank, which lets unitIdOfEntry split
    // the entry at the first one.
    for (const QSqlRecord& r : rows)
        list->addItem(QString::number(r.value(0).toLongLong()) + ' ' + r.value(1).toString());
    // A QComboBox selects its first entry when an empty list is filled; -1 undoes that, so the
    // user has to choose a unit.
    list->setCurrentIndex(-1);
}

void fillTables(Database& db, QComboBox* list, bool withUserTables) {
    list->addItems(StatementData::fixedTableTexts());
    list->setCurrentIndex(-1);
    if (withUserTables) list->addItems(UserDefinedTables(db));
    list->setCurrentIndex(-1);
}

QComboBox* makeList(QWidget* parent, const QString& objectName, const QStringList& items, bool editable,
                    const QString& text) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(editable);
    list->addItems(items);
    // An editable list shows the text even if it is not among the items. Otherwise an empty text,
    // or one findText cannot find, leaves nothing selected.
    if (editable)
        list->setEditText(text);
    else
        list->setCurrentIndex(text.isEmpty() ? -1 : list->findText(text));
    return list;
}

QComboBox* makeNameList(QWidget* parent, const QString& objectName, bool editable) {
    auto* list = new NameList(parent);
    list->setObjectName(objectName);
    list->setEditable(editable);
    return list;
}

QLineEdit* makeYearBox(QWidget* parent, const QString& objectName, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    // With 0 or less the box keeps Qt's own default limit.
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QLabel* addStatementHeading(QWidget* window, const QString& text) {
    auto* label = new QLabel(text, window);
    label->setObjectName("lblStatementName");
    label->setTextFormat(Qt::PlainText); // a user-defined table's name as typed, never markup
    label->setFont(QFont(QStringLiteral("宋体"), 12));
    label->setAlignment(Qt::AlignCenter);
    // Position 0 puts the heading above everything already in the layout. In a window without a
    // QVBoxLayout the label is only a child and the caller has to place it.
    if (auto* box = qobject_cast<QVBoxLayout*>(window->layout())) box->insertWidget(0, label);
    return label;
}

} // namespace StatementForms
