// The template source format and the build tool: seed files, their loading and a whole build.

#include <gtest/gtest.h>

#include <fstream>

#include "maketemplates/seed_file.h"
#include "maketemplates/seed_loader.h"
#include "maketemplates/template_build.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"

namespace {

using maketemplates::LoadMode;
using maketemplates::ParseSeedText;
using maketemplates::SourceError;
using testsupport::QueryRows;
using testsupport::TextRow;

// Gives "" when nothing is thrown, so a search for the expected message then fails the test. Other
// exception types pass through to the test framework.
std::string ErrorOf(auto&& f) {
  try {
    f();
  } catch (const SourceError& e) {
    return e.what();
  }
  return "";
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps "\n" as one byte on Windows as well; a carriage return would be refused by
  // the seed parser. The temporary stream closes at the end of the statement, so the file is
  // complete before anything reads it.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(SeedFile, ReadsCellsWithTheirEscapes) {
  const auto file = ParseSeedText(
      "# a comment\n\nKey\tValue\tMemo\nA\t\\N\tone\\ttwo\\nthree\\\\\n# another\nB\t\t#not a comment\n", "t.tsv");
  EXPECT_EQ(file.header, (std::vector<std::string>{"Key", "Value", "Memo"}));
  ASSERT_EQ(file.rows.size(), 2u);
  EXPECT_EQ(file.rows[0].line, 4);
  // \N is null, whereas a cell with nothing between its tabs, as in the second row, is an empty
  // string.
  EXPECT_EQ(file.rows[0].cells[1], std::nullopt);
  EXPECT_EQ(file.rows[0].cells[2], "one\ttwo\nthree\\");
  EXPECT_EQ(file.rows[1].line, 6);
  EXPECT_EQ(file.rows[1].cells[1], "");
  // A # begins a comment only at the start of a line, not at the start of a later cell.
  EXPECT_EQ(file.rows[1].cells[2], "#not a comment");
}

TEST(SeedFile, RefusesMalformedLinesNamingFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"A\tB\nx\n", "t.tsv:2: 1 cells where the header names 2 fields"},
      {"A\nx\\q\n", "t.tsv:2: unknown escape"},
      {"A\nx\\\n", "t.tsv:2: unknown escape"},
      {"A\nx\r\n", "t.tsv:2: carriage return"},
      {"# only a comment\n", "t.tsv: no header line"},
      {"A\t\tC\n", "t.tsv:1: empty field name"},
  };
  // Only part of each message is searched for, so wording around it may change, but the file name
  // and line may not. The failing source text is printed to tell the cases apart.
  for (const auto& c : cases)
    EXPECT_NE(ErrorOf([&] { ParseSeedText(c.text, "t.tsv"); }).find(c.message), std::string::npos) << c.text;
}

class SeedLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = dao::Database::Create(dir_.File("t.db"));
    // One column for each declared type that the loader converts differently. Count, Amount, Small
    // and Stamp have no default while Flag and Note do, which lets the tests tell a default from a
    // null.
    db_->Execute(
        "CREATE TABLE tblT (Name VARCHAR(5) NOT NULL COLLATE NOCASE PRIMARY KEY, Flag BOOLEAN DEFAULT 1, Count "
        "INTEGER, "
        "Amount DOUBLE, Small FLOAT, Stamp DATETIME, Note TEXT DEFAULT 'none')");
  }
  void Load(const std::string& fileName, const std::string& text, LoadMode mode = LoadMode::Insert) {
    // The file name chooses the table, so tblT.library.tsv also loads into tblT. The fixed time is
    // what a {NOW} cell becomes, which makes the stamp comparable.
    maketemplates::LoadSeedFile(*db_, ParseSeedText(text, fileName), mode, "2024-05-06 07:08:09");
  }
  std::vector<TextRow> Rows() {
    return QueryRows(*db_, "SELECT Name, Flag, Count, Amount, Small, Stamp, Note FROM tblT ORDER BY Name");
  }
  testsupport::TempDir dir_;
  // Declared after dir_ so that it is destroyed first: the database is closed before its folder
  // goes.
  std::unique_ptr<dao::Database> db_;
};

