#pragma once
// The frame of the batteries of bad and tricky inputs to the tools, as a user types them: the work folder of ToolInputs
// with more inputs (another database, links that lead nowhere or to a file no input names, cut, empty and binary files,
// broken DD files); each input run as its tool runs it; and the judge. After each input the work folder is compared
// with what it held before: a file the input may not write keeps its bytes (a database its rows), a command that exits
// non-zero leaves everything as it was but what its refusal writes by design (a case's error file, a helper's listing),
// and one that exits 0 did what it says (wrote its file, or changed the rows of the database it imports into). What an
// input may write follows from its words.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/files.h"
#include "support/table_digests.h"
#include "tool_inputs.h"
#include "xchg/driver.h"
#include "xchg_testing.h"

namespace inputbattery {

namespace fs = std::filesystem;
using xchgtest::Replaced;

// An input: the tool as ToolInputs::Run takes it ("xchg" in place, "xchg-on" on the database its words name) and its
// words, WORK standing for the work folder and '...' for one word.
struct Input {
  std::string tool;
  std::string words;
};

inline std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (const char c : text) {
    if (c == '\'') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

inline std::string ShellQuoted(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += " '" + Replaced(word, "'", "'\\''") + "'";
  return line;
}

// What a path of the work folder is: a link and where it points, a folder, or a file's identity and time of writing;
// its bytes are read only where those changed.
struct Entry {
  std::string link;
  bool folder = false;
  ino_t inode = 0;
  off_t size = 0;
  timespec written{};
  bool operator==(const Entry& other) const {
    return link == other.link && folder == other.folder && inode == other.inode && size == other.size &&
           written.tv_sec == other.written.tv_sec && written.tv_nsec == other.written.tv_nsec;
  }
};

inline std::map<std::string, Entry> Snapshot(const fs::path& folder) {
  std::map<std::string, Entry> entries;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    Entry entry;
    struct stat status {};
    ::lstat(item.path().c_str(), &status);
    if (S_ISLNK(status.st_mode)) {
      entry.link = fs::read_symlink(item.path()).string();
    } else if (S_ISDIR(status.st_mode)) {
      entry.folder = true;
    } else {
      entry.inode = status.st_ino;
      entry.size = status.st_size;
      entry.written = status.st_mtim;
    }
    entries[item.path().string()] = entry;
  }
  return entries;
}

// Names of a file to write that no command may write: the model under each of its names, folders, names in a folder
// that is missing or a file, the work folder itself, a name too long.
inline std::vector<std::string> RefusedTargets() {
  return {"WORK/model.mdb",
          "./model.mdb",
          "WORK/adir/../model.mdb",
          "WORK/link.mdb",
          "WORK/hard.mdb",
          "WORK/link2.mdb",
          "model.mdb/",
          "WORK/adir",
          "WORK/adir/",
          ".",
          "..",
          "''",
          "WORK/nowhere/x.out",
          "WORK/junk.mdb/x.out",
          "WORK/" + std::string(300, 'n') + ".out"};
}

// The database's rows, or a single entry saying why it is no database any more.
inline testsupport::TableDigests RowsOf(const std::string& database) {
  try {
    return testsupport::DigestTables(database);
  } catch (const std::exception& error) {
    return {{std::string("not a database: ") + error.what(), {}}};
  }
}

inline bool Within(const std::string& path, const std::vector<fs::path>& places) {
  return std::any_of(places.begin(), places.end(), [&](const fs::path& place) {
    return path == place.string() || path.starts_with(place.string() + "/");
  });
}

// What an input may write, what its success must have written, and what its refusal may still write (a case's error
// file, a helper's listing), each a path of the work folder (a folder stands for what is in it); read-only commands
// write nothing and succeed by printing.
struct Effects {
  std::vector<fs::path> may, must, onRefusal;
};

class InputBattery : public xchgtest::ToolInputs {
 protected:
  void SetUp() override {
    ToolInputs::SetUp();
    fs::copy_file(database, work.File("other.mdb"));
    fs::create_symlink("link.mdb", work.File("link2.mdb"));
    fs::create_symlink("nowhere/at/all", work.File("dangle"));
    testsupport::WriteFile(work.File("keep.txt"), "a file a link points at\n");
    fs::create_symlink("keep.txt", work.File("linkout"));
    testsupport::WriteFile(work.File("old.out"), "an older output\n");
    testsupport::WriteFile(work.File("empty.txt"), "");
    testsupport::WriteFile(work.File("nul.txt"), xchgtest::Bytes("SCENARIO\r\nA\0B\r\n"));
    const std::string scenario = testsupport::ReadFile(work.File("v.imp"));
    testsupport::WriteFile(work.File("cut.imp"), scenario.substr(0, scenario.size() / 2));
    testsupport::WriteFile(work.File("bom.txt"), "\xEF\xBB\xBF");
    testsupport::WriteFile(work.File("long.txt"), std::string(200000, 'A') + "\r\n");
    testsupport::WriteFile(work.File("latin.txt"), "SCENARIO\r\n\xE9t\xE9\r\n");
    testsupport::WriteFile(work.File("cut.dd"), "SET ALL_REG\n/\n'REG1'\n");
    testsupport::WriteFile(work.File("year.dd"), "SET MILESTONYR\n/\n1066\n/;\n");
    testsupport::WriteFile(work.File("longname.dd"),
                           "SET ALL_REG\n/\n'" + std::string(40, 'R') + "'\n/;\nSET REG\n/\n'R1' 'R1'\n/;\n");
    testsupport::WriteFile(work.File("quote.dd"), "SET ALL_REG\n/\n'REG1\n/;\n");
    testsupport::WriteFile(work.File("comments.dd"), "* nothing but a comment\n$ONEMPTY\n");
    pristine = Snapshot(work.Path());
    for (const auto& [path, entry] : pristine)
      if (entry.inode != 0) bytes[path] = testsupport::ReadFile(path);
  }

