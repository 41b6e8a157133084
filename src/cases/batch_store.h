#pragma once
// Stored batches: named lists of cases in run order (tblBatches, tblBatchesCases), linked to their
// cases by name only. Each writing procedure runs in one transaction (a savepoint inside its
// caller's): a failure is told with the procedure's own warning, leaves both tables as they were
// and gives False. Batch names are compared exactly where an old and a new name meet; the tables'
// keys ignore letter case, so a name that another batch holds in any letter case is refused with
// "The Batch Name you have chosen is already being used. ...".

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modBatchManagement {

// `cases` are the batch's case names in run order; they become CaseOrder 1 to n.
bool NewBatch(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases, const std::string& name,
              const std::string& description, const std::string& comment);
// A new batch of the listed cases; the copied batch (`oldName`) is left as it was.
bool CopyBatch(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases, const std::string& oldName,
               const std::string& newName, const std::string& description, const std::string& comment);
// Keeps CreateDate, stamps ModifyDate, renames when the names differ; an empty comment is stored Null.
bool EditBatch(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases, const std::string& oldName,
               const std::string& newName, const std::string& description, const std::string& comment);
// The Batch Run form's save: a new batch when the name differs from the old one in any way, else an edit.
bool SaveBatch(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases, const std::string& oldName,
               const std::string& newName, const std::string& description, const std::string& comment);
bool DeleteBatch(ui::Prompt& prompt, dao::Database& db, const std::string& name);

// These two raise their errors to the caller.
std::int16_t CountBatches(dao::Database& db);
// The case names in CaseOrder; empty for a batch without case rows or of no such name.
std::vector<std::string> GetCasesOfBatch(dao::Database& db, const std::string& name);

// Replaces the case rows of `oldName` (when it differs) and of `newName` by the listed cases.
bool AddCasesFromLvCasesToTblBatchesCases(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases,
                                          const std::string& newName, const std::string& oldName);
// A renamed case keeps its place in every batch; False, silently, without tblBatchesCases.
bool UpdateTblBatchesCases(ui::Prompt& prompt, dao::Database& db, const std::string& oldCaseName,
                           const std::string& newCaseName);
// Removes the case rows of deleted cases; the others keep their CaseOrder, batches stay.
bool PurgeTblBatchesCasesOfDeletedCases(ui::Prompt& prompt, dao::Database& db);

}  // namespace modBatchManagement
