/*
 * Exports the unit tables of a model to a text file, imports such files, and checks the tables,
 * the messages shown to the user and the error log. The shared fixture holds the model, a prompt
 * whose answers are queued before the call that needs them, and a folder for the files. The export
 * tests start from a model with awkward rows and carry its file over to a second model. The import
 * tests feed handwritten files and cover malformed records, the Money units and a file that cannot
 * be opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exchange/units_file.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace {

using testsupport::TextRow;
using Rows = std::vector<TextRow>;
using Texts = std::vector<std::string>;

// The order matters: UnitsFile writes the sections in this order, and the import refuses a file
// that starts with another one.
constexpr const char* kHeaders[] = {"*** UNIT COMPONENTS ***", "*** UNITS ***", "*** UNIT GROUPS ***",
                                    "*** UNIT DEFAULTS ***", "*** CAPUNIT DEFAULTS ***"};

// A file of the five sections with the given records under each.
std::string UnitsFile(const std::vector<Texts>& records) {
  std::string text;
  // All five headers are written, even with fewer lists of records, so {{}, {"GJ\tGigajoules"}}
  // gives an empty first section, one unit and three empty sections.
  for (size_t i = 0; i < 5; ++i) {
    text += std::string(kHeaders[i]) + "\n";
    if (i < records.size())
      for (const std::string& record : records[i]) text += record + "\n";
  }
  return text;
}

class UnitsFileTest : public ::testing::Test {
 protected:
  // Opens a template copy of its own for the units to be exported from or imported into; the model
  // opened before ends.
  void Open() { model.emplace(); }
  dao::Database& Db() { return model->Db(); }
  void Exec(const std::string& sql) { Db().Execute(sql); }
  Rows Query(const std::string& sql) { return testsupport::QueryRows(Db(), sql); }
  // Every row of the five unit tables, sorted.
  std::map<std::string, Rows> UnitTables() {
    std::map<std::string, Rows> tables;
    for (const char* table : {"tblUNITCOMPONENTS", "tblUNITS", "tblUNITGROUPS", "tblUNITDEFAULTS", "tblCAPUNITDEFAULTS"}) {
      Rows rows = Query(std::string("SELECT * FROM ") + table);
      // Sorting makes two snapshots comparable with == whatever order the database returns the
      // rows in.
      std::sort(rows.begin(), rows.end());
      tables[table] = rows;
    }
    return tables;
  }
  bool Import(const std::string& text, bool addOnly = false, const std::string& note = "") {
    // The same file name is used for each import, so a later call replaces the text of the earlier
    // one.
    testsupport::WriteFile(folder.File("units.unt"), text);
    return ListUtils::ImportUnits(prompt, model->Model(), {3, folder.File("units.unt"), LogPath(), note, addOnly, nullptr, ""});
  }
  std::string LogPath() const { return folder.File("ImportUnits.log"); }
  std::string Log() const { return testsupport::ReadFile(LogPath()); }

  testsupport::TempSettings settingsStore;
  testsupport::StrictPrompt prompt;
  testsupport::TempDir folder;
  // Empty until Open is called. Db, Exec, Query and UnitTables dereference it, so a fixture has to
  // call Open in SetUp before it uses them.
  std::optional<testsupport::HandedModel> model;
};

// The source of the export: two Money units, a Money default, a default of two process sets,
// Null descriptions and no capacity-unit defaults.
class UnitsExport : public UnitsFileTest {
 protected:
  void SetUp() override {
    UnitsFileTest::SetUp();
    Open();
    // The template already has MEUR as its Money unit, so this second row makes the choice
    // ambiguous and the export writes two MONY lines.
    Exec("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'BEUR')");
    // This default is in the tables but not among the expected lines of the export, which leaves
    // Money defaults out.
    Exec("INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES ('E', 64, 'MONY', 'MEUR')");
    // 5 is 4 + 1, two flags in one value, and comes out in the file as two set names joined by a
    // plus sign: PRC+CHP.
    Exec("INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES ('T', 5, 'TACT', 'TWh')");
    Exec("INSERT INTO tblUNITCOMPONENTS (UnitComponent, Description, Display) VALUES ('XTRA', NULL, 0)");
    Exec("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('nul', NULL)");
    Exec("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('XTRA', 'nul')");
    // With the table empty, the fifth section of the export is a header with nothing under it.
    Exec("DELETE FROM tblCAPUNITDEFAULTS");
  }
  std::string Export(const std::string& note = "") {
    const std::string path = folder.File("export.unt");
    // A successful export ends with a message, so its answer has to be waiting before the call.
    prompt.Press(ui::Answer::OK);
    EXPECT_TRUE(ListUtils::ExportUnits(prompt, model->Model(), 3, path, note));
    return testsupport::ReadFile(path);
  }
};

TEST_F(UnitsExport, WritesTheFiveSectionsInTheirOrder) {
  const std::string file = Export();
  // Null descriptions become empty fields, as in "XTRA\t\tFalse" and "nul\t", and a Display of 0
  // is written as False. Units are sorted without regard to case: frac stands between Bvkm and GW,
  // where an order by character code would put it after TWh. The four lists given here leave the
  // fifth section empty.
  EXPECT_EQ(file, UnitsFile({{"COMM\tCommodity units\tTrue", "FRAC\tFractions and ratios\tFalse",
                              "M-MONY\tMacro money unit\tTrue", "MONY\tMoney unit\tTrue", "NONE\tNo unit\tFalse",
                              "TACT\tActivity units\tTrue", "TCAP\tCapacity units\tTrue",
                              "USRCON\tConstraint units\tTrue", "XTRA\t\tFalse", "YEARS\tYears\tFalse"},
                             {"BEUR\tBillion euros", "Bpkm\tBillion passenger-kilometres",
                              "Btkm\tBillion tonne-kilometres", "Bvkm\tBillion vehicle-kilometres", "frac\tFraction",
                              "GW\tGigawatts", "kt\tThousand tonnes", "MEUR\tMillion euros", "Mt\tMillion tonnes",
                              "Mta\tMillion tonnes per year", "none\tNo unit", "nul\t", "PJ\tPetajoules",
                              "PJa\tPetajoules per year", "TWh\tTerawatt-hours", "years\tYears"},
                             {"COMM\tBpkm", "COMM\tBtkm", "COMM\tBvkm", "COMM\tkt", "COMM\tMEUR", "COMM\tMt",
                              "COMM\tPJ", "COMM\tTWh", "FRAC\tfrac", "M-MONY\tBEUR", "MONY\tBEUR", "MONY\tMEUR",
                              "NONE\tnone", "TACT\tBpkm", "TACT\tBtkm", "TACT\tBvkm", "TACT\tkt", "TACT\tMt",
                              "TACT\tPJ", "TACT\tTWh", "TCAP\tGW", "TCAP\tMta", "TCAP\tPJa", "USRCON\tnone",
                              "XTRA\tnul", "YEARS\tyears"},
                             {"C\tUC_N\tUSRCON\tnone", "E\tDEM\tCOMM\tPJ", "E\tNRG\tCOMM\tPJ", "E\tENV\tCOMM\tkt",
                              "E\tMAT\tCOMM\tMt", "E\tFIN\tCOMM\tMEUR", "E\tELC\tTACT\tPJ", "E\tELC\tTCAP\tGW",
                              "E\tLTH\tTACT\tPJ", "E\tLTH\tTCAP\tGW", "T\tPRC\tTACT\tPJ", "T\tPRC\tTCAP\tPJa",
                              "T\tPRC+CHP\tTACT\tTWh"}}));
  EXPECT_EQ(prompt.Texts(), (Texts{"Units Settings information exported to disk as text file " +
                                   folder.File("export.unt") + "."}));
}

TEST_F(UnitsExport, AFailedExportLeavesTheEarlierFileAndSaysWhy) {
  const std::string earlier = Export("Note that this file is the first.");
  // 37 is the length of the expected tail: two line ends of 2 characters each and the note's 33.
  EXPECT_EQ(prompt.Texts().back().substr(prompt.Texts().back().size() - 37), "\r\n\r\nNote that this file is the first.");
  // The renamed table belongs to the last section, so the failure is set up for the end of the
  // export, when the other four sections can already be read.
  Exec("ALTER TABLE tblCAPUNITDEFAULTS RENAME TO tblCAPUNITDEFAULTS_gone");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(ListUtils::ExportUnits(prompt, model->Model(), 3, folder.File("export.unt"), ""));
  // rfind with position 0 tests for a prefix. The text after the error number is left open and
  // printed when the check fails.
  EXPECT_EQ(prompt.Texts().back().rfind("Unexpected error in ListUtils::ExportUnits: 3078 ", 0), 0u) << prompt.Texts().back();
  EXPECT_EQ(testsupport::ReadFile(folder.File("export.unt")), earlier);
  // The folder holds nothing but the earlier file, so the failed export may not leave a partial or
  // temporary one behind.
  EXPECT_EQ(testsupport::FilesIn(folder.Path()), (std::set<std::string>{"export.unt"}));
}

TEST_F(UnitsExport, AnotherDatabaseTakesEveryRowBesideItsOwnAndAgainChangesNothing) {
  Export();
  // Taken before Open below replaces the model, after which the source tables can no longer be
  // read.
  auto exported = UnitTables();
  // The file leaves the Money units alone (two MONY lines) and carries no Money defaults.
  const auto money = [](const TextRow& row) {
    // A row counts as Money when any of its columns is MONY or M-MONY, which serves both tables
    // although their columns differ. The component rows themselves stay in the expectation.
    return std::find(row.begin(), row.end(), "MONY") != row.end() || std::find(row.begin(), row.end(), "M-MONY") != row.end();
  };
  std::erase_if(exported["tblUNITGROUPS"], money);
  std::erase_if(exported["tblUNITDEFAULTS"], money);

  Open();  // the target
  // The target differs from the source in two ways: it has rows that the file lacks (the unit GJ,
  // its group and its default), and it has other values for rows that the file also carries (the
  // description of PJ and one default). The first kind must survive both imports, the second only
  // the add-only one.
  Exec("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('GJ', 'Gigajoules')");
  Exec("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('COMM', 'GJ')");
  Exec("INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES ('E', 64, 'COMM', 'GJ')");
  Exec("UPDATE tblUNITS SET UnitDesc = 'PJ of the target' WHERE UnitID = 'PJ'");
  Exec("UPDATE tblUNITDEFAULTS SET UnitDefault = 'TWh' WHERE Component = 'E' AND GroupFlags = 2");
  const auto own = UnitTables();

  // The add-only form keeps what the database has.
  prompt.Press(ui::Answer::OK);  // not shown: the strict prompt would report it
  // Forgets the export's message, so that the check for no texts sees this import alone.
  prompt.Clear();
  const std::string file = testsupport::ReadFile(folder.File("export.unt"));
  EXPECT_TRUE(Import(file, true));
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(Query("SELECT UnitDesc FROM tblUNITS WHERE UnitID = 'PJ'"), (Rows{{"PJ of the target"}}));
  EXPECT_EQ(Query("SELECT UnitDefault FROM tblUNITDEFAULTS WHERE Component = 'E' AND GroupFlags = 2"), (Rows{{"TWh"}}));

  prompt.Press(ui::Answer::OK);
  // Without add-only the file wins: the loop over the exported rows requires the source's
  // description of PJ and its default to be back.
  EXPECT_TRUE(Import(file));
  const auto imported = UnitTables();
  for (const auto& [table, rows] : exported)
    for (const TextRow& row : rows)
      EXPECT_NE(std::find(imported.at(table).begin(), imported.at(table).end(), row), imported.at(table).end())
          << table << " lacks " << ::testing::PrintToString(row);
  // tblUNITS and tblUNITDEFAULTS are left out because the import overwrites values there, so the
  // target's old rows need not be found unchanged. The GJ unit is checked on its own below.
  for (const auto& [table, rows] : own)
    for (const TextRow& row : rows)
      if (table != "tblUNITS" && table != "tblUNITDEFAULTS")
        EXPECT_NE(std::find(imported.at(table).begin(), imported.at(table).end(), row), imported.at(table).end())
            << table << " lost " << ::testing::PrintToString(row);
  EXPECT_EQ(Query("SELECT UnitDesc FROM tblUNITS WHERE UnitID = 'GJ'"), (Rows{{"Gigajoules"}}));
  // 65 is the number of lines in the file: 10 components, 16 units, 26 group lines and 13
  // defaults. The three Money group lines are counted although the import leaves the Money units
  // alone.
  EXPECT_EQ(prompt.Texts().back(), "65 units settings records were successfully imported.");

  prompt.Press(ui::Answer::OK);
  // A repeated import must neither duplicate rows nor change them.
  EXPECT_TRUE(Import(file));
  EXPECT_EQ(UnitTables(), imported);
}

class UnitsImport : public UnitsFileTest {
 protected:
  void SetUp() override {
    UnitsFileTest::SetUp();
    Open();
  }
};

TEST_F(UnitsImport, MalformedFilesAreLoggedCountedAndDecidedOn) {
  // A missing section is reported twice with different wording, first as an import of a scenario
  // and then as one of units settings. The log begins with the first wording.
  const std::string fatalScenario = "Fatal error: compulsory section '*** UNIT COMPONENTS ***' is missing!\r\nImport Scenario will be cancelled.";
  const auto fatal = [](const std::string& header) {
    return "Fatal error: compulsory section " + header + " is missing!\r\nImport Units Settings will be cancelled.";
  };
  // The log writes its entries with LF line ends.
  const auto LogLines = [](std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text + "\n";
  };
  const std::string proceed = "Proceed with Import Units Settings?";
  // Builds the question asked when some records are bad. Answering No to it skips the log and
  // leads on to the separate question whether to proceed.
  const auto partly = [](int good, int bad) {
    return std::to_string(good) + " units settings records can be imported, but " + std::to_string(bad) +
           " records cannot be imported.\r\nDo you wish to see the error log before deciding whether or not to "
           "proceed with the import?";
  };
  // Each case gives the answers in the order they are used, the exact messages, the start of the
  // log, and whether the tables end up different.
  struct Case {
    const char* what;
    std::string file;
    std::vector<ui::Answer> answers;
    Texts messages;
    std::string log;
    bool changed;
  };
  const std::string units = std::string(kHeaders[1]) + "\n";
  // Record numbers in the log are line numbers of the file, with headers counted. In the case of
  // three fields the bad line follows two headers and is record 3; in the capacity case it follows
  // five and is record 6. In the unknown set case the Money default is counted neither as good nor
  // as bad, hence partly(0, 1) for two lines.
  const std::vector<Case> cases = {
      {"a first line that is no header", "COMM\tCommodity units\tTrue\n" + UnitsFile({}), {ui::Answer::OK, ui::Answer::OK},
       {fatalScenario, fatal(kHeaders[0])}, LogLines(fatalScenario), false},
      {"sections out of order", units + UnitsFile({}), {ui::Answer::OK, ui::Answer::OK},
       {fatalScenario, fatal(kHeaders[0])}, LogLines(fatalScenario), false},
      {"a repeated section, empty lines, blanks and quotes",
       UnitsFile({{}, {"\"GJ\" \t  Gigajoules  "}, {"", "COMM\tGJ"}}) + units + "\n Tcal\t\"Teracalories\"\n",
       {ui::Answer::OK}, {"3 units settings records were successfully imported."}, "", true},
      {"a units line of three fields", UnitsFile({{}, {"GJ\tGigajoules\textra"}}),
       {ui::Answer::No, ui::Answer::No, ui::Answer::OK}, {partly(0, 1), proceed, "Import Units Settings cancelled."},
       "Record 3 has wrong number of arguments\nGJ\tGigajoules\textra\n\n", false},
      {"an unknown set", UnitsFile({{}, {}, {}, {"T\tPRC+NOSUCH\tTACT\tPJ", "E\tDEM\tMONY\tMEUR"}}),
       {ui::Answer::No, ui::Answer::Yes, ui::Answer::OK}, {partly(0, 1), proceed, "0 units records were successfully imported."},
       "Record 5 contains unknown sets as follows:\n", false},
      {"a capacity default that is no number", UnitsFile({{}, {}, {}, {}, {"T\tCHP\tabc", "T\tHPL\t2.5"}}),
       {ui::Answer::No, ui::Answer::Yes, ui::Answer::OK}, {partly(1, 1), proceed, "1 units records were successfully imported."},
       "Record 6 has error: Type mismatch\nT\tCHP\tabc\n\n", true},
      {"a file ending with its last header", UnitsFile({{}, {"GJ\tGigajoules"}}), {ui::Answer::OK},
       {"1 units settings records were successfully imported."}, "", true},
      {"a file of only its first header", std::string(kHeaders[0]) + "\n", {ui::Answer::OK, ui::Answer::OK},
       {"Fatal error: compulsory section '*** UNITS ***' is missing!\r\nImport Scenario will be cancelled.", fatal(kHeaders[1])},
       "Fatal error: compulsory section '*** UNITS ***' is missing!\nImport Scenario will be cancelled.\n", false},
  };
  for (const Case& c : cases) {
    // The transaction is rolled back at the end of the round, so units imported by one case are
    // not found by the next.
    Db().BeginTrans();
    const auto before = UnitTables();
    prompt.Clear();
    for (ui::Answer answer : c.answers) prompt.Press(answer);
    Import(c.file);
    EXPECT_EQ(prompt.Texts(), c.messages) << c.what;
    // The comparison covers as many characters as the case expects, so what follows in the log is
    // not checked.
    EXPECT_EQ(Log().substr(0, c.log.size()), c.log) << c.what;
    EXPECT_EQ(UnitTables() != before, c.changed) << c.what;
    Db().Rollback();
  }
  // Counted over all the cases together: neither a fatal error nor a rejected record may beep.
  EXPECT_EQ(prompt.BeepCount(), 0);
}

TEST_F(UnitsImport, TheFilesMoneyUnitsAreOfferedOnlyWhenTheyAreSingleAndNew) {
  const Texts moneyUnits = {"MUSD\tMillion dollars", "BUSD\tBillion dollars"};
  const std::string file = UnitsFile({{}, moneyUnits, {"M-MONY\tBUSD", "MONY\tMUSD"}});
  // The first answer declines the new Money units, the second closes the final message. The group
  // query below therefore still finds BEUR and MEUR.
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);
  Import(file);
  EXPECT_EQ(prompt.Messages()[0].title, "New Money and Macro Money Units taken from .UNT file?");
  EXPECT_EQ(prompt.Texts()[0],
            "The Money and Macro Money Units in the .UNT file are:\r\n    MUSD and BUSD respectively.\r\n\r\nDo you "
            "wish these to become the new Money and Macro Money Units in the target database?");
  EXPECT_EQ(Query("SELECT UnitID FROM tblUNITGROUPS WHERE UnitComponent IN ('MONY', 'M-MONY') ORDER BY 1"),
            (Rows{{"BEUR"}, {"MEUR"}}));

  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  Import(file);
  EXPECT_EQ(Query("SELECT UnitComponent, UnitID FROM tblUNITGROUPS WHERE UnitComponent IN ('MONY', 'M-MONY') ORDER BY 1"),
            (Rows{{"M-MONY", "BUSD"}, {"MONY", "MUSD"}}));
  // Taking over a Money unit also changes the rows of the item '_', which must not keep the former
  // unit.
  EXPECT_EQ(Query("SELECT DISTINCT UnitID FROM tblITEMSUNITS WHERE Item = '_' AND UnitComponent = 'MONY'"),
            (Rows{{"MUSD"}}));

  // The same units again, two MONY lines, or a note: no question.
  for (const auto& [text, note] : std::vector<std::pair<std::string, std::string>>{
           {file, ""},
           {UnitsFile({{}, moneyUnits, {"M-MONY\tBUSD", "MONY\tMUSD", "MONY\tBUSD"}}), ""},
           {UnitsFile({{}, moneyUnits, {"M-MONY\tMEUR", "MONY\tBEUR"}}), "Note that the money units were ignored."}}) {
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    Import(text, false, note);
    // One text means that the final message was all the user saw.
    EXPECT_EQ(prompt.Texts().size(), 1u) << text;
  }
  // This is the text of the last round. The 4 records are two units and two group lines, and the
  // note follows after an empty line.
  EXPECT_EQ(prompt.Texts()[0], "4 units settings records were successfully imported.\r\n\r\nNote that the money units were ignored.");
}

// A Money unit that the database cannot take (no such unit) leaves both Money units as they were
// and rejects both lines, which the user is asked about.
TEST_F(UnitsImport, MoneyUnitsChangeTogetherOrNotAtAll) {
  // Reads the Money units from both places that hold them, so a change made in one and not in the
  // other shows up as a difference.
  const std::string moneyRows = "SELECT UnitComponent, UnitID FROM tblUNITGROUPS WHERE UnitComponent IN ('MONY', "
                                "'M-MONY') UNION ALL SELECT DISTINCT UnitComponent, UnitID FROM tblITEMSUNITS WHERE "
                                "Item = '_' AND UnitComponent IN ('MONY', 'M-MONY') ORDER BY 1, 2";
  const Rows before = Query(moneyRows);
  // XUSD is not a known unit. It stands on the second line both times, once as the Macro Money
  // unit and once as the Money unit, so the valid unit of the pair is tried in both roles.
  for (const Texts& groups : {Texts{"MONY\tMUSD", "M-MONY\tXUSD"}, Texts{"M-MONY\tMUSD", "MONY\tXUSD"}}) {
    SCOPED_TRACE(groups[1]);
    prompt.Clear();
    // The answers in order: take the file's Money units, do not show the log, proceed with the
    // import, close the final message.
    prompt.Press(ui::Answer::Yes).Press(ui::Answer::No).Press(ui::Answer::Yes).Press(ui::Answer::OK);
    EXPECT_TRUE(Import(UnitsFile({{}, {"MUSD\tMillion dollars"}, groups})));
    // Stops the test here on a wrong count, because the checks below index the texts up to 3.
    ASSERT_EQ(prompt.Texts().size(), 4u);
    EXPECT_EQ(prompt.Texts()[1].rfind("1 units settings records can be imported, but 2 records cannot be imported.", 0),
              0u);
    EXPECT_EQ(prompt.Texts()[3], "1 units records were successfully imported.");
    EXPECT_EQ(Query(moneyRows), before);
    // The valid unit line is imported even though both Money lines are rejected: it is the 1 in "1
    // units records". In the second round the unit is already there and is counted again.
    EXPECT_EQ(Query("SELECT UnitID FROM tblUNITS WHERE UnitID = 'MUSD'"), Rows{{"MUSD"}});
    const std::string log = Log();
    // The file has a header, a header, the unit and a header before the groups, so the two
    // rejected lines are records 5 and 6. The entries also fix their order in the log.
    for (const std::string& entry : {std::string("Record 5 has error: "), "\n" + groups[0] + "\n\nRecord 6 has error: ",
                                     "\n" + groups[1] + "\n"})
      EXPECT_NE(log.find(entry), std::string::npos) << entry << "\n" << log;
  }
}

TEST_F(UnitsImport, AFileThatCannotBeOpenedChangesNothing) {
  const auto before = UnitTables();
  // The failure is reported in a message, not thrown, and that message needs an answer.
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(
      ListUtils::ImportUnits(prompt, model->Model(), {3, folder.File("missing.unt"), LogPath(), "", false, nullptr, ""}));
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in ListUtils::ImportUnits: 53 ", 0), 0u) << prompt.Texts()[0];
  EXPECT_EQ(UnitTables(), before);
}

}  // namespace
