#pragma once
// A case's regions in the order the run-file procedures use them, the full names of the files a
// case's run leaves in the GAMS work folder, and the check that they exist. In the TIMES family a
// case leaves one file of each kind; in the MARKAL family a multi-region case leaves one per region.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace modMultiRegion {

// The case's regions from tblCasesRegions in region order, "TRADE" first when asked and the case
// is multi-region: its ModelName matches "*-MR*" (the database's LIKE). `multiRegion` tells that.
std::vector<std::string> GetCaseRegions(dao::Database& db, const std::string& caseName, bool includeTrade,
                                        bool& multiRegion);

// <GAMS work folder>/<case>.<extension>, or <case>+<region>.<extension> per region (an empty region
// leaves "+" directly before the "."), `gamsWorkPath` the folder's full path. A file that exists
// under that name in another letter case is named as it is.
std::string GetCaseFileName(const std::string& gamsWorkPath, const std::string& caseName, const std::string& region,
                            const std::string& extension, bool perRegion);

// True when the caller may go on: every file of the kind exists, or some do and the user said Yes.
// `found` gets the regions whose file exists (one empty region in the TIMES family); `message` what
// is missing. With `ask` the missing-file warning or the question is shown; without it nothing is
// shown and a partial set ends with " Import not attempted.".
bool CheckCaseFilesExist(ui::Prompt& prompt, bool timesFamily, const std::string& gamsWorkPath,
                         const std::string& caseName, const std::vector<std::string>& regions,
                         const std::string& extension, std::vector<std::string>& found, bool perRegion, bool ask,
                         std::string& message);

}  // namespace modMultiRegion
