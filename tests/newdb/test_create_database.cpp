/*
 * Creates new databases from template files and checks the result by opening the written target
 * and querying its tables, rows and keys. The tests set options on a creation object, queue prompt
 * answers before the call, run CreateDatabase and then read the recorded messages and the
 * database. Messages pile up in the prompt, so tests that create more than once clear it between
 * rounds. Two tests expect a DbError instead and compare file bytes and folder listings.
 */
#include <filesystem>

#include "core/table_definitions.h"
#include "creation_test.h"
#include "platform/dao/db_error.h"
#include "platform/dao/sql_text.h"
#include "support/files.h"
#include "support/query_rows.h"

namespace {

namespace fs = std::filesystem;
using dao::Value;
using newdbtest::kTemplates;
using testsupport::QueryColumn;
using testsupport::QueryRows;
using YearColumns = std::vector<std::pair<std::string, dao::FieldType>>;

// Tables whose year columns come from the data years. A template need not hold them all, so the
// first test compares their presence with the template before it looks at the columns.
const char* const kDataTables[] = {"tblTDATA",
                                   "tblTDataENV_ENTDetailedInputTemp",
                                   "tblTDataENV_ENTDetailedOutputTemp",
                                   "tblTDataENV_ENTSummaryInputTemp",
                                   "tblTDataENV_ENTSummaryOutputTemp",
                                   "tblTDataTemp",
                                   "tblMapLibraryTechnologyParametersToDatabase",
                                   "tblMapLibraryItemsParametersToDatabase",
                                   "tblTIMESToOperatorParameterTDataTemp"};
// Kept apart from the data tables because years and type can differ: the first test expects T2005
// and T2050 as Single here, not the data years as Double.
const char* const kResultsTables[] = {"tblTRESULTS", "tblTResultsTemp"};

// The year columns of a table; they must be its last fields.
YearColumns YearColumnsOf(const dao::Database& db, const std::string& table) {
  YearColumns columns;
  // Stays set once a year column is met, so a plain field anywhere after it is reported. With
  // T2005, Region, T2010 the failure names Region, and both year columns are still returned.
  bool yearSeen = false;
  for (const dao::FieldDef& field : db.GetTableDef(table).fields) {
    const bool year = core::IsYearColumn(field.name);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_FALSE(yearSeen && !year) << table << "." << field.name << " follows a year column";
    yearSeen = yearSeen || year;
    if (year) columns.emplace_back(field.name, field.type);
  }
  return columns;
}

YearColumns Columns(std::initializer_list<const char*> names, dao::FieldType type) {
  YearColumns columns;
  for (const char* name : names) columns.emplace_back(name, type);
  return columns;
}

// Every table and text field holding the value, as "table.field".
std::vector<std::string> FieldsHolding(dao::Database& db, const std::string& value) {
  // A field is listed once however many rows match. Table and field names cannot be bound as
  // parameters and are quoted into the statement, while the value is bound.
  std::vector<std::string> found;
  for (const std::string& table : db.TableNames())
    for (const dao::FieldDef& field : db.GetTableDef(table).fields)
      if (field.type == dao::FieldType::Text &&
          db.Scalar("SELECT count(*) FROM " + dao::QuoteIdent(table) + " WHERE " + dao::QuoteIdent(field.name) + " = ?",
                    {Value(value)})
                  .ToLong() > 0)
        found.push_back(table + "." + field.name);
  return found;
}

std::string Universal(dao::Database& db, const std::string& key) {
  return db.Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = ?", {Value(key)}).TextOr("<none>");
}

class CreateDatabase : public newdbtest::CreationTest {};

TEST_F(CreateDatabase, EachTemplateGetsTheYearColumnsTheBaseScenarioAndItsKeys) {
  for (const std::string& templateFile : kTemplates) {
    SCOPED_TRACE(templateFile);
    const bool library = templateFile.find("Library") != std::string::npos;
    // Taken before the creation so that it is a lower bound for the dates checked in tblScenarios
    // below.
    const std::string before = dao::DateTime::Now().ToIso();
    auto creation = Creation(templateFile);
    creation->SetIsLibraryDatabase(library);
    creation->SetSameTimeSlicesInEveryRegion(true);
    prompt.Press(ui::Answer::OK);
    creation->CreateDatabase(prompt, settings.Family);

    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, "New Database with single Region REGION1, may need additional TimeSlices");
    EXPECT_EQ(prompt.Messages()[0].text, "This new TIMES " + std::string(library ? "Library Region " : "") +
                                             "Database has been created with a single Internal Region REGION1.\n"
                                             "It contains only the ANNUAL TimeSlice, so you may need to specify "
                                             "additional TimeSlices.");
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
    prompt.Clear();

    const auto db = OpenTarget();
    const auto source = dao::Database::Open(testsupport::BuiltDatabaseFile(templateFile), dao::OpenMode::ReadOnly);
    for (const char* table : kDataTables) {
      ASSERT_EQ(db->TableExists(table), source->TableExists(table)) << table;
      if (db->TableExists(table)) {
        EXPECT_EQ(YearColumnsOf(*db, table), Columns({"T2005", "T2010", "T2020"}, dao::FieldType::Double)) << table;
      }
    }
    EXPECT_EQ(db->TableExists("tblTIMESToOperatorParameterTDataTemp"), library);
    for (const char* table : kResultsTables)
      EXPECT_EQ(YearColumnsOf(*db, table), Columns({"T2005", "T2050"}, dao::FieldType::Single)) << table;

    EXPECT_EQ(QueryRows(*db, "SELECT ScenarioName, Description, Password FROM tblScenarios "
                             "WHERE ScenarioName = 'BASE'"),
              (std::vector<testsupport::TextRow>{{"BASE", "My model", "<null>"}}));
    // Counts the offending rows, so 0 means that no scenario has a missing or earlier date. A
    // comparison with NULL is not true in SQL, so the IS NULL tests are needed to catch such rows.
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblScenarios WHERE CreateDate < ? OR ModifyDate < ? OR "
                         "CreateDate IS NULL OR ModifyDate IS NULL",
                         {Value(before), Value(before)})
                  .ToLong(),
              0);
    EXPECT_EQ(Universal(*db, "IsLibraryDatabase"), library ? "True" : "False");
    EXPECT_EQ(Universal(*db, "SameTimeSlicesInEveryRegion"), "True");
    // The folder keys are written for a template in the program folder, as a later test shows, and
    // must be absent here.
    for (const char* key : {"GamsSourcePath", "GamsWorkPath", "ZorvelWorkPath"})
      EXPECT_EQ(Universal(*db, key), "<none>") << key;
    EXPECT_EQ(db->FieldSize("tblScenarios", "ScenarioName"), 12);
    EXPECT_EQ(db->FieldSize("tblCases", "CaseName"), 12);
    EXPECT_EQ(QueryColumn(*db, "SELECT Region FROM tblRegions WHERE Region = 'REGION1'"),
              (std::vector<std::string>{"REGION1"}));
  }
}

