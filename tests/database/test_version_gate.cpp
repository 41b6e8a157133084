/*
 * Before a model is used, its stored version is compared with the program's, and an older model is
 * upgraded from a template database once the user agrees. The tests start with the parts of that
 * gate: turning a version text into a comparable number, naming the backup file and copying the
 * database. The fixtures then run the whole gate on a model file, with the user's answers queued
 * in advance. The order they pin down is question, backup, template check, upgrade; a refusal at
 * any of these steps has to leave the tables on disk as they were.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "database/backup_copy.h"
#include "database/model_database_test.h"
#include "database/older_model.h"
#include "database/schema_version.h"
#include "database/upgrade_gate.h"
#include "platform/dao/db_error.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

using databasetest::ModelDatabaseTest;
using modDatabase::kSchemaVersion;

// The parts weigh 10000, 100 and 1, so 6.9.22 gives 60000 + 900 + 22 = 60922. Missing parts count
// as 0 and a fourth part is ignored. Comparing numbers puts 6.10.0 (61000) above 6.9.22, which
// comparing the texts would not.
TEST(GetVersionNumber, WeighsTheFirstThreeParts) {
  const std::pair<const char*, int> cases[] = {
      {"6.9.22", 60922}, {"6.3", 60300},      {"6", 60000},          {"", 0},          {"6.10.0", 61000},
      {"7.0", 70000},    {"6.9.22.1", 60922}, {"6.9.22.1.7", 60922}, {"6.9.5", 60905}, {"6.9.2.5", 60902}};
  for (const auto& [text, number] : cases) EXPECT_EQ(modDatabase::GetVersionNumber(text), number) << text;
}

// An empty part between dots is an error too, although a wholly empty version counts as 0.
TEST(GetVersionNumber, APartThatIsNoNumberIsATypeMismatch) {
  for (const char* text : {"6.9.x", "6..22", "v6"}) {
    try {
      modDatabase::GetVersionNumber(text);
      ADD_FAILURE() << text;
    } catch (const dao::DbError& e) {
      EXPECT_EQ(e.Number(), dao::err::kTypeMismatch) << text;
    }
  }
}

// A dot in a folder name is no extension, as /my.models/Model shows. A database that itself ends
// in .bak gets a second .bak, or its backup path would be the database itself.
TEST(BackupFilePath, ReplacesTheFileNamesLastExtension) {
  const std::pair<const char*, const char*> cases[] = {{"/models/Model.mdb", "/models/Model.bak"},
                                                       {"/models/Model.v2.mdb", "/models/Model.v2.bak"},
                                                       {"/my.models/Model", "/my.models/Model.bak"},
                                                       {"/models/Model.bak", "/models/Model.bak.bak"},
                                                       {"/models/Model.accdb", "/models/Model.bak"}};
  for (const auto& [path, backup] : cases) EXPECT_EQ(modDatabase::BackupFilePath(path), backup) << path;
}

TEST(MakeBackupCopy, ACopyCutShortLeavesTheOlderBackupAsItWas) {
  testsupport::TempDir dir;
  const std::string database = dir.File("Model.mdb"), backup = dir.File("Model.bak");
  // 256 KiB is four times the limit set below, so the copy has to fail after part of it is
  // written.
  testsupport::WriteFile(database, std::string(256 * 1024, 'm'));
  testsupport::WriteFile(backup, "the older backup");
  {
    // The disk fills up in the middle of the copy (a limit on the size of the files written).
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Only the soft limit is lowered. An unprivileged process cannot raise a hard limit again, so
    // lowering that one would make the restore fail.
    const rlimit small{64 * 1024, previous.rlim_max};
    // By default SIGXFSZ ends the process; with the signal ignored, the write past the limit fails
    // with an error that the copy can report.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(modDatabase::MakeBackupCopy(database), std::exception);
    // The limit belongs to the whole process, so it must be lifted before the full copy below and
    // before other tests write files. EXPECT_THROW does not leave the function on failure, so the
    // restore still runs.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
  }
  EXPECT_EQ(testsupport::ReadFile(backup), "the older backup");
  // No half-written file under another name may remain in the folder either.
  EXPECT_EQ(testsupport::FilesIn(dir.Path()), (std::set<std::string>{"Model.bak", "Model.mdb"}));

  modDatabase::MakeBackupCopy(database);
  EXPECT_EQ(testsupport::ReadFile(backup), testsupport::ReadFile(database));
}

class VersionGate : public ModelDatabaseTest {
 protected:
  // Changes the stored version while the model is closed, so a test calls OpenModel before it runs
  // the gate. The UPDATE needs the DbValue row to exist; a Null value is stored as Null.
  void SetVersion(const dao::Value& version) {
    CloseModel();
    model.Db().Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = 'DbValue'", {version});
  }
  bool Gate() { return modDatabase::UpdateDatabaseSystemTablesToLatestVersion(prompt, Opened(), kSchemaVersion); }
  std::string Backup() const { return modDatabase::BackupFilePath(model.Path()); }
  // The model's tables as they are on disk.
  std::map<std::string, size_t> FileChecksums() {
    // Both the opened model and the fixture's own connection are closed first, so the checksums
    // come from the file. The model stays closed, and OpenModel must follow before the next Gate.
    CloseModel();
    model.Close();
    auto db = dao::Database::Open(model.Path(), dao::OpenMode::ReadOnly);
    return databasetest::TableChecksums(*db);
  }
};

TEST_F(VersionGate, AcceptsTheProgramsVersionOrANewerOneWithoutAskingOrCopying) {
  for (const char* version : {"6.9.22", "7.0", "6.10.0", "6.9.22.1"}) {
    SetVersion(version);
    const auto before = FileChecksums();
    OpenModel();
    EXPECT_TRUE(Gate()) << version;
    EXPECT_FALSE(std::filesystem::exists(Backup())) << version;
    EXPECT_EQ(FileChecksums(), before) << version;
  }
  // The prompt is not cleared between the versions, so this covers all four runs.
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(VersionGate, AVersionThatCannotBeReadIsAnUnexpectedError) {
  // A Null version is an error, unlike a missing DbValue row, which counts as the empty version
  // and can be upgraded.
  const std::pair<dao::Value, std::string> cases[] = {{dao::Value("6.9.x"), "13 Type mismatch"},
                                                      {dao::Value::Null(), "94 Invalid use of Null"}};
  for (const auto& [version, error] : cases) {
    SetVersion(version);
    OpenModel();
    // The prompt is shared by both cases; without the clearing, the second would count the first
    // one's message as well.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(Gate());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text,
              "Unexpected error in modDatabase::UpdateDatabaseSystemTablesToLatestVersion - " + error +
                  "\nPlease contact Veltrane!");
    EXPECT_FALSE(std::filesystem::exists(Backup()));
  }
}

TEST_F(VersionGate, CancelLeavesTheDatabaseAloneAndMakesNoBackup) {
  databasetest::MakeOlder(model.Db());
  const auto before = FileChecksums();
  const std::string manual = install.File("UserManuals/ZORVEL-TIMESv6 Smart Excel Workbook Manual.pdf");
  std::filesystem::create_directories(std::filesystem::path(manual).parent_path());
  // The temporary stream closes at the end of this statement, so the manual is complete on disk
  // before the gate runs.
  std::ofstream(manual) << "manual";
  OpenModel();
  // Cancel answers the update question, OK closes the notice that follows it.
  prompt.Press(ui::Answer::Cancel).Press(ui::Answer::OK);

  EXPECT_FALSE(Gate());
  ASSERT_EQ(prompt.Messages().size(), 2u);
  const ui::Message& question = prompt.Messages()[0];
  EXPECT_EQ(question.title, "Update current database to provide version 6.9.22 facilities?");
  EXPECT_EQ(question.buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(question.icon, ui::Icon::Exclamation);
  EXPECT_EQ(question.text,
            "The current database (" + model.Path() +
                ") is version 6.9.10 \n"
                "and needs to be updated to make version 6.9.22 facilities available.\n\n"
                "Click on 'OK' to perform the update.  Before the update occurs a backup copy of version 6.9.10 of the "
                "database \nwill automatically be created with filetype of .bak rather than .mdb.\n\n"
                "If you click on 'Cancel' no update will be performed and the database will close.");
  EXPECT_EQ(prompt.Messages()[1].title, "User Cancelled Database Update to version 6.9.22");
  EXPECT_EQ(prompt.Messages()[1].text,
            "You cancelled the update of the current database to version 6.9.22. The database will close.");
  EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Information);

  EXPECT_FALSE(std::filesystem::exists(Backup()));
  EXPECT_TRUE(std::filesystem::exists(manual));
  EXPECT_EQ(FileChecksums(), before);
}

// One way for the template to be unusable: arrange spoils a fresh install folder, and the gate
// must then refuse with the path of templateFile followed by problem.
struct TemplateProblem {
  const char* name;
  bool libraryDatabase;
  const char* templateFile;  // the template the upgrade looks for
  std::function<void(const databasetest::InstallFolder&)> arrange;
  std::string problem;  // the text before the template path's end: " does not exist." ...
};

TEST_F(VersionGate, AMissingTemplateOrOneOfAnotherVersionIsRefusedAfterTheBackup) {
  using databasetest::kLibraryTemplate;
  using databasetest::kTemplate;
  const TemplateProblem problems[] = {
      {"missing", false, kTemplate, [](const auto& in) { std::filesystem::remove(in.File(kTemplate)); },
       " does not exist."},
      {"library template missing", true, kLibraryTemplate,
       [](const auto& in) { std::filesystem::remove(in.File(kLibraryTemplate)); }, " does not exist."},
      {"older template", false, kTemplate,
       [](const auto& in) {
         in.Change(kTemplate, {"UPDATE tblUniversal SET [Value] = '6.9.20' WHERE [Key] = 'DbValue'"});
       },
       " exists, but is version 6.9.20."},
      {"template without version", false, kTemplate,
       [](const auto& in) { in.Change(kTemplate, {"DELETE FROM tblUniversal WHERE [Key] = 'DbValue'"}); },
       " exists, but is version ."},
  };
  // Making the model older once is enough for all cases, since each refusal must leave it
  // unchanged.
  databasetest::MakeOlder(model.Db());
  const auto before = FileChecksums();
  for (const TemplateProblem& problem : problems) {
    SCOPED_TRACE(problem.name);
    // Each case gets its own install folder, so what one arrange removes or changes does not reach
    // the next.
    databasetest::InstallFolder changedInstall;
    problem.arrange(changedInstall);
    // A backup left by the case before would satisfy the check below even if this run made none.
    std::filesystem::remove(Backup());
    OpenModel();
    Opened().LibraryRegionDatabase = problem.libraryDatabase;
    prompt.Clear();
    // The first OK agrees to the update, the second closes the refusal. The backup therefore
    // already exists when the template is found unusable.
    prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);

    EXPECT_FALSE(Gate());
    ASSERT_EQ(prompt.Messages().size(), 2u);
    EXPECT_EQ(prompt.Messages()[1].title, "Unable to update System Tables");
    EXPECT_EQ(prompt.Messages()[1].text, "Template Database " + changedInstall.File(problem.templateFile) +
                                             problem.problem +
                                             "\nUnable to update System Tables in Current Database to version 6.9.22!");
    EXPECT_FALSE(Opened().TemplateDatabase);
    EXPECT_TRUE(std::filesystem::exists(Backup()));
    EXPECT_EQ(FileChecksums(), before);
  }
}

TEST_F(VersionGate, ADatabaseWithoutAVersionIsUpgradedFromTheEmptyVersion) {
  databasetest::MakeOlder(model.Db());
  // Without the row the version is the empty text, which counts as 0 and so lies below 60922.
  model.Db().Execute("DELETE FROM tblUniversal WHERE [Key] = 'DbValue'");
  OpenModel();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);

  EXPECT_TRUE(Gate());
  // The empty version leaves two spaces before the line break, one from each side of the place
  // where it would stand.
  EXPECT_NE(prompt.Messages()[0].text.find(") is version  \n"), std::string::npos);
  // The row was deleted, so the upgrade has to add it again; updating an existing row would not be
  // enough.
  EXPECT_EQ(Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = 'DbValue'"), dao::Value("6.9.22"));
}

class LibraryVersionGate : public ModelDatabaseTest {
 protected:
  LibraryVersionGate() : ModelDatabaseTest({.templateFile = databasetest::kLibraryTemplate}) {}
};

TEST_F(LibraryVersionGate, ALibraryDatabaseIsUpgradedFromTheLibraryTemplate) {
  databasetest::MakeOlder(model.Db());
  // The ordinary template is given a version that the gate refuses, so the upgrade can succeed
  // only if the library template is the one used.
  install.Change(databasetest::kTemplate, {"UPDATE tblUniversal SET [Value] = '6.9.20' WHERE [Key] = 'DbValue'"});
  OpenModel();
  // The flag is set on the opened model, so it has to come after OpenModel and before the gate
  // reads it.
  Opened().LibraryRegionDatabase = true;
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);

  EXPECT_TRUE(modDatabase::UpdateDatabaseSystemTablesToLatestVersion(prompt, Opened(), kSchemaVersion));
  EXPECT_EQ(prompt.Messages().back().title, "Current Database successfully updated to version 6.9.22");
  EXPECT_EQ(Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = 'DbValue'"), dao::Value("6.9.22"));
}

}  // namespace
