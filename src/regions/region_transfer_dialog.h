#pragma once
// The region data transfer dialog frmImpExpDataFromZorvel without its window: the check of the
// external database file, the OK and target-box rules, and OK's transfer with its messages. The
// import copies a region of the external file into the open database, the export a region of the
// open database into the external file; both copy the BASE scenario.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "regions/region_transfer.h"

namespace database {
struct OpenModel;
}

namespace regions {

// "Import" or "Export": captions, the OK button, the progress label.
std::string TransferModeWord(bool importMode);

struct TransferMessage {
  std::string title;  // empty: the program's title
  std::string text;
  ui::Icon icon = ui::Icon::Exclamation;
};
void ShowTransferMessage(ui::Prompt& prompt, const TransferMessage& message);

enum class ExternalCheck {
  Passed,
  Empty,            // no message
  CurrentDatabase,  // the open model database, under any spelling of its path
  Missing,
  NotADatabase,     // the layer's 3343
  HeldExclusively,  // 3045
  NotOpened,        // any other open error
  NotAModelDatabase,
  OldVersion,
  OtherFamily,
  Unexpected,
};

struct ExternalDatabaseCheck {
  ExternalCheck outcome = ExternalCheck::Empty;
  std::optional<TransferMessage> message;  // what the check shows when it fails
  std::vector<std::string> regions;        // Passed: the file's regions for its region box
};

// The external database opened shared and writable beside the open model database.
std::unique_ptr<dao::Database> OpenExternalDatabase(const std::string& path);
// The message for a file that does not open (3343, 3045, any other error).
TransferMessage OpenFailureMessage(const std::string& path, const dao::DbError& error);

// The check of a path typed or chosen (trimmed first): not the model's database, an existing file
// that opens as a database of ours, with tblUniversal's DbValue at least the settings'
// MinDatabaseVersion (the program's lowest accepted version) and of the settings' model family. The
// file is closed before the answer.
ExternalDatabaseCheck ValidateExternalDatabase(ui::Prompt& prompt, const database::OpenModel& model,
                                               const core::Settings& settings, const std::string& path,
                                               bool importMode);

// OK is enabled exactly when the target, the source and the path box all hold text.
bool EnableOKButton(const std::string& target, const std::string& source, const std::string& path);
// The position of the first entry equal to the text (letter case counting), or nullopt.
std::optional<int> SelectComboEntry(const std::vector<std::string>& entries, const std::string& text);

// Leaving the source box with the target box empty: the entry of the same name in the target box,
// else, importing, the source name as a new region; nullopt when the target box is left as it is.
struct TargetPreselection {
  std::optional<int> entry;
  std::string newName;
};
std::optional<TargetPreselection> PreselectTarget(const std::string& source, const std::string& target,
                                                  const std::vector<std::string>& targetEntries, bool importMode);

// Importing into "-": the "Invalid Region" message.
std::optional<TransferMessage> RefusedTarget(const std::string& target, bool importMode);

// The description and comment of the external region offered for a new target region of the same
// name (empty texts when the names differ or the file has no such region).
struct ExternalRegionDetails {
  std::string description;
  std::string comment;
};
ExternalRegionDetails DetailsForNewTarget(const std::string& path, const std::string& source, const std::string& target);

// OK's transfer between the model's database and the external file: opens the file again, merges
// the source region into the target region (regions::TransferRegionData, with the library's map
// copies) and closes the file. Two
// databases of different period years, or an item name too wide for the database written, are
// refused first (regions::RefusedTransfer) with
// nothing written. An import into a region the open database lacks gives `createTarget`, which
// makes that region (the region dialog, or a creation without it) and answers whether it did: it
// runs after the checks, in the one transaction of the open database that the copy runs in, so that
// a creation given up, a failed copy or a kill leaves neither the region nor its data (and the
// region lists and the selected regions as they were). The progress shows the countdown, then the
// mode word and " Complete" or, after the transfer error's message, "Error occurred"; the
// completion message follows the close. A file that no longer opens gets the open messages. True
// when transferred; else `failure`, when given, receives the text of the message shown (nothing
// when the creation was given up).
bool RunTransfer(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, bool importMode,
                 const std::string& path, const std::string& source, const std::string& target,
                 const LibraryMapCopies& mapCopies, core::Progress* progress, std::string* failure = nullptr,
                 const std::function<bool()>& createTarget = {});

}  // namespace regions
