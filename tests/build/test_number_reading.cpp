/*
 * Holds the calls that turn text into numbers to a written list, and tries the search for them on
 * a planted tree. The first test searches the project's own sources and hands the result to
 * ExpectListed with the list file. The second puts calls both where they count and where they do
 * not, then compares the whole set of entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "build_check_testing.h"
#include "number_reading_check.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The list names the text-to-number calls left in the readers; it only shrinks: a new one fails
// here, and one that has gone must leave the list.
TEST(NumberReading, OnlyTheListedReadersTurnTextIntoNumbersOutsideTheOneReader) {
  const fs::path listFile = buildcheck::SourceDir() / "tests" / "build" / "number_reading.txt";
  // A wrong source directory ends the test here, before its findings are held against the list.
  ASSERT_TRUE(fs::exists(buildcheck::SourceDir() / "src" / "core" / "import_fields.cpp") && fs::exists(listFile))
      << "no source tree under " << buildcheck::SourceDir();
  buildcheck::ExpectListed(numberreading::TextToNumberCalls(buildcheck::SourceDir()), listFile,
                           "turns text into a number outside the one reader: read the field with "
                           "ListUtils::ReadFieldNumber (core/import_fields.h)");
}

TEST(NumberReading, ACallPlantedInAReaderIsFoundAndTheOneReaderCommentsWindowsAndOtherFoldersAreNot) {
  testsupport::TempDir root;
  for (const char* folder : {"src/exchange/excel_import", "src/exchange/forms", "src/core", "src/grid", "tools/ddimport"})
    fs::create_directories(root.Path() / folder);
  // The third line has a comment opener inside a string: taken for a real comment, it would hide
  // the strtod call that follows.
  testsupport::WriteFile(root.Path() / "src" / "exchange" / "excel_import" / "heading.cpp",
                         "int year = std::stoi(text);\n"
                         "// std::stod(text) is not called here\n"
                         "const char* note = \"// strtod(\"; double v = strtod(text.c_str(), nullptr);\n");
  testsupport::WriteFile(root.Path() / "tools" / "ddimport" / "entries.h",
                         "auto [end, error] = std::from_chars(a, b, value);\n"
                         "double q = dao::LeadingNumber (text);\n");
  // The same function counts in tools/ddimport/entries.h but not here, in the one reader's own
  // file.
  testsupport::WriteFile(root.Path() / "src" / "core" / "import_fields.cpp", "double v = dao::LeadingNumber(text);\n");
  testsupport::WriteFile(root.Path() / "src" / "grid" / "cell.cpp", "double v = std::stod(text);\n");
  testsupport::WriteFile(root.Path() / "src" / "exchange" / "forms" / "box.cpp", "int n = data.toInt();\n");
  // Entries carry a path and a name but no line, so two calls of one name in one file make a
  // single entry.
  EXPECT_EQ(numberreading::TextToNumberCalls(root.Path()),
            (std::set<std::string>{"src/exchange/excel_import/heading.cpp: std::stoi",
                                   "src/exchange/excel_import/heading.cpp: strtod",
                                   "tools/ddimport/entries.h: LeadingNumber", "tools/ddimport/entries.h: from_chars"}));
}

}  // namespace
