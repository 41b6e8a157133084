/*
 * Upgrades an older model database to the template's schema and checks the result table by table.
 * SetUp fills the model, turns it into an older one, lets its system rows drift and notes
 * checksums of the user's tables; Upgrade() then opens it and runs the update with a scripted
 * prompt. Success must renew the system tables, keep the user's data and leave a backup of the
 * former state. Failure at one of several steps must leave the database as it was, with the backup
 * still there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "database/backup_copy.h"
#include "database/model_database_test.h"
#include "database/open_model.h"
#include "database/older_model.h"
#include "database/schema_version.h"
#include "database/upgrade_gate.h"
#include "platform/folders/program_folders.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"

namespace {

using databasetest::FieldLayout;
using databasetest::TableChecksums;
using testsupport::QueryColumn;
using testsupport::QueryRows;

// The user's tables that the upgrade must leave exactly as they were.
const char* const kUserTables[] = {"tblScenarios",      "tblRegions", "tblTDATA",         "tblTIDDATA",
                                   "tblCasesScenarios", "tblUNITS",   "tblItemsComments", "tblITEMSUNITS"};

// An older model database with user data in it, and system rows that have drifted from the
// template: stale, missing and extra rows the upgrade must put right or leave alone.
class TemplateUpgrade : public databasetest::ModelDatabaseTest {
 protected:
  // The order matters. User data goes in first, MakeOlder then changes the structure, and the
  // drift follows because it writes fields of the older layout, such as the two flags of tblCases.
  // The checksums come last, since the drift also adds a row to tblCasesScenarios, one of the
  // user's tables.
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    folders::SetProgramRoot(programRoot.Path().string());  // without NewTblGroups.mdb until a test puts it there
    // Puts rows into the user's tables, with ELC entered both without a scenario and under HIGH,
    // so that the later comparison has data to lose.
    model.Scenario("HIGH")
        .Item("REGION1", "E", "ELC", 1, "Electricity")
        .Item("REGION1", "E", "ELC", 1, "Electricity", "HIGH")
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "HIGH"}, {1, 2, 3, 4, 5, 6})
        .TimeIndependent({.parameter = "G_DYEAR", .items = {}}, 2005);
    dao::Database& db = model.Db();
    db.Execute("INSERT INTO tblItemsComments VALUES ('HIGH', 'REGION1', 'ELC', 'kept')");
    databasetest::MakeOlder(db);
    // The five cases cover the combinations of CollapseFlag and LumpyInvestFlag. The upgrade turns
    // (1, 1) into DSC+ETL, (1, 0) into ETL, (0, 1) into DSC and (0, 0) into TIMES. C_NULL also
    // becomes TIMES although its first flag is 1, because the second is null. The other statements
    // make template rows stale, remove some and add rows that the template does not have.
    const char* const drift[] = {
        ("INSERT INTO tblCases (CaseName, CollapseFlag, LumpyInvestFlag) VALUES "
         "('C_BOTH', 1, 1), ('C_ETL', 1, 0), ('C_DSC', 0, 1), ('C_NONE', 0, 0), ('C_NULL', 1, NULL)"),
        "INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES ('C_BOTH', 'HIGH', 1)",
        "UPDATE tblPARAMDATA SET Description = 'stale' WHERE Parameter = 'G_TLIFE'",
        "DELETE FROM tblPARAMDATA WHERE Parameter = 'G_ILEDNO'",
        "INSERT INTO tblPARAMDATA (Parameter, Description) VALUES ('MYOPPARAM', 'my operator parameter')",
        "DELETE FROM tblGROUPS WHERE rowid = (SELECT min(rowid) FROM tblGROUPS)",
        "INSERT INTO tblGROUPS (Component, [Group], Flag, NewGroup) VALUES ('E', 'OLDSET', 4, 'OLDSET')",
        "UPDATE tblCOMPONENTS SET Description = 'stale' WHERE Component = 'E'",
        "UPDATE tblITEMS SET Description = 'stale' WHERE Item = 'DEM'",
        "UPDATE tblSETS SET GroupFlags = 1 WHERE Item = 'DEM'",
        "INSERT INTO tblUniversal ([Key], [Value]) VALUES ('DefaultModelName', 'MYMODEL')",
    };
    for (const char* sql : drift) db.Execute(sql);
    userTablesBefore = UserTableChecksums(db);
    // Plain text and not a database, so a backup that can be opened later must have replaced it.
    std::ofstream(modDatabase::BackupFilePath(model.Path())) << "an older backup";
  }

  static std::map<std::string, size_t> UserTableChecksums(dao::Database& db) {
    const auto all = TableChecksums(db);
    std::map<std::string, size_t> user;
    // at() throws if a table is gone, so a lost user table fails the test instead of slipping out
    // of the comparison.
    for (const char* table : kUserTables) user[table] = all.at(table);
    return user;
  }

  void TearDown() override {
    // The root set in SetUp lies in this fixture's own temporary folder and must not stay in force
    // for later tests.
    folders::SetProgramRoot({});
    ModelDatabaseTest::TearDown();
  }

  // Opens the model and runs the update on it. Whatever a test wants to change in the database or
  // the installation has to be done before this call.
  bool Upgrade() {
    OpenModel();
    return modDatabase::UpdateDatabaseSystemTablesToLatestVersion(prompt, Opened(), modDatabase::kSchemaVersion);
  }

  testsupport::TempDir programRoot;
  std::map<std::string, size_t> userTablesBefore;
};

TEST_F(TemplateUpgrade, BringsAnOlderDatabaseToTheTemplatesSchemaAndKeepsTheData) {
  const std::string manual = install.File("UserManuals/ZORVEL-TIMESv6 Smart Excel Workbook Manual.pdf");
  // An output stream does not create missing folders, so the manual's folder must exist before the
  // file is written.
  std::filesystem::create_directories(std::filesystem::path(manual).parent_path());
  std::ofstream(manual) << "manual";
  // One answer for the message before the update and one for the report after it.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);

  ASSERT_TRUE(Upgrade());
  // Stops here on another count, because the next lines read the second message by index.
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[1].title, "Current Database successfully updated to version 6.9.22");
  EXPECT_EQ(prompt.Messages()[1].text,
            "System Tables in Current Database (" + model.Path() + ") have been updated to version 6.9.22.");
  // The manual put in place above is removed as part of a successful upgrade.
  EXPECT_FALSE(std::filesystem::exists(manual));
  // The update closes the template when it is done, which is why the test has to open it again for
  // the comparisons below.
  EXPECT_FALSE(Opened().TemplateDatabase);

  dao::Database& db = Db();
  EXPECT_EQ(Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = 'DbValue'"), dao::Value("6.9.22"));
  // Equal checksums show that the user's tables kept their contents while the system tables around
  // them changed.
  EXPECT_EQ(UserTableChecksums(db), userTablesBefore);

  // The structure is the template's again.
  OpenTemplate();
  dao::Database& templ = *Opened().TemplateDatabase;
  for (const char* table :
       {"tblPARAMDATA", "tblGROUPS", "tblCases", "tblSingleVariants", "tblUnsupportedVariantCombinations",
        "tblProcessesTemp", "tblProcessIOCommOrPCGTemp", "tblProcessTrueCGTemp"})
    EXPECT_EQ(FieldLayout(db.GetTableDef(table)), FieldLayout(templ.GetTableDef(table))) << table;
  EXPECT_TRUE(db.GetTableDef("tblSETS").Index("Item"));
  EXPECT_TRUE(db.GetTableDef("tblCases").Index("ModelDesc"));
  // The older database has this table, as the backup shows at the end of the test; the upgrade
  // drops it.
  EXPECT_FALSE(db.TableExists("tblModelVariants"));

  // Cases: the model from the old flags; the old flag fields are gone.
  EXPECT_EQ(QueryRows(db,
                      "SELECT CaseName, ModelName, ModelDesc, ObjSetting, DiscountSetting FROM tblCases "
                      "ORDER BY CaseName"),
            (std::vector<testsupport::TextRow>{{"C_BOTH", "DSC+ETL", "DiscreteInvest + ETL", "AUTO", "0"},
                                               {"C_DSC", "DSC", "DiscreteInvest", "AUTO", "0"},
                                               {"C_ETL", "ETL", "ETL", "AUTO", "0"},
                                               {"C_NONE", "TIMES", "Standard TIMES", "AUTO", "0"},
                                               {"C_NULL", "TIMES", "Standard TIMES", "AUTO", "0"}}));

  // System rows: the template's, with the user's own rows left alone.
  EXPECT_EQ(QueryRows(db,
                      "SELECT Parameter, Description FROM tblPARAMDATA WHERE Parameter IN "
                      "('G_TLIFE', 'G_ILEDNO', 'MYOPPARAM') ORDER BY Parameter"),
            QueryRows(templ,
                      "SELECT Parameter, Description FROM tblPARAMDATA WHERE Parameter IN "
                      "('G_TLIFE', 'G_ILEDNO') UNION ALL SELECT 'MYOPPARAM', 'my operator parameter' "
                      "ORDER BY Parameter"));
  // This table is replaced and not merged: the deleted row is back and OLDSET is gone. In
  // tblPARAMDATA, by contrast, the user's MYOPPARAM stays beside the renewed rows.
  const std::string groups = "SELECT * FROM tblGROUPS ORDER BY [Group], Component";
  EXPECT_EQ(QueryRows(db, groups), QueryRows(templ, groups));
  EXPECT_EQ(QueryColumn(db, "SELECT Description FROM tblCOMPONENTS WHERE Component = 'E'"),
            QueryColumn(templ, "SELECT Description FROM tblCOMPONENTS WHERE Component = 'E'"));
  // The drift made the description stale in every DEM row, but the upgrade renews it only where
  // Region is '-'.
  const std::string demTemplateRow = "SELECT Description FROM tblITEMS WHERE Item = 'DEM' AND Region = '-'";
  EXPECT_EQ(QueryColumn(db, demTemplateRow), QueryColumn(templ, demTemplateRow));
  // DISTINCT gives a single 'stale', so no DEM row of a real region had its description changed.
  EXPECT_EQ(QueryColumn(db, "SELECT DISTINCT Description FROM tblITEMS WHERE Item = 'DEM' AND Region <> '-'"),
            std::vector<std::string>{"stale"});
  // Unlike the description, the flags are put right wherever DEM occurs: the drift set them to 1,
  // and a single distinct value of 5 is left.
  EXPECT_EQ(QueryColumn(db, "SELECT DISTINCT GroupFlags FROM tblSETS WHERE Item = 'DEM'"),
            std::vector<std::string>{"5"});
  // The * in the pattern works as a wildcard here. DefaultModelName existed before and keeps
  // MYMODEL, while missing defaults are added beside it, so the description reads 'Standard TIMES'
  // although the name is the user's.
  EXPECT_EQ(QueryRows(db, "SELECT [Key], [Value] FROM tblUniversal WHERE [Key] LIKE 'Default*' ORDER BY [Key]"),
            (std::vector<testsupport::TextRow>{{"DefaultDiscountSetting", "0"},
                                               {"DefaultFIXBOH", ""},
                                               {"DefaultFIXBOHRestartFile", ""},
                                               {"DefaultModelDesc", "Standard TIMES"},
                                               {"DefaultModelName", "MYMODEL"},
                                               {"DefaultModelOptimizer", "LP"},
                                               {"DefaultObjSetting", "AUTO"},
                                               {"DefaultOverLap", ""},
                                               {"DefaultTimeStep", ""}}));
  const std::string variants = "SELECT * FROM tblSingleVariants ORDER BY VariantNo, VariantPos";
  EXPECT_EQ(QueryRows(db, variants), QueryRows(templ, variants));

  // The backup is the database as it was before, replacing the older backup.
  Opened().ModelDatabase.reset();
  // The model was closed just above, before its backup is opened. Opening succeeds only if a real
  // database has taken the place of the text that SetUp wrote.
  auto backup = dao::Database::Open(modDatabase::BackupFilePath(model.Path()), dao::OpenMode::ReadOnly);
  // The old version number and the table dropped by the upgrade show that the copy was made before
  // the changes began.
  EXPECT_EQ(backup->Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = 'DbValue'"), dao::Value("6.9.10"));
  EXPECT_TRUE(backup->TableExists("tblModelVariants"));
}

// A database made before the sets had their second names gets them, with its set filters
// converted, before the template's set rows replace its own.
TEST_F(TemplateUpgrade, ADatabaseWithoutTheSetsSecondNamesGetsThemFirst) {
  dao::Database& older = model.Db();
  // Goes further back than SetUp does, to a tblGROUPS without second names, so the upgrade has a
  // conversion to do before it can copy the template's set rows.
  databasetest::DropSetSecondNames(older);
  // The description starts with set names in their old form. After the conversion
  // 'PRC_TSL_ANNUAL+ELE' reads 'PTSL_ANNUAL+ELE', and the rest of the text is untouched.
  older.Execute("INSERT INTO tblUserGroups (Component, GroupFlag, Description) VALUES "
                "('T', 2097154, 'PRC_TSL_ANNUAL+ELE Processes (user defined)')");
  // The conversion looks for this database under the program root. Without it the upgrade fails,
  // which is one of the failing steps tested further down.
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("NewTblGroups.mdb"),
                             folders::ProgramPath("NewTblGroups.mdb"));
  // One answer more than in the ordinary upgrade, for the notice about the display of Set
  // Memberships that comes between the other two messages.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);

  ASSERT_TRUE(Upgrade());
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_EQ(prompt.Messages()[1].text,
            "The current ZORVEL-TIMES database has been updated to improve and simplify the display of Set "
            "Memberships.");
  EXPECT_EQ(prompt.Messages()[2].title, "Current Database successfully updated to version 6.9.22");
  dao::Database& db = Db();
  OpenTemplate();
  dao::Database& templ = *Opened().TemplateDatabase;
  EXPECT_EQ(FieldLayout(db.GetTableDef("tblGROUPS")), FieldLayout(templ.GetTableDef("tblGROUPS")));
  // The index on the second names has to be there as well, since the comparison of field layouts
  // does not stand for it.
  EXPECT_TRUE(db.GetTableDef("tblGROUPS").Index("NewGroup"));
  const std::string groups = "SELECT * FROM tblGROUPS ORDER BY [Group], Component";
  EXPECT_EQ(QueryRows(db, groups), QueryRows(templ, groups));
  EXPECT_EQ(QueryColumn(db, "SELECT Description FROM tblUserGroups"),
            std::vector<std::string>{"PTSL_ANNUAL+ELE Processes (user defined)"});
  // tblUserGroups is not among the tables summed here, so its converted description does not
  // disturb the comparison.
  EXPECT_EQ(UserTableChecksums(db), userTablesBefore);
}

// One way to make the upgrade fail. The arrangement receives both the model and the installation,
// because some failures need the template changed too. An empty stepMessage means that the step
// shows nothing itself, so two messages are expected in place of three.
struct FailingStep {
  const char* name;
  std::function<void(dao::Database& model, const databasetest::InstallFolder& install)> arrange;
  std::string stepMessage;  // the start of what the failing step shows itself, if anything
};

class FailingUpgrade : public TemplateUpgrade, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(FailingUpgrade, RollsEverythingBackAndKeepsTheBackup) {
  GetParam().arrange(model.Db(), install);
  // Taken after the arrangement, so that the table or row changes it makes do not count as changes
  // left by the upgrade.
  const auto before = TableChecksums(model.Db());
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  // A step with a message of its own needs one more answer, given between the opening message and
  // the final report.
  if (!GetParam().stepMessage.empty()) prompt.Press(ui::Answer::OK);

  EXPECT_FALSE(Upgrade());
  // Covers the system tables as well as the user's, so work done before the failing step must have
  // been undone too.
  EXPECT_EQ(TableChecksums(Db()), before);
  // The template is closed after a failure just as after a success.
  EXPECT_FALSE(Opened().TemplateDatabase);
  EXPECT_TRUE(std::filesystem::exists(modDatabase::BackupFilePath(model.Path())));

  const auto& messages = prompt.Messages();
  // The count is settled before the message at index 1 is read as the step's own.
  ASSERT_EQ(messages.size(), GetParam().stepMessage.empty() ? 2u : 3u);
  if (!GetParam().stepMessage.empty()) {
    // rfind with position 0 can match only at the very start, so this compares a prefix. The rest
    // of the message may vary, such as the name of a file.
    EXPECT_EQ(messages[1].text.rfind(GetParam().stepMessage, 0), 0u) << messages[1].text;
  }
  // The final report is the last message whether or not the failing step showed one.
  EXPECT_EQ(messages.back().title, "Errors - Current Database not updated to version 6.9.22");
  EXPECT_EQ(messages.back().text, "Errors were detected while trying to update System Tables in Current Database (" +
                                      model.Path() + ") to version 6.9.22, and no updating was carried out.");
}

// The steps fail for different reasons: a table layout, an index, a missing file and a refused
// write. Each arrangement leaves the database usable, so the upgrade starts normally and is
// stopped on its way.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingUpgrade,
    ::testing::Values(
        FailingStep{"LayoutDiffersFromTheTemplate",
                    [](dao::Database& db, const auto&) {
                      // The extra field is added to the model, so here the destination has more
                      // fields than the template.
                      dao::FieldDef remark;
                      remark.name = "Remark";
                      db.AppendField("tblGAMSTOZORVEL", remark);
                    },
                    "Table tblGAMSTOZORVEL has different number of fields in Template database and Destination "
                    "database."},
        FailingStep{"TableCopyCannotMakeAnIndex",
                    [](dao::Database& db, const auto& in) {
                      // Gives the template's table an index that the copy has to make again in the
                      // model.
                      in.Change(databasetest::kTemplate,
                                {"CREATE INDEX \"tblProcessTrueCGTemp.TrueCG\" ON tblProcessTrueCGTemp (TrueCG)"});
                      // Takes that index's full name in the model, on another table. Names are
                      // shared by the whole database, so making the copy's index must fail.
                      db.Execute("CREATE INDEX \"tblProcessTrueCGTemp.TrueCG\" ON tblRegions (Description)");
                    },
                    ""},
        FailingStep{"SetsWithoutSecondNamesAndNoUpdateFile",
                    [](dao::Database& db, const auto&) { databasetest::DropSetSecondNames(db); },
                    "Unable to find the database "},
        FailingStep{"NewVersionCannotBeWritten",
                    [](dao::Database& db, const auto&) {
                      // The condition limits the trigger to the row holding the version. Updates
                      // of other rows in tblUniversal still go through, and the write of the new
                      // version is the one that is refused.
                      db.Execute(
                          "CREATE TRIGGER KeepVersion BEFORE UPDATE ON tblUniversal WHEN NEW.[Key] = 'DbValue' "
                          "BEGIN SELECT RAISE(ABORT, 'version is kept'); END");
                    },
                    "basGlob::PutToTblUniversal - unexpected error"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
