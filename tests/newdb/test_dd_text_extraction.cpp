// The text routines of the data dictionary import: copying statements into work files and reading
// run 1's results back.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "newdb/dd_text_extraction.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Expected when the SET line was found but the slashes counted up to the end of the copy do not
// come to exactly two.
constexpr const char* kSyntaxMessage =
    "File DD contains the string 'SET DATAYEAR', but does not appear to contain valid GAMS syntax defining the set "
    "members.";

// The copy runs from the SET line until two slashes are counted, with a line giving at most 2. In
// the last row the first line counts 1 and the second, which has three slashes, counts 2; the sum
// of 3 is not 2, so the call fails although both lines were copied. In the row before it, the
// first line has three slashes, counts 2 and ends the copy at once.
TEST(ExtractSetToWorkFile, CopiesTheStatementAsThePartRulesSay) {
  struct Case {
    std::string name;
    std::string text;
    bool found;
    std::string message;
    // Lines copied before a failure stay in the work file, so a failed call can still expect
    // content here.
    std::optional<std::string> workFile;  // nothing: no work file
  } cases[] = {
      {"lower case is found", "set datayear / 2005 /;\n", true, "", "set datayear / 2005 /;\n"},
      {"a comment line is never the statement", "* SET DATAYEAR / 2005 /;\n", false,
       "File DD does not contain the string 'SET DATAYEAR'.", std::nullopt},
      {"a longer set name matches", "SET DATAYEARS / 2005 /;\n", true, "", "SET DATAYEARS / 2005 /;\n"},
      {"comment lines among the members are left out",
       "SET DATAYEAR\r\n/\r\n* old\r\n2005\r\n*2006\r\n2010\r\n/;\r\nX\r\n", true, "",
       "SET DATAYEAR\n/\n2005\n2010\n/;\n"},
      {"a PARAMETER before the closing slash", "SET DATAYEAR\n/\n2005\nPARAMETER X / 1 /;\n", false, kSyntaxMessage,
       "SET DATAYEAR\n/\n2005\n"},
      {"the next SET before the closing slash", "SET DATAYEAR\n/\n2005\nSET Y / a /;\n", false, kSyntaxMessage,
       "SET DATAYEAR\n/\n2005\n"},
      {"the file ends before the closing slash", "SET DATAYEAR\n/\n2005\n", false, kSyntaxMessage,
       "SET DATAYEAR\n/\n2005\n"},
      {"a statement on one line is copied alone", "SET DATAYEAR / 2005 /;\n2010\n", true, "",
       "SET DATAYEAR / 2005 /;\n"},
      {"a line counts two however many slashes", "SET DATAYEAR / 2005 'a/b/c'\n2010\n/;\n", true, "",
       "SET DATAYEAR / 2005 'a/b/c'\n"},
      {"two slashes after one make three", "SET DATAYEAR /\n2005 'a/b' /;\n", false, kSyntaxMessage,
       "SET DATAYEAR /\n2005 'a/b' /;\n"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    WriteFile(dir.Path() / "DD", c.text);
    std::string message;
    EXPECT_EQ(newdb::ExtractSetToWorkFile(dir.Path().string(), dir.File("DD"), "DATAYEAR", message), c.found) << c.name;
    EXPECT_EQ(message, c.message) << c.name;
    const fs::path work = dir.Path() / "DATAYEAR.ZOR";
    EXPECT_EQ(fs::exists(work), c.workFile.has_value()) << c.name;
    if (c.workFile) {
      EXPECT_EQ(ReadFile(work), *c.workFile) << c.name;
    }
  }
}

// The name is cut at the first dot, not at the extension: utopia.2020.dd gives utopia and not
// utopia.2020. A missing source also creates no work file.
TEST(ExtractSetToWorkFile, NamesAMissingFileByItsBaseNameCutAtTheFirstDot) {
  testsupport::TempDir dir;
  std::string message;
  EXPECT_FALSE(newdb::ExtractSetToWorkFile(dir.Path().string(), dir.File("utopia.2020.dd"), "ALL_TS", message));
  EXPECT_EQ(message, "File utopia does not exist.");
  EXPECT_FALSE(fs::exists(dir.Path() / "ALL_TS.ZOR"));
}

TEST(ExtractSetToWorkFile, ReplacesAnOlderWorkFileAndNamesItAsPassed) {
  testsupport::TempDir dir;
  WriteFile(dir.Path() / "MilestonYr.ZOR", "older\nlines\n");
  // The set name is matched without regard to case, but the work file takes the spelling of the
  // argument, and its older lines must be gone.
  WriteFile(dir.Path() / "run.RUN", "SET MILESTONYR / 2005, 2010 /;\n");
  std::string message;
  ASSERT_TRUE(newdb::ExtractSetToWorkFile(dir.Path().string(), dir.File("run.RUN"), "MilestonYr", message));
  EXPECT_EQ(ReadFile(dir.Path() / "MilestonYr.ZOR"), "SET MILESTONYR / 2005, 2010 /;\n");
}

// A missing source file is reported through the return value and the message, while a work folder
// that cannot be written throws, so callers have to handle both.
TEST(ExtractSetToWorkFile, AWorkFolderThatCannotBeWrittenRaises) {
  testsupport::TempDir dir;
  WriteFile(dir.Path() / "DD", "SET DATAYEAR / 2005 /;\n");
  std::string message;
  EXPECT_THROW(newdb::ExtractSetToWorkFile(dir.File("missing folder"), dir.File("DD"), "DATAYEAR", message),
               std::runtime_error);
}

// A single line is copied, so a value on the following line is left out and the call still returns
// true. The comment line before it holds the name too and is passed over.
TEST(ExtractParameterToWorkFile, CopiesTheFirstLineHoldingTheName) {
  struct Case {
    std::string name;
    std::string text;
    bool found;
    std::string message;
    std::string workFile;
  } cases[] = {
      {"an assignment over two lines is cut after the first", "* G_DYEAR = 1990;\nparameter g_dyear\n/ 2005 /;\n", true,
       "", "parameter g_dyear\n"},
      {"missing", "SET MILESTONYR / 2005 /;\n", false, "File RUN does not contain the parameter 'G_DYEAR'.", ""},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    WriteFile(dir.Path() / "RUN", c.text);
    std::string message;
    EXPECT_EQ(newdb::ExtractParameterToWorkFile(dir.Path().string(), dir.File("RUN"), "G_DYEAR", message), c.found)
        << c.name;
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(ReadFile(dir.Path() / "G_DYEAR.ZOR"), c.workFile) << c.name;
  }
  testsupport::TempDir dir;
  std::string message;
  EXPECT_FALSE(newdb::ExtractParameterToWorkFile(dir.Path().string(), dir.File("my.model.RUN"), "G_DYEAR", message));
  EXPECT_EQ(message, "File my does not exist.");
}

TEST(CountSlashes, CountsNoneOneOrTwoAndMore) {
  // Spelling out the first pair fixes the element type for the plain brace lists after it.
  for (const auto& [line, count] :
       {std::pair{"", 0}, {"2005", 0}, {"/", 1}, {"'a/b'", 1}, {"/ 2005 /;", 2}, {"////", 2}})
    EXPECT_EQ(newdb::CountSlashes(line), count) << line;
}

TEST(GetStringFromFile, ReadsAMemberListOrAValueAndTellsEveryFailure) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "RESULT.TXT").string();
  // isSet chooses the form looked for, "SET name / ... /;" or "name=...;". The search minds letter
  // case, unlike the extraction routines, and the opening slash needs a blank after it, so
  // "/2005,2010/;" is refused. Blanks around a value are cut: "= 16 ;" gives 16. A list without
  // members gives an empty result and no error, so the error text and not the result tells a
  // failure.
  struct Case {
    std::string text;
    bool isSet;
    std::string name;
    std::string result;
    std::string error;
  } cases[] = {
      {"* run 1\r\nSET DATAYEAR / 2005,2010,2020 /;\r\n", true, "DATAYEAR", "2005,2010,2020", ""},
      {"MAXITEMLEN=24;\n", false, "MAXITEMLEN", "24", ""},
      {"MAXITEMLEN= 16 ;", false, "MAXITEMLEN", "16", ""},
      {"SET DATAYEAR / /;\n", true, "DATAYEAR", "", ""},
      {"set DATAYEAR / 2005 /;\n", true, "DATAYEAR", "", "Unable to find 'SET DATAYEAR' in file " + path},
      {"SET DATAYEAR /2005,2010/;\n", true, "DATAYEAR", "",
       "Unable to find initial '/ ' or final '/;' following 'SET DATAYEAR' in file " + path},
      {"SET DATAYEAR /; 2005 / \n", true, "DATAYEAR", "",
       "Unable to find initial '/ ' or final '/;' following 'SET DATAYEAR' in file " + path},
      {"MAXITEMLEN=24\n", false, "MAXITEMLEN", "",
       "Unable to find trailing ';' following 'MAXITEMLEN=' in file " + path},
  };
  for (const Case& c : cases) {
    WriteFile(path, c.text);
    // Starts with old text to show that a success clears the error and a failure replaces it.
    std::string error = "earlier";
    EXPECT_EQ(newdb::GetStringFromFile(dir.Path().string(), c.isSet, c.name, "RESULT.TXT", error), c.result) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(GetStringFromFile, AFileThatCannotBeReadGivesTheErrorTextAndNoMessage) {
  testsupport::TempDir dir;
  std::string error;
  EXPECT_EQ(newdb::GetStringFromFile(dir.Path().string(), true, "DATAYEAR", "DATAYEAR.TXT", error), "");
  // The reason after the colon is not compared word for word; the size check below shows that
  // there is one.
  EXPECT_TRUE(error.starts_with("Unable to read file " + (dir.Path() / "DATAYEAR.TXT").string() + ": ")) << error;
  EXPECT_GT(error.size(), ("Unable to read file " + (dir.Path() / "DATAYEAR.TXT").string() + ": ").size());
}

}  // namespace
