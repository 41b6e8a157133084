/*
 * Carries the region transfer dialog's work from the typed path to the finished copy, without a
 * window. ValidateExternalDatabase opens the file, checks it, lists its regions and closes it
 * again; the small box rules then work on plain texts. RunTransfer opens the file afresh, so it
 * handles open errors once more, asks RefusedTransfer, and only then lets TransferRegionData
 * write. Outcomes travel as TransferMessage values until ShowTransferMessage displays them.
 */
#include "regions/region_transfer_dialog.h"

#include <exception>
#include <optional>

#include "core/error_text.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "database/open_model.h"
#include "database/schema_queries.h"
#include "database/schema_version.h"
#include "database/universal_settings.h"
#include "platform/dao/recordset.h"
#include "platform/folders/paths.h"
#include "regions/region_collections.h"
#include "regions/region_failures.h"
#include "regions/region_transfer.h"
#include "regions/region_transfer_checks.h"
#include "regions/regions_combo.h"

namespace regions {

namespace {

// "import from " or "export to ", the mode text of the messages.
std::string ModeText(bool importMode) { return importMode ? "import from " : "export to "; }

// A model without an open database matches no path. The comparison is left to IsSameFile because
// one file can be spelled in several ways.
bool IsOpenModelDatabase(const database::OpenModel& model, const std::string& path) {
  const dao::Database* open = model.ModelDatabase.get();
  return open && open->IsOpen() && folders::IsSameFile(path, open->Path());
}

ExternalDatabaseCheck Failed(ExternalCheck outcome, TransferMessage message) {
  return {outcome, std::move(message), {}};
}

// A TIMES database holds the settings key IsTIMESDatabase, a database of the other family does not.
bool IsOfOpenFamily(dao::Database& external, bool timesFamily) {
  const bool times = !basGlob::GetTblUniversalValueFromDatabase(external, "IsTIMESDatabase").IsEmpty();
  return times == timesFamily;
}

// The checks on a file that opened.
ExternalDatabaseCheck CheckOpened(ui::Prompt& prompt, const database::OpenModel& model,
                                  const core::Settings& settings, dao::Database& external, const std::string& path,
                                  bool importMode) {
  // The table is looked for before its value is read, so a file without tblUNIVERSAL ends in the
  // same refusal as one whose DbValue is empty.
  const dao::Value version = basGlob::TableExists(external, "tblUNIVERSAL")
                                 ? basGlob::GetTblUniversalValueFromDatabase(external, "DbValue")
                                 : dao::Value();
  if (version.IsNullOrEmpty() || version.ToText().empty())
    return Failed(ExternalCheck::NotAModelDatabase,
                  {"Not An ZORVEL Database",
                   "The file '" + path + "' is an Access database, but does not appear to be a valid ZORVEL database!"});
  const std::string& lowest = settings.MinDatabaseVersion;
  // Both versions go through GetVersionNumber, so numbers are compared and not texts; a file
  // exactly at the lowest version passes.
  if (modDatabase::GetVersionNumber(lowest) > modDatabase::GetVersionNumber(version.ToText()))
    return Failed(ExternalCheck::OldVersion,
                  {"Incorrect ZORVEL Version", "You can only " + ModeText(importMode) + "ZORVEL version " + lowest +
                                                   " databases (or higher)." + kLineBreak +
                                                   "However, this database is version " + version.ToText()});
  if (!IsOfOpenFamily(external, core::IsTimesFamily(settings.Family)))
    return Failed(ExternalCheck::OtherFamily,
                  {"Incorrect ZORVEL Model Family", "The file '" + path + "' is a ZORVEL database of another model family!"});
  // Passing the file's database makes RegionsComboNames read tblRegions there and not the model's
  // collections; false asks for the full list, the only one it offers for another database.
  return {ExternalCheck::Passed, std::nullopt, modMultiRegion::RegionsComboNames(prompt, model, false, &external)};
}

}  // namespace

std::string TransferModeWord(bool importMode) { return importMode ? "Import" : "Export"; }

void ShowTransferMessage(ui::Prompt& prompt, const TransferMessage& message) {
  prompt.Say(message.text, ui::Buttons::OK, message.icon, message.title);
}

std::unique_ptr<dao::Database> OpenExternalDatabase(const std::string& path) {
  return dao::Database::Open(path, dao::OpenMode::Shared);
}

TransferMessage OpenFailureMessage(const std::string& path, const dao::DbError& error) {
  switch (error.Number()) {
    case dao::err::kNotADatabase:
      return {"Not An Access Database", "The file '" + path + "' does not appear to be an Access database!"};
    case dao::err::kFileInUse:
      return {"Database Already Exlusively Open",
              "The file '" + path + "' is an Access database, but is currently opened for exclusive access by another user!"};
    default:
      return {"", "Unable to open the file '" + path + "' as an Access database - unexpected error " +
                      std::to_string(error.Number()) + " ('" + error.Description() + "')!"};
  }
}

// The checks run from cheap to costly, and each relies on the ones before: the path is trimmed,
// compared with the open database and looked up on disk before anything is opened.
ExternalDatabaseCheck ValidateExternalDatabase(ui::Prompt& prompt, const database::OpenModel& model,
                                               const core::Settings& settings, const std::string& typed,
                                               bool importMode) {
  const std::string path = modUtilities::TrimBlanks(typed);
  // The default result has the outcome Empty and no message, so a blank box is not reported as an
  // error.
  if (path.empty()) return {};
  if (IsOpenModelDatabase(model, path))
    return Failed(ExternalCheck::CurrentDatabase,
                  {"Cannot Use Current Database", "You cannot " + ModeText(importMode) + "the currently open ZORVEL database."});
  if (!modUtilities::FileExists(path))
    return Failed(ExternalCheck::Missing, {"Unable To Find File", "Unable to find file '" + path + "'!" + kLineBreak +
                                                                      "Please select a valid ZORVEL database."});
  std::unique_ptr<dao::Database> external;
  try {
    external = OpenExternalDatabase(path);
  } catch (const dao::DbError& error) {
    // The two error numbers singled out here are those OpenFailureMessage tells apart, so outcome
    // and message must be changed together.
    const ExternalCheck outcome = error.Number() == dao::err::kNotADatabase ? ExternalCheck::NotADatabase
                                  : error.Number() == dao::err::kFileInUse  ? ExternalCheck::HeldExclusively
                                                                            : ExternalCheck::NotOpened;
    return Failed(outcome, OpenFailureMessage(path, error));
  }
  // Declared outside the try so that a failed check also reaches the Close below; the caller never
  // gets an open file back.
  ExternalDatabaseCheck check;
  try {
    check = CheckOpened(prompt, model, settings, *external, path, importMode);
  } catch (const std::exception& error) {
    check = Failed(ExternalCheck::Unexpected,
                   {"", core::UnexpectedErrorText("basGlob_IsZorvelTechnologyDataLibraryDatabase", error,
                                                  core::ContactNote::AfterDescription)});
  }
  external->Close();
  return check;
}

bool EnableOKButton(const std::string& target, const std::string& source, const std::string& path) {
  return !target.empty() && !source.empty() && !path.empty();
}

std::optional<int> SelectComboEntry(const std::vector<std::string>& entries, const std::string& text) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == text) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<TargetPreselection> PreselectTarget(const std::string& source, const std::string& target,
                                                  const std::vector<std::string>& targetEntries, bool importMode) {
  // With source "R1" and an empty target, an "R1" among the entries gives its position. Without
  // one, an import proposes "R1" as a new name and an export leaves the box alone. A target
  // already filled in is never replaced.
  if (source.empty() || !target.empty()) return std::nullopt;
  if (const std::optional<int> entry = SelectComboEntry(targetEntries, source)) return TargetPreselection{entry, ""};
  if (!importMode) return std::nullopt;
  return TargetPreselection{std::nullopt, source};
}

