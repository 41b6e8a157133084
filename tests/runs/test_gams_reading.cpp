// Run files read as GAMS compiles them after the TIMES declarations: what the GAMS stand-in refuses
// and what it lets through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_gams/gams_reading.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

using gamscheck::GamsReading;
using gamscheck::TimesDeclarations;

// Built on first use and then shared by the tests, so the TIMES declarations are read once.
const TimesDeclarations& Declarations() {
  static const TimesDeclarations declarations = TimesDeclarations::OfSourceTree();
  return declarations;
}

// The violations of the files read in order, as the stand-in words them.
std::vector<std::string> ViolationsOf(const std::vector<std::pair<std::string, std::string>>& files) {
  // One reading takes all the files in turn, so members declared in one are known in the next, and
  // a value given in one can be compared with a later one. The returned list holds all that the
  // reading found, hence an exact comparison also rules out extra violations.
  GamsReading reading(Declarations());
  // The name goes into each message and also tells which scenario the text belongs to.
  for (const auto& [name, text] : files) reading.ReadText(text, name);
  std::vector<std::string> texts;
  for (const gamscheck::Violation& violation : reading.Violations()) texts.push_back(violation.Text());
  return texts;
}

const std::string kRegions = "SET ALL_REG / 'REG1', 'IMPEXP' /;\nSET REG / 'REG1' 'Region 1' /;\n";
// The regions and the names that the lines below use: a file declares them in its sets first.
const std::string kDeclared = kRegions +
                              "SET PRC / 'EXPCOA1', 'AOTETOT', 'IMPNRGZ', 'MINCOA1', 'P' /;\n"
                              "SET COM_GRP / 'AGRBIO', 'COA' /;\nSET COM / 'AGRBIO', 'COA' /;\n"
                              "SET ALL_TS / 'ANNUAL', 'SD' /;\nSET CUR / 'MEuro05' /;\nSET UNITS / 'PJ' /;\nSET UNITS_ACT / 'PJ' /;\n";

// Several entries are the accepted neighbours of labels refused in the next test: SHAPE takes age
// 200 and refuses 201, PRC_TSL takes SEASON and refuses SEASONAL, NRG_TMAP takes LTHEAT and
// refuses LTH. Labels may come with or without quotes, and 0 passes as a year in ACT_BND.
TEST(GamsReading, TimesNativeLinesPass) {
  // The text runs on from kDeclared because the sets must come first; for the same reason UC_N is
  // declared here before UC_RHS and UC_TIME use C.
  const std::string text = kDeclared +
                           "PARAMETER ACT_BND /\n"
                           "'REG1'.'2005'.'EXPCOA1'.'ANNUAL'.'UP' 745.59485\n"
                           "'REG1'.'0'.'EXPCOA1'.'ANNUAL'.'UP' 5\n"
                           "/;\n"
                           "SET TOP / 'REG1'.'AOTETOT'.'AGRBIO'.'IN' /;\n"
                           "SET TOP_IRE / 'IMPEXP'.'AGRBIO'.'REG1'.'AGRBIO'.'IMPNRGZ' /;\n"
                           "PARAMETER IRE_PRICE / REG1.2005.EXPCOA1.COA.ANNUAL.IMPEXP.EXP.MEuro05 2.75 /;\n"
                           "SET UC_N / 'C' 'A constraint' /;\n"
                           "PARAMETER UC_RHS / 'C'.'UP' 5 /;\n"
                           "* A table whose last index is the year has the years as its columns.\n"
                           "TABLE UC_TIME\n"
                           "              2005   2010\n"
                           "'C'.'REG1'       1      1\n"
                           ";\n"
                           "PARAMETER G_DYEAR / 2005 /;\n"
                           "SET MILESTONYR / 2005, 2010 /;\n"
                           "* Members that TIMES gives COM_GRP itself: the commodity types and ACT.\n"
                           "SET PRC_ACTUNT / 'REG1'.'IMPNRGZ'.'NRG'.'PJ' /;\n"
                           "PARAMETER ACT_EFF / 'REG1'.'2005'.'AOTETOT'.'ACT'.'ANNUAL' 1 /;\n"
                           "PARAMETER COM_FR / 'REG1'.'2005'.'AGRBIO'.'SD' 0.25 /;\n"
                           "* Members that TIMES fixes itself, ANNUAL and ACT among them.\n"
                           "SET PRC_TSL / 'REG1'.'P'.'SEASON', 'REG1'.'AOTETOT'.'ANNUAL' /;\n"
                           "SET UC_ATTR / 'REG1'.'C'.'LHS'.'ACT'.'GROWTH', 'REG1'.'C'.'RHS'.'NCAP'.'N' /;\n"
                           "PARAMETER REG_BNDCST / 'REG1'.'2005'.'INVTAX'.'MEuro05'.'FX' 1 /;\n"
                           "SET PRC_MAP / 'REG1'.'STGTSS'.'P' /;\n"
                           "* Numbered sets and the groups of the maps.\n"
                           "PARAMETER NCAP_DISC / 'REG1'.'2005'.'P'.'5' 1 /;\n"
                           "PARAMETER SHAPE / '1'.'200' 1 /;\n"
                           "PARAMETER SW_PROB / '64' 0.5 /;\n"
                           "SET NRG_TMAP / 'REG1'.'LTHEAT'.'AGRBIO' /;\n";
  EXPECT_EQ(ViolationsOf({{"BASE+REG1.DD", text}}), std::vector<std::string>{});
}

