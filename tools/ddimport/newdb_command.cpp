#include "ddimport/newdb_command.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "ddimport/definitions.h"
#include "ddimport/files.h"
#include "core/model_family.h"
#include "core/program_state.h"
#include "ddimport/mapping.h"
#include "newdb/dd_calendar.h"
#include "newdb/dd_reader.h"
#include "newdb/gamsdd/dd_check.h"
#include "newdb/gamsdd/dd_import_inputs.h"
#include "newdb/gamsdd/dd_scenario_import.h"
#include "newdb/new_database.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/folders/text_files.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "session/close_database.h"
#include "xchg/driver.h"
#include "xchg/quiet_port.h"

namespace ddimport {

namespace {

namespace fs = std::filesystem;

// Answers Yes to every question but the two that would show the scenario import's error log or take a
// partial import (the model is then not imported, its log says why), and writes what it was shown to
// the error stream.
class YesPrompt : public ui::Prompt {
 public:
  explicit YesPrompt(std::ostream& errors) : errors_(errors), previous_(ui::InstalledPrompt()) {
    ui::SetCurrentPrompt(this);
  }
  ~YesPrompt() override { ui::SetCurrentPrompt(previous_); }
  YesPrompt(const YesPrompt&) = delete;
  YesPrompt& operator=(const YesPrompt&) = delete;

  ui::Answer Show(const ui::Message& message) override {
    errors_ << "message: " << message.title << ": " << message.text << '\n';
    if (message.buttons != ui::Buttons::YesNo && message.buttons != ui::Buttons::YesNoCancel) return ui::Answer::OK;
    const bool partial = message.text.find("Do you wish to see the error log") != std::string::npos ||
                         message.text == "Proceed with Import Scenario?";
    return partial ? ui::Answer::No : ui::Answer::Yes;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Beep() override {}
  void SetBusy(bool) override {}
  std::optional<std::string> OpenFile(const ui::FileDialog&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const ui::FileDialog&) override { return std::nullopt; }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<unsigned> ChooseColour(unsigned) override { return std::nullopt; }
  bool ChoosePrinter() override { return false; }

 private:
  std::ostream& errors_;
  ui::Prompt* previous_;
};

struct Request {
  std::string target;
  std::vector<std::string> files;
  std::vector<std::string> with;
};

Request Parse(const std::vector<std::string>& arguments) {
  Request request;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--with") {
      if (i + 1 >= arguments.size()) throw std::runtime_error("The option --with needs a value.");
      request.with.push_back(arguments[++i]);
    } else if (a.starts_with("--")) {
      throw std::runtime_error("Unknown option " + a + ".");
    } else if (request.target.empty()) {
      request.target = a;
    } else if (fs::is_directory(a)) {
      for (const char* name : {"base.dd", "syssettings.dd"})
        if (fs::exists(fs::path(a) / name)) request.files.push_back((fs::path(a) / name).string());
      for (const char* name : {"ts.dd", "milestonyr.dd"})
        if (fs::exists(fs::path(a) / name)) request.with.push_back((fs::path(a) / name).string());
    } else {
      request.files.push_back(a);
    }
  }
  if (request.target.empty() || request.files.empty())
    throw std::runtime_error("newdb needs a new database and at least one DD file or model folder.");
  return request;
}

std::vector<std::string> YearTexts(const std::vector<int>& years) {
  std::vector<std::string> texts;
  for (const int year : years) texts.push_back(std::to_string(year));
  return texts;
}

// The model's run-1 information: its names, currencies and years, read from the first file and
// the run sets. The check file is written to the work folder as run 1 writes it.
Conversion FirstFileConversion(const Request& request, const Installation& installation, const fs::path& work,
                               newdb::DDCheck& check) {
  newdb::dd::Data context;
  for (const std::string& path : request.with) newdb::dd::ReadFile(path, context);
  newdb::dd::Data own;
  newdb::dd::ReadDataDictionaryFile(request.files[0], own);
  Conversion conversion = Convert(own, context, Definitions::Load(installation.templatePath), {});
  const std::string checkPath = (work / "DDCHECK.TXT").string();
  std::string error;
  if (!folders::WriteWholeFile(checkPath, CheckFileText(conversion), error)) throw std::runtime_error(error);
  check = newdb::ReadDDCheck(checkPath);
  return conversion;
}

void CreateDatabase(const Request& request, const Installation& installation, const Conversion& conversion,
                    int longestName) {
  newdb::NewDatabase creation;
  const fs::path templates = fs::path(installation.templatePath).parent_path();
  creation.SetTemplateFilename(
      (templates / (longestName > 16 ? "TemplateTIMESMultiV6-24.mdb" : "TemplateTIMESMultiV6.mdb")).string());
  creation.SetFilename(fs::absolute(request.target).string());
  creation.SetDescription(newdb::IMPNameOf(request.files[0]));
  creation.SetMilestoneYears(YearTexts(conversion.dataYears));
  creation.SetMilestoneYearsResults(YearTexts(conversion.milestoneYears));
  creation.SetCreateInitialRegion(false);
  creation.SetSameTimeSlicesInEveryRegion(true);
  creation.CreateDatabase();
}

void PrintRows(std::ostream& out) {
  dao::Database& db = core::ModelDatabase();
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    for (auto row = db.OpenReader(std::string("SELECT Parameter, COUNT(*) FROM ") + table +
                                  " WHERE ScenarioName = 'BASE' GROUP BY Parameter ORDER BY Parameter");
         row.Next();)
      out << "rows\t" << table << '\t' << row.Get(0).TextOr() << '\t' << row.Get(1).TextOr() << '\n';
}

}  // namespace

