/*
 * Checks how a missing template file is restored from the file of the same name with Default in
 * front of it. Each test writes files into the source folder of its own run root, queues answers
 * on the scripted prompt and calls the check through the fixture. It then compares the returned
 * flag, the path handed back, the messages shown and what is left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scenarios/run_templates.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"

namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line of a test runs. An existing file is overwritten.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RunTemplates : public ::testing::Test {
 protected:
  // The call writes its result into the path member, so a test reads path after Check, and each
  // later call may replace it.
  bool Check(const std::string& fileName) {
    return ListUtils::CreateMissingTemplateFromDefault(prompt, folder, fileName, path);
  }

  testsupport::RunRoot root;
  testsupport::StrictPrompt prompt;
  std::string path;
  // Declared after root because its initializer reads root, and members are initialized in the
  // order of their declaration.
  const std::string folder = root.FolderSettings().GamsSourceFolder;
};

TEST_F(RunTemplates, AMissingTemplateIsCopiedFromItsDefaultTwinOnce) {
  Write(root.GamsSource() / "Template.GEN", "present");
  EXPECT_TRUE(Check("Template.GEN"));
  EXPECT_EQ(fs::path(path), root.GamsSource() / "Template.GEN");

  Write(root.GamsSource() / "DefaultRUNRPT.INC", "default text");
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(Check("RUNRPT.INC"));
  // The first call made the copy, so this one finds the file. Only one OK was queued, and the
  // message count of 1 below covers all three calls.
  EXPECT_TRUE(Check("RUNRPT.INC"));  // silent now
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Your RUNRPT.INC file was missing from the current Gams Source folder " +
                                           folder +
                                           "! A new version has been created by copying the default RUNRPT.INC file.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(Read(path), "default text");
  EXPECT_FALSE(fs::exists(path + ".partial"));
}

TEST_F(RunTemplates, BothMissingOrAFailedCopyIsAnError) {
  // One answer for each of the two failing calls below.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(Check("RegionTemplate.SLV"));
  EXPECT_EQ(fs::path(path), root.GamsSource() / "RegionTemplate.SLV");

  // A folder of the template's name stands in the way of the copy.
  Write(root.GamsSource() / "DefaultRegionTemplate.RPT", "default");
  // The subfolder keeps the blocking folder from being empty, so a plain remove could not clear it
  // out of the way.
  fs::create_directories(root.GamsSource() / "RegionTemplate.RPT" / "inside");
  EXPECT_FALSE(Check("RegionTemplate.RPT"));

  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Your RegionTemplate.SLV and default RegionTemplate.SLV files are both missing from the current Gams "
            "Source folder " + folder +
                ". Check your current File Location settings. If unable to resolve problem, contact Veltrane!");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Critical);
  // Only the start and the end are compared, since the text between them depends on the failure
  // itself.
  EXPECT_TRUE(prompt.Messages()[1].text.starts_with("Error in ListUtils CreateMissingTemplateFromDefault: "))
      << prompt.Messages()[1].text;
  EXPECT_TRUE(prompt.Messages()[1].text.ends_with(
      ". Check your current File Location settings. If unable to resolve problem, contact Veltrane!"));
  EXPECT_EQ(prompt.BeepCount(), 1);
  EXPECT_TRUE(fs::is_directory(root.GamsSource() / "RegionTemplate.RPT"));
  // A failed copy has to clear up its partial file as well as leave the blocking folder alone.
  EXPECT_FALSE(fs::exists(root.GamsSource() / "RegionTemplate.RPT.partial"));
}

}  // namespace