  // True when the path holds what it held at the start, whatever its time of writing says.
  bool AsAtStart(const std::string& path, const std::map<std::string, Entry>& now) const {
    const auto at = now.find(path);
    if (at == now.end()) return false;
    const Entry& start = pristine.at(path);
    if (at->second.link != start.link || at->second.folder != start.folder || at->second.inode != start.inode)
      return false;
    return start.inode == 0 || (at->second.size == start.size && testsupport::ReadFile(path) == bytes.at(path));
  }

  // A word naming a file of the work folder, as the path the snapshot lists; none for a word that names the work folder
  // itself or a place outside it.
  std::optional<fs::path> InWork(const std::string& word) const {
    if (word.empty()) return std::nullopt;
    const fs::path path = (fs::path(word).is_absolute() ? fs::path(word) : work.Path() / word).lexically_normal();
    const fs::path relative = path.lexically_relative(work.Path());
    if (relative.empty() || relative == "." || relative.begin()->string() == "..") return std::nullopt;
    return work.Path() / relative;
  }

  Effects EffectsOf(const Input& input) const {
    const std::vector<std::string> words = Words(Replaced(input.words, "WORK", work.Path().string()));
    // The words that are no option nor an option's value.
    static const std::set<std::string> flags = {"--in-place",
                                                "--export",
                                                "--library",
                                                "--add-only",
                                                "--regions-from-first-line",
                                                "--single-region",
                                                "--strong",
                                                "--no-description-question",
                                                "--ie",
                                                "--units",
                                                "--libop",
                                                "--no-ie",
                                                "--home-sheet",
                                                "--dense",
                                                "--merge-values",
                                                "--replace"};
    std::vector<std::string> operands;
    std::map<std::string, std::string> values;
    for (size_t i = 0; i < words.size(); ++i) {
      if (!words[i].starts_with("--")) {
        operands.push_back(words[i]);
      } else if (!flags.contains(words[i]) && !(words[i] == "--workbook" && input.tool != "scengen") &&
                 i + 1 < words.size()) {
        values[words[i]] = words[i + 1];
        ++i;
      }
    }
    const auto operand = [&](size_t i) { return i < operands.size() ? operands[i] : std::string(); };
    Effects effects;
    const auto may = [&](const std::string& word, bool must = false) {
      if (const auto path = InWork(word)) {
        effects.may.push_back(*path);
        if (must) effects.must.push_back(*path);
      }
    };
    const std::string gams = (root / "Gams_WrkTI").string();
    if (input.tool == "xchg" || input.tool == "xchg-on") {
      const bool inPlace = input.tool == "xchg";
      const size_t first = inPlace ? 0 : 1;  // the command's place among the operands
      const std::string command = operand(first);
      if (inPlace) {
        for (const char* name : {"model.mdb", "hard.mdb"}) effects.may.push_back(work.Path() / name);
        if (command.starts_with("import-") || command == "new-scenario" ||
            (command == "transfer-region" && !values.contains("--export") &&
             std::find(words.begin(), words.end(), "--export") == words.end()))
          effects.must.push_back(work.Path() / "model.mdb");
      }
      if (command == "export-scenario" || command == "export-units") may(operand(first + 1), true);
      if (command == "import-excel" && values.contains("--log")) may(values["--log"], true);
      if (command == "transfer-region" && std::find(words.begin(), words.end(), "--export") != words.end())
        may(operand(first + 1), true);
      if (command == "run-files") {
        effects.may.push_back(root);
        if (!operand(first + 1).empty()) effects.must.push_back(gams + "/" + operand(first + 1) + ".GEN");
      }
      if (command == "import-results") {
        // The case's error file, found whatever the letter case of the run's name.
        std::string run = operand(first + 1);
        std::transform(run.begin(), run.end(), run.begin(), ::toupper);
        effects.onRefusal.push_back(gams + "/" + run + ".ERR");
        effects.may.insert(effects.may.end(), effects.onRefusal.begin(), effects.onRefusal.end());
      }
    } else if (input.tool == "scengen") {
      may(operand(1), true);
      may(operand(1) + ".expect.json");
    } else if (input.tool == "zotgen") {
      const std::string out = values.contains("--out") ? values["--out"] : ".";
      const std::string name = values.contains("--case") ? values["--case"] : values["--stem"];
      may(out);
      for (const char* file : {"mapping.sql", "case.sql", "manifest.json"}) may(out + "/" + file);
      may(out + "/" + name + ".ZOT", true);
    } else if (input.tool == "zor_ddimport") {
      const std::string mode = operand(0);
      if (mode == "convert") {
        may(operand(2), true);
        may(fs::path(operand(2)).replace_extension(".UNT").string());
      } else if (mode == "newdb") {
        may(operand(1), true);
        const fs::path beside = fs::path(operand(1)).parent_path();
        for (const char* file : {"DDCHECK.TXT", "ImportScenario.log"})
          if (const auto path = InWork((beside / file).string())) effects.onRefusal.push_back(*path);
      } else if (mode == "run1" || mode == "run2") {
        for (const char* file : {"RUNIMPDD1.LST", "END_IMPDD1.TXT", "DDCHECK.TXT", "RUNIMPDD2.LST", "END_IMPDD2.TXT"})
          effects.onRefusal.push_back(work.Path() / file);
        for (const char* file : {"MAXITEMLEN.TXT", "DATAYEAR.TXT", "MILESTONYR.TXT"}) may(file, mode == "run1");
        may(operand(2) + ".IMP", mode == "run2");
        may(operand(2) + ".UNT");
      }
      effects.may.insert(effects.may.end(), effects.onRefusal.begin(), effects.onRefusal.end());
    }
    return effects;
  }

