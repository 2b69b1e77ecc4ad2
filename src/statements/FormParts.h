#pragma once

#include <QString>
#include <QStringList>

class Database;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Small pieces the statement data dialogs share: their lists, boxes and labels (the focus reactions and
// day lists are in widgets/).
namespace StatementForms {

// The period kinds, figure kinds, months and days the key dialogs offer.
QStringList periodKinds();
QStringList figureKinds();
QStringList monthItems();
QStringList dayItems();

inline const QString LoadFailureMessage = QStringLiteral("从数据库中装载单位信息表数据失败！");

// One entry per unit, "<corp_id> <corp_name>", in table order. Throws DbError, also when there is no unit.
void fillUnits(Database& db, QComboBox* list);
// The three statements, then (withUserTables) the user-defined tables. Throws DbError.
void fillTables(Database& db, QComboBox* list, bool withUserTables = true);

QComboBox* makeList(QWidget* parent, const QString& objectName, const QStringList& items, bool editable,
                    const QString& text = {});
// A list of unit or table names: its box does not widen with a long name (widgets/NameList.h).
QComboBox* makeNameList(QWidget* parent, const QString& objectName, bool editable = false);
QLineEdit* makeYearBox(QWidget* parent, const QString& objectName, int maxLength = 4);
QLabel* makeLabel(QWidget* parent, const QString& text, QWidget* buddy = nullptr);
// The centred heading above a data grid that names the table shown ("lblStatementName", 宋体 12 pt),
// placed first in the window's layout.
QLabel* addStatementHeading(QWidget* window, const QString& text);

} // namespace StatementForms
