/*
 * Builds a database out of sight in a marked work folder and moves it into place at the end. The
 * constructor checks the target, clears leftovers of ended processes and creates the folder; the
 * caller fills Building() and then calls Complete(). The destructor deletes the folder either way,
 * so a database not yet renamed is lost with it.
 */
#include "ddimport/new_database_target.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "core/import_fields.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/text_files.h"

namespace ddimport {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorkPrefix = ".zor_ddimport-newdb-";
// The file that marks a work folder as made by this command, holding its process number: a folder
// of that name without it is someone else's and stays.
constexpr const char* kWorkMark = "ZOR_DDIMPORT_WORK.TXT";

// Both written and compared whole, so rewording it leaves folders marked with the old text
// unrecognised.
std::string MarkText(const std::string& number) { return "zor_ddimport newdb work folder of process " + number + "\n"; }

bool Marked(const fs::path& folder, const std::string& number) {
  std::string text;
  std::string error;
  return folders::ReadTextFile((folder / kWorkMark).string(), text, error) && text == MarkText(number);
}

// Whether the process of a work folder's number has ended.
bool Ended(const std::string& number) {
  // Digits only: a minus sign would make kill address a process group.
  if (number.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::optional<int> pid = ListUtils::ReadWholeNumber(number);
  // Signal 0 sends nothing and only tests for existence. Only ESRCH counts as ended; EPERM means
  // the process runs under another user.
  return pid && *pid != ::getpid() && ::kill(static_cast<pid_t>(*pid), 0) != 0 && errno == ESRCH;
}

void RemoveLeftovers(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kWorkPrefix)) continue;
    const std::string number = name.substr(std::string(kWorkPrefix).size());
    if (Ended(number) && !fs::is_symlink(entry.symlink_status()) && Marked(entry.path(), number))
      fs::remove_all(entry.path(), error);
  }
}

}  // namespace

// Made absolute so that a bare file name still has a parent folder, and a later change of working
// directory does not move the target.
NewDatabaseTarget::NewDatabaseTarget(const std::string& target, bool replace) : final_(fs::absolute(target)) {
  const fs::path folder = final_.parent_path();
  if (!fs::is_directory(folder)) throw NewDatabaseRefusal("The folder " + folder.string() + " does not exist.");
  if (fs::is_directory(final_)) throw NewDatabaseRefusal(final_.string() + " is a folder");
  RemoveLeftovers(folder);
  if (fs::exists(final_) && !replace) throw NewDatabaseRefusal(final_.string() + " exists");
  const std::string number = std::to_string(::getpid());
  const fs::path work = folder / (kWorkPrefix + number);
  if (!fs::create_directory(work))
    throw NewDatabaseRefusal("The work folder " + work.string() + " exists already: it is not this command's.");
  work_ = work;
  std::string error;
  if (!folders::WriteWholeFile((work_ / kWorkMark).string(), MarkText(number), error)) throw std::runtime_error(error);
}

NewDatabaseTarget::~NewDatabaseTarget() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!work_.empty()) fs::remove_all(work_, ignored);
}

void NewDatabaseTarget::Complete() { fs::rename(Building(), final_); }

}  // namespace ddimport
