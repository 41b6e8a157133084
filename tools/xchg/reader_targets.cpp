// The targets of the readers that write nothing into the model (see reader_targets.h): a read gives
// the whole content or a refusal that says why, and what a read gives survives being written back.
// The DD files also go the whole road of a new database made from them, in a process of its own.

#include "xchg/reader_targets.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "diagram/chart_file.h"
#include "newdb/dd_reader.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/text_files.h"
#include "runs/milestone_years.h"
#include "runs/results_import.h"
#include "timeslices/time_slice_settings_files.h"
#include "xchg/answers_prompt.h"
#include "xchg/fuzz.h"
#include "xchg/fuzz_checks.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

std::string Text(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// --- dd ---

// A small DD file as the DD driver writes one, for a run without the shared models.
constexpr const char* kSmallDd =
    "$ONEMPTY\n$ONEPS\n$ONWARNING\n$SET RUN_NAME DEMO\n* the regions\nSET REG\n/\n'REGION1' 'First region'\n"
    "'REGION2'\n/;\nSET PRC\n/\n'COAL_PP' 'Coal power plant'\n'GAS_CC'\n/;\n"
    "PARAMETER NCAP_COST ' '\n/\n'REGION1'.'2010'.'COAL_PP'.'CUR' 1500.5\n'REGION2'.'2010'.'GAS_CC'.'CUR' EPS\n"
    "'REGION2'.'2020'.'GAS_CC'.'CUR' -INF\n/;\nSCALAR G_DRATE /0.05/;\n"
    "TABLE NCAP_AF(REG,PRC)\n         COAL_PP   GAS_CC\nREGION1  0.85      0.9\nREGION2  0.8       1e-3\n;\n";

// A model folder as one text, so that a mutation may change any of its files, drop or double one:
// each file follows a line "==> <name> <==", as `head` lists files; what comes before the first
// such line is the folder's base.dd.
constexpr std::string_view kFileHead = "==> ";
constexpr std::string_view kFileTail = " <==";

std::string FolderText(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string text;
  for (const auto& [name, content] : files) text.append(kFileHead).append(name).append(kFileTail).append("\n") += content;
  return text;
}

// A name of a file of the folder text that may stand in the folder, or "".
std::string FileName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.') return {};
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return {};
  return std::string(name);
}

// The files of a folder text, in their order; a later file of a name replaces an earlier one.
std::vector<std::pair<std::string, std::string>> FolderFiles(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> files{{"base.dd", ""}};
  std::string* content = &files.back().second;
  for (const std::string_view line : folders::SplitLines(text)) {
    if (line.starts_with(kFileHead) && line.ends_with(kFileTail) && line.size() >= kFileHead.size() + kFileTail.size()) {
      const std::string name =
          FileName(line.substr(kFileHead.size(), line.size() - kFileHead.size() - kFileTail.size()));
      std::erase_if(files, [&](const auto& file) { return file.first == name; });
      files.emplace_back(name, "");
      content = &files.back().second;
      continue;
    }
    content->append(line).append("\n");
  }
  std::erase_if(files, [](const auto& file) { return file.first.empty(); });
  return files;
}

// The DD files of the folder ZORVEL_FUZZ_DD_FOLDER names (a demonstration model's) as one folder
// text, else a folder of the small file.
std::vector<std::string> DdSeeds(dao::Database&, std::uint64_t) {
  std::vector<std::pair<std::string, std::string>> files;
  if (const char* folder = std::getenv("ZORVEL_FUZZ_DD_FOLDER"); folder && fs::is_directory(folder)) {
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".dd")
        files.emplace_back(entry.path().filename().string(), ReadWholeFile(entry.path().string()));
    std::sort(files.begin(), files.end());
  }
  if (files.empty()) files.emplace_back("base.dd", kSmallDd);
  return {FolderText(files)};
}

// A refusal names the file and a line of it.
void CheckDdRefusal(const newdb::dd::ReadError& error, const std::string& file, std::size_t lines) {
  Require(error.File() == file, "a refusal names the file: " + std::string(error.what()));
  Require(error.Line() >= 1 && static_cast<std::size_t>(error.Line()) <= std::max<std::size_t>(lines, 1),
          "a refusal names a line of the file: " + std::string(error.what()));
}

