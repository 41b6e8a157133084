#pragma once
// A small TIMES model as another front end writes its files: one region, two seasons listed WIN
// before SUM, a power plant, milestone years 2005 and 2010 with B 2003 and 2008 and no
// milestonyr.dd; and the tools that make a database of a model folder.

#include <filesystem>
#include <string>

#include "support/command_output.h"
#include "support/files.h"

namespace newdbtest {

// Two seasons, WIN before SUM; milestone years 2005 and 2010 with B 2003 and 2008.
inline constexpr const char* kSmallModelBase = R"($ONEMPTY
$ONEPS
$ONWARNING
SET ALL_REG
/
'REG1'
/;
SET REG
/
'REG1' 'REG1'
/;
SET CUR
/
'MEUR'
/;
SET DATAYEAR
/
2005 '2005'
2010 '2010'
/;
SET TS_GROUP
/
'REG1'.ANNUAL.ANNUAL
'REG1'.SEASON.WIN
'REG1'.SEASON.SUM
/;
SET TS_MAP
/
'REG1'.ANNUAL.WIN
'REG1'.ANNUAL.SUM
/;
SET UNITS_COM
/
'PJ'
/;
SET UNITS_ACT
/
'PJ'
/;
SET UNITS_CAP
/
'GW'
/;
SET UNITS_MONY
/
'MEUR'
/;
SET COM
/
'ELC'
/;
SET COM_TMAP
/
'REG1'.'NRG'.'ELC'
/;
SET COM_UNIT
/
'REG1'.'ELC'.'PJ'
/;
SET PRC
/
'PP'
/;
SET PRC_MAP
/
'REG1'.'ELE'.'PP'
/;
SET PRC_TSL
/
'REG1'.'PP'.SEASON
/;
SET PRC_ACTUNT
/
'REG1'.'PP'.'ELC'.'PJ'
/;
SET TOP
/
'REG1'.'PP'.'ELC'.OUT
/;
PARAMETER
G_YRFR ' '/
'REG1'.WIN 0.4166666666666667
'REG1'.SUM 0.5833333333333333
/;
PARAMETER
NCAP_COST ' '/
'REG1'.2005.'PP'.'MEUR' 1234.56789012345
/;
PARAMETER
B ' '/
2005 2003
2010 2008
/;
PARAMETER
E ' '/
2005 2007
2010 2014
/;
)";

inline constexpr const char* kSmallModelTimeSlices = "SET ALL_TS\n/\nANNUAL\nWIN\nSUM\n/;\n";

// Writes the small model's base.dd and ts.dd into the folder, made when missing.
inline void WriteSmallModel(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  testsupport::WriteFile(folder / "base.dd", kSmallModelBase);
  testsupport::WriteFile(folder / "ts.dd", kSmallModelTimeSlices);
}

// zor_ddimport with its arguments (shell words), its program root `home`; standard error joins
// the output.
inline testsupport::CommandOutput DdImport(const std::filesystem::path& home, const std::string& arguments) {
  return testsupport::RunCommand("ZORVEL_HOME='" + home.string() + "' " + std::getenv("ZORVEL_BUILD_DIR") +
                                 "/bin/zor_ddimport " + arguments + " 2>&1");
}

}  // namespace newdbtest
