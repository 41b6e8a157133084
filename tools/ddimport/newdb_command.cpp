#include "ddimport/newdb_command.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/windows1252.h"
#include "database/error_words.h"
#include "database/model_family.h"
#include "ddimport/definitions.h"
#include "ddimport/entries.h"
#include "ddimport/files.h"
#include "ddimport/mapping.h"
#include "ddimport/model_files.h"
#include "ddimport/new_database_target.h"
#include "newdb/dd_calendar.h"
#include "newdb/dd_reader.h"
#include "newdb/gamsdd/dd_check.h"
#include "newdb/gamsdd/dd_import_inputs.h"
#include "newdb/gamsdd/dd_scenario_import.h"
#include "newdb/new_database.h"
#include "newdb/year_texts.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/folders/file_copy.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/text_files.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "regions/region_collections.h"
#include "regions/region_lists.h"
#include "services/services.h"
#include "xchg/driver.h"
#include "xchg/tool_session.h"

namespace ddimport {

namespace {

namespace fs = std::filesystem;

// Answers Yes to every question but the two that would show the scenario import's error log or take a
// partial import (the model is then not imported, its log says why), and writes what it was shown to
// the error stream, a path of the work folder named as the file that stays.
class YesPrompt : public ui::Prompt {
 public:
  explicit YesPrompt(std::ostream& errors) : errors_(errors) {}
  YesPrompt(const YesPrompt&) = delete;
  YesPrompt& operator=(const YesPrompt&) = delete;

  void NameAs(const std::string& path, const std::string& shown) { shownPaths_.emplace_back(path, shown); }

