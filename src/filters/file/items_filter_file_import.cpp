/*
 * Imports an items filter file inside one outer transaction, which is committed only at the very
 * end. ImportTechFilters alternates between checking which section comes next and letting
 * FiltersFileReader take its lines; each line is written under a guard of its own, so a bad line
 * is refused while the others go on. After the last line the dependent tables are updated, the log
 * is closed and the user decides about refused records. A cell line needs its filter in the
 * database, so the filters section has to come before the cells section.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "exchange/import_run.h"
#include "exchange/refused_records.h"
#include "exchange/section_file.h"
#include "filters/file/items_filter_file.h"
#include "filters/file/items_filter_file_fields.h"
#include "filters/filter_failure.h"
#include "filters/items_filter_commands.h"
#include "filters/items_filter_store.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace modItemsFilterManagement {

namespace {

using filters::file::kCellFieldCount;
using filters::file::kFilterFieldCount;

// The old runtime's "File not found", for a file that cannot be opened.
constexpr long kFileNotFound = 53;
constexpr const char* kKind = "Process";
constexpr const char* kOlderLayoutMarker = "*** ITEMS FILTERS ***";
// The index of the filters keyword in run.Sections.Keywords; ReadSection treats any other index as
// the cells section.
constexpr int kFiltersSection = 0;
// Columns 1 and 2, Region and Item, are the key and are taken directly from the fields; the values
// of a filter line start here.
constexpr int kComponentColumn = 3;

std::string Cancelled() { return std::string("Import ") + kKind + " Items Filters cancelled."; }

// The lines of the two sections, read into the run's transaction.
class FiltersFileReader {
 public:
  explicit FiltersFileReader(exchange::ImportRun& run) : run_(run) {}

  // Reads the lines of the section until the next section keyword (its index) or the end of the
  // file (the no-section index).
  int ReadSection(int section) {
    // The choice fixes both the number of fields expected in a line and the method that takes it.
    // ReadSectionRecords is handed fields_, from which the callbacks then read the current line.
    const bool filters = section == kFiltersSection;
    return ListUtils::ReadSectionRecords(run_, fields_, true, filters ? kFilterFieldCount : kCellFieldCount,
                                         [&](const std::string& line) {
                                           if (filters)
                                             TakeFilter(line);
                                           else
                                             TakeCell(line);
                                         });
  }

 private:
  std::string Record() const { return "Record " + std::to_string(run_.RecordNumber); }

  void Refuse(const std::string& message, const std::string& line) { run_.RefuseCountedLine(message, line); }

  // Reads fields[from] .. fields[to] with `read`; nullopt when one cannot be read, which refuses the
  // line.
  template <class Read>
  std::optional<dao::Params> ReadValues(const std::string& line, int from, int to, Read read) {
    // The values are collected in column order, values[0] belonging to column `from`, so that they
    // can serve directly as positional parameters of a statement.
    dao::Params values;
    try {
      for (int column = from; column <= to; ++column)
        values.push_back(read(column, fields_[static_cast<size_t>(column)]));
    } catch (const std::exception& failure) {
      Refuse(Record() + " has error: " + core::ErrorOf(failure).description, line);
      return std::nullopt;
    }
    return values;
  }

  // Writes a line whole or not at all: a failure undoes what the line wrote and refuses it.
  template <class Write>
  void WriteWhole(const std::string& line, Write write) {
    // This guard nests inside the transaction of ImportTechFilters: its commit lasts only if the
    // outer one is committed too. On an exception it is destroyed before the handler runs, so the
    // line is refused after its writes are undone.
    try {
      dao::TransactionGuard lineWrites(run_.Db);
      write();
      lineWrites.Commit();
    } catch (const std::exception& failure) {
      Refuse(Record() + " has error: " + core::ErrorOf(failure).description, line);
    }
  }

  // The query also sees filters written earlier in the same import. If a file holds the same key
  // twice, the first line inserts the filter and the second updates it, so the later line wins.
  bool FilterExists(const std::string& region, const std::string& name) {
    return !run_.Db.Scalar("SELECT 1 FROM tblItemsFilters WHERE Region = ? AND Item = ?", {region, name}).IsEmpty();
  }

  // A filter line: the filter of the same key takes the line's values and loses its cells; a new
  // filter is refused when its name is another item's. A field that cannot be read refuses the
  // line before anything is written.
  void TakeFilter(const std::string& line) {
    const std::string region = fields_[1], name = fields_[2];
    const std::optional<dao::Params> values =
        ReadValues(line, kComponentColumn, kFilterFieldCount, filters::file::ReadFilterField);
    // ReadValues has already refused the line; refusing it here as well would record it twice.
    if (!values) return;
    const bool exists = FilterExists(region, name);
    if (!exists) {
      std::string components;
      if (NameAlreadyUsedInDatabase(run_.Prompt, run_.Model, name, components)) {
        Refuse(Record() + " cannot be added to tblItemsFilters because the Filter Name is already being used in the "
                          "database for components:\r\n    " + components,
               line);
        return;
      }
    }
    // One loop builds all three lists so that their order matches `values`. The insert gets 15
    // columns and marks, the key first; the update gets 13 assignments, from Component to
    // ExcFilter4, because the key only finds the row.
    std::string columns = "Region, Item", marks = "?, ?", assignments;
    for (int column = kComponentColumn; column <= kFilterFieldCount; ++column) {
      const std::string field = filters::file::kFilterColumnNames[column - 1];
      columns += ", " + field;
      marks += ", ?";
      assignments += (assignments.empty() ? "" : ", ") + field + " = ?";
    }
    WriteWhole(line, [&] {
      if (!exists) {
        dao::Params row{region, name};
        row.insert(row.end(), values->begin(), values->end());
        run_.Db.Execute("INSERT INTO tblItemsFilters (" + columns + ") VALUES (" + marks + ")", row);
        return;
      }
      // Parameters are matched by position: the 13 assigned values come first and the key last,
      // the other way round from the insert.
      dao::Params row = *values;
      row.insert(row.end(), {region, name});
      run_.Db.Execute("UPDATE tblItemsFilters SET " + assignments + " WHERE Region = ? AND Item = ?", row);
      // Cell lines are only ever inserted, so the old cells must go now or they would stay mixed
      // with those the file brings.
      run_.Db.Execute("DELETE FROM tblItemsFiltersCells WHERE Region = ? AND Item = ?", {region, name});
    });
  }

  // A cell line: added to its filter, which must be in the database.
  void TakeCell(const std::string& line) {
    // The filter may come from this file or have been in the database before. When the line of a
    // new filter was refused, its cell lines fail this test and are refused too.
    if (!FilterExists(fields_[1], fields_[2])) {
      Refuse(Record() + " cannot be added to tblItemsFiltersCells because the Filter Name is not present in "
                        "tblItemsFilters.",
             line);
      return;
    }
    // Here the key columns are read along with the rest, so the six values match the column list
    // of the insert below.
    const std::optional<dao::Params> values = ReadValues(line, 1, kCellFieldCount, filters::file::ReadCellField);
    if (!values) return;
    WriteWhole(line, [&] {
      run_.Db.Execute("INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) "
                      "VALUES (?, ?, ?, ?, ?, ?)",
                      *values);
    });
  }

  // Held by reference: the run must outlive the reader, which ImportTechFilters ensures by
  // declaring it first.
  exchange::ImportRun& run_;
  // The fields of the current line, indexed by the 1-based column number; element 0 is not used
  // here.
  std::vector<std::string> fields_;
};

// After the lines: the user's decision on refused records, then the closing message. True commits.
bool Conclude(const exchange::ImportRun& run) {
  const std::string imported = std::to_string(run.GoodRecordCount);
  if (run.BadRecordCount == 0) {
    ui::Inform(run.Prompt, "All " + imported + " " + kKind + " Items Filters records were successfully imported.");
    return true;
  }
  // Asked only when at least one record was refused. A refusal by the user makes the caller roll
  // back the good records as well.
  if (!exchange::ProceedDespiteRefusedRecords(run, std::string(kKind) + " Items Filters records",
                                              std::string("Import ") + kKind + " Items Filters")) {
    ui::Inform(run.Prompt, Cancelled());
    return false;
  }
  ui::Inform(run.Prompt, imported + " " + kKind + " Items Filters records were successfully imported.");
  return true;
}

}  // namespace

ImportOutcome ImportTechFilters(ui::Prompt& prompt, launcher::Launcher& launcher, database::OpenModel& model,
                                bool timesFamily,
                                const std::string& path, const std::string& logPath, const std::string& textEditor,
                                bool deleteAllFirst) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    // Unwinding rolls the transaction back before the failure is shown.
    dao::TransactionGuard transaction(db);
    // The deletion runs inside the transaction, so an import that is cancelled or fails later also
    // brings the deleted filters back.
    if (deleteAllFirst && !DeleteItemsFilterAll(prompt, db, timesFamily)) {
      transaction.Rollback();
      return ImportOutcome::DeletionFailed;
    }
    exchange::ImportRun run(prompt, model, {.LogPath = logPath, .TextEditor = textEditor, .Launcher = &launcher});
    // The order of the keywords defines the section indices, 0 for filters and 1 for cells, and
    // Compulsory runs parallel to it.
    run.Sections.Keywords = {kItemsFiltersSection, kItemsFiltersCellsSection};
    run.Sections.Compulsory = {true, true};
    std::string error;
    if (!run.OpenInput(path, error)) throw dao::DbError(kFileNotFound, error);

    // The first record is read ahead of the loop, because the loop starts by checking the index of
    // a section already found.
    int index = ListUtils::ReadSectionFileRecord(run);
    if (index == run.Sections.NotFound() && run.Record.Text.find(kOlderLayoutMarker) != std::string::npos) {
      // Rolled back before the message, so that the transaction is not held open while the user
      // reads it.
      transaction.Rollback();
      if (!run.CloseLog(error)) throw dao::DbError(kFileNotFound, error);
      ui::Inform(prompt, std::string("This ") + kKind +
                             " Items Filters File has been created by an older version of ZORVEL-TIMES " +
                             "and cannot be imported into the current ZORVEL-TIMES database.");
      return ImportOutcome::NotImported;
    }
    FiltersFileReader reader(run);
    // The index of the section due next, shared by all the checks; after a fatal check it names
    // the missing section in the message below.
    int expected = 0;
    bool fatal = false;
    while (!fatal && !run.AtEnd()) {
      fatal = ListUtils::CheckCompulsorySection(run, index, expected);
      if (!fatal) index = reader.ReadSection(index);
    }
    // The loop ends at the end of the file without checking the last index, so this call is what
    // notices a section missing there, as in a file that holds only filters.
    if (!fatal) fatal = ListUtils::CheckCompulsorySection(run, index, expected);
    // After a fatal gap the update is skipped and `updated` is true merely by the short circuit,
    // so `fatal` has to be tested first when the message is chosen.
    const bool updated = fatal || OKUpdateTblItemsAndTblSetsForTechFilters(prompt, db);
    // A log that cannot be closed throws and thereby cancels the whole import, even if every line
    // was good.
    if (!run.CloseLog(error)) throw dao::DbError(kFileNotFound, error);
    if (fatal || !updated) {
      transaction.Rollback();
      const std::string lead = fatal ? "Fatal error: compulsory section " + run.Sections.Keywords[static_cast<size_t>(expected)] + " is missing!"
                                     : std::string("Error updating tblItems or tblSets for ") + kKind + " Filters!";
      core::ShowWarning(prompt, lead + "\r\nImport " + kKind + " Items Filters will be cancelled.");
      return ImportOutcome::NotImported;
    }
    if (!Conclude(run)) {
      transaction.Rollback();
      return ImportOutcome::NotImported;
    }
    transaction.Commit();
    return ImportOutcome::Committed;
  } catch (const std::exception& failure) {
    filters::ShowFilterFailure(prompt, "Unexpected error in modItemsFilterManagement::ImportTechFilters - ", failure,
                               false);
    return ImportOutcome::NotImported;
  }
}

}  // namespace modItemsFilterManagement
