#pragma once

#include "statements/ImportRun.h"

class Database;
class MessageService;

// What the dialog does after a click of "导入".
struct ImportClickOutcome {
    bool imported = false;      // everything was written: the dialog closes
    bool disableImport = false; // "导入" is disabled
    bool clearReady = false;    // the dialog is no longer ready: a new check is needed
    QString focus;              // object name of the control to focus; empty for no change
};

// The click of "导入": refuses without a passed check for the current conditions, then asks the user what it
// needs (the notices and the matching dialog) and writes the plan after the last answer, in one transaction
// (clearing the unit's match memory first when asked). A failure anywhere writes nothing and shows one
// message, so the next check sees the database as it was.
ImportClickOutcome runImportClick(Database& db, MessageService& messages, bool ready,
                                  const ImportConditions& current, const ImportPlan& plan, bool clearMemory,
                                  const ImportMatcher& matcher, const ImportProgress& progress = {});