// Scans the text fields of the whole database for REGION1 instead of looking at known tables, so a
// row left behind in an unexpected place also fails.
TEST_F(CreateDatabase, WithoutTheInitialRegionNoRowNamesItAndTheMessageSaysSo) {
  for (const std::string& templateFile : {kTemplates[0], kTemplates[3]}) {
    SCOPED_TRACE(templateFile);
    const bool library = templateFile.find("Library") != std::string::npos;
    auto creation = Creation(templateFile);
    creation->SetIsLibraryDatabase(library);
    creation->SetCreateInitialRegion(false);
    prompt.Press(ui::Answer::OK);
    creation->CreateDatabase(prompt, settings.Family);

    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, "New Database needs Region(s), may need additional TimeSlices");
    EXPECT_EQ(prompt.Messages()[0].text,
              "This new TIMES " + std::string(library ? "Library Region " : "") +
                  "Database has been created without any Internal Regions. \n"
                  "You should use the [Region Management] button to create the Region(s) needed for your model.\n"
                  "Also, the new Database contains only the ANNUAL TimeSlice, so you may need to specify additional "
                  "TimeSlices.");
    prompt.Clear();
    const auto db = OpenTarget();
    EXPECT_EQ(FieldsHolding(*db, "REGION1"), std::vector<std::string>{});
    // Shows that tblITEMS still has rows under the region '-', so the empty result above does not
    // come from an emptied table.
    EXPECT_GT(db->Scalar("SELECT count(*) FROM tblITEMS WHERE Region = '-'").ToLong(), 0);
  }
}