TEST_F(SeedLoading, ConvertsCellsByTheFieldsDeclaredType) {
  Load("tblT.tsv",
       "Name\tFlag\tCount\tAmount\tSmall\tStamp\tNote\n"
       "a\tTrue\t-1073741824\t1.5\t0.1\t{NOW}\t\n"
       "b\tFalse\t\t\t\t2001-02-03 04:05:06\t\\N\n");
  EXPECT_EQ(Rows(),
            (std::vector<TextRow>{{"a", "1", "-1073741824", "1.5", "0.100000001490116", "2024-05-06 07:08:09", ""},
                                  {"b", "0", "<null>", "<null>", "<null>", "2001-02-03 04:05:06", "<null>"}}));
}

// The update changes Count of the existing row a from 1 to 2 and inserts b, which was not there.
// Fields the file does not name keep their values in a, and in b take the table's defaults: Flag 1
// and Note "none".
TEST_F(SeedLoading, FieldsLeftOutTakeTheirDefaultsAndUpdatesKeepThem) {
  Load("tblT.tsv", "Name\tCount\na\t1\n");
  Load("tblT.library.tsv", "Name\tCount\na\t2\nb\t3\n", LoadMode::Update);
  EXPECT_EQ(Rows(), (std::vector<TextRow>{{"a", "1", "2", "<null>", "<null>", "<null>", "none"},
                                          {"b", "1", "3", "<null>", "<null>", "<null>", "none"}}));
}

TEST_F(SeedLoading, RefusesWhatDoesNotFitNamingFileAndLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"tblT.tsv", "Name\tFlag\nx\tyes\n", "tblT.tsv:2: \"yes\" in Flag is not True or False"},
      {"tblT.tsv", "Name\tCount\nx\t1.5\n", "tblT.tsv:2: \"1.5\" in Count is not a whole number"},
      {"tblT.tsv", "Name\tAmount\nx\t1,5\n", "tblT.tsv:2: \"1,5\" in Amount is not a number"},
      {"tblT.tsv", "Name\tStamp\nx\tyesterday\n", "tblT.tsv:2: \"yesterday\" in Stamp is not a date"},
      {"tblT.tsv", "Name\tColour\nx\tred\n", "names \"Colour\", which tblT does not have"},
      {"tblT.tsv", "Name\tname\nx\ty\n", "names name twice"},
      {"tblT.tsv", "Name\nx\nX\n", "tblT.tsv:3: "},
      {"tblNone.tsv", "Name\nx\n", "the database has no table tblNone"},
  };
  for (const auto& c : cases) {
    // Rows that an earlier case managed to insert would otherwise clash with the next case's key
    // x. The duplicate case needs x and X in the same file, which are one key under NOCASE.
    db_->Execute("DELETE FROM tblT");
    EXPECT_NE(ErrorOf([&] { Load(c.file, c.text); }).find(c.message), std::string::npos) << c.text;
  }
}

// Plain name order would put tblA.a.tsv before tblA.tsv, since "a" sorts before "t"; the table's
// own file has to come first so that its parts add to it. notes.txt is passed over, and the table
// is the name up to the first dot.
TEST(SeedFolder, LoadsATablesOwnFileBeforeItsPartsAndPartsByName) {
  testsupport::TempDir dir;
  for (const char* name : {"tblB.times.tsv", "tblA.z.tsv", "tblB.tsv", "tblA.tsv", "tblA.a.tsv", "notes.txt"})
    WriteFile(dir.Path() / name, "X\n");
  std::vector<std::string> names;
  for (const auto& path : maketemplates::SeedFilesInLoadOrder(dir.Path())) names.push_back(path.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"tblA.tsv", "tblA.a.tsv", "tblA.z.tsv", "tblB.tsv", "tblB.times.tsv"}));
  EXPECT_EQ(maketemplates::TableOfSeedFile(dir.Path() / "tblB.times.tsv"), "tblB");
}

