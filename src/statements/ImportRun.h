#pragma once

#include "statements/ImportPlan.h"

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
// unit's memory pairs with the account.
QVector<int> matchAccountsByNameAndMemory(Database& db, qlonglong unitId, const ImportTargetPlan& target,
                                          const ImportProgress& progress = {});

// Writes every passed column of every target of the plan: one row per column, accounts matched by name,
// memory and, when some remain, the matcher. Throws (DbError, WorkbookError) on any failure; the caller
// runs it inside one transaction so that a failure writes nothing.
void writeImport(Database& db, const ImportPlan& plan, const ImportMatcher& matcher,
                 const ImportProgress& progress = {});
