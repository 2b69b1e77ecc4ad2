#pragma once

#include "statements/ImportMemory.h"
#include "statements/ImportPlan.h"

#include <QList>
#include <QString>
#include <QVector>
#include <functional>

class Database;
class ImportMatchSession;

// Shows the matching dialog for one target (the real one is frmMatch; tests answer it themselves).
using ImportMatcher = std::function<void(ImportMatchSession&)>;
// The stages of a target's import, in order; the user's matching only when accounts are left unmatched.
enum class ImportStage { Matching, MatchingByUser, Writing };
// The caption of a stage, as the progress bar shows it.
QString importStageText(ImportStage stage);
// Told the stage, the account number being worked on and the account count of the target
// (k is 0 while the user matches).
using ImportProgress = std::function<void(ImportStage stage, int k, int n)>;

// The row of each account of a target (0 when unmatched) after the name pass and the memory pass:
// the first block row carrying the account's text, replaced by the last block row carrying the text the
// memory pairs with the account.
QVector<int> matchAccountsByNameAndMemory(const ImportTargetPlan& target,
                                          const QList<MatchMemory::Pair>& memory,
                                          const ImportProgress& progress = {});

// Everything the user decided for one import: the row of every account of every target and the memory
// to store. Made before anything is written, so that no transaction waits for the user.
struct ImportAnswers {
    qlonglong unitId = 0;
    QList<QVector<int>> rows; // per target of the plan, in its order; empty for a target without a column
    ImportMemory memory{{}, false};
};

// Matches the accounts of every target that has a passed column: by name, by the unit's memory (as stored,
// or none when it is to be cleared), and, when some remain, by the user through the matcher; a pair made
// for one target serves the memory pass of the next. Reads the database and writes nothing. Throws
// (DbError, WorkbookError) on any failure.
ImportAnswers askImportAnswers(Database& db, const ImportPlan& plan, bool clearMemory,
                               const ImportMatcher& matcher, const ImportProgress& progress = {});

// Writes the import in one transaction: the memory cleared when asked, the new pairs, and one row per passed
// column of every target. Every value is read from the workbook before the transaction begins, so the
// transaction holds the database only for the writes themselves. Throws (DbError, WorkbookError) on any
// failure; nothing is written then.
void writeImport(Database& db, const ImportPlan& plan, const ImportAnswers& answers,
                 const ImportProgress& progress = {});
