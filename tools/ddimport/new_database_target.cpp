#include "ddimport/new_database_target.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace ddimport {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorkPrefix = ".zor_ddimport-newdb-";

// Whether the process of a work folder's number has ended.
bool Ended(const std::string& number) {
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  const long pid = std::stol(number);
  return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void RemoveLeftovers(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kWorkPrefix) && Ended(name.substr(std::string(kWorkPrefix).size())))
      fs::remove_all(entry.path(), error);
  }
}

}  // namespace

NewDatabaseTarget::NewDatabaseTarget(const std::string& target, bool replace) : final_(fs::absolute(target)) {
  const fs::path folder = final_.parent_path();
  if (!fs::is_directory(folder)) throw NewDatabaseRefusal("The folder " + folder.string() + " does not exist.");
  if (fs::is_directory(final_)) throw NewDatabaseRefusal(final_.string() + " is a folder");
  RemoveLeftovers(folder);
  if (fs::exists(final_) && !replace) throw NewDatabaseRefusal(final_.string() + " exists");
  work_ = folder / (kWorkPrefix + std::to_string(::getpid()));
  fs::remove_all(work_);
  fs::create_directory(work_);
}

NewDatabaseTarget::~NewDatabaseTarget() {
  std::error_code ignored;
  fs::remove_all(work_, ignored);
}

void NewDatabaseTarget::Complete() { fs::rename(Building(), final_); }

}  // namespace ddimport
