#pragma once

#include "statements/DataTables.h"

#include <QString>
#include <optional>

class Database;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

// The checks of a statement row's key as the key dialogs take it, in the order the user is asked to mend
// it. Each gives the first refusal: its message and the object name of the control to put the focus on.
namespace StatementKeyChecks {

struct Entry {
    QString unit;
    QString table;
    QString year;
    QString month;
    QString day;
};

struct Refusal {
    QString text;
    QString control;
};

// A unit, then a table chosen.
std::optional<Refusal> unitAndTable(const Entry& entry);
// A valid year, then a month. askForMissingYear: an empty year has a message of its own.
std::optional<Refusal> yearAndMonth(const Entry& entry, bool askForMissingYear = false);
// A day, where the table is keyed by day.
std::optional<Refusal> day(const Entry& entry, bool keyedByDay);
// The date of a table keyed by date: year and month, then the day where the table has one. The financing
// table is keyed by the unit alone and passes.
std::optional<Refusal> date(const Entry& entry, const StatementData::DataTable& table,
                            bool askForMissingYear = false);

} // namespace StatementKeyChecks

// The controls that pick a statement row's key, laid out in the owner's grid in screen order: unit; table
// (with the figure kind beside it); year, month, day (and the period kind). The key dialogs of entry,
// modification and deletion and the check dialog share it; the owner adds its buttons below.
class StatementKeyPicker {
  public:
    // withKinds: the figure kind ("ysorsj") and period kind ("period") boxes are offered.
    StatementKeyPicker(QWidget* owner, bool withKinds, const QString& unitCaption);

    // Fills the unit and table lists (nothing chosen). Throws DbError, also when there is no unit.
    void load(Database& db, bool withUserTables);
    // Places the button row under the key rows, across the whole width.
    void addButtonRow(QHBoxLayout* buttons);

    StatementKeyChecks::Entry entry() const;
    StatementData::DataTable chosenTable() const;
    StatementData::RowKey chosenKey() const;
    QString unitName() const;

    QComboBox* cmbCorp = nullptr;
    QComboBox* cmbTable = nullptr;
    QComboBox* ysorsj = nullptr; // null without the kinds
    QLineEdit* txtYear = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbDate = nullptr;
    QComboBox* period = nullptr; // null without the kinds

  private:
    QWidget* owner_;
    bool withKinds_;
};