// Each set whose members TIMES fixes refuses any other label, and the tuple of a stored row in
// another order than TIMES's comes out as a label of the wrong set.
TEST(GamsReading, RefusesALabelOutsideASetThatTimesFixes) {
  // `set` only names the case in a failure. The message numbers the labels from 1 and shows in
  // brackets the name the declaration gives that index, which can differ from the set's: the fifth
  // label N of ACT_BND is reported under BD, the set being BND_TYPE. Some refused labels are good
  // elsewhere: N passes as the last label of UC_ATTR, EXP as the seventh of IRE_PRICE and LHS as
  // the third of UC_ATTR.
  const struct {
    const char* set;
    std::string line;
    std::string violation;
  } cases[] = {
      {"BND_TYPE", "PARAMETER ACT_BND / 'REG1'.'2005'.'P'.'ANNUAL'.'N' 100 /;",
       "element 'N' at index 5 (BD) of ACT_BND 'REG1'.'2005'.'P'.'ANNUAL'.'N'"},
      {"LIM", "PARAMETER UC_RHS / 'C'.'MAX' 5 /;", "element 'MAX' at index 2 (LIM) of UC_RHS 'C'.'MAX'"},
      {"SIDE", "PARAMETER UC_ACT / 'C'.'EXP'.'REG1'.'2005'.'P'.'ANNUAL' 1 /;",
       "element 'EXP' at index 2 (SIDE) of UC_ACT 'C'.'EXP'.'REG1'.'2005'.'P'.'ANNUAL'"},
      {"IN_OUT", "SET TOP / 'REG1'.'AOTETOT'.'AGRBIO'.'INP' /;",
       "element 'INP' at index 4 (IO) of TOP 'REG1'.'AOTETOT'.'AGRBIO'.'INP'"},
      {"TSLVL", "SET PRC_TSL / 'REG1'.'P'.'SEASONAL' /;", "element 'SEASONAL' at index 3 (TSLVL) of PRC_TSL 'REG1'.'P'.'SEASONAL'"},
      {"IMPEXP", "PARAMETER IRE_PRICE / REG1.2005.EXPCOA1.COA.ANNUAL.IMPEXP.LHS.MEuro05 2.75 /;",
       "element 'LHS' at index 7 (IE) of IRE_PRICE 'REG1'.'2005'.'EXPCOA1'.'COA'.'ANNUAL'.'IMPEXP'.'LHS'.'MEURO05'"},
      {"UC_GRPTYPE", "SET UC_ATTR / 'REG1'.'C'.'LHS'.'PRC'.'GROWTH' /;",
       "element 'PRC' at index 4 (UC_GRPTYPE) of UC_ATTR 'REG1'.'C'.'LHS'.'PRC'.'GROWTH'"},
      {"UC_NAME", "SET UC_ATTR / 'REG1'.'C'.'LHS'.'ACT'.'SPEED' /;",
       "element 'SPEED' at index 5 (UC_NAME) of UC_ATTR 'REG1'.'C'.'LHS'.'ACT'.'SPEED'"},
      {"UPT", "PARAMETER ACT_CSTSD / 'REG1'.'2005'.'P'.'TEPID'.'UP'.'MEuro05' 1 /;",
       "element 'TEPID' at index 4 (UPT) of ACT_CSTSD 'REG1'.'2005'.'P'.'TEPID'.'UP'.'MEURO05'"},
      {"COSTAGG", "PARAMETER REG_BNDCST / 'REG1'.'2005'.'LHS'.'MEuro05'.'UP' 1 /;",
       "element 'LHS' at index 3 (COSTAGG) of REG_BNDCST 'REG1'.'2005'.'LHS'.'MEURO05'.'UP'"},
      {"COM_VAR", "PARAMETER UC_CUMCOM / 'C'.'REG1'.'NETT'.'AGRBIO'.'2005'.'2010' 1 /;",
       "element 'NETT' at index 3 (COM_VAR) of UC_CUMCOM 'C'.'REG1'.'NETT'.'AGRBIO'.'2005'.'2010'"},
      {"COM_TYPE", "SET COM_TMAP / 'REG1'.'FUEL'.'AGRBIO' /;", "element 'FUEL' at index 2 (COM_TYPE) of COM_TMAP 'REG1'.'FUEL'.'AGRBIO'"},
      {"PRC_GRP", "SET PRC_MAP / 'REG1'.'PLANT'.'P' /;", "element 'PLANT' at index 2 (PRC_GRP) of PRC_MAP 'REG1'.'PLANT'.'P'"},
      {"AGE, a numbered set", "PARAMETER SHAPE / '1'.'201' 1 /;", "element '201' at index 2 (AGE) of SHAPE '1'.'201'"},
      {"UNIT, a numbered set", "PARAMETER NCAP_DISC / 'REG1'.'2005'.'P'.'U1' 1 /;",
       "element 'U1' at index 4 (UNIT) of NCAP_DISC 'REG1'.'2005'.'P'.'U1'"},
      {"ALLSOW, a numbered set", "PARAMETER SW_PROB / 'W001' 0.5 /;", "element 'W001' at index 1 (ALLSOW) of SW_PROB 'W001'"},
      {"NRG_TYPE, a group of the maps", "SET NRG_TMAP / 'REG1'.'LTH'.'AGRBIO' /;",
       "element 'LTH' at index 2 (NRG_TYPE) of NRG_TMAP 'REG1'.'LTH'.'AGRBIO'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    EXPECT_EQ(ViolationsOf({{"F.DD", kDeclared + "SET UC_N / 'C' /;\n" + c.line + "\n"}}),
              std::vector<std::string>{"F.DD line 11: domain violation for " + c.violation});
  }
}

