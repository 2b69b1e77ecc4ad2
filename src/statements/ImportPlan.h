#pragma once

#include "common/MessageService.h"
#include "statements/ImportRules.h"
#include "statements/ImportTargets.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// What the import dialog holds: the conditions of one import as its controls show them.
struct ImportColumnInput {
    bool ticked = false;
    QString year, month, day; // as the boxes hold them; day empty for targets without a day
    bool operator==(const ImportColumnInput&) const = default;
};

struct ImportTargetInput {
    QString sheet; // the chosen entry of the sheet list; empty when nothing is chosen
    std::array<ImportColumnInput, ImportColumnCount> columns;
    bool operator==(const ImportTargetInput&) const = default;
};

struct ImportConditions {
    int unitCount = 0;  // entries of the unit list
    QString unit;       // the chosen unit entry: id, a blank, name; empty when none is chosen
    QString periodKind; // `period`
    QString figureKind; // `cmbYsorsj`
    QString userTable;  // `Combo11`
    std::array<ImportTargetInput, ImportTargetCount> targets;

    const ImportTargetInput& target(ImportTarget t) const { return targets[static_cast<int>(t)]; }
    // The unit id: the trimmed entry up to its first blank.
    QString unitId() const { return unit.trimmed().section(' ', 0, 0); }
    bool operator==(const ImportConditions&) const = default;
};

// A message box to show: icon, text, title.
struct UiMessage {
    MessageService::Icon icon = MessageService::Icon::Information;
    QString text;
    QString title;
    bool operator==(const UiMessage&) const = default;
};

// One target that passed the check: what the import writes and from which cells.
struct ImportTargetPlan {
    ImportTarget target = ImportTarget::BalanceSheet;
    QString tableName;          // the database table
    QString matchName;          // the name the matching dialog is told: the statement's or the table's
    QStringList accountTexts;   // account k's text at k - 1: captions, or the user table's item names
    QStringList accountColumns; // account k's database column at k - 1
    QStringList keyColumns;     // the table's key columns in order
    SheetBlock block;           // the sheet's account block as the check read it
    std::array<bool, ImportColumnCount> passed{};
    std::array<ImportColumnInput, ImportColumnCount> dates;
};

// Everything a checked import needs; the import reads nothing else of the dialog.
struct ImportPlan {
    QString unitId;
    QString periodKind;
    QString figureKind;
    QList<ImportTargetPlan> targets; // in the order of work
};
