#pragma once
// Where `newdb` makes its database: a work folder beside the final name, named after the process
// (".zor_ddimport-newdb-<pid>"), holding the database under construction, the converted files and
// the import logs. The database reaches its final name by one rename, only when everything was
// imported; until then nothing is at that name, and a run that is killed leaves only its work
// folder, which the next `newdb` into the same folder removes (a folder of that name that this
// command did not make, which holds no mark of it, stays).

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ddimport {

// A refusal of the command: its message is printed and the exit code is 1.
struct NewDatabaseRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class NewDatabaseTarget {
 public:
  // Refuses a target that is a folder ("<path> is a folder"), removes the work folders of runs that
  // are no longer running, then refuses a target that exists unless `replace` ("<file> exists"),
  // and makes the work folder, refused when a folder of its name is there already.
  NewDatabaseTarget(const std::string& target, bool replace);
  // Removes the work folder and whatever it still holds.
  ~NewDatabaseTarget();
  NewDatabaseTarget(const NewDatabaseTarget&) = delete;
  NewDatabaseTarget& operator=(const NewDatabaseTarget&) = delete;

  const std::filesystem::path& Final() const { return final_; }
  const std::filesystem::path& Work() const { return work_; }
  // The database under construction, in the work folder.
  std::filesystem::path Building() const { return work_ / final_.filename(); }
  // Renames the closed database to its final name, replacing a file there.
  void Complete();

 private:
  std::filesystem::path final_;
  std::filesystem::path work_;
};

}  // namespace ddimport