// GAMS refuses an entry given twice in one statement; the files of one scenario (its regions' and
// its trade file) give an entry one value, and a later scenario's file may replace it.
TEST(GamsReading, RefusesAnEntryGivenTwiceOrTwoValuesInOneScenariosFiles) {
  const std::string tlife = kDeclared + "PARAMETER NCAP_TLIFE / 'REG1'.'2005'.'P' 20 /;\n";
  // Inside one statement the second mention alone is refused, equal value or not. Between
  // statements or files the values are compared, and only a different one is refused: 20 and then
  // 25 in two files of BASE, or 2005 and then 2010 for a scalar in one file. The scenario is the
  // part of the file name before the plus sign, so 30 in S1+REG1.DDS may follow 20 in
  // BASE+REG1.DD.
  const struct {
    const char* what;
    // In reading order, each pair being a file name and its text.
    std::vector<std::pair<std::string, std::string>> files;
    // Empty where the files must pass.
    std::vector<std::string> violations;
  } cases[] = {
      {"a parameter entry twice in one statement, even with the same value",
       {{"BASE+REG1.DD", kDeclared + "SET UC_N / 'C' /;\nPARAMETER UC_RHS / 'C'.'UP' 5\n'C'.'UP' 5 /;\n"}},
       {"BASE+REG1.DD line 12: element is redefined: UC_RHS 'C'.'UP' given twice in one statement"}},
      {"a set member twice in one statement",
       {{"BASE+REG1.DD", kDeclared + "SET TOP / 'REG1'.'P'.'AGRBIO'.'IN', 'REG1'.'P'.'AGRBIO'.'IN' /;\n"}},
       {"BASE+REG1.DD line 10: element is redefined: TOP 'REG1'.'P'.'AGRBIO'.'IN' given twice in one statement"}},
      {"two values of one scenario, in its region's file and its trade file",
       {{"BASE+REG1.DD", tlife}, {"BASE+TRADE.DD", "PARAMETER NCAP_TLIFE / 'REG1'.'2005'.'P' 25 /;\n"}},
       {"BASE+TRADE.DD line 1: NCAP_TLIFE('REG1'.'2005'.'P') given two values in the files of scenario BASE: 20 in "
        "BASE+REG1.DD line 10, then 25"}},
      {"two values of a scalar in two statements of one file",
       {{"BASE+TRADE.DD", "SCALAR G_DYEAR / 2005 /;\nSCALAR G_DYEAR / 2010 /;\n"}},
       {"BASE+TRADE.DD line 2: G_DYEAR() given two values in the files of scenario BASE: 2005 in BASE+TRADE.DD line "
        "1, then 2010"}},
      {"the same value again in another file of the scenario",
       {{"BASE+REG1.DD", tlife}, {"BASE+TRADE.DD", "PARAMETER NCAP_TLIFE / 'REG1'.'2005'.'P' 20 /;\n"}}, {}},
      {"a later scenario's value", {{"BASE+REG1.DD", tlife}, {"S1+REG1.DDS", "PARAMETER NCAP_TLIFE / 'REG1'.'2005'.'P' 30 /;\n"}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ViolationsOf(c.files), c.violations);
  }
}

// Each text gives exactly one violation, even where more could be found: a tuple with one label
// too few is reported for its length and not also for its undeclared process, and of several
// labels outside their sets the first is named. In the table case the column heading 2005 becomes
// the last label, so EXPCOA1 stands second, where a year is due.
TEST(GamsReading, RefusesWhatGamsRefusesNamingFileLineAndSymbol) {
  struct Case {
    const char* what;
    // Order matters within the text: a region, constraint or process used above the statement that
    // declares it is refused even though the declaration follows.
    std::string text;
    std::string violation;
  } cases[] = {
      {"a table with the year last for a symbol declared with the year second",
       kRegions + "TABLE ACT_BND\n                                 2005\n'REG1'.'EXPCOA1'.'ANNUAL'.'UP'   745.59485\n;\n",
       "F.DD line 5: domain violation for element 'EXPCOA1' at index 2 (ALLYEAR) of ACT_BND "
       "'REG1'.'EXPCOA1'.'ANNUAL'.'UP'.'2005'"},
      {"a parameter block for a declared set", kRegions + "PARAMETER\nTOP / 'REG1'.'AOTETOT'.'AGRBIO' 1 /;\n",
       "F.DD line 4: TOP redeclared with a different type: TIMES declares a set, the file writes a PARAMETER"},
      {"a set statement for a declared parameter", kRegions + "SET PRC_CAPACT / 'REG1'.'P' /;\n",
       "F.DD line 3: PRC_CAPACT redeclared with a different type: TIMES declares a parameter, the file writes a SET"},
      {"a tuple with one label too few", kRegions + "PARAMETER NCAP_COST /\n'REG1'.'2005'.'ELCBNGAB01' 1100\n/;\n",
       "F.DD line 4: dimension different: NCAP_COST(REG,ALLYEAR,PRC,CUR) written with 3 labels "
       "'REG1'.'2005'.'ELCBNGAB01'"},
      {"a name TIMES does not declare", kRegions + "SET ACOM_UNIT / 'REG1'.'ELC'.'PJ' /;\n",
       "F.DD line 3: unknown symbol ACOM_UNIT: TIMES declares no such set or parameter"},
      {"a region not of the run", kRegions + "PARAMETER NCAP_TLIFE / 'REG2'.'2005'.'P' 20 /;\n",
       "F.DD line 3: domain violation for element 'REG2' at index 1 (REG) of NCAP_TLIFE 'REG2'.'2005'.'P'"},
      {"an external region where a region of the model is declared",
       kRegions + "PARAMETER G_DRATE / 'IMPEXP'.'2005'.'MEuro05' 0.05 /;\n",
       "F.DD line 3: domain violation for element 'IMPEXP' at index 1 (REG) of G_DRATE 'IMPEXP'.'2005'.'MEURO05'"},
      {"a region used before its set declares it",
       "PARAMETER NCAP_TLIFE / 'REG1'.'2005'.'P' 20 /;\nSET ALL_REG / 'REG1' /;\n",
       "F.DD line 1: domain violation for element 'REG1' at index 1 (REG) of NCAP_TLIFE 'REG1'.'2005'.'P'"},
      {"a constraint used before UC_N declares it",
       kRegions + "PARAMETER UC_RHS / 'UCFOSSIL'.'UP' 1500 /;\nSET UC_N / 'UCFOSSIL' /;\n",
       "F.DD line 3: domain violation for element 'UCFOSSIL' at index 1 (UC_N) of UC_RHS 'UCFOSSIL'.'UP'"},
      {"a process used before PRC declares it",
       kDeclared + "PARAMETER NCAP_TLIFE / 'REG1'.'2005'.'P9' 20 /;\nSET PRC / 'P9' /;\n",
       "F.DD line 10: domain violation for element 'P9' at index 3 (PRC) of NCAP_TLIFE 'REG1'.'2005'.'P9'"},
      {"a commodity that COM_GRP does not hold", kDeclared + "SET COM / 'ELC' /;\n",
       "F.DD line 10: domain violation for element 'ELC' at index 1 (COM_GRP) of COM 'ELC'"},
      {"a time slice that ALL_TS does not hold", kDeclared + "PARAMETER COM_FR / 'REG1'.'2005'.'AGRBIO'.'WD' 0.25 /;\n",
       "F.DD line 10: domain violation for element 'WD' at index 4 (TS) of COM_FR 'REG1'.'2005'.'AGRBIO'.'WD'"},
      {"a currency that CUR does not hold", kDeclared + "PARAMETER ACT_COST / 'REG1'.'2005'.'P'.'MEUR' 1 /;\n",
       "F.DD line 10: domain violation for element 'MEUR' at index 4 (CUR) of ACT_COST 'REG1'.'2005'.'P'.'MEUR'"},
      {"an empty label", kDeclared + "SET PRC_ACTUNT / 'REG1'.'MINCOA1'.'COA'.'' /;\n",
       "F.DD line 10: empty label at index 4 (UNITS_ACT) of PRC_ACTUNT 'REG1'.'MINCOA1'.'COA'.''"},
      {"a placeholder label", kDeclared + "SET PRC_ACTUNT / 'REG1'.'MINCOA1'.'<ProcPCG>'.'PJ' /;\n",
       "F.DD line 10: placeholder label '<PROCPCG>' at index 3 (CG) of PRC_ACTUNT 'REG1'.'MINCOA1'.'<PROCPCG>'.'PJ'"},
      {"a year that is no year in a set of years", "SET PASTYEAR / 'Y1960' /;\n",
       "F.DD line 1: domain violation for element 'Y1960' at index 1 (ALLYEAR) of PASTYEAR 'Y1960'"},
      {"text that is not a data statement", kRegions + "PARAMETER NCAP_TLIFE / 'REG1'.'2005'.'P' abc /;\n",
       "F.DD line 3: 'abc' is not a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ViolationsOf({{"F.DD", c.text}}), std::vector<std::string>{c.violation});
  }
}

TEST(GamsReading, ReadsTheFilesInTheOrderTheRunControlFileIncludesThem) {
  // Only the run control file is made, none of the files it names: the names alone are gathered.
  testsupport::TempDir folder;
  // The include in the comment line and $INCLUDEX are passed over; the letter case of the keyword,
  // a tab after it and blanks around the name make no difference.
  testsupport::WriteFile(folder.Path() / "RUN1.GEN",
                         "$TITLE RUN1\r\n* $INCLUDE commented.DD\r\n$INCLUDE BASE+R1.DD\r\n$include  S1+R1.DDS \n"
                         "$INCLUDEX other.DD\r\n$Include\tBASE+TRADE.DD\r\n");
  // The names must come back in the order of the lines, because a member has to be declared before
  // it is used.
  EXPECT_EQ(gamscheck::IncludedFiles((folder.Path() / "RUN1.GEN").string()),
            (std::vector<std::string>{"BASE+R1.DD", "S1+R1.DDS", "BASE+TRADE.DD"}));

  // The regions of an earlier file hold in a later one; each violation names its own file.
  EXPECT_EQ(ViolationsOf({{"BASE+R1.DD", kDeclared},
                          {"S1+R1.DDS", "* scenario\nPARAMETER NCAP_TLIFE / 'REG1'.'2005'.'P' 20, 'R9'.'2005'.'P' 20 /;\n"}}),
            std::vector<std::string>{
                "S1+R1.DDS line 2: domain violation for element 'R9' at index 1 (REG) of NCAP_TLIFE 'R9'.'2005'.'P'"});
}

}  // namespace