// The reader on one file: the whole content or a refusal that names the file and a line of it.
void ReadDdFile(const std::string& path) {
  std::string text;
  std::string error;
  Require(folders::ReadTextFile(path, text, error), "the input reads as text: " + error);
  const std::size_t lines = folders::SplitLines(text).size();
  newdb::dd::Data read;
  try {
    newdb::dd::ReadDataDictionaryFile(path, read);
  } catch (const newdb::dd::ReadError& refusal) {
    CheckDdRefusal(refusal, path, lines);
    return;
  } catch (const newdb::dd::EmptyDataDictionary&) {
    Require(read.Symbols().empty(), "a file refused as empty holds no symbol");
    return;
  }
  for (const newdb::dd::Symbol& symbol : read.Symbols()) {
    Require(!symbol.Name().empty() && symbol.Name() == newdb::dd::LabelKey(symbol.Name()),
            "a symbol has a name in upper case");
    for (const newdb::dd::Entry& entry : symbol.Entries())
      Require(symbol.Find(entry.labels) == &entry, "each tuple of a symbol is one entry");
  }
}

// Runs the program with the arguments, ZORVEL_HOME set to `home`, what it tells on its output and
// error streams into `told`; its exit code, or -1 when a signal ended it.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments, const fs::path& home,
               std::string& told) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment{"ZORVEL_HOME=" + home.string()};
  for (char** variable = environ; *variable; ++variable)
    if (!std::string_view(*variable).starts_with("ZORVEL_HOME=")) environment.emplace_back(*variable);
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<char*> argv = pointers(words), envp = pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int stream[2];
  Require(::pipe2(stream, O_CLOEXEC) == 0, std::string("a pipe is made: ") + std::strerror(errno));
  posix_spawn_file_actions_adddup2(&actions, stream[1], 1);
  posix_spawn_file_actions_adddup2(&actions, stream[1], 2);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(stream[1]);
  char chunk[4096];
  for (ssize_t got; failed == 0 && ((got = ::read(stream[0], chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR));)
    if (got > 0) told.append(chunk, static_cast<size_t>(got));
  ::close(stream[0]);
  Require(failed == 0, program + " starts: " + std::strerror(failed));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The folder's files given to the whole road of `zor_ddimport newdb`, on a target of its own: the
// database is made, or it is refused with a message; either way no work folder stays, and a refused
// model leaves nothing at the target.
void MakeNewDatabase(const fs::path& folder, const fs::path& model) {
  const std::string program = folders::JoinPath(folders::InstallFolder(), "zor_ddimport");
  const fs::path target = folder / "new.mdb";
  std::string told;
  const int code = RunProgram(program, {"newdb", target.string(), model.string()}, folder / "home", told);
  Require(code == 0 || code == 1, "newdb makes the database or refuses it, exit " + std::to_string(code) + ": " + told);
  if (code == 1) {
    Require(told.starts_with("zor_ddimport: ") || told.find("\nzor_ddimport: ") != std::string::npos,
            "a refusal says why: " + told);
    Require(!fs::exists(target), "a refused model leaves nothing at the target");
  } else {
    Require(fs::is_regular_file(target), "a model made is at the target");
  }
  for (const auto& entry : fs::directory_iterator(folder))
    Require(!entry.path().filename().string().starts_with(".zor_ddimport-newdb-"),
            "newdb leaves no work folder: " + entry.path().string());
}

int DdTarget(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = FuzzScratchFolder() / "dd";
  const fs::path model = folder / "model";
  fs::remove_all(folder);
  fs::create_directories(model);
  for (const auto& [name, content] : FolderFiles(Text(data, size))) {
    const std::string path = (model / name).string();
    if (std::string error; !folders::WriteWholeFile(path, content, error)) throw std::runtime_error(error);
    ReadDdFile(path);
  }
  MakeNewDatabase(folder, model);
  return 0;
}

// --- results ---

struct ResultsCase {
  std::string name;
  modRunModelUtils::MilestoneYearList years;
};

// The first case of the model, and its milestone years.
ResultsCase FirstCase(ui::Prompt& prompt, dao::Database& db) {
  ResultsCase first;
  first.name = db.Scalar("SELECT CaseName FROM tblCases ORDER BY CaseName").TextOr();
  if (!first.name.empty()) first.years = modRunModelUtils::GetMilestoneYearsBandE(prompt, FuzzModel(), first.name);
  return first;
}

// The results file the stand-in for GAMS writes for the first case (the objective, and per region its
// part of it), with a line of each parameter that a results file maps, as many words as the
// parameter takes, CR LF as GAMS ends lines, and the closing line of a complete run.
std::vector<std::string> ResultsSeeds(dao::Database&, std::uint64_t) {
  std::string file = "OBJZ - 300\r\n";
  RunRolledBack({}, [&](dao::Database& model, AnswersPrompt& prompt) {
    const ResultsCase first = FirstCase(prompt, model);
    const int periods = first.years.empty() ? 0 : static_cast<int>(first.years.size()) - 1;
    int value = 0;
    for (auto row = model.OpenReader("SELECT Region FROM tblRegions WHERE Region <> '-' ORDER BY Region"); row.Next();)
      file += "REG_OBJ " + row.Get(0).TextOr() + " " + std::to_string(value += 100) + "\r\n";
    for (auto row = model.OpenReader("SELECT GAMSParam, TID, Total, NumArgs FROM tblGAMSTOZORVEL ORDER BY GAMSParam");
         row.Next();) {
      std::string line = row.Get(0).TextOr() + " -";
      for (long long arg = 0; arg < row.Get(3).LongOr(); ++arg) line += arg == 0 ? " REGION1" : " ITEM" + std::to_string(arg);
      const long long values = row.Get(1).LongOr() != 0 ? 1 : periods + (row.Get(2).LongOr() != 0 ? 1 : 0);
      for (long long v = 0; v < values; ++v) line += " " + std::to_string(1.5 * static_cast<double>(v + 1));
      file += line + "\r\n";
    }
  });
  return {file + runs::kResultsEndLine + "\r\n"};
}

long long ResultRowsOfCase(dao::Database& db, const std::string& caseName) {
  return db.Scalar("SELECT (SELECT COUNT(*) FROM tblTRESULTS WHERE CaseName = ?) + "
                   "(SELECT COUNT(*) FROM tblTIDRESULTS WHERE CaseName = ?)",
                   {caseName, caseName})
      .LongOr();
}

// The file imported as the first case's results: a replacing import holds exactly its accepted
// lines; one that replaces nothing leaves the results as they were.
int ResultsTarget(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput("input.ZOT", data, size);
  const auto lines = static_cast<long long>(std::count(data, data + size, '\n')) + 1;
  RunRolledBack({}, [&](dao::Database& db, AnswersPrompt& prompt) {
    const ResultsCase first = FirstCase(prompt, db);
    if (first.name.empty()) return;
    const std::vector<std::string> tables{"tblTRESULTS", "tblTIDRESULTS"};
    const TableContents before = ContentsOf(db, tables);
    const runs::ImportOutcome outcome = runs::ImportResults(db, path, {first.name, ""}, first.years, nullptr);
    Require(outcome.imported >= 0 && outcome.rejected >= 0 && outcome.imported + outcome.rejected <= lines,
            "the counts are those of the file's lines");
    Require(outcome.Verdict() == (outcome.refusal.empty() && outcome.rejected == 0 && outcome.imported > 0),
            "a file is refused with its reasons: " + outcome.errorText);
    Require(outcome.refusal.empty() || outcome.errorText == outcome.refusal + "\n",
            "a file refused whole is told by its one reason: " + outcome.errorText);
    if (outcome.replaced)
      Require(ResultRowsOfCase(db, first.name) == outcome.imported, "a replacing import holds its accepted lines");
    else
      Require(ChangedTables(before, ContentsOf(db, tables)).empty(), "a file that replaced nothing changed nothing");
    RequireWhole(db);
  });
  return 0;
}

// --- chart ---

// A chart as the chart window saves one: its settings, a heading row and rows of a label and values,
// some empty.
std::vector<std::string> ChartSeeds(dao::Database&, std::uint64_t) {
  diagram::ChartDocument chart;
  chart.settings = {"Electricity generation", "Case BASE_RUN", "Year", "PJ", 51};
  chart.table = {{dao::Value(), dao::Value("2005"), dao::Value("2010"), dao::Value("2015")},
                 {dao::Value("Coal"), dao::Value(1.5), dao::Value(2.25), dao::Value()},
                 {dao::Value("Gas \"CC\" \u00e9"), dao::Value(-1e-3), dao::Value(1e12), dao::Value(0.0)}};
  return {diagram::ChartFileText(chart)};
}

// A chart read from bytes or from the file is the same, and reads back the same once written.
int ChartTarget(const std::uint8_t* data, std::size_t size) {
  const std::optional<diagram::ChartDocument> chart = diagram::ReadChartFileText(Text(data, size));
  const std::string path = WriteFuzzInput("input.cht", data, size);
  const std::optional<diagram::ChartDocument> opened = diagram::OpenChartFile(path, [](int) { return 2; });
  Require(chart == opened, "the file opens as its bytes read");
  if (chart) Require(diagram::ReadChartFileText(diagram::ChartFileText(*chart)) == chart, "a chart read is written back whole");
  return 0;
}

// --- ts-settings ---

// The settings files of a work folder beside files of other kinds, one name a line.
std::vector<std::string> TsSettingsSeeds(dao::Database&, std::uint64_t) {
  return {"DemoModel_TS_REGION1.IMP\nDemoModel_TS_REGION2.imp\nDemoModel_ts_Region3.Imp\nDemoModel.unt\n"
          "DemoModel_TS_REGION1.IMP.bak\n_TS_.IMP\nDemoModel_TS_REGION1.dds\n"};
}

bool NamesASettingsFile(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::size_t marker = name.find("_TS_");
  return name.ends_with(".IMP") && marker != std::string::npos && marker + 8 <= name.size();
}

// The first line names a database file, the second a region, and every line a file made in a
// fresh folder: the proposed name is the database's and the region's, and the folder's listing
// holds exactly its settings files, in name order.
int TsSettingsTarget(const std::uint8_t* data, std::size_t size) {
  const std::string text = Text(data, size);
  std::vector<std::string> lines;
  for (const std::string_view line : folders::SplitLines(text)) lines.emplace_back(line);
  lines.resize(std::max<std::size_t>(lines.size(), 2));
  const std::string proposed = timeslices::ProposedTimeSliceSettingsFile(lines[0], lines[1]);
  Require(proposed.empty() == lines[1].empty(), "a name is proposed for a region");
  if (!proposed.empty()) Require(proposed.ends_with("_TS_" + lines[1] + ".IMP"), "the proposed name is the region's");

  const fs::path folder = FuzzScratchFolder() / "ts-settings";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<std::string> made;
  for (std::string name : lines) {
    std::erase_if(name, [](char c) { return c == '/' || c == '\0'; });
    if (name.empty() || name == "." || name == ".." || name.size() > 255) continue;
    std::error_code failed;
    if (fs::exists(folder / name, failed)) continue;
    std::string error;
    if (folders::WriteWholeFile((folder / name).string(), "", error) && NamesASettingsFile(name)) made.push_back(name);
  }
  const std::vector<std::string> listed = timeslices::TimeSliceSettingsFiles(folder.string());
  Require(std::is_sorted(listed.begin(), listed.end()), "the files are listed in name order");
  std::sort(made.begin(), made.end());
  std::vector<std::string> difference;
  std::set_symmetric_difference(listed.begin(), listed.end(), made.begin(), made.end(), std::back_inserter(difference));
  Require(difference.empty(), "the listing holds exactly the settings files, not \"" +
                                  (difference.empty() ? "" : difference.front()) + "\"");
  return 0;
}

}  // namespace

void RegisterReaderFuzzTargets() {
  RegisterFuzzTarget("dd", DdTarget, DdSeeds);
  RegisterFuzzTarget("results", ResultsTarget, ResultsSeeds);
  RegisterFuzzTarget("chart", ChartTarget, ChartSeeds);
  RegisterFuzzTarget("ts-settings", TsSettingsTarget, TsSettingsSeeds);
}

}  // namespace xchg
