/*
 * Tests the object that describes a database about to be made: which period values it takes, where
 * its defaults come from, how the end year follows from the periods and which file name it
 * proposes. The fixture gives the tests temporary settings and an empty program folder, the
 * outside state these checks depend on. Settings are read while the object is constructed, so a
 * test must save them first and then make a new object. Refused values come back as dao::DbError,
 * from a setter or from the constructor.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/settings.h"
#include "database/model_family.h"
#include "newdb/new_database.h"
#include "platform/dao/db_error.h"
#include "platform/folders/program_folders.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace {

using dao::Value;
using newdb::NewDatabase;

class NewDatabaseProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    folders::SetProgramRoot(root.Path().string());
  }
  // The program root outlives a test, so it is cleared here, while the temporary folder still
  // exists; members are destroyed after TearDown.
  void TearDown() override { folders::SetProgramRoot({}); }

  core::Settings settings;
  testsupport::TempSettings settingsStore;
  testsupport::TempDir root;
};

// What each property holds after a write; Empty: the write raised and the previous value stayed.
struct PeriodWrite {
  Value value;
  Value startYear, period, numberOfPeriods;
};

TEST_F(NewDatabaseProperties, PeriodWritesStoreWholeNumbersOrTheEmptyTextAndRefuseValuesBelowTheirFloor) {
  struct Property {
    const char* name;
    void (NewDatabase::*set)(const Value&);
    const Value& (NewDatabase::*get)() const;
    Value PeriodWrite::*expected;
    int error;
    const char* errorText;
  };
  const Property properties[] = {
      {"StartYear", &NewDatabase::SetStartYear, &NewDatabase::StartYear, &PeriodWrite::startYear, -2147214501,
       "The start year must be greater than 1900!"},
      {"Period", &NewDatabase::SetPeriod, &NewDatabase::Period, &PeriodWrite::period, -2147214502,
       "There must be at least one year in a period!"},
      {"NumberOfPeriods", &NewDatabase::SetNumberOfPeriods, &NewDatabase::NumberOfPeriods,
       &PeriodWrite::numberOfPeriods, -2147214503, "There must be at least one period!"},
  };
  // 1899 is too low for a start year but fine for the other two. Text that is not a number stores
  // the empty text instead of raising. 4.6 rounds to 5, which as a start year is refused.
  const PeriodWrite writes[] = {
      {Value("1899"), Value(), Value(1899), Value(1899)},
      {Value("1900"), Value(1900), Value(1900), Value(1900)},
      {Value("abc"), Value(""), Value(""), Value("")},
      {Value(0), Value(), Value(), Value()},
      {Value(4.6), Value(), Value(5), Value(5)},
  };
  for (const Property& property : properties)
    for (const PeriodWrite& write : writes) {
      NewDatabase creation(settings.Family);
      // A copy, since the getter returns a reference and could show the value after the write. The
      // object is new for each write, so this is its default.
      const Value before = (creation.*property.get)();
      const Value& expected = write.*property.expected;
      const std::string what = std::string(property.name) + " = " + dao::DebugText(write.value);
      if (expected.IsEmpty()) {
        try {
          (creation.*property.set)(write.value);
          ADD_FAILURE() << what << " raised nothing";
        } catch (const dao::DbError& error) {
          EXPECT_EQ(error.Number(), property.error) << what;
          EXPECT_EQ(error.Description(), property.errorText) << what;
        }
        EXPECT_EQ((creation.*property.get)(), before) << what;
      } else {
        (creation.*property.set)(write.value);
        EXPECT_EQ((creation.*property.get)(), expected) << what;
      }
    }
}

TEST_F(NewDatabaseProperties, DefaultsComeFromTheSettingsAndAStoredValueBelowItsFloorFailsTheObject) {
  NewDatabase defaults(settings.Family);
  EXPECT_EQ(defaults.StartYear(), Value(2000));
  EXPECT_EQ(defaults.Period(), Value(5));
  EXPECT_EQ(defaults.NumberOfPeriods(), Value(9));
  // 2000 is the first of nine periods, so eight steps of 5 lead to 2040.
  EXPECT_EQ(defaults.EndYear().ToText(), "2040");
  EXPECT_EQ(defaults.Name(), "BASE");
  EXPECT_EQ(defaults.TemplateFilename(), "TemplateTIMESMultiV6.mdb");
  EXPECT_EQ(defaults.ScenCaseMaxLen(), 12);
  EXPECT_TRUE(defaults.CreateInitialRegion());
  EXPECT_FALSE(defaults.CreateStandardMarkalTimeSlices() || defaults.SameTimeSlicesInEveryRegion());

  settings::SaveSetting("NewDatabase", "NumberOfPeriods", "20");
  settings::SaveSetting("NewDatabase", "ScenCaseMaxLen", "16");
  settings::SaveSetting("NewDatabase", "CreateInitialRegion", "False");
  NewDatabase stored(settings.Family);
  EXPECT_EQ(stored.NumberOfPeriods(), Value(20));
  EXPECT_EQ(stored.ScenCaseMaxLen(), 16);
  EXPECT_FALSE(stored.CreateInitialRegion());

  // The constructor itself must throw, as the stored 0 is below the floor of 1.
  settings::SaveSetting("NewDatabase", "Period", "0");
  try {
    NewDatabase failing(settings.Family);
    ADD_FAILURE() << "made with a period of 0";
  } catch (const dao::DbError& error) {
    EXPECT_EQ(error.Number(), newdb::kPeriodTooSmall);
  }
}

// The end is the start of the last period: 1900 with 3 periods of 10 gives 1900 + 2 * 10 = 1920,
// and a single period ends where it starts. Numbers may come as text. A blank or too low input
// gives the empty text, not an error.
TEST_F(NewDatabaseProperties, CalcEndYearNeedsAStartFrom1900AndAtLeastOnePeriodOfOneYear) {
  struct Case {
    Value periods, period, start;
    std::string end;
  };
  const Case cases[] = {
      {Value(9), Value(5), Value(2000), "2040"},
      {Value("9"), Value("5"), Value("2000"), "2040"},
      {Value(1), Value(5), Value(2000), "2000"},
      {Value(9), Value(5), Value(""), ""},
      {Value(9), Value("0"), Value(2000), ""},
      {Value(0), Value(5), Value(2000), ""},
      {Value(9), Value(5), Value(1899), ""},
      {Value(3), Value(10), Value(1900), "1920"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NewDatabase::CalcEndYear(c.periods, c.period, c.start).ToText(), c.end)
        << dao::DebugText(c.periods) << ", " << dao::DebugText(c.period) << ", " << dao::DebugText(c.start);
}

TEST_F(NewDatabaseProperties, NextFreeModelFilenameIsTheFirstFreeNumberAndModel999WhenAllBeforeAreTaken) {
  auto take = [&](int n) {
    char name[16];
    std::snprintf(name, sizeof name, "Model%03d.mdb", n);
    std::ofstream(root.File(name)) << "x";
  };
  EXPECT_EQ(NewDatabase::NextFreeModelFilename(), root.File("Model001.mdb"));
  take(1);
  take(2);
  EXPECT_EQ(NewDatabase::NextFreeModelFilename(), root.File("Model003.mdb"));
  EXPECT_EQ(NewDatabase(settings.Family).Filename(), root.File("Model003.mdb"));
  for (int n = 3; n <= 998; ++n) take(n);
  EXPECT_EQ(NewDatabase::NextFreeModelFilename(), root.File("Model999.mdb"));
  // With 999 names taken the answer is still Model999.mdb, so a returned name can belong to an
  // existing file.
  take(999);
  EXPECT_EQ(NewDatabase::NextFreeModelFilename(), root.File("Model999.mdb"));
}

}  // namespace