// The template is copied to root and then named through ProgramPath, so the test relies on root
// being the program folder. The expected paths lie there too.
TEST_F(CreateDatabase, ATemplateOfThoseNamedInTheProgramFolderGivesTheFolderKeys) {
  fs::copy_file(testsupport::BuiltDatabaseFile(kTemplates[0]), root.File("TemplateV6.mdb"));
  auto creation = Creation();
  creation->SetTemplateFilename(folders::ProgramPath("TemplateV6.mdb"));
  prompt.Press(ui::Answer::OK);
  creation->CreateDatabase(prompt, settings.Family);
  const auto db = OpenTarget();
  EXPECT_EQ(Universal(*db, "GamsSourcePath"), root.File("Gams_SrcTI"));
  EXPECT_EQ(Universal(*db, "GamsWorkPath"), root.File("Gams_WrkTI"));
  EXPECT_EQ(Universal(*db, "ZorvelWorkPath"), root.File("Zor_WrkTI"));
}

// Looks at one further table for both columns, since widening tblScenarios and tblCases alone
// would leave the names elsewhere at 12.
TEST_F(CreateDatabase, AWidthOtherThan12WidensEveryScenarioAndCaseNameColumn) {
  auto creation = Creation();
  creation->SetScenCaseMaxLen(16);
  prompt.Press(ui::Answer::OK);
  creation->CreateDatabase(prompt, settings.Family);
  const auto db = OpenTarget();
  EXPECT_EQ(db->FieldSize("tblScenarios", "ScenarioName"), 16);
  EXPECT_EQ(db->FieldSize("tblTDATA", "ScenarioName"), 16);
  EXPECT_EQ(db->FieldSize("tblCases", "CaseName"), 16);
  EXPECT_EQ(db->FieldSize("tblTResultsTemp", "CaseName"), 16);
}

TEST_F(CreateDatabase, AFailedWideningUndoesOnlyItselfAndTheCreationGoesOnAtTheTemplateWidth) {
  testsupport::TempDir templates;
  const std::string source = templates.File("Template.mdb");
  fs::copy_file(testsupport::BuiltDatabaseFile(kTemplates[0]), source);
  // LONGSCENARIO has exactly 12 characters: it fits the template's column but not the 8 asked for
  // below, which makes the change of width fail.
  dao::Database::Open(source)->Execute(
      "INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('LONGSCENARIO', 'too long for 8')");
  auto creation = Creation();
  creation->SetTemplateFilename(source);
  creation->SetScenCaseMaxLen(8);
  // Two messages are expected, first the failed width and then the usual closing one, so two
  // answers are queued.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  creation->CreateDatabase(prompt, settings.Family);

  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with(
      "Unexpected error creating the New Database in modDatabase::IncreaseScenarioAndCaseNameLength - "))
      << prompt.Messages()[0].text;
  EXPECT_NE(prompt.Messages()[0].text.find("Maximum Length of 12."), std::string::npos);
  EXPECT_EQ(prompt.Messages()[1].title, "New Database with single Region REGION1, may need additional TimeSlices");
  const auto db = OpenTarget();
  // Both columns are still at 12, and the year columns and the key below show that the other steps
  // of the creation were carried out.
  EXPECT_EQ(db->FieldSize("tblScenarios", "ScenarioName"), 12);
  EXPECT_EQ(db->FieldSize("tblCases", "CaseName"), 12);
  EXPECT_EQ(YearColumnsOf(*db, "tblTDATA"), Columns({"T2005", "T2010", "T2020"}, dao::FieldType::Double));
  EXPECT_EQ(Universal(*db, "SameTimeSlicesInEveryRegion"), "False");
}

// Runs the creation over an existing target for five kinds of failure. Each must throw the listed
// error number, keep the target's bytes and show no message.
TEST_F(CreateDatabase, AFailureLeavesTheOldTargetByteForByteAndNoOtherFile) {
  // The altered template lives outside root, because the check of root's files allows New.mdb and
  // nothing else.
  testsupport::TempDir templates;
  const std::string withoutDataTemp = templates.File("NoDataTemp.mdb");
  fs::copy_file(testsupport::BuiltDatabaseFile(kTemplates[0]), withoutDataTemp);
  dao::Database::Open(withoutDataTemp)->DropTable("tblTDataTemp");

  struct Case {
    const char* what;
    std::string templatePath;
    std::vector<std::string> dataYears;
    bool targetHeld;
    int error;
  };
  const Case cases[] = {
      {"a missing template", templates.File("Missing.mdb"), {"2005"}, false, dao::err::kFileNotFound},
      {"a template without tblTDataTemp", withoutDataTemp, {"2005"}, false, dao::err::kTableNotFound},
      {"a year given twice", testsupport::BuiltDatabaseFile(kTemplates[0]), {"2005", "2010", "2005"}, false,
       dao::err::kGeneric},
      {"a year that is no number", testsupport::BuiltDatabaseFile(kTemplates[0]), {"2005", "abc"}, false,
       dao::err::kTypeMismatch},
      {"a target in use", testsupport::BuiltDatabaseFile(kTemplates[0]), {"2005"}, true, dao::err::kFileInUse},
  };
  testsupport::ModelFixture oldModel;
  oldModel.Close();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::copy_file(oldModel.Path(), Target(), fs::copy_options::overwrite_existing);
    const std::string oldBytes = testsupport::ReadFile(Target());
    std::unique_ptr<dao::Database> holder = c.targetHeld ? OpenTarget() : nullptr;
    auto creation = Creation();
    creation->SetTemplateFilename(c.templatePath);
    creation->SetMilestoneYears(c.dataYears);
    try {
      creation->CreateDatabase(prompt, settings.Family);
      ADD_FAILURE() << "no error";
    } catch (const dao::DbError& error) {
      EXPECT_EQ(error.Number(), c.error) << error.Description();
    }
    // Releases the target before it is read and before the next round copies over it.
    holder.reset();
    EXPECT_EQ(testsupport::ReadFile(Target()), oldBytes);
    EXPECT_EQ(testsupport::FilesIn(root.Path()), std::set<std::string>{"New.mdb"});
    EXPECT_TRUE(prompt.Messages().empty());
  }
}