int NewDatabaseCommand(const std::vector<std::string>& arguments, const Installation& installation,
                       std::ostream& out, std::ostream& errors) {
  const fs::path work = fs::temp_directory_path() / ("zor_ddimport-newdb-" + std::to_string(::getpid()));
  YesPrompt prompt(errors);
  bool open = false;
  int code = 1;
  try {
    const Request request = Parse(arguments);
    fs::create_directories(work);
    newdb::DDCheck check;
    const Conversion conversion = FirstFileConversion(request, installation, work, check);
    const std::string checkPath = (work / "DDCHECK.TXT").string();
    auto refusal = newdb::NamesRefusal(check, newdb::kWidestItemTemplate, checkPath);
    if (!refusal) refusal = newdb::CurrencyRefusal(check, checkPath);
    if (refusal) throw std::runtime_error(refusal->title + ": " + refusal->text);

    // The settings the creation reads are those of a fresh user.
    modMARKAL_TIMES::SetModelFamily(false);
    settings::UseFolder(work.string());
    CreateDatabase(request, installation, conversion, newdb::LongestItemName(check));
    std::ostringstream opening;
    open = xchg::OpenModel(request.target, true, work.string(), opening);
    if (!open) throw std::runtime_error("The new database " + request.target + " did not open: " + opening.str());
    code = 0;
    for (size_t i = 0; i < request.files.size(); ++i) {
      const std::string& file = request.files[i];
      const std::string imp = (work / (newdb::IMPNameOf(file) + ".IMP")).string();
      std::ostringstream account;
      if (i == 0) {
        account << WriteConvertedFiles(conversion, file, imp, installation);  // converted above
      } else {
        std::vector<std::string> convert = {file, imp};
        for (const std::string& path : request.with) convert.insert(convert.end(), {"--with", path});
        for (size_t j = 0; j < i; ++j) convert.insert(convert.end(), {"--with", request.files[j]});
        convert.push_back("--merge-values");
        if (ConvertCommand(convert, installation, account, errors) != 0) {
          code = 1;
          break;
        }
      }
      out << "file\t" << file << '\n' << account.str();
      const std::string logFolder = fs::absolute(request.target).parent_path().string();
      std::vector<std::string> modelFiles = request.with;
      modelFiles.insert(modelFiles.end(), request.files.begin(), request.files.begin() + static_cast<long>(i) + 1);
      const bool committed = newdb::ImportDDScenarioFile(
          {imp, "BASE", logFolder, i == 0 ? check.money : "", nullptr, newdb::dd::ReadCalendar(modelFiles)});
      out << "import\t" << (committed ? "committed" : "not committed") << '\n';
      if (!committed) code = 1;
    }
    PrintRows(out);
  } catch (const std::exception& error) {
    errors << "zor_ddimport: " << error.what() << '\n';
    code = 1;
  }
  if (open) {
    xchg::QuietPort home;
    session::CloseDatabase(home);
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return code;
}

}  // namespace ddimport
