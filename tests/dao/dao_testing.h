#pragma once
// Helpers of the database-layer tests: the error number of a call, a fresh database in a
// temporary folder, a child process to kill, and a second process that opens a database.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/dao/database.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

extern char** environ;

namespace daotest {

using testsupport::ErrorOf;

inline dao::FieldDef Field(const std::string& name, dao::FieldType type, int size = 255, bool required = false) {
  dao::FieldDef f;
  f.name = name;
  f.type = type;
  f.size = size;
  f.required = required;
  return f;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline long long Count(dao::Database& db, const std::string& table) {
  return db.Scalar("SELECT count(*) FROM " + table).ToLong();
}

// A test with a new, empty database "model.mdb" in a temporary folder.
class DbTest : public ::testing::Test {
 protected:
  void SetUp() override { db = dao::Database::Create(path); }
  testsupport::TempDir dir;
  std::string path = dir.File("model.mdb");
  std::unique_ptr<dao::Database> db;
};

// Runs `work` in a child process (a fork of this one) and returns its wait status, so that a test
// can let a process die where it wants and look at what the death left behind.
template <class F>
int RunInChild(F&& work) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    try {
      work();
    } catch (...) {
      _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

#ifdef DAO_OPEN_PROBE
// A second process running tests/dao/open_probe.cpp.
class Probe {
 public:
  // Opens `path` in `mode` ("exclusive", "shared", "readonly", or "attached" to a database of
  // its own); with hold it keeps it open until Release.
  Probe(const std::string& mode, const std::string& path, bool hold = false) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string exe = DAO_OPEN_PROBE;
    std::string m = mode, p = path, h = "hold";
    char* argv[] = {exe.data(), m.data(), p.data(), hold ? h.data() : nullptr, nullptr};
    if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ) != 0) throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    std::string line;
    char c;
    while (read(fromChild_, &c, 1) == 1 && c != '\n') line += c;
    result_ = line.empty() ? -1 : std::stoi(line);
  }
  ~Probe() { Release(); }
  int Result() const { return result_; }
  void Release() {
    if (pid_ <= 0) return;
    close(toChild_);
    close(fromChild_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  int toChild_ = -1, fromChild_ = -1;
  int result_ = -1;
};
#endif

}  // namespace daotest
