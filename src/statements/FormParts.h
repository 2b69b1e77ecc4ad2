#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class Database;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Small pieces the statement data dialogs share: their lists and the focus reactions of their boxes.
namespace StatementForms {

inline const QString LoadFailureMessage = QStringLiteral("从数据库中装载单位信息表数据失败！");

// One entry per unit, "<corp_id> <corp_name>", in table order. Throws DbError, also when there is no unit.
void fillUnits(Database& db, QComboBox* list);
// The three statements, then (withUserTables) the user-defined tables. Throws DbError.
void fillTables(Database& db, QComboBox* list, bool withUserTables = true);

QComboBox* makeList(QWidget* parent, const QString& objectName, const QStringList& items, bool editable,
                    const QString& text = {});
QLineEdit* makeYearBox(QWidget* parent, const QString& objectName, int maxLength = 4);
QLabel* makeLabel(QWidget* parent, const QString& text, QWidget* buddy = nullptr);
// The centred heading above a data grid that names the table shown ("lblStatementName", 宋体 12 pt),
// placed first in the window's layout.
QLabel* addStatementHeading(QWidget* window, const QString& text);

// Runs the action when the widget gets (or loses) the keyboard focus.
void onFocusIn(QWidget* widget, std::function<void()> action);
void onFocusOut(QWidget* widget, std::function<void()> action);
// The month list clears the day when it gets the focus; the day list is rebuilt from year and month when
// it gets the focus.
void wireDayList(QLineEdit* year, QComboBox* month, QComboBox* day);

} // namespace StatementForms