// A whole build from a small template source.
class TemplateBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    // {ITEM} and {SCEN} are filled in by the build: a template of item length 24 gets VARCHAR(24)
    // for the parent's name and VARCHAR(12) for the child's.
    WriteFile(source() / "schema.sql",
              "CREATE TABLE tblParent (Name VARCHAR({ITEM}) NOT NULL COLLATE NOCASE PRIMARY KEY, Info TEXT);\n"
              "CREATE TABLE tblChild (Name VARCHAR({SCEN}) NOT NULL REFERENCES tblParent (Name));\n"
              "CREATE TABLE tblPARAMDATA (Parameter VARCHAR(20) NOT NULL COLLATE NOCASE PRIMARY KEY);\n");
    WriteFile(source() / "schema-library.sql", "CREATE TABLE tblLibraryOnly (X INTEGER);\n");
    // The appended mark shows when this step runs: a single "!" on the library's text means once,
    // after the library rows.
    WriteFile(source() / "derived-rows.sql", "UPDATE tblParent SET Info = Info || '!';\n");
    // Children first: relations are checked when all rows are in.
    WriteFile(source() / "seed" / "tblChild.tsv", "Name\nP1\n");
    WriteFile(source() / "seed" / "tblParent.tsv", "Name\tInfo\nP1\tbase\nP2\tbase\n");
    WriteFile(source() / "seed" / "tblParent.times.tsv", "Name\tInfo\nP3\tpart\n");
    // Written in lower case on purpose of the match: it must update the row P2 rather than add a
    // second one.
    WriteFile(source() / "seed-library" / "tblParent.tsv", "Name\tInfo\np2\tlibrary\n");
  }
  std::filesystem::path source() const { return dir_.Path() / "templates"; }
  std::string target(const char* name) const { return dir_.File(name); }
  testsupport::TempDir dir_;
};

// The same source is built with and without the library, so differences between the two files come
// from that flag and the item length alone. P2 reads "library!" in the first and "base!" in the
// second.
TEST_F(TemplateBuild, LoadsSchemaSeedsLibraryRowsAndDerivedRows) {
  maketemplates::BuildTemplate(source(), {"L.mdb", 24, true}, target("L.mdb"), "now");
  maketemplates::BuildTemplate(source(), {"P.mdb", 16, false}, target("P.mdb"), "now");
  auto library = dao::Database::Open(target("L.mdb"));
  EXPECT_EQ(QueryRows(*library, "SELECT Name, Info FROM tblParent ORDER BY Name"),
            (std::vector<TextRow>{{"P1", "base!"}, {"P2", "library!"}, {"P3", "part!"}}));
  EXPECT_EQ(library->Scalar("SELECT type FROM pragma_table_info('tblParent') WHERE name = 'Name'").TextOr(),
            "VARCHAR(24)");
  EXPECT_EQ(library->Scalar("SELECT type FROM pragma_table_info('tblChild') WHERE name = 'Name'").TextOr(),
            "VARCHAR(12)");
  auto plain = dao::Database::Open(target("P.mdb"));
  EXPECT_EQ(QueryRows(*plain, "SELECT Info FROM tblParent WHERE Name = 'P2'"), (std::vector<TextRow>{{"base!"}}));
  EXPECT_EQ(plain->Scalar("SELECT count(*) FROM sqlite_master WHERE name = 'tblLibraryOnly'").ToLong(), 0);
  // The operator parameters of a library template take the parameter definitions' structure.
  EXPECT_EQ(library->Scalar("SELECT type FROM pragma_table_info('tblParamOperatorParams') WHERE name = 'Parameter'")
                .TextOr(),
            "VARCHAR(20)");
}

TEST_F(TemplateBuild, AFailedBuildNamesTheProblemAndLeavesTheOldFile) {
  maketemplates::BuildTemplate(source(), {"P.mdb", 16, false}, target("P.mdb"), "now");
  // P9 has no parent row. The message counts data rows, so P1 is row 1 and P9 is row 2.
  WriteFile(source() / "seed" / "tblChild.tsv", "Name\nP1\nP9\n");
  const std::string error = ErrorOf([&] {
    maketemplates::BuildTemplate(source(), {"P.mdb", 16, false}, target("P.mdb"), "now");
  });
  EXPECT_NE(error.find("tblChild row 2 has no related row in tblParent"), std::string::npos) << error;
  auto db = dao::Database::Open(target("P.mdb"));
  // One row means the first build's file is still in place; the failed build would have brought
  // two. The check after it shows that the unfinished file was removed as well.
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblChild").ToLong(), 1);
  EXPECT_FALSE(std::filesystem::exists(target("P.mdb") + ".partial"));
}

}  // namespace
