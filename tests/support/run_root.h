#pragma once
// Model runs in tests: a program root laid out for a run, with the GAMS stand-in in its GAMS source
// folder; waiting for the files a run writes; and ending a run's whole process group, so that no
// stand-in outlives its test.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/settings.h"
#include "support/temp_dir.h"

namespace testsupport {

// A program root in a temporary folder: the GAMS source folder holding the stand-in ZOR_RUN.sh, its
// compile check fake_gams_check (a link to the built program) and an empty fixtures/ folder, the
// GAMS work folder with its save folder, and the program's work folder. For the object's life the
// program root (folders::SetProgramRoot) points there; it is restored afterwards. Code that takes
// the settings is handed FolderSettings(), which names these folders.
class RunRoot {
 public:
  // `rootName` is the root's folder name inside the temporary folder; it may hold blanks, quotes
  // and "$", as a user's folder may.
  explicit RunRoot(const std::string& rootName = "root");
  ~RunRoot();
  RunRoot(const RunRoot&) = delete;
  RunRoot& operator=(const RunRoot&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // Default settings of the TIMES family, the runs' family, with the folder names of this root.
  core::Settings FolderSettings() const;
  std::filesystem::path GamsSource() const;
  std::filesystem::path GamsWork() const;
  std::filesystem::path GamsSave() const;
  std::filesystem::path Work() const;
  std::filesystem::path StandIn() const;   // ZOR_RUN.sh in the GAMS source folder
  std::filesystem::path Fixtures() const;  // results files the stand-in hands back, as <run>.ZOT

 private:
  TempDir dir_;
  std::filesystem::path root_;
};

// The stand-in as kept in the source tree.
std::filesystem::path StandInSource();

// Polls until the condition holds; false when the timeout passes first.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Polls until the file exists.
bool WaitForFile(const std::filesystem::path& path, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// True while the process group holds a process that is not a zombie.
bool ProcessGroupAlive(std::int64_t groupId);

// Owns a started run: ends its process group (SIGKILL) when destroyed, unless it has ended already.
class RunGroup {
 public:
  explicit RunGroup(std::int64_t groupId) : groupId_(groupId) {}
  ~RunGroup() { End(); }
  RunGroup(const RunGroup&) = delete;
  RunGroup& operator=(const RunGroup&) = delete;

  // Signals the group and waits (briefly) until no process of it is left.
  void End();
  // Waits until the group has ended by itself; false when the timeout passes first.
  bool WaitUntilEnded(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

 private:
  std::int64_t groupId_;
};

}  // namespace testsupport
