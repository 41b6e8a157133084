/*
 * Stores batches of cases in two tables: tblBatches has a row per batch, and tblBatchesCases has
 * its cases in run order. Each change runs through InTransaction, which commits it or shows a
 * warning and returns false, so callers need no message of their own. Writing a batch changes its
 * tblBatches row first and then replaces its case rows through
 * AddCasesFromLvCasesToTblBatchesCases, which opens a transaction inside the outer one. A failure
 * in that inner step is told there and passed outwards as AlreadyTold.
 */
#include "cases/batch_store.h"

#include <exception>
#include <functional>

#include "cases/batch_failure.h"
#include "core/error_text.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"

namespace modBatchManagement {

namespace {

constexpr const char* kNameInUse =
    "The Batch Name you have chosen is already being used. Please choose a different Name and try again.";

// Raised once a failure has been told, so that the transaction unwinds without a second message.
struct AlreadyTold {};

// Judges by the error's number, not by its type or text.
bool IsDuplicateName(const std::exception& error) {
  const long number = core::ErrorOf(error).number;
  return number == dao::err::kDuplicateKey || number == 3399;
}

// Runs the change in one transaction; a failure is told (a taken batch name as such when
// `nameTaken` applies) and rolled back.
bool InTransaction(ui::Prompt& prompt, dao::Database& db, const std::string& failureText, bool nameTaken,
                   const std::function<void()>& change) {
  // The guard lives inside the try block, so leaving it without Commit has already undone the
  // change when a handler runs. No transaction is therefore held open while a warning waits for
  // the user.
  try {
    dao::TransactionGuard transaction(db);
    change();
    transaction.Commit();
    return true;
  } catch (const AlreadyTold&) {
  } catch (const std::exception& error) {
    // Only procedures that write a batch name pass nameTaken; elsewhere a duplicate key is
    // reported as an unexpected error with its number.
    if (nameTaken && IsDuplicateName(error))
      core::ShowWarning(prompt, kNameInUse, "Batch Name Already Being Used");
    else
      ShowBatchFailure(prompt, failureText, error);
  }
  return false;
}

// Lets an emptied comment be stored as Null when a batch is updated.
dao::Value NullWhenEmpty(const std::string& text) { return text.empty() ? dao::Value::Null() : dao::Value(text); }

void InsertBatchRow(dao::Database& db, const std::string& name, const std::string& description,
                    const std::string& comment) {
  // Read once so that a new batch has identical creation and modification times.
  const dao::Value now(dao::DateTime::Now());
  db.Execute("INSERT INTO tblBatches (BatchName, BatchDesc, CreateDate, ModifyDate, Comment) VALUES (?, ?, ?, ?, ?)",
             {name, description, now, now, comment});
}

// Turns the inner procedure's false into an exception, because a normal return would let the outer
// transaction commit a batch row without its cases.
void WriteCaseRows(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases,
                   const std::string& newName, const std::string& oldName) {
  if (!AddCasesFromLvCasesToTblBatchesCases(prompt, db, cases, newName, oldName)) throw AlreadyTold{};
}

}  // namespace

// The batch row goes in first, so a name already in use fails there, before WriteCaseRows deletes
// the case rows stored under that name.
bool NewBatch(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases, const std::string& name,
              const std::string& description, const std::string& comment) {
  return InTransaction(prompt, db, "Unexpected error in modBatchManagement::NewBatch trying to add to tblBatches - ",
                       true, [&] {
                         InsertBatchRow(db, name, description, comment);
                         WriteCaseRows(prompt, db, cases, name, "");
                       });
}

// The source batch's name is not used: the cases come from the caller's list, which may have been
// edited, and the source's own rows stay unchanged.
bool CopyBatch(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases, const std::string&,
               const std::string& newName, const std::string& description, const std::string& comment) {
  return InTransaction(prompt, db, "Unexpected error in modBatchManagement::CopyBatch trying to add to tblBatches - ",
                       true, [&] {
                         InsertBatchRow(db, newName, description, comment);
                         WriteCaseRows(prompt, db, cases, newName, "");
                       });
}

bool EditBatch(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases, const std::string& oldName,
               const std::string& newName, const std::string& description, const std::string& comment) {
  return InTransaction(
      prompt, db, "Unexpected error in modBatchManagement::EditBatch trying to update tblBatches - ", true, [&] {
        // Sets the new name and finds the row by the old one, so a rename keeps the row and its
        // CreateDate. Both names then go to WriteCaseRows, which clears the case rows left under
        // the old name.
        db.Execute("UPDATE tblBatches SET BatchDesc = ?, ModifyDate = Now(), BatchName = ?, Comment = ? "
                   "WHERE BatchName = ?",
                   {description, newName, NullWhenEmpty(comment), oldName});
        WriteCaseRows(prompt, db, cases, newName, oldName);
      });
}

// An unchanged name overwrites the stored batch; a different one adds a batch and leaves the old
// one in place. Opened on "Base" and saved as "Base2", both exist afterwards. The comparison is
// case-sensitive.
bool SaveBatch(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases, const std::string& oldName,
               const std::string& newName, const std::string& description, const std::string& comment) {
  if (newName != oldName) return NewBatch(prompt, db, cases, newName, description, comment);
  return EditBatch(prompt, db, cases, oldName, newName, description, comment);
}

// Both deletes share one transaction, so a failure in the second also brings back the batch row. A
// name that matches no row still counts as success.
bool DeleteBatch(ui::Prompt& prompt, dao::Database& db, const std::string& name) {
  return InTransaction(
      prompt, db, "Unexpected error in modBatchManagement::DeleteBatch trying to delete Batch of Cases - ", false, [&] {
        db.Execute("DELETE FROM tblBatches WHERE BatchName = ?", {name});
        db.Execute("DELETE FROM tblBatchesCases WHERE BatchName = ?", {name});
      });
}

std::int16_t CountBatches(dao::Database& db) {
  return static_cast<std::int16_t>(db.Scalar("SELECT Count(*) FROM tblBatches").ToLong());
}

// Reads the case names without joining tblCases, so a deleted case is still returned until the
// purge has removed it.
std::vector<std::string> GetCasesOfBatch(dao::Database& db, const std::string& name) {
  std::vector<std::string> cases;
  dao::Recordset rows =
      db.OpenSnapshot("SELECT CaseName FROM tblBatchesCases WHERE BatchName = ? ORDER BY CaseOrder", {name});
  for (; !rows.Eof(); rows.MoveNext()) cases.push_back(rows.Get(0).ToText());
  return cases;
}

bool AddCasesFromLvCasesToTblBatchesCases(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& cases,
                                          const std::string& newName, const std::string& oldName) {
  return InTransaction(prompt, db, "Unexpected error in modBatchManagement::AddCasesFromLvCasesToTblBatchesCases - ",
                       false, [&] {
                         // Needed for a rename: from "Base" to "Base2", the rows of both names are
                         // removed before the list is written. With equal names the second delete
                         // is enough.
                         if (oldName != newName)
                           db.Execute("DELETE FROM tblBatchesCases WHERE BatchName = ?", {oldName});
                         db.Execute("DELETE FROM tblBatchesCases WHERE BatchName = ?", {newName});
                         dao::Statement insert =
                             db.Prepare("INSERT INTO tblBatchesCases (BatchName, CaseName, CaseOrder) VALUES (?, ?, ?)");
                         for (size_t i = 0; i < cases.size(); ++i)
                           {
                           // The whole order is written afresh from 1, so cases A, C, B get
                           // CaseOrder 1, 2, 3 whatever they had before. An empty list leaves the
                           // batch without case rows.
                           insert.BindAll({newName, cases[i], static_cast<long long>(i + 1)});
                           insert.Run();
                         }
                       });
}

bool UpdateTblBatchesCases(ui::Prompt& prompt, dao::Database& db, const std::string& oldCaseName,
                           const std::string& newCaseName) {
  // Without the table the result is false and no message is shown, unlike the other failures here.
  if (!db.TableExists("tblBatchesCases")) return false;
  return InTransaction(
      prompt, db,
      "Unexpected error in modBatchManagement::UpdateTblBatchesCases trying to update for change of CaseName - ", false,
      [&] {
        db.Execute("UPDATE tblBatchesCases SET CaseName = ? WHERE CaseName = ?", {newCaseName, oldCaseName});
      });
}

// Removes rows without renumbering the rest: orders 1, 2, 3 become 1, 3 when the second case is
// gone. Readers sort by CaseOrder, so the gap does not matter, and the next save closes it.
bool PurgeTblBatchesCasesOfDeletedCases(ui::Prompt& prompt, dao::Database& db) {
  return InTransaction(
      prompt, db,
      "Unexpected error in modBatchManagement::PurgeTblBatchesCasesOfDeletedCases trying to delete non-existing "
      "Cases - ",
      false, [&] {
        db.Execute("DELETE FROM tblBatchesCases WHERE CaseName NOT IN (SELECT DISTINCT CaseName FROM tblCases)");
      });
}

}  // namespace modBatchManagement
