#pragma once
// A new model database is a copy of a template adapted to the modeller's choices: its periods,
// the BASE scenario's name and description, the width of scenario and case names, the library
// region, and whether the initial region (TIMES family) or the standard time slices (the other
// family) are kept. A dialog makes one object, sets what it needs and calls CreateDatabase once.

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"

namespace newdb {

// The errors of the period properties: the base of object-defined errors plus the offset.
inline constexpr int kStartYearTooSmall = -2147214501;
inline constexpr int kPeriodTooSmall = -2147214502;
inline constexpr int kNumberOfPeriodsTooSmall = -2147214503;

// The settings section shared by the new-database dialogs.
inline constexpr const char* kSettingsSection = "NewDatabase";

// A closing message of a creation: what the new database holds and what the modeller does next.
struct CreationMessage {
  std::string text;
  std::string title;
};

class NewDatabase {
 public:
  // The defaults of the family's databases, from the settings section "NewDatabase" where the table
  // of properties says so; a stored period value below its floor raises that property's error.
  explicit NewDatabase(const core::FamilyConstants& family);

  const std::string& Filename() const { return filename_; }
  void SetFilename(std::string path) { filename_ = std::move(path); }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Description() const { return description_; }
  void SetDescription(std::string description) { description_ = std::move(description); }
  const std::string& TemplateFilename() const { return templateFilename_; }
  void SetTemplateFilename(std::string path) { templateFilename_ = std::move(path); }

  // A value that is not numeric stores the empty text; a number at or above the floor (1900 for the
  // start year, 1 for the others) is stored as a rounded 16-bit whole number; one below raises its
  // error and keeps the value stored before.
  const dao::Value& StartYear() const { return startYear_; }
  void SetStartYear(const dao::Value& value);
  const dao::Value& Period() const { return period_; }
  void SetPeriod(const dao::Value& value);
  const dao::Value& NumberOfPeriods() const { return numberOfPeriods_; }
  void SetNumberOfPeriods(const dao::Value& value);

  // Year texts ("2005"), each once per list.
  void SetMilestoneYears(std::vector<std::string> years) { milestoneYears_ = std::move(years); }
  void SetMilestoneYearsResults(std::vector<std::string> years) { milestoneYearsResults_ = std::move(years); }
  const std::vector<std::string>& MilestoneYearsResults() const { return milestoneYearsResults_; }

  void SetIsLibraryDatabase(bool library) { isLibraryDatabase_ = library; }
  std::int16_t ScenCaseMaxLen() const { return scenCaseMaxLen_; }
  void SetScenCaseMaxLen(std::int16_t width) { scenCaseMaxLen_ = width; }
  bool CreateStandardMarkalTimeSlices() const { return createStandardMarkalTimeSlices_; }
  void SetCreateStandardMarkalTimeSlices(bool create) { createStandardMarkalTimeSlices_ = create; }
  bool SameTimeSlicesInEveryRegion() const { return sameTimeSlicesInEveryRegion_; }
  void SetSameTimeSlicesInEveryRegion(bool same) { sameTimeSlicesInEveryRegion_ = same; }
  bool CreateInitialRegion() const { return createInitialRegion_; }
  void SetCreateInitialRegion(bool create) { createInitialRegion_ = create; }

  // The end year of the object's own start year, period length and number of periods.
  dao::Value EndYear() const;
  // start + period × (periods − 1) when the start is a number of at least 1900 and the other two
  // numbers of at least 1; otherwise the empty text.
  static dao::Value CalcEndYear(const dao::Value& numberOfPeriods, const dao::Value& period,
                                const dao::Value& startYear);
  // The first of Model001.mdb to Model998.mdb in the program folder that does not exist, else
  // Model999.mdb.
  static std::string NextFreeModelFilename();

  // Makes the file Filename from the template and shows the closing messages once it is in place.
  // The target is replaced only by a complete new database: on any failure it is as it was, no
  // temporary file is left and the error reaches the caller. A target that is the template itself
  // is refused. The open model database is never touched. The family decides the layout and gives
  // the default folders written into the new database. What the creation tells goes to `prompt`.
  void CreateDatabase(ui::Prompt& prompt, const core::FamilyConstants& family);
  // Makes the file as CreateDatabase does and hands back its closing messages unshown, for a caller
  // that fills the new database further and tells only what is still true at its end.
  std::vector<CreationMessage> CreateDatabaseTellingLater(ui::Prompt& prompt, const core::FamilyConstants& family);

 private:
  std::string filename_;
  std::string name_ = "BASE";
  std::string description_;
  dao::Value startYear_;
  dao::Value period_;
  dao::Value numberOfPeriods_;
  std::string templateFilename_;
  std::vector<std::string> milestoneYears_;
  std::vector<std::string> milestoneYearsResults_;
  bool isLibraryDatabase_ = false;
  std::int16_t scenCaseMaxLen_ = 12;
  bool createStandardMarkalTimeSlices_ = false;
  bool sameTimeSlicesInEveryRegion_ = false;
  bool createInitialRegion_ = true;
};

// The refusal of a target that is the template itself; the dialog shows it as a warning titled
// "New Database".
std::string TargetIsTemplateText(const std::string& templatePath);

}  // namespace newdb
