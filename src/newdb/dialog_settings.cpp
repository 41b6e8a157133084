/*
 * Moves the dialog's choices to and from the user settings, all under one section. The data side
 * and the results side are each described either by equal spacing (start, period and number of
 * periods) or by a list of years, and the stored flag decides which keys LoadSide reads. Saving
 * writes only the keys of the chosen form, so those of the other form keep what was stored before.
 */
#include "newdb/dialog_settings.h"

#include "core/collections.h"
#include "core/text_helpers.h"
#include "database/universal_settings.h"
#include "newdb/new_database.h"
#include "newdb/year_texts.h"
#include "platform/dao/value.h"
#include "platform/settings/user_settings.h"

namespace newdb {

namespace {

// The keys of one side.
struct SideKeys {
  const char* equalSpacing;
  const char* start;
  const char* period;
  const char* numberOfPeriods;
  const char* years;
};

// Indexed by kDataSide and kResultsSide, so the order of the rows must match those constants. The
// strings are the stored names: after a change, values saved under the old name are no longer
// found.
constexpr SideKeys kSideKeys[2] = {
    {"EqualSpacingData", "StartYear", "Period", "NumberOfPeriods", "StringofYearsData"},
    {"EqualSpacingResults", "StartYearResults", "PeriodResults", "NumberOfPeriodsResults", "StringofYearsResults"},
};

std::string Get(const char* key, const char* defaultValue) {
  return settings::GetSetting(kSettingsSection, key, defaultValue);
}

void Save(const char* key, const std::string& value) { settings::SaveSetting(kSettingsSection, key, value); }

std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

// The numeric value of a box's trimmed text, written as a plain number.
std::string PlainNumber(const std::string& text) {
  return std::to_string(dao::Value(modUtilities::TrimBlanks(text)).LongOr(0));
}

PeriodSide LoadSide(const SideKeys& keys) {
  PeriodSide side;
  side.equalSpacing = basGlob::IsTrueText(dao::Value(Get(keys.equalSpacing, "False")));
  if (side.equalSpacing) {
    side.start = Get(keys.start, "2000");
    side.period = Get(keys.period, "5");
    side.numberOfPeriods = Get(keys.numberOfPeriods, "9");
  } else {
    side.years = ListedYears(Get(keys.years, ""));
  }
  return side;
}

}  // namespace

std::vector<std::string> ListedYears(const std::string& commaList) {
  std::vector<std::string> years;
  // Each year goes in through InsertYear, so its rules decide the order and what happens to
  // repeats.
  for (const std::string& year : PickableYearsOf(commaList)) InsertYear(years, year);
  return years;
}

DialogChoices LoadDialogSettings() {
  DialogChoices choices;
  for (int side : {kDataSide, kResultsSide}) choices.sides[side] = LoadSide(kSideKeys[side]);
  choices.createInitialRegion = basGlob::IsTrueText(dao::Value(Get("CreateInitialRegion", "True")));
  choices.sameTimeSlicesInEveryRegion = basGlob::IsTrueText(dao::Value(Get("SameTimeSlicesInEveryRegion", "True")));
  return choices;
}

// Does not touch the stored settings: the years come from the arguments and the two options are
// fixed.
DialogChoices PresetChoices(const std::string& dataYears, const std::string& resultsYears) {
  DialogChoices choices;
  choices.sides[kDataSide].years = ListedYears(dataYears);
  choices.sides[kResultsSide].years = ListedYears(resultsYears);
  choices.createInitialRegion = false;
  choices.sameTimeSlicesInEveryRegion = true;
  return choices;
}

void SaveDialogSettings(const DialogChoices& choices, const std::vector<std::string>& dataYears,
                        const std::vector<std::string>& resultsYears, int scenCaseMaxLen) {
  // The listed years are taken from `dataYears` and `resultsYears`, not from the `years` of each
  // side in `choices`; changing only the latter has no effect on what is saved.
  for (int index : {kDataSide, kResultsSide}) {
    const SideKeys& keys = kSideKeys[index];
    const PeriodSide& side = choices.sides[index];
    Save(keys.equalSpacing, TrueOrFalse(side.equalSpacing));
    if (side.equalSpacing) {
      Save(keys.start, PlainNumber(side.start));
      Save(keys.period, PlainNumber(side.period));
      Save(keys.numberOfPeriods, PlainNumber(side.numberOfPeriods));
    } else {
      Save(keys.years, ListUtils::JoinWithCommas(index == kDataSide ? dataYears : resultsYears));
    }
  }
  Save("CreateInitialRegion", TrueOrFalse(choices.createInitialRegion));
  Save("SameTimeSlicesInEveryRegion", TrueOrFalse(choices.sameTimeSlicesInEveryRegion));
  // Written for other readers of the settings; LoadDialogSettings does not read it back.
  Save("ScenCaseMaxLen", std::to_string(scenCaseMaxLen));
}

}  // namespace newdb
