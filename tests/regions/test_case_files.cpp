// A case's regions, the names of its run files in the GAMS work folder, and the check that they
// exist, with its messages in both model families.

#include <gtest/gtest.h>

#include "database/model_family.h"
#include "regions/case_files.h"
#include "regions_test.h"
#include "support/files.h"
#include "support/run_root.h"

namespace {

using regionstest::Names;

// Three cases that differ in model name and in their regions: C1 is plain TIMES, MR has a name
// with "-MR" set off by dashes, and NR has "MR" run into the name and no regions.
class CaseFiles : public regionstest::RegionsTest {
 protected:
  // The regions are added with REG2 before REG1, here and in tblCasesRegions, so a result of REG1,
  // REG2 cannot come from insertion order.
  void SetUp() override {
    RegionsTest::SetUp();
    model.Region("REG2").Region("REG1");
    for (const auto& [name, modelName] : {std::pair{"C1", "TIMES"}, std::pair{"MR", "TIMES-MR-X"}, std::pair{"NR", "TIMESMR"}})
      model.Case(name, 1, {"BASE"}).Db().Execute("UPDATE tblCases SET ModelName = ? WHERE CaseName = ?", {modelName, name});
    // NR gets no rows here, so it stands for a case that exists but has no regions.
    for (const char* name : {"C1", "MR"})
      for (const char* region : {"REG2", "REG1"})
        model.Db().Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES (?, ?)", {name, region});
  }

  std::string WorkPath() { return root.GamsWork().string(); }
  std::string WorkFile(const std::string& name) { return (root.GamsWork() / name).string(); }
  void Touch(const std::string& name) { testsupport::WriteFile(root.GamsWork() / name, "x"); }

  testsupport::RunRoot root;
};

// TRADE comes first for MR when asked for. C1 is asked the same way and gets just its two regions,
// because its model name does not make it multi-region. A case without regions and an unknown case
// both give an empty list.
TEST_F(CaseFiles, RegionsComeInRegionOrderWithTradeFirstOnlyWhenAskedForAMultiRegionCase) {
  Open();
  struct Case {
    std::string caseName;
    bool trade;
    Names regions;
    bool multiRegion;
  } cases[] = {
      {"C1", true, {"REG1", "REG2"}, false},  {"MR", true, {"TRADE", "REG1", "REG2"}, true},
      {"MR", false, {"REG1", "REG2"}, true},  {"NR", true, {}, false},
      {"NONE", true, {}, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so a call that leaves the output argument
    // unset fails the check below.
    bool multiRegion = !c.multiRegion;
    EXPECT_EQ(modMultiRegion::GetCaseRegions(Db(), c.caseName, c.trade, multiRegion), c.regions) << c.caseName;
    EXPECT_EQ(multiRegion, c.multiRegion) << c.caseName;
  }
}

TEST_F(CaseFiles, FileNamesTakeTheFileAsItIsSpelledOnDisk) {
  Open();
  // With no such file on disk the name comes back as composed from its parts. The last argument
  // adds the "+", even when the region is empty, which gives "C1+.ZOT".
  EXPECT_EQ(modMultiRegion::GetCaseFileName(WorkPath(), "C1", "", "ZOT", false), WorkFile("C1.ZOT"));
  EXPECT_EQ(modMultiRegion::GetCaseFileName(WorkPath(), "C1", "REG1", "ZOT", true), WorkFile("C1+REG1.ZOT"));
  EXPECT_EQ(modMultiRegion::GetCaseFileName(WorkPath(), "C1", "", "ZOT", true), WorkFile("C1+.ZOT"));
  Touch("c1.zot");
  EXPECT_EQ(modMultiRegion::GetCaseFileName(WorkPath(), "C1", "", "ZOT", false), WorkFile("c1.zot"));
  // Both spellings now exist side by side, which takes a file system that tells letter case apart.
  Touch("C1.ZOT");
  EXPECT_EQ(modMultiRegion::GetCaseFileName(WorkPath(), "C1", "", "ZOT", false), WorkFile("C1.ZOT")) << "the exact name first";
}

// Two regions are passed, yet the message speaks of one file for the case, and the list of found
// regions is emptied even when the check fails.
TEST_F(CaseFiles, TheTimesFamilyChecksOneFileWhateverTheRegions) {
  Open();
  Names found{"stale"};
  std::string message;
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modMultiRegion::CheckCaseFilesExist(prompt, TimesFamily(), WorkPath(), "C1", {"REG1", "REG2"}, "ZOT", found, false, true, message));
  EXPECT_EQ(message, "The *.ZOT file associated with case C1 is missing!");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, message);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_TRUE(found.empty());