  ui::Answer Show(const ui::Message& message) override {
    std::string text = message.text;
    for (const auto& [path, shown] : shownPaths_) text = modUtilities::ReplaceAll(text, path, shown);
    errors_ << "message: " << message.title << ": " << text << '\n';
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
  std::vector<std::pair<std::string, std::string>> shownPaths_;
};

constexpr const char* kImportLog = "ImportScenario.log";

// Where the log of a file that was not imported stays: beside the database that was not made.
fs::path KeptLog(const NewDatabaseTarget& target) { return target.Final().parent_path() / kImportLog; }

struct Request {
  std::string target;
  ModelFiles files;
  bool replace = false;
};

// The DD files the command reads, which nothing it writes replaces.
std::vector<folders::FileInUse> Inputs(const Request& request) {
  std::vector<folders::FileInUse> inputs;
  for (const std::vector<std::string>* group : {&request.files.runSets, &request.files.base, &request.files.scenarios})
    for (const std::string& path : *group) inputs.push_back({path, "the DD file"});
  return inputs;
}

Request Parse(const std::vector<std::string>& arguments) {
  Request request;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--with") {
      if (i + 1 >= arguments.size()) throw std::runtime_error("The option --with needs a value.");
      request.files.runSets.push_back(arguments[++i]);
    } else if (a == "--replace") {
      request.replace = true;
    } else if (a.starts_with("--")) {
      throw std::runtime_error("Unknown option " + a + ".");
    } else if (request.target.empty()) {
      request.target = a;
    } else if (fs::is_directory(a)) {
      AddModelFolder(a, request.files);
    } else {
      request.files.base.push_back(a);
    }
  }
  if (request.target.empty() || request.files.base.empty())
    throw std::runtime_error("newdb needs a new database and at least one DD file or model folder.");
  if (const auto refused = folders::KeptFileRefusal(request.target, Inputs(request))) throw NewDatabaseRefusal(*refused);
  return request;
}

std::vector<std::string> YearTexts(const std::vector<int>& years) {
  std::vector<std::string> texts;
  for (const int year : years) texts.push_back(std::to_string(year));
  return texts;
}

// One file of the model, converted before anything is made, and where it goes.
struct PlannedFile {
  std::string path;
  bool intoBase = true;
  Conversion conversion;
};

// What a read stopped on, without the file and line that the refusal names itself: at most 100
// characters, control characters as "?", so that a binary file gives one readable line.
std::string ReadFailure(const newdb::dd::ReadError& error) {
  constexpr size_t kShownAtMost = 100;
  std::string what = error.what();
  const std::string place = error.File() + " line " + std::to_string(error.Line()) + ": ";
  if (what.starts_with(place)) what.erase(0, place.size());
  const std::string shown = modUtilities::ControlCharactersShown(core::LeadingCharacters(what, kShownAtMost));
  return shown.size() < what.size() ? shown + "..." : shown;
}

// The sets whose members are years, and the parameters indexed by a year whose values are years:
// each a period column or a milestone year of the database.
constexpr const char* kYearSets[] = {"DATAYEAR", "MILESTONYR"};
constexpr const char* kYearParameters[] = {"B", "E"};

bool IsPickableYear(const std::string& text) {
  int year = 0;
  return ParseYear(text, year) && year >= newdb::kFirstPickableYear && year <= newdb::kLastPickableYear;
}

std::string YearText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// A year the database cannot hold refuses the model, naming the file, the symbol and the year.
void RefuseYearsOutOfRange(const std::string& path, const newdb::dd::Data& data) {
  const auto refuse = [&](const std::string& symbol, const std::string& year) {
    throw NewDatabaseRefusal(path + ": the year " + year + " of " + symbol + " is not a year from " +
                             std::to_string(newdb::kFirstPickableYear) + " to " +
                             std::to_string(newdb::kLastPickableYear) + ".");
  };
  for (const char* set : kYearSets)
    if (const newdb::dd::Symbol* symbol = data.Find(set))
      for (const newdb::dd::Entry& entry : symbol->Entries())
        for (const std::string& label : entry.labels)
          if (!IsPickableYear(label)) refuse(set, label);
  for (const char* parameter : kYearParameters)
    if (const newdb::dd::Symbol* symbol = data.Find(parameter))
      for (const newdb::dd::Entry& entry : symbol->Entries()) {
        for (const std::string& label : entry.labels)
          if (!IsPickableYear(label)) refuse(parameter, label);
        const std::string value = YearText(entry.value.Number());
        if (!IsPickableYear(value)) refuse(parameter, value);
      }
}

// A file of the model that does not read as a data dictionary, holds no statement, or names a year
// the database cannot hold refuses it.
void ReadEveryFile(const ModelFiles& files) {
  for (const std::vector<std::string>* group : {&files.runSets, &files.base, &files.scenarios})
    for (const std::string& path : *group) {
      newdb::dd::Data data;
      try {
        newdb::dd::ReadDataDictionaryFile(path, data);
      } catch (const newdb::dd::ReadError& error) {
        throw NewDatabaseRefusal(path + " is not a data dictionary: line " + std::to_string(error.Line()) + ": " +
                                 ReadFailure(error));
      }
      RefuseYearsOutOfRange(path, data);
    }
}

// Reads and converts every file of the model, each with its context.
std::vector<PlannedFile> ConvertModel(const ModelFiles& files, const Definitions& definitions) {
  ReadEveryFile(files);
  std::vector<PlannedFile> planned;
  const auto convert = [&](const std::string& path, bool intoBase, bool merged) {
    newdb::dd::Data context;
    for (const std::string& other : ContextOf(files, path)) newdb::dd::ReadFile(other, context);
    // Only the files before it in BASE fill the years its own values leave empty.
    newdb::dd::Data sameScenario;
    for (const std::string& other : files.base) {
      if (other == path) break;
      newdb::dd::ReadFile(other, sameScenario);
    }
    newdb::dd::Data own;
    newdb::dd::ReadFile(path, own);
    MappingOptions options;
    options.mergeValues = merged;
    options.declareContextItems = merged && files.fromFolder;
    if (files.fromFolder) {
      options.valuesFrom = &sameScenario;
      options.wholeModel = true;
    }
    planned.push_back({path, intoBase, Convert(own, context, definitions, options)});
  };
  for (size_t i = 0; i < files.base.size(); ++i) convert(files.base[i], true, i > 0);
  for (const std::string& path : files.scenarios) convert(path, false, false);
  return planned;
}

// The names and currencies of the whole model, as run 1 reports them of one file.
Conversion ModelCheck(const std::vector<PlannedFile>& planned) {
  Conversion check;
  std::set<std::string> items;
  std::set<std::string> regions;
  for (const PlannedFile& file : planned) {
    const Conversion& c = file.conversion;
    if (check.money.empty()) check.money = c.money;
    for (const std::string& item : c.longItems)
      if (items.insert(item).second) check.longItems.push_back(item);
    for (const std::string& region : c.longRegions)
      if (regions.insert(region).second) check.longRegions.push_back(region);
    check.otherCurrency.insert(check.otherCurrency.end(), c.otherCurrency.begin(), c.otherCurrency.end());
    for (const auto& [currency, entries] : c.currencies) {
      auto it = std::find_if(check.currencies.begin(), check.currencies.end(),
                             [&, currency = currency](const auto& counted) { return counted.first == currency; });
      if (it == check.currencies.end()) it = check.currencies.insert(it, {currency, 0});
      it->second += entries;
    }
  }
  return check;
}

// Refuses a model whose names or currencies a database cannot hold; the check file, which the
// message names when it lists more than it shows, is written beside the new database.
void RefuseWhatCannotBeHeld(const Conversion& check, const NewDatabaseTarget& target,
                            const std::vector<folders::FileInUse>& inputs) {
  const fs::path written = target.Work() / "DDCHECK.TXT";
  const fs::path beside = target.Final().parent_path() / "DDCHECK.TXT";
  std::string error;
  if (!folders::WriteWholeFile(written.string(), CheckFileText(check), error)) throw std::runtime_error(error);
  const newdb::DDCheck read = newdb::ReadDDCheck(written.string());
  auto refusal = newdb::NamesRefusal(read, newdb::kWidestItemTemplate, beside.string());
  if (!refusal) refusal = newdb::CurrencyRefusal(read, beside.string());
  if (!refusal) return;
  // The message names the file only when it lists more than it shows.
  if (refusal->text.find(beside.string()) != std::string::npos &&
      !folders::CopyWholeFile(written.string(), beside.string(), error, inputs))
    throw std::runtime_error(error);
  throw NewDatabaseRefusal(refusal->title + ": " + refusal->text);
}

// Makes the empty database; its closing messages, which speak of a database without regions, are
// handed back for the end.
std::vector<newdb::CreationMessage> CreateDatabase(ui::Prompt& prompt, const std::string& path,
                                                   const core::FamilyConstants& family,
                                                   const Installation& installation, const PlannedFile& first,
                                                   int longestName) {
  newdb::NewDatabase creation(family);
  const fs::path templates = fs::path(installation.templatePath).parent_path();
  creation.SetTemplateFilename(
      (templates / (longestName > 16 ? "TemplateTIMESMultiV6-24.mdb" : "TemplateTIMESMultiV6.mdb")).string());
  creation.SetFilename(path);
  creation.SetDescription(newdb::IMPNameOf(first.path));
  creation.SetMilestoneYears(YearTexts(first.conversion.dataYears));
  creation.SetMilestoneYearsResults(YearTexts(first.conversion.milestoneYears));
  creation.SetCreateInitialRegion(false);
  creation.SetSameTimeSlicesInEveryRegion(true);
  return creation.CreateDatabaseTellingLater(prompt, family);
}

// A new scenario for a scenario file, as the scenario dialog's OK writes one.
std::string AddScenario(database::OpenModel& model, const std::string& file) {
  dao::Database& db = database::DatabaseOf(model);
  std::set<std::string> taken;
  for (auto rows = db.OpenReader("SELECT ScenarioName FROM tblScenarios"); rows.Next();)
    taken.insert(modUtilities::UpperCase(rows.GetText(0)));
  const std::string name =
      ScenarioNameOf(file, static_cast<size_t>(std::max(model.ScenarioNameWidth, 1)), taken);
  constexpr size_t kDescriptionWidth = 100;  // of tblSCENARIOS
  const std::string description =
      core::LeadingCharacters("Imported from " + fs::path(file).filename().string(), kDescriptionWidth);
  db.Execute("INSERT INTO tblSCENARIOS (ScenarioName, Description, Comment) VALUES (?, ?, ?)",
             {dao::Value(name), dao::Value(description), dao::Value("")});
  return name;
}

void PrintLog(std::ostream& out, const fs::path& log) {
  std::string text;
  std::string error;
  if (!folders::ReadTextFile(log.string(), text, error)) return;
  for (const std::string_view line : folders::SplitLines(text))
    if (!line.empty()) out << "log\t" << line << '\n';
}

// Imports one converted file into its scenario; false when the import was not committed.
bool ImportFile(ui::Prompt& prompt, database::OpenModel& model, const PlannedFile& file, const std::string& scenario,
                const ModelFiles& files, const fs::path& work, const std::string& money,
                const Installation& installation, const core::Settings& settings, std::ostream& out) {
  const std::string imp = (work / (newdb::IMPNameOf(file.path) + ".IMP")).string();
  out << "file\t" << file.path << '\n' << "scenario\t" << scenario << '\n'
      << WriteConvertedFiles(file.conversion, file.path, imp, scenario, installation);
  std::vector<std::string> modelFiles = ContextOf(files, file.path);
  modelFiles.push_back(file.path);
  ListUtils::ImportScenarioOutcome outcome;
  const bool committed = newdb::ImportDDScenarioFile(
      prompt, model,
      {imp, scenario, work.string(), money, nullptr, newdb::dd::ReadCalendar(modelFiles), &outcome, settings.Family,
       settings.TextEditorPath});
  out << "records\t" << outcome.Good + outcome.Bad << '\t' << outcome.Good << '\t' << outcome.Bad << '\n';
  if (outcome.Bad > 0 || !committed) PrintLog(out, work / kImportLog);
  out << "import\t" << (committed ? "committed" : "not committed") << '\n';
  return committed;
}

void PrintRows(database::OpenModel& model, std::ostream& out) {
  dao::Database& db = database::DatabaseOf(model);
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    for (auto row = db.OpenReader(std::string("SELECT ScenarioName, Parameter, COUNT(*) FROM ") + table +
                                  " GROUP BY ScenarioName, Parameter ORDER BY ScenarioName, Parameter");
         row.Next();)
      out << "rows\t" << row.Get(0).TextOr() << '\t' << table << '\t' << row.Get(1).TextOr() << '\t'
          << row.Get(2).TextOr() << '\n';
}

// Makes the database under its temporary name; true when every file was imported.
bool MakeDatabase(ui::Prompt& prompt, const Request& request, const Installation& installation,
                  const NewDatabaseTarget& target, core::Settings& settings, std::ostream& out) {
  const std::vector<PlannedFile> planned =
      ConvertModel(request.files, Definitions::Load(installation.templatePath));
  const Conversion check = ModelCheck(planned);
  RefuseWhatCannotBeHeld(check, target, Inputs(request));
  int longest = 0;
  for (const std::string& item : check.longItems) longest = std::max(longest, static_cast<int>(item.size()));

  // The settings the creation reads are those of a fresh user.
  modMARKAL_TIMES::SetModelFamily(settings.Family, false);
  settings::UseFolder(target.Work().string());
  const std::string building = target.Building().string();
  const std::vector<newdb::CreationMessage> closing =
      CreateDatabase(prompt, building, settings.Family, installation, planned.front(), longest);
  std::ostringstream opening;
  xchg::ToolSession session(prompt, settings);  // closes the model database, whatever happened while it was open
  database::OpenModel* model = xchg::OpenModel(session.Session(), building, true, target.Work().string(), opening);
  if (!model) throw std::runtime_error("The new database did not open: " + opening.str());
  bool imported = true;
  for (size_t i = 0; i < planned.size() && imported; ++i) {
    const PlannedFile& file = planned[i];
    const std::string scenario = file.intoBase ? "BASE" : AddScenario(*model, file.path);
    imported = ImportFile(prompt, *model, file, scenario, request.files, target.Work(), i == 0 ? check.money : "",
                          installation, settings, out);
  }
  if (imported) {
    // The creation's messages hold only while the files gave the database no internal region.
    modMultiRegion::LoadRegionCollections(*model, true);
    if (modMultiRegion::GetInternalRegions(*model, false).empty())
      for (const newdb::CreationMessage& message : closing) modDatabase::ShowInformation(prompt, message.text, message.title);
    PrintRows(*model, out);
    return true;
  }
  const fs::path log = target.Work() / kImportLog;
  if (std::string error; fs::exists(log) && !folders::CopyWholeFile(log.string(), KeptLog(target).string(), error,
                                                                      Inputs(request)))
    out << "zor_ddimport: " << error << "\n";
  return false;
}

}  // namespace

int NewDatabaseCommand(const std::vector<std::string>& arguments, const Installation& installation,
                       std::ostream& out, std::ostream& errors) {
  YesPrompt prompt(errors);
  const services::Services services{.prompt = &prompt};
  try {
    services::RequireProvided(services, {"Prompt"});
    const Request request = Parse(arguments);
    NewDatabaseTarget target(request.target, request.replace);
    core::Settings settings;
    // The messages name the database and the log as they stay, not as they are in the work folder.
    prompt.NameAs((target.Work() / kImportLog).string(), KeptLog(target).string());
    prompt.NameAs(target.Building().string(), target.Final().string());
    if (!MakeDatabase(prompt, request, installation, target, settings, out)) {
      errors << "zor_ddimport: " << target.Final().string() << " was not made: a file was not imported.\n";
      return 1;
    }
    target.Complete();
    out << "database\t" << target.Final().string() << '\n';
    return 0;
  } catch (const std::exception& error) {
    errors << "zor_ddimport: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace ddimport
