/*
 * Gives a new-database object its defaults and keeps its period values within their floors. The
 * constructor takes settings from the user's store and passes the three period values through the
 * public setters, so a stored value meets the same rule as one set later. The end year is
 * calculated from those values on request, and the proposed file name comes from probing the
 * program folder.
 */
#include "newdb/new_database.h"

#include <cstdio>

#include "database/universal_settings.h"
#include "platform/dao/db_error.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/settings/user_settings.h"

namespace newdb {

namespace {

constexpr int kLastModelNumber = 999;

std::string Setting(const char* key, const char* defaultValue) {
  return settings::GetSetting(kSettingsSection, key, defaultValue);
}

// The write rule of the three period properties.
void StorePeriodValue(dao::Value& property, const dao::Value& value, double floor, int errorNumber,
                      const char* errorText) {
  // Text that is no number is not an error: it empties the property, and CalcEndYear then has no
  // end year to give.
  if (!value.IsNumeric()) {
    property = dao::Value("");
    return;
  }
  // Tested before rounding and before the assignment: a period of 0.6 is refused although it would
  // round to 1, and the earlier value survives the throw.
  if (value.ToDouble() < floor) throw dao::DbError(errorNumber, errorText, "NewDatabase");
  property = dao::Value(static_cast<int>(value.ToInt16()));
}

}  // namespace

// A setter's error leaves the constructor, so a stored period value below its floor means no
// object is made.
NewDatabase::NewDatabase(const core::FamilyConstants& family) {
  const bool times = core::IsTimesFamily(family);
  filename_ = NextFreeModelFilename();
  SetStartYear(dao::Value(Setting("StartYear", "2000")));
  SetPeriod(dao::Value(Setting("Period", "5")));
  SetNumberOfPeriods(dao::Value(Setting("NumberOfPeriods", "9")));
  templateFilename_ = times ? "TemplateTIMESMultiV6.mdb" : "TemplateV6FlexTSRatRule.mdb";
  scenCaseMaxLen_ = dao::Value(Setting("ScenCaseMaxLen", "12")).ToInt16();
  // For the TIMES family this is false whatever the setting says, and the setting is not read.
  createStandardMarkalTimeSlices_ =
      !times && basGlob::IsTrueText(dao::Value(Setting("CreateStandardMarkalTimeSlices", "True")));
  createInitialRegion_ = basGlob::IsTrueText(dao::Value(Setting("CreateInitialRegion", "True")));
}

void NewDatabase::SetStartYear(const dao::Value& value) {
  StorePeriodValue(startYear_, value, 1900, kStartYearTooSmall, "The start year must be greater than 1900!");
}

void NewDatabase::SetPeriod(const dao::Value& value) {
  StorePeriodValue(period_, value, 1, kPeriodTooSmall, "There must be at least one year in a period!");
}

void NewDatabase::SetNumberOfPeriods(const dao::Value& value) {
  StorePeriodValue(numberOfPeriods_, value, 1, kNumberOfPeriodsTooSmall, "There must be at least one period!");
}

// Nothing is cached, so the result follows every later change of the three properties.
dao::Value NewDatabase::EndYear() const { return CalcEndYear(numberOfPeriods_, period_, startYear_); }

// The start comes last in the argument order. With the defaults 9, 5 and 2000 the result is 2000 +
// 5 * 8 = 2040, the start of the last period rather than its final year.
dao::Value NewDatabase::CalcEndYear(const dao::Value& numberOfPeriods, const dao::Value& period,
                                    const dao::Value& startYear) {
  // A value that is not numeric counts as 0, which is below each floor and so yields the empty
  // text.
  const double start = startYear.DoubleOr(0);
  const double length = period.DoubleOr(0);
  const double count = numberOfPeriods.DoubleOr(0);
  if (start < 1900 || length < 1 || count < 1) return dao::Value("");
  return dao::Value(start + length * (count - 1));
}

std::string NewDatabase::NextFreeModelFilename() {
  std::string path;
  for (int n = 1; n <= kLastModelNumber; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "Model%03d.mdb", n);
    path = folders::ProgramPath(name);
    if (!folders::FileExists(path)) break;
  }
  return path;
}

std::string TargetIsTemplateText(const std::string& templatePath) {
  return "The new database cannot be written over its template '" + templatePath +
         "'. Please choose another file name.";
}

}  // namespace newdb