  // The last flag decides whether the message is shown. Without it the text is still returned, but
  // the prompt's count stays at 1.
  EXPECT_FALSE(modMultiRegion::CheckCaseFilesExist(prompt, TimesFamily(), WorkPath(), "C1", {}, "OUT", found, true, false, message));
  EXPECT_EQ(message, "The *.OUT file associated with case C1 is missing!");
  EXPECT_EQ(prompt.Messages().size(), 1u) << "nothing shown without asking";

  // The file carries no region and differs in letter case, and it still satisfies the check made
  // for REG1. The found list then holds one empty name, and the message of the previous call is
  // cleared.
  Touch("c1+.out");
  EXPECT_TRUE(modMultiRegion::CheckCaseFilesExist(prompt, TimesFamily(), WorkPath(), "C1", {"REG1"}, "OUT", found, true, true, message));
  EXPECT_EQ(found, Names{""});
  EXPECT_EQ(message, "");
}

// Covers no file present, then one of two, first without asking and then with a question whose
// answer becomes the result.
TEST_F(CaseFiles, TheMarkalFamilyChecksAFilePerRegion) {
  Open(true);
  ASSERT_FALSE(TimesFamily());
  Names found;
  std::string message;
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modMultiRegion::CheckCaseFilesExist(prompt, TimesFamily(), WorkPath(), "MR", {"REG1", "REG2"}, "ZOT", found, true, true, message));
  EXPECT_EQ(message, "All of the *.ZOT files associated with case MR are missing!");

  // One of the two files now exists, so the message lists the path of the other and counts 1.
  // Without asking, the call fails and the text ends with "Import not attempted."
  Touch("MR+REG1.ZOT");
  const std::string partial = "The following *.'ZOT' files associated with case MR are missing:\r\n\r\n    " +
                              WorkFile("MR+REG2.ZOT") + "\r\n\r\nbut 1 such file(s) exist.";
  EXPECT_FALSE(modMultiRegion::CheckCaseFilesExist(prompt, TimesFamily(), WorkPath(), "MR", {"REG1", "REG2"}, "ZOT", found, true, false, message));
  EXPECT_EQ(message, partial + " Import not attempted.");
  EXPECT_EQ(found, Names{"REG1"});

  // The default button depends on the extension: the second, No, for ZOT and the first, Yes, for
  // OUT.
  for (const auto& [extension, defaultButton, answer] :
       {std::tuple{"ZOT", 2, ui::Answer::No}, std::tuple{"ZOT", 2, ui::Answer::Yes}, std::tuple{"OUT", 1, ui::Answer::Yes}}) {
    // The OUT pass needs its own REG1 file, or it would take the branch where no file exists and
    // ask nothing about proceeding.
    Touch(std::string("MR+REG1.") + extension);
    prompt.Clear();
    prompt.Press(answer);
    EXPECT_EQ(modMultiRegion::CheckCaseFilesExist(prompt, TimesFamily(), WorkPath(), "MR", {"REG1", "REG2"}, extension, found, true, true, message),
              answer == ui::Answer::Yes);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].defaultButton, defaultButton) << extension;
    EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(prompt.Messages()[0].text.ends_with(" such file(s) exist. Do you wish to proceed?"));
  }
}

}  // namespace
