/*
 * Drives the recognition of a technology library file and its linking to a model, with scripted
 * answers in place of message boxes and a scripted check dialog. A test stores the library's path,
 * and mostly a change stamp, in the model's tblUniversal before opening it, queues the answers and
 * then calls OpenAndRelinkTechnologyLibrary. The stored stamp picks the path: none means a first
 * link with a check, an equal one links at once, and a different one offers an update of the local
 * rows between two checks. Results are read from the model's link fields, the stored stamp, the
 * dialog captions and the child rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/value_helpers.h"
#include "database/universal_settings.h"
#include "support/scripted_check_window.h"
#include "library/library_check.h"
#include "library/library_link.h"
#include "library_model.h"
#include "support/library_fixture.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using library::LibraryCheck;
using Strings = std::vector<std::string>;

// The check dialog as the relink meets it: the run at activation, then the link button pressed or
// the dialog closed; every showing's caption is kept.
class LinkingCheckWindow : public testsupport::CheckOnlyDialogs {
 public:
  // The caption is taken after Form_Load, which sets the texts, and before the run. The button is
  // pressed only for a check ahead of the link; the showing after an update is just closed.
  // cmdCancel_Click ends both ways through, as every showing has to be closed.
  void ShowCheckLibrary(LibraryCheck& check) override {
    check.Form_Load();
    captions.push_back(check.controls.caption + " / " + check.controls.updateCaption);
    check.Form_Activate();
    if (press && check.m_bCheckBeforeUpdate) check.cmdUpdate_Click();
    check.cmdCancel_Click();
  }
  // False plays the user who closes the dialog without linking.
  bool press = true;
  Strings captions;
};

class LibraryLinkTest : public librarytest::LibraryModelTest {
 protected:
  // The model names the library; `lastUpdated` stored unless empty.
  void OpenNaming(const std::string& lastUpdated) {
    // Both settings go in before Open(), while the test still works through the model builder's
    // own connection.
    model().Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('TechnologyLibraryFilename', ?)",
                         {libraryFile.Path()});
    // With an empty text no row is added at all, which is how a model that has never been linked
    // looks.
    if (!lastUpdated.empty())
      model().Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('TechnologyLibraryLastUpdated', ?)",
                           {lastUpdated});
    // The fixture gives up its connection, so that the code under test can open the library by its
    // path.
    libraryFile.Close();
    Open();
    TheModel().TechnologyLibraryFile = libraryFile.Path();
  }
  // The change stamp as the library holds it, in the layer's date text.
  std::string LibraryStamp() {
    // Reads the stamp through a connection of its own that ends with the call. Tests can thus use
    // it as the argument of OpenNaming as well as after a link.
    libraryFile.Close();
    const auto db = dao::Database::Open(libraryFile.Path(), dao::OpenMode::ReadOnly);
    return modUtilities::NullToEmpty(db->Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'BASE'"));
  }
  // "(absent)" tells a stamp that was never stored from one that was.
  std::string LastUpdated() { return basGlob::GetTblUniversalValue(TheModel(), "TechnologyLibraryLastUpdated").TextOr("(absent)"); }

  testsupport::LibraryFixture libraryFile;
  LinkingCheckWindow window;
};

TEST_F(LibraryLinkTest, RecognitionTellsWhyAFileIsNoLibrary) {
  const std::string folder = programFolder.Path().string();
  // The temporary stream is destroyed at the end of the statement, so the bytes are on disk and
  // the file is closed before it is tested.
  std::ofstream(folder + "/random.mdb") << "these bytes are no database";
  // A valid database without any tables: it passes the test for a database and fails the one for
  // tblUniversal.
  dao::Database::Create(folder + "/bare.mdb")->Close();
  struct Case {
    const char* name;
    // A function rather than a path, because several cases alter the same library file and each
    // change must happen only when its case runs.
    std::function<std::string()> file;
    bool library;
    std::string text, title;
  } cases[] = {
      {"no name", [] { return std::string(); }, false, "", ""},
      {"missing", [&] { return folder + "/none.mdb"; }, false,
       "Unable to find Technology Data Library '" + folder +
           "/none.mdb'!\r\nYou will still be able to use this ZORVEL database, but only with existing local Library "
           "Technologies.\r\nPlease check with your administrator regarding the location of the library!",
       "Unable to find Technology Data Library"},
      {"random bytes", [&] { return folder + "/random.mdb"; }, false,
       "The file '" + folder + "/random.mdb' does not appear to be an Access database!", ""},
      {"no tblUNIVERSAL", [&] { return folder + "/bare.mdb"; }, false,
       "The file '" + folder + "/bare.mdb' is an Access database, but does not appear to be an ZORVEL database!", ""},
      {"flag False", [&] {
         // This case and the next three build on one another: the flag is set to False, emptied,
         // deleted and inserted again, so their order matters.
         libraryFile.Db().Execute("UPDATE tblUniversal SET [Value] = 'False' WHERE [Key] = 'IsLibraryDatabase'");
         libraryFile.Close();
         return libraryFile.Path();
       },
       false, "", "Not a Technology Library Database"},
      {"flag empty", [&] {
         libraryFile.Db().Execute("UPDATE tblUniversal SET [Value] = '' WHERE [Key] = 'IsLibraryDatabase'");
         libraryFile.Close();
         return libraryFile.Path();
       },
       false, "", "Not a Technology Library Database"},
      {"flag absent", [&] {
         libraryFile.Db().Execute("DELETE FROM tblUniversal WHERE [Key] = 'IsLibraryDatabase'");
         libraryFile.Close();
         return libraryFile.Path();
       },
       false, "", "Not a Technology Library Database"},
      {"a library", [&] {
         // A plain INSERT is enough because the case before has deleted the row. "yes" counts as a
         // set flag.
         libraryFile.Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('IsLibraryDatabase', 'yes')");
         libraryFile.Close();
         return libraryFile.Path();
       },
       true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = c.file();
    // A case with neither text nor title expects silence. That covers the real library and also
    // the empty name, where no library is configured and there is nothing to report.
    const bool warned = !c.text.empty() || !c.title.empty();
    if (warned) prompt.Press(ui::Answer::OK);
    prompt.Clear();
    if (warned) prompt.Press(ui::Answer::OK);
    EXPECT_EQ(modLibraryUtils::IsZorvelTechnologyDataLibraryDatabase(prompt, file), c.library);
    ASSERT_EQ(prompt.Messages().size(), warned ? 1u : 0u);
    if (!warned) continue;
    // The flag cases leave their text empty, because the message names a path that is known only
    // once the case has run.
    const std::string expected = c.text.empty() ? "The file '" + file +
                                                      "' is an ZORVEL database, but does not appear to be a Technology "
                                                      "Library Database!"
                                                : c.text;
    EXPECT_EQ(prompt.Messages()[0].text, expected);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  }

  // A library held exclusively elsewhere.
  const auto hold = libraryFile.HoldExclusively();
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modLibraryUtils::IsZorvelTechnologyDataLibraryDatabase(prompt, libraryFile.Path()));
  EXPECT_EQ(prompt.Texts().back(), "The file '" + libraryFile.Path() +
                                       "' is an Access database, but is currently opened for exclusive access by "
                                       "another user!\r\nPlease check with your administrator regarding the status "
                                       "of the library!");
}

TEST_F(LibraryLinkTest, TheLibraryMustHoldExactlyOneRegion) {
  struct Case {
    const char* name;
    const char* change;
    bool linked;
    std::string title;
  } cases[] = {
      {"one", "", true, ""},
      {"none", "DELETE FROM tblRegions WHERE Region = 'LIBREG'", false, "No Valid Region In Library Database"},
      {"two", "INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', 'OTHER', 'x', 3)",
       false, "Too Many Regions in Library Database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework sets up once per test, so the loop repeats it by hand to give each case its
    // own model and settings.
    TearDown();
    SetUp();
    Model();
    // libraryFile is a member and outlives TearDown, so a region changed by one case would still
    // be there in the next. Each case changes a new library instead and copies it over the old
    // file, with both closed so that the content is on disk and the target can be replaced.
    testsupport::LibraryFixture fresh;
    if (*c.change) fresh.Db().Execute(c.change);
    fresh.Close();
    libraryFile.Close();
    std::filesystem::copy_file(fresh.Path(), libraryFile.Path(), std::filesystem::copy_options::overwrite_existing);
    // Storing the library's own stamp makes the two equal. No question and no check dialog come in
    // between, and the region count alone decides.
    OpenNaming(LibraryStamp());
    if (!c.linked) prompt.Press(ui::Answer::OK);
    modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, window, nullptr, TheModel(), settings.WorkFolder,
                                                    settings.TextEditorPath);
    EXPECT_EQ(TheModel().TechnologyLibraryLinked, c.linked);
    // A refused library leaves no trace in the model: no region name and no open database.
    EXPECT_EQ(TheModel().TechnologyLibraryRegion, c.linked ? "LIBREG" : "");
    EXPECT_EQ(TheModel().TechnologyLibraryDatabase != nullptr, c.linked);
    if (!c.linked) EXPECT_EQ(prompt.Messages().back().title, c.title);
    EXPECT_TRUE(window.captions.empty());
    prompt.Clear();
  }
}


// A model of the -Library template whose REGION1 children follow their _LIBRARY parents: NCAP_COST
// of P1 by "×" 2 in BASE (a "U" row) and by "O" 7 in S2 (an "N" row), PRC_CAPACT by "+" 0.5.
class LibraryRelinkTest : public LibraryLinkTest {
 protected:
  // Declaring the constructor below takes away the implicit default one, which TEST_F needs.
  LibraryRelinkTest() = default;
  // The years come through the constructor because SetUp builds the model from them before the
  // test body runs.
  explicit LibraryRelinkTest(std::vector<int> modelYears) : modelYears_(std::move(modelYears)) {}
  void SetUp() override {
    LibraryLinkTest::SetUp();
    Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = modelYears_});
    // The first two rows, of region _LIBRARY, are the parents; the other three are their children
    // in REGION1. The children start with values that no operation on the parents would give, so
    // an update is easy to see.
    model()
        .Scenario("S2")
        .TimeSeries({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P1"}}, {10.0, 20.0})
        .TimeIndependent({.region = "_LIBRARY", .parameter = "PRC_CAPACT", .items = {"P1"}}, 8.0)
        .TimeSeries({.parameter = "NCAP_COST", .items = {"P1"}}, {1.0, 2.0})
        .TimeSeries({.parameter = "NCAP_COST", .items = {"P1"}, .scenario = "S2"}, {3.0, 4.0})
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"P1"}}, 1.0);
    dao::Database& db = model().Db();
    // Only the BASE time series row gets "U". The others keep "N", so the update is tried on rows
    // with different tags.
    db.Execute("UPDATE tblTDATA SET LibraryOperator = 'U' WHERE Region = 'REGION1' AND ScenarioName = 'BASE'");
    Map("NCAP_COST", "BASE", "×", 2.0);
    Map("NCAP_COST", "S2", "O", 7.0);
    Map("PRC_CAPACT", "BASE", "+", 0.5);
  }
  void Map(const std::string& parameter, const std::string& scenario, const dao::Value& operation, double number) {
    // The one number goes into both T2005 and T2010; the later periods of the map row stay empty.
    model().Db().Execute(
        "INSERT INTO tblMapLibraryItemsParametersToDatabase (Parameter, LibraryRegion, Item1Library, Item2Library, "
        "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation, T2005, T2010) "
        "VALUES (?, '_LIBRARY', 'P1', '-', '-', '-', ?, 'REGION1', 'P1', '-', '-', '-', ?, ?, ?)",
        {parameter, scenario, operation, number, number});
  }
  Strings ChildRows() {
    // One text per child row, sorted over both tables. There is no ifnull here, so a Null value
    // would make the whole text Null and fail the comparison.
    return testsupport::QueryColumn(
        Db(),
        "SELECT ScenarioName || ' ' || Parameter || ' ' || LibraryOperator || ' ' || T2005 || ' ' || T2010 FROM "
        "tblTDATA WHERE Region = 'REGION1' AND Item1 = 'P1' UNION ALL SELECT ScenarioName || ' ' || Parameter || ' ' || "
        "LibraryOperator || ' ' || [Value] FROM tblTIDDATA WHERE Region = 'REGION1' AND Item1 = 'P1' ORDER BY 1");
  }
  // The child rows as SetUp leaves them, in the sort order of ChildRows. Tests compare with this
  // to show that nothing was written.
  const Strings before = {"BASE NCAP_COST U 1.0 2.0", "BASE PRC_CAPACT N 1.0", "S2 NCAP_COST N 3.0 4.0"};

 private:
  std::vector<int> modelYears_ = {2005, 2010};
};

// The same under a model of 2005 to 2030, whose library holds 2005 to 2020 only.
class LibraryRelinkOfFewerPeriods : public LibraryRelinkTest {
 protected:
  LibraryRelinkOfFewerPeriods() : LibraryRelinkTest({2005, 2010, 2015, 2020, 2025, 2030}) {}
};

TEST_F(LibraryRelinkTest, AFirstLinkAsksRunsTheCheckAndStoresTheStampOnLink) {
  for (bool press : {true, false}) {
    SCOPED_TRACE(press ? "Link" : "closed");
    // Each way of leaving the dialog needs a model that has never been linked, so the fixture is
    // built anew.
    TearDown();
    SetUp();
    window.press = press;
    window.captions.clear();
    OpenNaming("");
    EXPECT_EQ(ChildRows(), before);
    // The Yes answers the question whether to go on with the first link.
    prompt.Press(ui::Answer::Yes).Press(ui::Answer::No);
    modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, window, nullptr, TheModel(), settings.WorkFolder,
                                                    settings.TextEditorPath);
    EXPECT_EQ(prompt.Messages()[0].text,
              "You have not linked to the Technology Library Database before.\r\nAn integrity check must be performed "
              "before the link is activated.\r\n\r\nDo you wish to continue?");
    EXPECT_EQ(prompt.Messages()[0].title, "Link to Technology Library Database?");
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Question);
    // A first link shows the dialog once only. The check after updating belongs to the path of a
    // changed library.
    EXPECT_EQ(window.captions, Strings{"Check Compatibility/Integrity Before Initial Linking / Link"});
    EXPECT_EQ(TheModel().TechnologyLibraryLinked, press);
    // Without a stored stamp the model still counts as never linked, so closing the dialog means
    // being asked again next time.
    EXPECT_EQ(LastUpdated(), press ? LibraryStamp() : "(absent)");
    // Even a completed first link leaves the data alone; only a changed library brings an update.
    EXPECT_EQ(ChildRows(), before);
    prompt.Clear();
  }
}

TEST_F(LibraryRelinkTest, AChangedLibraryUpdatesEveryMappedChildRowOnLinkAndUpdate) {
  // Any stamp other than the library's own will do. The old date reappears in the question as the
  // one the local data is based on.
  OpenNaming("1999-01-01 00:00:00");
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::No);
  modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, window, nullptr, TheModel(), settings.WorkFolder,
                                                  settings.TextEditorPath);
  EXPECT_EQ(prompt.Messages()[0].text,
            "It appears that the Library Database has been modified since you last linked to it: \r\n\r\n"
            "    Current Date Modified for Technology Library Database is: " + LibraryStamp() +
                "\r\n    Local Database based on Date Modified for Library Database of:  1999-01-01 00:00:00\r\n\r\n"
                "If you link to the Library Database, data for Library Technologies in your Local Database will be "
                "updated.\r\nBefore the link and update process occurs, various compatibility/integrity checks will "
                "be carried out.\r\n\r\nDo you wish to link to the Library Database and update the Library "
                "Technologies in your Local Database?");
  EXPECT_EQ(prompt.Messages()[0].title, "Library Database Modified");
  EXPECT_EQ(window.captions, (Strings{"Check Compatibility/Integrity Before Linking, Updating / Link and Update",
                                     "Check Compatibility/Integrity After Linking, Updating / Check"}));
  // BASE NCAP_COST is 10 × 2 and 20 × 2, and its tag goes from "U" to "×". PRC_CAPACT is 8 + 0.5.
  // The "O" row takes its own 7 for both years and ignores the parent's 10 and 20.
  EXPECT_EQ(ChildRows(), (Strings{"BASE NCAP_COST × 20.0 40.0", "BASE PRC_CAPACT + 8.5", "S2 NCAP_COST O 7.0 7.0"}));
  EXPECT_TRUE(TheModel().TechnologyLibraryLinked);
  EXPECT_EQ(TheModel().TechnologyLibraryRegion, "LIBREG");
  EXPECT_EQ(LastUpdated(), LibraryStamp());
}

TEST_F(LibraryRelinkTest, AMapRowWithoutOperationUndoesTheUpdateAndLeavesItUnlinked) {
  // Only the S2 map row loses its operation. The BASE rows can still be computed, so the test
  // shows whether their updates are undone as well.
  model().Db().Execute("UPDATE tblMapLibraryItemsParametersToDatabase SET Operation = NULL WHERE ScenarioName = 'S2'");
  OpenNaming("1999-01-01 00:00:00");
  // The third answer closes the error message.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::No).Press(ui::Answer::OK);
  modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, window, nullptr, TheModel(), settings.WorkFolder,
                                                  settings.TextEditorPath);
  EXPECT_EQ(prompt.Messages().back().text, "Error in OpenAndRelinkTechnologyLibrary: Error #94 - Invalid use of Null");
  EXPECT_EQ(prompt.Messages().back().title, "Error 94");
  EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Critical);
  EXPECT_FALSE(TheModel().TechnologyLibraryLinked);
  // The old stamp has to stay: with the new one stored, the next relink would take the library as
  // unchanged and never bring the child rows up to date.
  EXPECT_EQ(LastUpdated(), "1999-01-01 00:00:00");
  EXPECT_EQ(ChildRows(), before);
}

TEST_F(LibraryRelinkTest, TheSameStampLinksWithoutAQuestionAndADeclinedRelinkStillReadsTheLibrary) {
  // The stamps are compared without letter case.
  libraryFile.Stamp("Stamp Of Monday");
  OpenNaming("STAMP of monday");
  modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, window, nullptr, TheModel(), settings.WorkFolder,
                                                  settings.TextEditorPath);
  EXPECT_TRUE(TheModel().TechnologyLibraryLinked);
  EXPECT_TRUE(window.captions.empty());

  // The flag is reset by hand so that the second call starts from an unlinked model without
  // opening it again. The stamp is then made different to bring up the question, which is
  // declined.
  TheModel().TechnologyLibraryLinked = false;
  basGlob::SetTblUniversalValue(prompt, TheModel(), "TechnologyLibraryLastUpdated", dao::Value("1999-01-01 00:00:00"));
  prompt.Press(ui::Answer::No);
  modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, window, nullptr, TheModel(), settings.WorkFolder,
                                                  settings.TextEditorPath);
  EXPECT_FALSE(TheModel().TechnologyLibraryLinked);
  EXPECT_TRUE(window.captions.empty());
  EXPECT_EQ(ChildRows(), before);
  // Declining keeps the model unlinked, yet the library's tables can still be queried under their
  // names ending in Library.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblScenariosLibrary WHERE ScenarioName = 'BASE'").ToLong(), 1);
  EXPECT_GT(Db().Scalar("SELECT count(*) FROM tblItemsLibrary WHERE Region = 'LIBREG'").ToLong(), 0);
}

TEST_F(LibraryRelinkOfFewerPeriods, ALibraryOfFewerPeriodsLinksAndUpdates) {
  // Makes sure of the premise: four library periods against the model's six. If the fixture's
  // years changed, the test would no longer cover this case.
  ASSERT_EQ(libraryFile.Years(), (std::vector<int>{2005, 2010, 2015, 2020}));
  OpenNaming("1999-01-01 00:00:00");
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::No);
  modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, window, nullptr, TheModel(), settings.WorkFolder,
                                                  settings.TextEditorPath);
  EXPECT_EQ(window.captions, (Strings{"Check Compatibility/Integrity Before Linking, Updating / Link and Update",
                                     "Check Compatibility/Integrity After Linking, Updating / Check"}));
  // The values match those of the two-period model, because 2005 and 2010 are in the library too.
  // The extra 2025 and 2030 stop neither the link nor the update.
  EXPECT_EQ(ChildRows(), (Strings{"BASE NCAP_COST × 20.0 40.0", "BASE PRC_CAPACT + 8.5", "S2 NCAP_COST O 7.0 7.0"}));
  EXPECT_TRUE(TheModel().TechnologyLibraryLinked);
  EXPECT_EQ(LastUpdated(), LibraryStamp());
}

}  // namespace
