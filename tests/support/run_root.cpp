#include "support/run_root.h"

#include <signal.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/folders/program_folders.h"
#include "support/environment.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

constexpr const char* kGamsSource = "Gams_SrcTI";
constexpr const char* kGamsWork = "Gams_WrkTI";
constexpr const char* kWork = "Zor_WrkTI";

// The state letter and process group of a /proc/<pid>/stat line.
bool ReadStat(const fs::path& statFile, char& state, std::int64_t& group) {
  std::ifstream in(statFile);
  std::string text;
  if (!std::getline(in, text)) return false;
  // The command name stands in parentheses and may itself hold spaces or parentheses, so fields
  // are read after the last one: "42 (a) b) S 1 42" gives S, parent 1 and group 42.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream fields(text.substr(close + 1));
  std::int64_t parent = 0;
  return static_cast<bool>(fields >> state >> parent >> group);
}

}  // namespace

RunRoot::RunRoot(const std::string& rootName) : root_(dir_.Path() / rootName) {
  // Creating the fixtures folder also creates the GAMS source folder above it, which the copy and
  // the link below need.
  fs::create_directories(Fixtures());
  fs::create_directories(GamsSave());
  fs::create_directories(Work());
  fs::copy_file(StandInSource(), StandIn());
  fs::create_symlink(FAKE_GAMS_CHECK, GamsSource() / "fake_gams_check");
  folders::SetProgramRoot(root_.string());
}

RunRoot::~RunRoot() { folders::SetProgramRoot({}); }

core::Settings RunRoot::FolderSettings() const {
  core::Settings settings;
  settings.Family.ModelFamilyName = core::kTimesFamilyName;
  settings.GamsSourceFolder = kGamsSource;
  settings.GamsWorkFolder = kGamsWork;
  settings.GamsSaveFolder = std::string(kGamsWork) + "/" + core::kGamsSaveSubfolder;
  settings.WorkFolder = kWork;
  return settings;
}

fs::path RunRoot::GamsSource() const { return root_ / kGamsSource; }
fs::path RunRoot::GamsWork() const { return root_ / kGamsWork; }
fs::path RunRoot::GamsSave() const { return GamsWork() / core::kGamsSaveSubfolder; }
fs::path RunRoot::Work() const { return root_ / kWork; }
fs::path RunRoot::StandIn() const { return GamsSource() / "ZOR_RUN.sh"; }
fs::path RunRoot::Fixtures() const { return GamsSource() / "fixtures"; }

fs::path StandInSource() { return fs::path(SourceFolder()) / "tests" / "fake_gams" / "ZOR_RUN.sh"; }

// The condition is tested before the clock, so even a zero timeout checks it once.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool WaitForFile(const fs::path& path, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return fs::exists(path); }, timeout);
}

bool ProcessGroupAlive(std::int64_t groupId) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    char state = 0;
    std::int64_t group = 0;
    // Zombies do not count, as a killed process stays listed until its parent collects it. A
    // process that ends during the scan has no readable stat and is passed over.
    if (ReadStat(entry.path() / "stat", state, group) && group == groupId && state != 'Z') return true;
  }
  return false;
}

void RunGroup::End() {
  // Negated, 0 would signal the caller's own group and 1 every process it may signal, so neither
  // reaches kill.
  if (groupId_ <= 1) return;
  if (ProcessGroupAlive(groupId_)) {
    ::kill(static_cast<pid_t>(-groupId_), SIGKILL);
    WaitUntil([&] { return !ProcessGroupAlive(groupId_); }, std::chrono::seconds(5));
  }
  // Makes a second End() do nothing, even if the system gives the id to another group.
  groupId_ = 0;
}

bool RunGroup::WaitUntilEnded(std::chrono::milliseconds timeout) const {
  return groupId_ <= 1 || WaitUntil([&] { return !ProcessGroupAlive(groupId_); }, timeout);
}

}  // namespace testsupport