std::optional<TransferMessage> RefusedTarget(const std::string& target, bool importMode) {
  if (!importMode || target != "-") return std::nullopt;
  return TransferMessage{"Invalid Region", "'-' is a region internally used by ZORVEL. Please choose another region."};
}

ExternalRegionDetails DetailsForNewTarget(const std::string& path, const std::string& source, const std::string& target) {
  ExternalRegionDetails details;
  // Under a different name the new region takes nothing over from the file, so the file is not
  // even opened.
  if (source != target) return details;
  // The inner block ends the reader's life before the database it reads from is closed.
  std::unique_ptr<dao::Database> external = OpenExternalDatabase(path);
  {
    dao::Reader row = external->OpenReader("SELECT * FROM tblRegions WHERE Region = ?", {dao::Value(target)});
    if (row.Next()) details = {row.Get("Description").TextOr(), row.Get("Comment").TextOr()};
  }
  external->Close();
  return details;
}

// Errors from the refusal checks, the creation and the copy end in the catch block below, as a
// message and false.
bool RunTransfer(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, bool importMode,
                 const std::string& path, const std::string& source, const std::string& target,
                 const LibraryMapCopies& mapCopies, core::Progress* progress, std::string* failure,
                 const std::function<bool()>& createTarget) {
  // Shows the message and hands its text, without the title, to a caller that asked for it.
  const auto fail = [&](const TransferMessage& message) {
    ShowTransferMessage(prompt, message);
    if (failure) *failure = message.text;
  };
  std::unique_ptr<dao::Database> external;
  try {
    external = OpenExternalDatabase(path);
  } catch (const dao::DbError& error) {
    fail(OpenFailureMessage(path, error));
    return false;
  }
  const std::string word = TransferModeWord(importMode);
  // A copy, taken before createTarget can change the selection, so that forgetCreation has the
  // earlier state to put back.
  const dao::KeyedCollection<std::string> selectedBefore = model.gcolSelectedRegions;
  // A new target region's creation went with the transaction: the lists return to the file's regions.
  const auto forgetCreation = [&] {
    if (!createTarget) return;
    model.gcolSelectedRegions = selectedBefore;
    modMultiRegion::LoadRegionCollections(model, timesFamily);
  };
  bool transferred = false;
  try {
    dao::Database& open = database::DatabaseOf(model);
    dao::Database& from = importMode ? *external : open;
    dao::Database& into = importMode ? open : *external;
    const std::vector<std::string>& periods = model.Periods.PeriodColumnNames;
    // Asked before the transaction begins and before createTarget runs, so a refusal leaves no
    // region to undo.
    if (const auto refused = RefusedTransfer(from, into, periods, source, path, importMode)) {
      fail(*refused);
    } else {
      // Engaged only when a region is to be created. Being local to the try block, the guard is
      // gone before the catch block runs, so forgetCreation reloads the lists after the
      // transaction has ended.
      std::optional<dao::TransactionGuard> whole;
      if (createTarget) whole.emplace(open);
      if (!createTarget || createTarget()) {
        TransferRegionData(from, into, periods, source, target, mapCopies, progress);
        // The outer commit comes after the whole copy, which makes the new region and its rows
        // permanent together; success is recorded only after it.
        if (whole) whole->Commit();
        transferred = true;
        if (progress) progress->Show(word + " Complete", 1);
      } else {
        // The guard is still alive here, so the rollback must come first: reloading the lists
        // before it would read the region just given up.
        whole->Rollback();
        forgetCreation();
      }
    }
  } catch (const std::exception& error) {
    // The lists are put back before the message appears, so they already match the database while
    // the user reads it.
    forgetCreation();
    const core::ErrorInfo info = core::ErrorOf(error);
    fail({"Unexpected Error", "An unexpected error occurred during the " + word + " process:" + kLineBreak + "Error#" +
                                  std::to_string(info.number) + " - " + info.description});
    if (progress) progress->Show("Error occurred", -1);
  }
  // Reached after success, refusal, a creation given up and a caught error alike.
  external->Close();
  if (transferred)
    ShowTransferMessage(
        prompt, {word + " Complete",
         importMode ? "Region '" + source + "' from '" + path + "' has been imported into region '" + target + "'"
                    : "Region '" + source + "' has been exported to region '" + target + "' in '" + path + "'",
         ui::Icon::Information});
  return transferred;
}

}  // namespace regions
