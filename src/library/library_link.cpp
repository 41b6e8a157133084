#include "library/library_link.h"

#include <memory>

#include "core/program_state.h"
#include "core/universal_settings.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"

namespace modLibraryUtils {

namespace {

// Why a file cannot serve as the technology library, or "" when it can.
std::string LibraryRefusal(const std::string& path) {
  if (!modUtilities::FileExists(path)) return "The Technology Library Database '" + path + "' does not exist.";
  std::unique_ptr<dao::Database> library;
  try {
    library = dao::Database::Open(folders::FromStoredPath(path), dao::OpenMode::ReadOnly);
    if (!library->TableExists("tblUNIVERSAL") ||
        !basGlob::IsTrueText(basGlob::GetTblUniversalValueFromDatabase(*library, "IsLibraryDatabase")))
      return "The database '" + path + "' is not a ZORVEL Technology Data Library database.";
  } catch (const dao::DbError& error) {
    if (error.Number() == dao::err::kFileInUse || error.Number() == dao::err::kFileLocked)
      return "The Technology Library Database '" + path + "' is held exclusively by another user.";
    return "The file '" + path + "' is not an Access database.";
  }
  return {};
}

}  // namespace

bool IsZorvelTechnologyDataLibraryDatabase(const std::string& path) {
  const std::string refusal = LibraryRefusal(path);
  if (refusal.empty()) return true;
  ui::CurrentPrompt().Say(
      refusal + "\nYour model database remains usable with its existing local library technologies.", ui::Buttons::OK,
      ui::Icon::Exclamation);
  return false;
}

void OpenAndRelinkTechnologyLibrary() { core::State().TechnologyLibraryLinked = false; }

}  // namespace modLibraryUtils
