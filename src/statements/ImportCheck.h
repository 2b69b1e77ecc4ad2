#pragma once

#include "statements/ImportPlan.h"

class Database;
class Workbook;

// The outcome of "检查": the messages to show in order, the control to focus, and on success the plan
// that "导入" carries out.
struct ImportCheckResult {
    QList<UiMessage> messages;
    QString focus;              // object name of the control to focus; empty for no change
    bool ready = false;         // the check passed
    bool disableImport = false; // "导入" is to be disabled
    std::array<std::array<bool, ImportColumnCount>, ImportTargetCount> passedColumns{};
    ImportPlan plan; // filled when ready
};

// The pre-check of an import: the conditions and the chosen worksheets of the open workbook (nullptr when
// none is open) are tested before anything is stored. Reads the database, writes nothing.
ImportCheckResult checkImport(Database& db, const Workbook* workbook, const ImportConditions& conditions);

inline const QString ImportTitle = QStringLiteral("导入数据");
