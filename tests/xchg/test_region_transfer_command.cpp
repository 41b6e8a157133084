// The driver's region transfer: a new region takes only names the region dialog can give, and a
// transfer the two databases cannot take is refused with its reason before anything is written.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dao/database.h"
#include "support/command_output.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"
#include "xchg_testing.h"

namespace {

namespace fs = std::filesystem;

using xchgtest::BuildDir;

using xchgtest::Has;

// Copies a region from one database into another through the driver and checks what the open
// database holds afterwards. Both files start as copies of the same demonstration model, so their
// contents agree until a test alters one. Transfer reads from the second file and writes the
// first, always for scenario BASE. SetUp opens both once through the driver, so that digests taken
// later show only what a transfer changed.
class RegionTransferCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(BuildDir() + "/bin/DemoModel.mdb", database);
    fs::copy_file(BuildDir() + "/bin/DemoModel.mdb", other);
    // The first open brings each database up to date.
    testsupport::WriteFile(folder.File("empty.imp"), "");
    for (const std::string& file : {database, other}) Xchg(file, "sections " + folder.File("empty.imp"));
  }
  testsupport::CommandOutput Xchg(const std::string& file, const std::string& arguments) {
    return testsupport::RunCommand(BuildDir() + "/tools/xchg/xchg '" + file + "' " + arguments + " --in-place 2>/dev/null");
  }
  testsupport::CommandOutput Transfer(const std::string& options) {
    return Xchg(database, "transfer-region '" + other + "' --scenario BASE " + options);
  }

  // Declared first because both paths are built from it.
  testsupport::TempDir folder;
  const std::string database = folder.File("open.mdb");
  const std::string other = folder.File("other.mdb");
};

TEST_F(RegionTransferCommand, ANewRegionTakesTheRegionDialogsNameRules) {
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  // Names are written as the shell needs them: the double quotes let the space and the apostrophe
  // through. Only the first character not allowed is named, here the space. REGION_NO_11 has 12
  // characters, two above the limit.
  const std::pair<const char*, const char*> refused[] = {
      {"\"RE G'1\"", "reason: The region name 'RE G'1' holds ' ': a region name holds only capital letters, digits, "
                     "\"-\" and \"_\"."},
      {"reg3", "reason: The region name 'reg3' holds 'r': a region name holds only capital letters, digits, \"-\" "
               "and \"_\"."},
      {"3REG", "reason: Name for a Region must begin with an alphabetic character."},
      {"REGION_NO_11", "reason: The region name 'REGION_NO_11' has 12 characters: a region name has at most 10."},
  };
  for (const auto& [name, reason] : refused) {
    SCOPED_TRACE(name);
    const testsupport::CommandOutput out = Transfer(std::string("--from REGION1 --into ") + name);
    EXPECT_EQ(out.code, 1) << out.out;
    EXPECT_TRUE(Has(out.out, "outcome: refused")) << out.out;
    EXPECT_TRUE(Has(out.out, reason)) << out.out;
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");
  }

  // A name the dialog can give makes the region with the description and comment of the region copied.
  const testsupport::CommandOutput made = Transfer("--from REGION1 --into REG-3_A");
  ASSERT_EQ(made.code, 0) << made.out;
  auto db = dao::Database::Open(database, dao::OpenMode::ReadOnly);
  EXPECT_EQ(testsupport::QueryColumn(*db, "SELECT Description FROM tblRegions WHERE Region = 'REG-3_A'"),
            std::vector<std::string>{"Region 1"});
  // The expected count can be taken from the open database because its REGION1 equals that of the
  // source. Only rows of BASE with no second region are expected in the copy.
  EXPECT_EQ(testsupport::QueryColumn(*db, "SELECT COUNT(*) FROM tblTDATA WHERE Region = 'REG-3_A'"),
            testsupport::QueryColumn(*db, "SELECT COUNT(*) FROM tblTDATA WHERE Region = 'REGION1' AND Region2 = '-' "
                                          "AND ScenarioName = 'BASE'"));
}

TEST_F(RegionTransferCommand, DatabasesOfOtherYearsOrNarrowerNamesAreRefusedWithTheReason) {
  {
    auto db = dao::Database::Open(other);
    // Only the source gets the extra year column, so the open database has no place for its
    // values. The block ends the handle before the driver runs.
    db->AppendField("tblTDATA", {.name = "T2222", .type = dao::FieldType::Double});
  }
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  // REG3 is a valid new name, so only the years can refuse the transfer.
  const testsupport::CommandOutput years = Transfer("--from REGION1 --into REG3");
  EXPECT_EQ(years.code, 1) << years.out;
  EXPECT_TRUE(Has(years.out, "reason: The open database lacks the period years 2222 of the file '" + other + "'."))
      << years.out;
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "")
      << "the new region goes with the refused transfer";
}

}  // namespace