  testsupport::CommandOutput RunInput(const Input& input) {
    std::vector<std::string> words = Words(Replaced(input.words, "WORK", work.Path().string()));
    if (input.tool != "xchg" && input.tool != "xchg-on") return Run(input.tool, ShellQuoted(words));
    // xchg runs in a child of this process, in the work folder, as its main runs it: each command starts from the
    // program's state at start, as a process of its own does.
    if (input.tool == "xchg") {
      words.insert(words.begin(), database);
      words.push_back("--in-place");
    }
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe[0]);
      int code = 125;
      std::ostringstream out;
      try {
        fs::current_path(work.Path());
        ::setenv("ZORVEL_HOME", root.c_str(), 1);
        code = xchg::Main(words, out);
      } catch (const std::exception& error) {
        out << "escaped: " << error.what() << "\n";
      }
      const std::string text = out.str();
      for (size_t at = 0; at < text.size();) {
        const ssize_t written = ::write(pipe[1], text.data() + at, text.size() - at);
        if (written <= 0) break;
        at += static_cast<size_t>(written);
      }
      ::_exit(code);
    }
    ::close(pipe[1]);
    testsupport::CommandOutput run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
      run.out.append(buffer, static_cast<size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  // Puts back what the input changed, so that the next one meets the files of the start: a file made removed, a file
  // written again in place, one replaced or gone made again (as a hard link where it was one).
  void PutBack(const std::map<std::string, Entry>& before, const std::map<std::string, Entry>& after) {
    for (const auto& [path, entry] : after)
      if (!before.contains(path)) fs::remove_all(path);
    for (const auto& [path, entry] : before) {
      if (after.contains(path) && after.at(path) == entry) continue;
      const Entry& start = pristine.at(path);
      struct stat status {};
      const bool same = ::lstat(path.c_str(), &status) == 0 && status.st_ino == start.inode && start.inode != 0;
      if (!same) fs::remove_all(path);
      if (!start.link.empty()) {
        fs::create_symlink(start.link, path);
      } else if (start.folder) {
        fs::create_directories(path);
      } else if (same) {
        testsupport::WriteFile(path, bytes.at(path));
      } else {
        const std::string& name = path;
        const auto sibling = std::find_if(pristine.begin(), pristine.end(), [&](const auto& other) {
          struct stat now {};
          return other.first != name && other.second.inode == start.inode && ::lstat(other.first.c_str(), &now) == 0 &&
                 now.st_ino == start.inode;
        });
        if (sibling != pristine.end())
          fs::create_hard_link(sibling->first, path);
        else
          testsupport::WriteFile(path, bytes.at(path));
      }
    }
  }

  std::map<std::string, Entry> pristine;     // the work folder at the start
  std::map<std::string, std::string> bytes;  // and its files' bytes

  // Runs each input and judges what it did: every failure is named with the input and its output.
  void Judge(const std::vector<Input>& battery) {
    int destroyed = 0, changedOnRefusal = 0, emptySuccesses = 0;
    const testsupport::TableDigests rows = testsupport::DigestTables(database);
    for (const Input& input : battery) {
      const std::string label = input.tool + " " + input.words;
      const Effects effects = EffectsOf(input);
      const auto before = Snapshot(work.Path());
      const testsupport::CommandOutput run = RunInput(input);
      const auto after = Snapshot(work.Path());
      // Exit 3 tells that a question had no scripted answer: the command did its work all the same.
      const bool refused =
          run.code != 0 && !(run.code == xchg::kUnscripted && xchgtest::Has(run.out, "outcome: committed"));
      bool rowsChanged = false;
      std::string damage, onRefusal;
      for (const auto& [path, entry] : before) {
        if ((after.contains(path) && after.at(path) == entry) || AsAtStart(path, after)) continue;
        if (path == database || path == work.File("hard.mdb")) {
          // The database is judged by its rows: a transaction rolled back may leave other bytes.
          rowsChanged = rowsChanged || RowsOf(database) != rows;
          if (!rowsChanged) continue;
        }
        if (!Within(path, effects.may))
          damage += (after.contains(path) ? "changed: " : "gone: ") + path + "\n";
        else if (refused && !Within(path, effects.onRefusal))
          onRefusal += "changed: " + path + "\n";
      }
      for (const auto& [path, entry] : after)
        if (!before.contains(path) && !Within(path, refused ? effects.onRefusal : effects.may))
          onRefusal += "made: " + path + "\n";
      if (rowsChanged) onRefusal += "rows changed in: " + testsupport::ChangedTables(rows, RowsOf(database)) + "\n";
      std::string missing;
      if (!refused)
        for (const fs::path& file : effects.must) {
          const auto now = after.find(file.string());
          const bool database = file == this->database;
          if (database
                  ? !rowsChanged
                  : now == after.end() || (now->second.size == 0 && now->second.link.empty() && !now->second.folder) ||
                        (before.contains(file.string()) && AsAtStart(file.string(), after)))
            missing += file.string() + " not written\n";
        }
      if (!refused) onRefusal.clear();
      destroyed += !damage.empty();
      changedOnRefusal += !onRefusal.empty();
      emptySuccesses += !missing.empty();
      if (!damage.empty() || !onRefusal.empty() || !missing.empty())
        ADD_FAILURE() << label << " (exit " << run.code << "):\n" << damage << onRefusal << missing << run.out;
      if (before != after) PutBack(before, after);
    }
    EXPECT_EQ(RowsOf(database), rows);
    std::cout << "battery: " << battery.size() << " inputs; " << destroyed << " changed a file they may not write, "
              << changedOnRefusal << " changed files or rows on a refusal, " << emptySuccesses
              << " reported success for nothing\n";
  }
};

}  // namespace inputbattery
