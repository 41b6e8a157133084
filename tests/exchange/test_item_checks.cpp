/*
 * Checks item names, descriptions, sets and units as the import reads them, from the rules for one
 * cell up to whole declaration, Sets: and Units: records. The cell validators return a verdict and
 * fill a text with the broken rules. The record checks build on such rules, raise error flags,
 * write an entry to the run's log and add to its count of bad records. A new run gives an empty
 * log and a count of 0, so the tables start one for each case. The records are numbered 7
 * throughout, which is the number in the expected messages.
 */
#include <gtest/gtest.h>

#include "core/text_helpers.h"
#include "engine_test.h"
#include "exchange/item_record_checks.h"
#include "exchange/item_validators.h"

namespace exchangetest {
namespace {

using exchange::ItemUnit;
using Units = std::vector<ItemUnit>;

// An entry is the message, the record's line as it was read and an empty line. The line is not
// converted, so its tabs stay in the log.
std::string LogEntry(const std::string& message, const std::string& line) { return message + "\n" + line + "\n\n"; }

// Sets of component 5 (the template has none) so that a "U" declaration can pass.
class ItemChecks : public EngineTest {
 protected:
  // The base class sets up first because the inserts need its database. UCSET gets flag 1, which
  // is the value that the U declaration in Declarations expects back.
  void SetUp() override {
    EngineTest::SetUp();
    Exec("INSERT INTO tblGROUPS (Component, [Group], Flag, NewGroup) VALUES ('5', 'UCSET', 1, 'UCSET')");
    Exec("INSERT INTO tblCREATEITEM (Component, FlagsSelected, FlagsNext, FlagsNext2, FlagsNext3) "
         "VALUES ('5', 1, 0, 0, 0)");
  }
};

TEST_F(ItemChecks, ItemNameRules) {
  NewRun();
  // The limit comes from the model, so the long names below are built from it: exactly the width
  // passes, one more fails.
  const int width = TheModel().ItemNameWidth;
  const std::string first = "The first character of an Item Name must begin with an alphabetic character.";
  // Positions count characters from 1. In "A%B&C!" the & at 4 is allowed, which leaves 2 and 6.
  const auto illegal = [](const std::string& positions) {
    return "Illegal character at position(s) " + positions +
           ". The second and subsequent characters of an Item Name must be alphanumeric, else one of "
           "'_', '-', '&', '.'.";
  };
  const auto tooLong = [width](int length) {
    return "This Item Name comprises " + std::to_string(length) + " characters. An Item Name must not exceed " +
           std::to_string(width) + " characters.";
  };
  struct Case {
    std::string name;
    bool admitPseudoRegions;
    std::string rules;  // "" when the name passes
  };
  // An empty name passes here. Broken rules are joined by a line break: "9 X" fails for its first
  // character and for the blank at 2. The pseudo regions pass in capitals and when admitted, so
  // "_global" fails. The string literals are split after the hex escapes because a following A or
  // B would be read as another hex digit.
  const std::vector<Case> cases = {
      {"", false, ""},
      {"elc_1-a&b.c", false, ""},
      {"1AB", false, first},
      {"A B", false, illegal("2")},
      {"A%B&C!", false, illegal("2,6")},
      {"-", false, first},
      {"9 X", false, first + "\r\n" + illegal("2")},
      {"A\xC3\x89" "B", false, illegal("2")},  // a non-ASCII letter is one character
      {"\xC3\x89" "A", false, first},
      {std::string(static_cast<std::size_t>(width), 'A'), false, ""},
      {std::string(static_cast<std::size_t>(width) + 1, 'A'), false, tooLong(width + 1)},
      {"_GLOBAL", true, ""},
      {"_LIBRARY", true, ""},
      {"_GLOBAL", false, first},
      {"_global", true, first},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with text in it to show that the check empties it for a good name and does not append
    // to it for a bad one.
    std::string rules = "left over";
    EXPECT_EQ(modNewImportExcel::IsValidItemName(c.name, rules, c.admitPseudoRegions, width), c.rules.empty());
    EXPECT_EQ(rules, c.rules);
  }
}

TEST_F(ItemChecks, DescriptionRules) {
  const std::string quotes =
      "Illegal single quote or double quote character at position(s) 3,7. An Item Description must not contain "
      "single or double quotes.";
  const std::string tooLong =
      "This Item Description comprises 101 characters. An Item Description must not exceed 100 characters.";
  struct Case {
    std::string description;
    std::string rules;
  };
  // The limit counts characters and not bytes: 99 letters and one accented letter are 100
  // characters in 101 bytes, and pass. In ab'def" the quotes stand at 3 and 7; with 94 more
  // letters the length is 101 and both rules are reported.
  const std::vector<Case> cases = {
      {std::string(100, 'd'), ""},
      {std::string(99, 'd') + "\xC3\xA9", ""},  // 100 characters, 101 bytes
      {std::string(101, 'd'), tooLong},
      {"ab'def\"", quotes},
      {"ab'def\"" + std::string(94, 'd'), quotes + "\r\n" + tooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    std::string rules;
    EXPECT_EQ(modNewImportExcel::IsValidItemDescription(c.description, rules), c.rules.empty());
    EXPECT_EQ(rules, c.rules);
  }
}

TEST_F(ItemChecks, SetCellsAndUnitCells) {
  exchange::ImportRun& r = NewRun();
  EXPECT_TRUE(modNewImportExcel::HasOnlySetListCharacters(""));
  EXPECT_TRUE(modNewImportExcel::HasOnlySetListCharacters("COM,com_TSL"));
  EXPECT_FALSE(modNewImportExcel::HasOnlySetListCharacters("COM1"));
  EXPECT_EQ(modNewImportExcel::CountIfNotEmpty("x"), 1);
  EXPECT_EQ(modNewImportExcel::CountIfNotEmpty(""), 0);

  // A value that no list of sets here gives. It must survive the first call, which stops at the
  // blank in "COM, NRG" before any set is looked up.
  std::int32_t flags = 12345;
  std::string rules;
  EXPECT_FALSE(modNewImportExcel::IsValidSetMembershipsList("COM, NRG", "E", flags, rules, r));
  EXPECT_EQ(flags, 12345);
  EXPECT_EQ(rules, "COM, NRG contains illegal characters. A comma-delimited list of Sets is required, with each Set "
                   "having alphabetic characters or _.");
  EXPECT_TRUE(modNewImportExcel::IsValidSetMembershipsList("COM,NRG", "E", flags, rules, r));
  // The flags of the sets are added: COM is 1 and NRG is 4.
  EXPECT_EQ(flags, 5);
  EXPECT_EQ(rules, "");
  // COM exists, but alone it does not lead to a leaf of the tree, so it is refused where COM,NRG
  // passed.
  EXPECT_FALSE(modNewImportExcel::IsValidSetMembershipsList("COM", "E", flags, rules, r));
  EXPECT_EQ(rules, "COM is not a valid Set Memberships specification.   The set(s) COM do not define a leaf node in "
                   "the Commodity Set Membership tree.");

  // Unlike the check of the sets, which empties the text on success, CheckUnit leaves it alone
  // when the unit is good. The unit is found in other letter case too.
  rules = "kept";
  EXPECT_TRUE(modNewImportExcel::CheckUnit("TACT", "Activity Unit", "pj", rules, r));
  EXPECT_EQ(rules, "kept");
  // PJ was accepted for TACT just above: a unit is valid for a component, not in general.
  EXPECT_FALSE(modNewImportExcel::CheckUnit("TCAP", "Capacity Unit", "PJ", rules, r));
  EXPECT_EQ(rules, "PJ is not a valid Capacity Unit.");
  // An unknown unit component is reported through the same text and verdict and does not throw.
  EXPECT_FALSE(modNewImportExcel::CheckUnit("MONY", "Money", "MEUR", rules, r));
  EXPECT_EQ(rules, "Called modGlobals:CheckUnit with illegal value for sUnitComponent: 'MONY'. Please contact Veltrane!");
}

TEST_F(ItemChecks, EveryAspectOfARowIsCheckedAndLogged) {
  exchange::ImportRun& r = NewRun();
  bool nameWrong = false, setsWrong = false, unitsWrong = false;
  std::int32_t flags = 0;
  modNewImportExcel::CheckItemNameAndDescription(nameWrong, "1X", "it's", r);
  modNewImportExcel::CheckSetMembershipsSpec(setsWrong, "COM,DEM,ELC", "E", flags, r);
  modNewImportExcel::CheckUnitsSpec(unitsWrong,
                                    {{"COMM", "Commodity Unit", "PJ"},
                                     {"TACT", "Activity Unit", "GW"},
                                     {"TCAP", "Capacity Unit", "XX"}},
                                    r);
  EXPECT_TRUE(nameWrong && setsWrong && unitsWrong);
  // The flags are filled in although the list is refused: COM 1, DEM 2 and ELC 64 make 67.
  EXPECT_EQ(flags, 67);
  // The name and the description count separately although they share one error flag, the sets add
  // one and the units add one. The two wrong units share a single entry, which makes 4 and not 5.
  EXPECT_EQ(r.BadRecordCount, 4);
  EXPECT_EQ(LogText(),
            "Record 7 has an Item Name that does not obey ZORVEL conventions.\n"
            "The first character of an Item Name must begin with an alphabetic character.\n\n"
            "Record 7 has an Item Description that does not obey ZORVEL conventions.\n"
            "Illegal single quote or double quote character at position(s) 3. An Item Description must not contain "
            "single or double quotes.\n\n"
            "Record 7 does not have a valid ZORVEL Set Memberships specification.\n"
            "COM,DEM,ELC is not a valid Set Memberships specification.   The set(s) ELC are not valid Additional "
            "Characterization sets for the leaf node COM+DEM in the Commodity Set Membership tree.\n\n"
            "Record 7 does not have a valid Units specification.\n"
            "  GW is not a valid Activity Unit.  XX is not a valid Capacity Unit.\n\n");

  exchange::ImportRun& clean = NewRun();
  // The flags are still true from the first run, so a good row has to set them back to false and
  // not merely leave them.
  modNewImportExcel::CheckItemNameAndDescription(nameWrong, "ELC2", "Electricity", clean);
  modNewImportExcel::CheckUnitsSpec(unitsWrong, {{"COMM", "Commodity Unit", "PJ"}}, clean);
  EXPECT_FALSE(nameWrong || unitsWrong);
  EXPECT_EQ(clean.BadRecordCount, 0);
  EXPECT_EQ(LogText(), "");
}

// The defaults describe a declaration without sets, units or errors, so a case names just what
// differs. The messages are written with carriage returns as the checks build them; the test turns
// those into plain line feeds, as the log has them.
struct DeclarationCase {
  std::string line;
  std::string component = "";
  std::string item = "";
  std::string description = "";
  Units units = {};
  std::int32_t flags = 0;
  std::string comment = "";
  std::string raised = "";              // N item name, S sets, U units
  std::vector<std::string> log = {};    // messages of the entries, in order
};

// Folds the three error flags into one short text, so that a failure shows at once which are
// raised.
std::string Raised(const exchange::ItemDeclaration& d) {
  return std::string(d.ItemError ? "N" : "") + (d.SetsError ? "S" : "") + (d.UnitsError ? "U" : "");
}

TEST_F(ItemChecks, Declarations) {
  const std::string sets = "Record 7 for Item ";
  // The fields after the leading tab are component, item, description, units, sets and comment.
  // Units go by place: ",PJa" for T leaves the first empty and gives TCAP alone. With too many
  // units the list stays empty while the flags are still read. In a comment {/n} becomes a line
  // break and {/t} a tab, while other braces, {/N} included, stay as they are. The name "-" passes
  // for X and is refused for E.
  const std::vector<DeclarationCase> cases = {
      {"\tU\tUCX\tA rule\tPJ\tUCSET", "5", "UCX", "A rule", {}, 1},
      {"\tT\tPNEW\t New plant \tPJ,PJa\tPRC\tline1{/n}line2{/t}x{a}{/N}", "T", "PNEW", "New plant",
       {{"TACT", "PJ"}, {"TCAP", "PJa"}}, 1, "line1\r\nline2\tx{a}{/N}"},
      {"\tT\tPACT\t\tPJ\tPRC", "T", "PACT", "", {{"TACT", "PJ"}}, 1},
      {"\tT\tPCAP\t\t,PJa\tPRC", "T", "PCAP", "", {{"TCAP", "PJa"}}, 1},
      {"\tE\tE2\t\tPJ,PJ\tCOM,NRG", "E", "E2", "", {}, 5, "", "U", {"Record 7 has too many units for component E"}},
      {"\tC\tUC2\t\tnone,none,none\tUC_N", "C", "UC2", "", {}, 1, "", "U",
       {"Record 7 has too many units for component C"}},
      {"\tT\tP3\t\tPJ,PJa,GW\tPRC", "T", "P3", "", {}, 1, "", "U", {"Record 7 has too many units for component T"}},
      {"\tD\tCG2\t\tPJ\tCOM_GRP,CG_USER", "D", "CG2", "", {{"COMM", "PJ"}}, 3},
      {"\tE\tE3\t\t\tCOM,NRG", "E", "E3", "", {}, 5},
      {"\tE\tE4\t\tXX\tCOM,NRG", "E", "E4", "", {}, 5, "", "U", {"Record 7 has illegal UnitID"}},
      {"\tE\tE5\t\tPJa\tCOM,NRG", "E", "E5", "", {}, 5, "", "U",
       {"Record 7 has illegal UnitComponent, UnitID combination"}},
      {"\tX\t-\tUnused\t\t", "X", "-", "Unused"},
      {"\tE\t-\t\t\tCOM,NRG", "E", "-", "", {}, 5, "", "N",
       {sets + "- in Region REGION1 has illegal Item Name, as follows:\r\n"
               "The first character of an Item Name must begin with an alphabetic character."}},
      {"\tE\tTOTAL_COM\t\t\tCOM", "E", "TOTAL_COM", "", {}, 1},
      {"\tX\tXI\t\t\tFOO", "X", "XI", "", {}, 0, "", "S",
       {sets + "XI in Region REGION1 has Set Membership problems as follows:\r\n"
               "Unable to find set FOO in ZORVEL database for the Unused Position component."}},
      {"\tW\tTS1\t\t\tZOR_TS", "W", "TS1", "", {}, 0, "", "S",
       {sets + "TS1 in Region REGION1 has Set Membership problems as follows:\r\n"
               "  Unable to find set ZOR_TS in ZORVEL database for the TimeSlice component.\r\n"
               "  The set(s)  do not define a leaf node in the TimeSlice Set Membership tree."}},
  };
  for (const DeclarationCase& c : cases) {
    SCOPED_TRACE(c.line);
    exchange::ImportRun& r = NewRun();
    const exchange::ImportRecord record = Record(c.line);
    const exchange::ItemDeclaration d = ListUtils::CheckItemDeclarationRecord(r, "REGION1", record);
    EXPECT_EQ(d.Component, c.component);
    EXPECT_EQ(d.Item, c.item);
    EXPECT_EQ(d.Description, c.description);
    EXPECT_EQ(d.Units.List, c.units);
    EXPECT_EQ(d.GroupFlags, c.flags);
    EXPECT_EQ(d.Comment, c.comment);
    // Stays 0 even for the comment that spans two lines.
    EXPECT_EQ(d.CommentLineCount, 0);
    EXPECT_EQ(Raised(d), c.raised);
    std::string log;
    for (const std::string& message : c.log) log += LogEntry(modUtilities::ReplaceAll(message, "\r\n", "\n"), c.line);
    EXPECT_EQ(LogText(), log);
    // One bad record is counted for each log entry, so a case without messages must also leave the
    // count at 0.
    EXPECT_EQ(r.BadRecordCount, static_cast<long>(c.log.size()));
  }
}

TEST_F(ItemChecks, UnitsOfOneDeclarationNeverReachTheNext) {
  // Both records go through the same run, since units kept in the run from the first would show up
  // in the second.
  exchange::ImportRun& r = NewRun();
  const exchange::ItemDeclaration three =
      ListUtils::CheckItemDeclarationRecord(r, "REGION1", Record("\tT\tP3\t\tPJ,PJa,GW\tPRC"));
  EXPECT_TRUE(three.UnitsError);
  const exchange::ItemDeclaration one =
      ListUtils::CheckItemDeclarationRecord(r, "REGION1", Record("\tE\tE1\t\tPJ\tCOM,NRG"));
  EXPECT_FALSE(one.UnitsError);
  EXPECT_EQ(one.Units.List, (Units{{"COMM", "PJ"}}));
}

TEST_F(ItemChecks, ThirtyOneSetNamesReachTheCaller) {
  exchange::ImportRun& r = NewRun();
  // COM and 30 times NRG make 31 names. For a declaration the exception passes through to the
  // caller, whereas CheckSetsRecord, at the end of SetsRecords, turns the same overflow into a log
  // entry.
  std::string sets = "COM";
  for (int i = 0; i < 30; ++i) sets += ",NRG";
  EXPECT_THROW(ListUtils::CheckItemDeclarationRecord(r, "REGION1", Record("\tE\tE1\t\tPJ\t" + sets)),
               std::out_of_range);
}

TEST_F(ItemChecks, SetsRecords) {
  struct Case {
    std::string component;
    bool regionMode;
    std::string line;
    std::int32_t flags;  // 99: left as it was
    std::string log;     // the one message, "" for none
  };
  // The names are matched in their exact letters: zor_ts is not found and gives 0. COM, NRG and
  // ELC give 1 + 4 + 64 = 69. A line without names is refused before the flags are written, so
  // they stay at 99. An unknown name beside a known one keeps the known one's flag, as REGION with
  // NOPE gives 1.
  const std::vector<Case> cases = {
      {"W", false, "Sets:\tZOR_TS\tANNUAL", 3, ""},
      {"W", false, "Sets:\tzor_ts", 0,
       "Record 7 for Item IT in Region REGION1 has Set Membership problems as follows:\r\n"
       "  Unable to find set zor_ts in ZORVEL database for the TimeSlice component.\r\n"
       "  The set(s)  do not define a leaf node in the TimeSlice Set Membership tree."},
      {"E", false, "Sets:\tCOM\tNRG\tELC", 69, ""},
      {"E", false, "Sets:", 99, "Record 7 for Item IT in Region REGION1 has wrong number of arguments"},
      {"@", true, "Sets:", 99, "Record 7 for Region REGION1 has wrong number of arguments"},
      {"@", true, "Sets:\tREGION\tNOPE", 1,
       "Record 7 for Region REGION1 has Set Membership problems as follows:\r\n"
       "Unable to find set NOPE in ZORVEL database for the Region component."},
  };
  // Flag 1 for the set REGION of component @, so that the last case has one name to find and one
  // to miss.
  Exec("INSERT INTO tblGROUPS (Component, [Group], Flag, NewGroup) VALUES ('@', 'REGION', 1, 'REGION')");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    exchange::ImportRun& r = NewRun();
    bool error = false;
    std::int32_t flags = 99;
    const exchange::ImportRecord record = Record(c.line);
    // In region mode the region's name is passed in place of the item's, and the messages then
    // speak of the Region alone.
    ListUtils::CheckSetsRecord(r, error, flags, c.component, "REGION1", c.regionMode ? "REGION1" : "IT", record,
                               c.regionMode);
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(error, !c.log.empty());
    EXPECT_EQ(LogText(), c.log.empty() ? "" : LogEntry(modUtilities::ReplaceAll(c.log, "\r\n", "\n"), c.line));
  }

  exchange::ImportRun& r = NewRun();
  std::string line = "Sets:";
  // One name more than a list can hold. The check catches this itself: it raises the error, counts
  // one bad record and logs it with the record's number.
  for (int i = 0; i < 31; ++i) line += "\tCOM";
  bool error = false;
  std::int32_t flags = 0;
  ListUtils::CheckSetsRecord(r, error, flags, "E", "REGION1", "IT", Record(line), false);
  EXPECT_TRUE(error);
  EXPECT_EQ(r.BadRecordCount, 1);
  EXPECT_TRUE(LogText().starts_with("Record 7 for Item IT in Region REGION1 has error: A set list holds 31 names"));
}

TEST_F(ItemChecks, UnitsRecords) {
  struct Case {
    std::string component;
    std::string line;
    Units units;
    bool raised;
    std::vector<std::string> log;
  };
  // The values come in pairs of component and unit, at least one pair and at most three; a line
  // with none at all just empties the list. The last character of a component is cut whatever it
  // is, so TACTx reads as TACT. FOO with XX gives two entries, one for each half, and the
  // combination is judged when both halves are known. For G the wrong number of arguments raises
  // the error without a log entry.
  const std::vector<Case> cases = {
      {"E", "Units:", {}, false, {}},
      {"T", "Units:\tTACT=\tPJ\tTCAP=\tPJa", {{"TACT", "PJ"}, {"TCAP", "PJa"}}, false, {}},
      {"T", "Units:\tTACTx\tPJ", {{"TACT", "PJ"}}, false, {}},
      {"E", "Units:\tCOMM=", {}, true, {"Record 7 has wrong number of arguments"}},
      {"E", "Units:\tA=\t1\tB=\t2\tC=\t3\tD=\t4", {}, true, {"Record 7 has wrong number of arguments"}},
      {"G", "Units:\tCOMM=", {}, true, {}},
      {"G", "Units:\tA=\t1\tB=\t2\tC=\t3\tD=\t4", {}, true, {}},
      {"E", "Units:\tFOO=\tPJ", {{"FOO", "PJ"}}, true, {"Record 7 has illegal UnitComponent"}},
      {"E", "Units:\tFOO=\tXX", {{"FOO", "XX"}}, true,
       {"Record 7 has illegal UnitComponent", "Record 7 has illegal UnitID"}},
      {"E", "Units:\tCOMM=\tPJa", {{"COMM", "PJa"}}, true,
       {"Record 7 has illegal UnitComponent, UnitID combination"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component + " " + c.line);
    exchange::ImportRun& r = NewRun();
    bool error = false;
    exchange::ItemUnits units;
    // An entry from before the call. It must be gone in each case, the refused lines included, so
    // a caller never sees units of an earlier record.
    units.List = {{"STALE", "X"}};
    ListUtils::CheckUnitsRecord(r, error, units, c.component, Record(c.line));
    // Pairs that were refused are still in the list, so the error flag and not the list tells
    // whether the units may be used.
    EXPECT_EQ(units.List, c.units);
    EXPECT_EQ(error, c.raised);
    std::string log;
    for (const std::string& message : c.log) log += LogEntry(message, c.line);
    EXPECT_EQ(LogText(), log);
    EXPECT_EQ(r.BadRecordCount, static_cast<long>(c.log.size()));
  }
}

}  // namespace
}  // namespace exchangetest