TEST_F(CreateDatabase, ATargetThatIsTheTemplateIsRefusedHoweverItIsNamed) {
  const std::string source = root.File("Template.mdb");
  fs::copy_file(testsupport::BuiltDatabaseFile(kTemplates[0]), source);
  fs::create_symlink(source, root.File("Link.mdb"));
  const std::string bytes = testsupport::ReadFile(source);
  // The same file under three names: its own path, a symbolic link and a path with './' in it. A
  // plain comparison of the strings would catch the first alone.
  for (const std::string& target : {source, root.File("Link.mdb"), root.File("./Template.mdb")}) {
    SCOPED_TRACE(target);
    auto creation = Creation();
    creation->SetTemplateFilename(source);
    creation->SetFilename(target);
    try {
      creation->CreateDatabase(prompt, settings.Family);
      ADD_FAILURE() << "no error";
    } catch (const dao::DbError& error) {
      EXPECT_EQ(error.Description(), "The new database cannot be written over its template '" + source +
                                         "'. Please choose another file name.");
    }
    EXPECT_EQ(testsupport::ReadFile(source), bytes);
    // Replacing the target by renaming a new file onto it would turn the link into a regular file
    // even though the template's bytes stayed the same.
    EXPECT_TRUE(fs::is_symlink(root.File("Link.mdb")));
    EXPECT_EQ(testsupport::FilesIn(root.Path()), (std::set<std::string>{"Link.mdb", "Template.mdb"}));
  }
}

TEST_F(CreateDatabase, TheOtherFamilyTakesTheDataYearsForResultsDropsTimeSlicesAndRegionsAndSavesItsSettings) {
  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  auto creation = Creation();
  creation->SetCreateStandardMarkalTimeSlices(false);
  creation->SetCreateInitialRegion(false);
  creation->SetStartYear(Value(2005));
  prompt.Press(ui::Answer::OK);
  creation->CreateDatabase(prompt, settings.Family);

  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "New Database needs TimeSlices specified");
  // The results years are read back from the creation object after the call; they equal the data
  // years, so tblTRESULTS gets T2010 and T2020 and no T2050.
  EXPECT_EQ(creation->MilestoneYearsResults(), (std::vector<std::string>{"2005", "2010", "2020"}));
  const auto db = OpenTarget();
  EXPECT_EQ(YearColumnsOf(*db, "tblTRESULTS"), Columns({"T2005", "T2010", "T2020"}, dao::FieldType::Double));
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblITEMS WHERE Component = 'W'").ToLong(), 0);
  EXPECT_EQ(QueryColumn(*db, "SELECT Region FROM tblRegions"), (std::vector<std::string>{"-"}));
  EXPECT_EQ(Universal(*db, "SameTimeSlicesInEveryRegion"), "<none>");
  // Options are saved as text: the number 2005 comes back as "2005", and the width is stored as 12
  // although this test does not set it.
  EXPECT_EQ(settings::GetSetting("NewDatabase", "StartYear"), "2005");
  EXPECT_EQ(settings::GetSetting("NewDatabase", "CreateStandardMarkalTimeSlices"), "False");
  EXPECT_EQ(settings::GetSetting("NewDatabase", "CreateInitialRegion"), "False");
  EXPECT_EQ(settings::GetSetting("NewDatabase", "ScenCaseMaxLen"), "12");
}

}  // namespace
