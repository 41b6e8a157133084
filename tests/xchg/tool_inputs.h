#pragma once
// The inputs the tests of the headless tools' refusals give them, in a work folder of their own: a
// model database (brought up to date, with a case RUN1), the same file under other names (a link,
// a hard link), a scenario file, a workbook, units and results files, their broken variants, and
// small DD files; and the tools run in that folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "support/command_output.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "xchg_testing.h"

namespace xchgtest {

namespace fs = std::filesystem;

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

inline std::string Replaced(std::string text, const std::string& word, const std::string& by) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
    text.replace(at, word.size(), by);
  return text;
}

// The text with its lines ending in a CR alone.
inline std::string CrOnly(const std::string& text) { return Replaced(Replaced(text, "\r\n", "\r"), "\n", "\r"); }

// Every file under the folder with its bytes and time of writing, and every folder.
using Stamp = std::pair<std::string, fs::file_time_type>;
inline std::map<std::string, Stamp> Tree(const fs::path& folder) {
  std::map<std::string, Stamp> tree;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    tree[entry.path().string()] =
        entry.is_regular_file() ? Stamp(testsupport::ReadFile(entry.path()), entry.last_write_time()) : Stamp();
  return tree;
}

// The paths written, made or gone between the two trees, one a line.
inline std::string Listed(const std::map<std::string, Stamp>& before, const std::map<std::string, Stamp>& after) {
  std::string changed;
  for (const auto& [path, stamp] : after)
    if (!before.contains(path) || before.at(path) != stamp) changed += path + "\n";
  for (const auto& [path, stamp] : before)
    if (!after.contains(path)) changed += "gone: " + path + "\n";
  return changed;
}

class ToolInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(BuildDir() + "/bin/DemoModel.mdb", database);
    // The first open brings the database up to date; RUN1 is a case whose results can be imported.
    Run("xchg", "run-files RUN1 --scenarios BASE");
    Run("scengen", BuildDir() + "/bin/DemoModel.mdb WORK/v.imp --seed 3");
    Run("scengen", BuildDir() + "/bin/DemoModel.mdb WORK/wb.xlsx --workbook new");
    testsupport::WriteFile(work.File("cr.imp"), CrOnly(testsupport::ReadFile(work.File("v.imp"))));
    fs::create_directory(work.Path() / "adir");
    testsupport::WriteFile(work.File("junk.mdb"), Bytes("\x01\x02 not a database\0\x7F"));
    const std::string results = "OBJZ - 5\r\n*** END OF RESULTS\r\n";
    std::string utf16 = "\xFF\xFE";
    for (const char c : results) utf16 += std::string{c, '\0'};
    testsupport::WriteFile(work.File("u16.zot"), utf16);
    testsupport::WriteFile(work.File("bin.zot"), Bytes("OBJZ - 5\0\0\0\x05\r\n*** END OF RESULTS\r\n"));
    fs::copy_file(work.File("wb.xlsx"), work.File("wb.ZOT"));
    testsupport::WriteFile(work.File("cr.zot"), CrOnly(results));
    Run("xchg", "export-units WORK/u.unt");
    testsupport::WriteFile(work.File("cr.unt"), CrOnly(testsupport::ReadFile(work.File("u.unt"))));
    // The model database and a DD file under other names; an error file of RUN1 that is no results.
    fs::create_symlink("model.mdb", work.File("link.mdb"));
    fs::create_hard_link(database, work.File("hard.mdb"));
    fs::create_directory(work.Path() / "dd");
    testsupport::WriteFile(work.File("dd/base.dd"), "SET ALL_REG\n/\n'REG1'\n/;\nSET REG\n/\n'REG1' 'REG1'\n/;\n");
    testsupport::WriteFile(work.File("dd/ts.dd"), "SET ALL_TS\n/\nANNUAL\n/;\n");
    fs::create_symlink("base.dd", work.File("dd/link.dd"));
    fs::create_hard_link(work.File("dd/ts.dd"), work.File("dd/hard.dd"));
    fs::copy_file(work.File("bin.zot"), root / "Gams_WrkTI" / "RUN1.ERR");
  }

  // A tool with the shell in the work folder, WORK standing for its path; "xchg" runs on the model
  // database in place, "xchg-on" on the database its arguments name.
  testsupport::CommandOutput Run(const std::string& tool, const std::string& arguments) {
    const std::string command =
        tool == "xchg"           ? BuildDir() + "/tools/xchg/xchg '" + database + "' " + arguments + " --in-place"
        : tool == "xchg-on"      ? BuildDir() + "/tools/xchg/xchg " + arguments
        : tool == "zor_ddimport" ? BuildDir() + "/bin/zor_ddimport " + arguments
                                 : BuildDir() + "/tools/" + tool + "/" + tool + " " + arguments;
    return testsupport::RunCommand("cd '" + work.Path().string() + "' && ZORVEL_HOME='" + root.string() +
                                   "' QT_QPA_PLATFORM=offscreen " + Replaced(command, "WORK", work.Path().string()) +
                                   " 2>&1");
  }

  testsupport::TempDir work;
  const std::string database = work.File("model.mdb");
  const fs::path root = work.Path() / "root";
};

}  // namespace xchgtest
