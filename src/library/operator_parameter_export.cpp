/*
 * Writes operator parameters out of the model database in two forms: a tab-separated exchange file
 * that the import can read back, and a printout of the map rows laid out in columns for the text
 * editor. Both raise file errors as exceptions inside their own try block, so database and file
 * failures end in the same warning and an early return. The confirmation, or the opening of the
 * editor, is therefore reached only after the file has been written.
 */
#include <string>

#include "core/column_line_writer.h"
#include "core/error_text.h"
#include "core/external_viewers.h"
#include "library/operator_parameter_file.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/text_files.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"

namespace modOperatorParameter {

namespace {

// The old runtime's "Path/File access error", for a file that cannot be written.
constexpr long kFileAccessError = 75;

// One line per row: the first field as it stands, the others "null" when Null or empty.
void WriteRows(dao::Database& db, const std::string& sql, folders::FileWriter& file) {
  // A row holding "A", Null and 0.5 becomes "A", "null" and "0.5" joined by tabs. The import turns
  // "null" back into Null, so an empty text also returns as Null.
  for (dao::Reader row = db.OpenReader(sql); row.Next();) {
    std::string line = row.Get(0).TextOr();
    for (int field = 1; field < row.FieldCount(); ++field) {
      const std::string text = row.Get(field).TextOr();
      line += "\t" + (text.empty() ? std::string("null") : text);
    }
    file.Write(line + "\n");
  }
}

}  // namespace

ui::Message NoLibraryRegionNoteMessage() {
  return {std::string("Note that your ZORVEL database does not contain the ") + modMultiRegion::kLibraryRegion +
              " region! Operator Parameters are only relevant when your database contains this region!",
          "", ui::Buttons::OK, ui::Icon::Exclamation};
}

void ExportOperatorParameters(ui::Prompt& prompt, dao::Database& db, const std::string& path) {
  try {
    folders::FileWriter file;
    std::string error;
    if (!file.Open(path, error)) throw dao::DbError(kFileAccessError, error);
    file.Write(std::string(kParamOperatorParamsSection) + "\n");
    // The import assigns fields by position and checks their number against the table, so the
    // column order of SELECT * is part of the file format.
    WriteRows(db, "SELECT * FROM tblParamOperatorParams ORDER BY Parameter", file);
    // The map section follows the definitions, in the order of the import's keyword list, so a
    // definition is read before the map row that refers to it.
    file.Write(std::string(kMapOperatorParamsSection) + "\n");
    WriteRows(db, "SELECT * FROM tblMapOperatorParamsToTIMESParams ORDER BY OperatorParameter, Parameter", file);
    // The file appears under its final path only here; a failure up to this point skips the
    // confirmation below.
    if (!file.Commit(error)) throw dao::DbError(kFileAccessError, error);
  } catch (const std::exception& failure) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modOperatorParameter::ExportOperatorParameters", failure));
    return;
  }
  prompt.Say("Operator Parameter information exported to disk as text file " + path + ".", ui::Buttons::OK,
             ui::Icon::Information);
}

void PrintOperatorParameterDetails(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                                   const core::Settings& settings, const QDateTime& now) {
  // The name is fixed, so a new printout replaces the previous one in the work folder.
  const std::string path = folders::JoinPath(folders::ProgramPath(settings.WorkFolder), "OperatorParameterDetails.prt");
  try {
    std::string text;
    // The writer appends to `text`, which is declared first so that it outlives the writer.
    core::ColumnLineWriter out([&text](std::string_view bytes) { text += bytes; }, "\n", core::TextEncoding::Utf8);
    out.Write("ZORVEL Operator Parameter Details Printout").EndLine().EndLine();
    out.Write("Date: " + now.toString("yyyy/MM/dd HH:mm").toStdString()).EndLine().EndLine();
    out.Write("Database: " + db.Path()).EndLine().EndLine();
    // The stops 23, 45, 49 and 55 are repeated for the rows below; change both together or the
    // headings no longer stand over their columns.
    out.Write("Operator Parameter").Tab(23).Write("TIMES Parameter").Tab(45).Write("Op").Tab(49).Write("TID");
    out.Tab(55).Write("TechFilter").EndLine().EndLine();
    for (dao::Reader row = db.OpenReader(
             "SELECT OperatorParameter, Parameter, OperatorType, TID, TechFilter FROM tblMapOperatorParamsToTIMESParams "
             "ORDER BY OperatorParameter, Parameter");
         row.Next();) {
      out.Write(row.Get(0).TextOr()).Tab(23).Write(row.Get(1).TextOr()).Tab(45).Write(row.Get(2).TextOr());
      out.Tab(49).Write(row.Get(3).ToBool() ? "Yes" : "No").Tab(55).Write(row.Get(4).TextOr()).EndLine();
    }
    std::string error;
    // The report is complete in memory before the file is touched, so an error while reading rows
    // leaves an earlier printout as it was.
    if (!folders::WriteWholeFile(path, text, error)) throw dao::DbError(kFileAccessError, error);
  } catch (const std::exception& failure) {
    core::ShowWarning(prompt,
                      core::UnexpectedErrorText("modOperatorParameter::PrintOperatorParameterDetails", failure));
    return;
  }
  modFormUtilities::DisplayTextEditor(prompt, launcher, settings.TextEditorPath, path);
}

// Supplies the current time; the overload above takes it as an argument, so its date line depends
// on the caller alone.
void PrintOperatorParameterDetails(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                                   const core::Settings& settings) {
  PrintOperatorParameterDetails(prompt, launcher, db, settings, QDateTime::currentDateTime());
}

}  // namespace modOperatorParameter
