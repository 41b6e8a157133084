// NewDatabase::CreateDatabase: the template copied beside the target and adapted in one
// transaction, then put in place; the closing messages come once the file is there.

#include <array>

#include "core/settings.h"
#include "database/error_words.h"
#include "database/name_widening.h"
#include "database/period_columns.h"
#include "database/universal_settings.h"
#include "newdb/new_database.h"
#include "newdb/template_copy.h"
#include "newdb/year_texts.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/settings/user_settings.h"

namespace newdb {

namespace {

// The templates whose databases also receive the three folder keys.
constexpr std::array<const char*, 3> kTemplatesWithFolderKeys = {"template.mdb", "TemplateV6.mdb",
                                                                 "TemplateRefineryV5.mdb"};
// The template scenario- and case-name width; other widths are set after the copy.
constexpr int kTemplateNameWidth = 12;

using Message = CreationMessage;

// The words end in a blank because the messages put "Database" right after them; without the
// library flag the sentence reads "This new TIMES Database".
std::string LibraryWords(bool library) { return library ? "Library Region " : ""; }

Message NoTimeSlicesMessage() {
  return {"This new database has been created without any TimeSlices. Your next step should be to make the BASE "
          "scenario editable, and then move to the TimeSlice tab and specify the TimeSlices for your model.",
          "New Database needs TimeSlices specified"};
}

Message NoRegionsMessage() {
  return {"This new database has been created without any Regions, but is aware of the Standard Markal TimeSlices. "
          "\n\nWhen you create a new Region, it will automatically contain the Standard Markal TimeSlices.",
          "New Database is aware of Standard Markal TimeSlices"};
}

Message InitialRegionMessage(bool library) {
  return {"This new TIMES " + LibraryWords(library) +
              "Database has been created with a single Internal Region REGION1.\nIt contains only the ANNUAL "
              "TimeSlice, so you may need to specify additional TimeSlices.",
          "New Database with single Region REGION1, may need additional TimeSlices"};
}

Message NoInternalRegionsMessage(bool library) {
  return {"This new TIMES " + LibraryWords(library) +
              "Database has been created without any Internal Regions. \nYou should use the [Region Management] "
              "button to create the Region(s) needed for your model.\nAlso, the new Database contains only the ANNUAL "
              "TimeSlice, so you may need to specify additional TimeSlices.",
          "New Database needs Region(s), may need additional TimeSlices"};
}

// Reuses the BASE row when the seek finds one and adds a row otherwise, so the database ends up
// with one base scenario instead of two. The row found also takes the new name: with the name
// "Reference" it is no longer called BASE afterwards.
void WriteBaseScenario(dao::Database& db, const std::string& name, const std::string& description) {
  dao::Recordset scenarios = db.OpenTable("tblScenarios");
  scenarios.Seek("=", {dao::Value("BASE")});
  if (scenarios.NoMatch()) {
    scenarios.AddNew();
  } else {
    scenarios.Edit();
  }
  scenarios.Set("ScenarioName", dao::Value(name));
  scenarios.Set("Description", dao::Value(description));
  // Null clears whatever password a reused row brought along.
  scenarios.Set("Password", dao::Value::Null());
  scenarios.Update();
}

// Neither statement has a WHERE clause, so each scenario row gets the creation time, including one
// that WriteBaseScenario has just added. It therefore has to run after WriteBaseScenario.
void StampScenarios(dao::Database& db) {
  db.Execute("UPDATE tblScenarios SET CreateDate = Now()");
  db.Execute("UPDATE tblScenarios SET ModifyDate = Now()");
}

// The other family keeps the first data year as the default of its start parameters.
void SetStartParameterDefaults(dao::Database& db, const std::vector<std::string>& dataYears) {
  // Without a data year the defaults stay as the template has them; the check must come first
  // because front() needs an element.
  if (dataYears.empty()) return;
  // The years are kept as text, while the default is written as a number: "2005" becomes 2005.0.
  const dao::Value firstYear(dao::Value(dataYears.front()).ToDouble());
  for (const char* parameter : {"START", "STARTb"})
    db.Execute("UPDATE tblParamData SET [Default] = ? WHERE Parameter = ?", {firstYear, dao::Value(parameter)});
}

// The whole path is compared, so a template with one of these names in a folder other than the
// program's does not count.
bool GetsFolderKeys(const std::string& templateFilename) {
  for (const char* name : kTemplatesWithFolderKeys)
    if (templateFilename == folders::ProgramPath(name)) return true;
  return false;
}

// The helper reports through its last argument whether the key was there before; nothing here
// depends on that, so the answer is dropped.
void WriteUniversal(dao::Recordset& universal, const char* key, const dao::Value& value) {
  bool existed = false;
  basGlob::WriteTblUniversalRow(universal, key, value, existed);
}

void SaveOtherFamilySettings(const NewDatabase& creation) {
  auto save = [](const char* key, const std::string& value) { settings::SaveSetting(kSettingsSection, key, value); };
  save("StartYear", creation.StartYear().ToText());
  save("Period", creation.Period().ToText());
  save("NumberOfPeriods", creation.NumberOfPeriods().ToText());
  save("ScenCaseMaxLen", std::to_string(creation.ScenCaseMaxLen()));
  save("CreateStandardMarkalTimeSlices", dao::Value(creation.CreateStandardMarkalTimeSlices()).ToText());
  save("CreateInitialRegion", dao::Value(creation.CreateInitialRegion()).ToText());
}

}  // namespace

// The loop starts only after the creation has returned its messages. When the creation throws, the
// exception passes through and no closing message is shown.
void NewDatabase::CreateDatabase(ui::Prompt& prompt, const core::FamilyConstants& family) {
  for (const Message& message : CreateDatabaseTellingLater(prompt, family))
    modDatabase::ShowInformation(prompt, message.text, message.title);
}

std::vector<CreationMessage> NewDatabase::CreateDatabaseTellingLater(ui::Prompt& prompt,
                                                                      const core::FamilyConstants& family) {
  const bool times = family.ModelFamilyName == core::kTimesFamilyName;
  // This is tested before anything is copied, because the template would otherwise be both source
  // and target of the copy.
  if (folders::IsSameFile(filename_, templateFilename_))
    throw dao::DbError(dao::err::kGeneric, TargetIsTemplateText(templateFilename_), filename_);
  // The other family has one list of years for both kinds of period. The assignment must precede
  // the two conversions below, or the results columns would be built from a different list.
  if (!times) milestoneYearsResults_ = milestoneYears_;
  const std::vector<int> dataYears = ColumnYears(milestoneYears_);
  const std::vector<int> resultsYears = ColumnYears(milestoneYearsResults_);

  std::vector<Message> messages;
  // The lambda holds all changes to the copy and collects the messages by reference. They reach
  // the caller only if the whole call succeeds, since an exception skips the return below.
  MakeDatabaseFromCopy(templateFilename_, filename_, [&](dao::Database& db) {
    WriteBaseScenario(db, name_, description_);
    StampScenarios(db);
    if (!times) SetStartParameterDefaults(db, milestoneYears_);
    database::AppendPeriodColumns(db, dataYears, resultsYears,
                                  times ? dao::FieldType::Single : dao::FieldType::Double);
    {
      // The block ends the life of this recordset, so no recordset opened here is still open when
      // the names are widened below.
      dao::Recordset universal = db.OpenTable("tblUniversal");
      if (GetsFolderKeys(templateFilename_)) {
        WriteUniversal(universal, "GamsSourcePath", dao::Value(folders::ProgramPath(family.DefaultGamsSourceFolder)));
        WriteUniversal(universal, "GamsWorkPath", dao::Value(folders::ProgramPath(family.DefaultGamsWorkFolder)));
        WriteUniversal(universal, "ZorvelWorkPath", dao::Value(folders::ProgramPath(family.DefaultWorkFolder)));
      }
      // Outside the condition above, so this key is written whichever template was used.
      WriteUniversal(universal, "IsLibraryDatabase", dao::Value(isLibraryDatabase_));
    }
    // A width of 8 or 16 is applied here; 12 is what the copy already has, so nothing is done for
    // it.
    if (scenCaseMaxLen_ != kTemplateNameWidth)
      modDatabase::IncreaseScenarioAndCaseNameLength(prompt, db, scenCaseMaxLen_, {}, true);
    if (times) {
      dao::Recordset universal = db.OpenTable("tblUniversal");
      WriteUniversal(universal, "SameTimeSlicesInEveryRegion", dao::Value(sameTimeSlicesInEveryRegion_));
    } else if (!createStandardMarkalTimeSlices_) {
      db.Execute("DELETE FROM tblITEMS WHERE Component = 'W'");
      messages.push_back(NoTimeSlicesMessage());
    }
    if (!createInitialRegion_) {
      if (times) {
        db.Execute("DELETE FROM tblRegions WHERE Region = 'REGION1'");
      } else {
        // The row '-' has to survive here, whereas the TIMES branch removes REGION1 alone and
        // leaves other rows as they are.
        db.Execute("DELETE FROM tblRegions WHERE Region <> '-'");
        // With neither TimeSlices nor a region, the user gets only the TimeSlices message added
        // above; with both, the other family gets no message at all.
        if (createStandardMarkalTimeSlices_) messages.push_back(NoRegionsMessage());
      }
    }
    if (times)
      messages.push_back(createInitialRegion_ ? InitialRegionMessage(isLibraryDatabase_)
                                              : NoInternalRegionsMessage(isLibraryDatabase_));
  });

  // Reached only after the database was made, so a failed creation leaves the saved settings
  // unchanged.
  if (!times) SaveOtherFamilySettings(*this);
  return messages;
}

}  // namespace newdb
