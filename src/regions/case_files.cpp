/*
 * Reads a case's regions from the database, builds the names of its run files and checks which of
 * them are on disk. CheckCaseFilesExist asks GetCaseFileName for each candidate, sorts the results
 * into found regions and missing paths, and turns them into a yes or no with a message.
 */
#include "regions/case_files.h"

#include "core/line_break.h"
#include "platform/dao/recordset.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"

namespace modMultiRegion {

std::vector<std::string> GetCaseRegions(dao::Database& db, const std::string& caseName, bool includeTrade,
                                        bool& multiRegion) {
  // A row comes back just when the model name matches, so a name such as "DEMO-MR1" sets the flag.
  // It is set whether or not trade is wanted.
  multiRegion = !db.Scalar("SELECT 1 FROM tblCases WHERE CaseName = ? AND ModelName LIKE '*-MR*'", {caseName}).IsEmpty();
  std::vector<std::string> regions;
  if (includeTrade && multiRegion) regions.push_back("TRADE");
  dao::Reader rows = db.OpenReader("SELECT Region FROM tblCasesRegions WHERE CaseName = ? ORDER BY Region", {caseName});
  while (rows.Next()) regions.emplace_back(rows.GetText(0));
  return regions;
}

std::string GetCaseFileName(const std::string& gamsWorkPath, const std::string& caseName, const std::string& region,
                            const std::string& extension, bool perRegion) {
  // Case "base", region "R1" and extension "GDX" give "base+R1.GDX" per region and "base.GDX"
  // otherwise.
  const std::string name = caseName + (perRegion ? "+" + region : "") + "." + extension;
  return folders::FindFileIgnoringCase(folders::JoinPath(gamsWorkPath, name));
}

bool CheckCaseFilesExist(ui::Prompt& prompt, bool timesFamily, const std::string& gamsWorkPath, const std::string& caseName,
                         const std::vector<std::string>& regions, const std::string& extension,
                         std::vector<std::string>& found, bool perRegion, bool ask, std::string& message) {
  message.clear();
  found.clear();
  std::string missing;
  const auto check = [&](const std::string& region) {
    const std::string file = GetCaseFileName(gamsWorkPath, caseName, region, extension, perRegion);
    // Each missing path begins with its own line break and indent, so the list can be appended to
    // the message as it is.
    if (folders::FileExists(file)) found.push_back(region);
    else missing += kLineBreak + std::string("    ") + file;
  };
  if (timesFamily) check("");
  else
    for (const std::string& region : regions) check(region);

  if (found.empty()) {
    // The plural wording needs two or more regions. An empty region list also ends here, with the
    // singular text, since nothing was found.
    const bool several = !timesFamily && regions.size() >= 2;
    message = several ? "All of the *." + extension + " files associated with case " + caseName + " are missing!"
                      : "The *." + extension + " file associated with case " + caseName + " is missing!";
    if (ask) prompt.Say(message, ui::Buttons::OK, ui::Icon::Exclamation);
    return false;
  }
  if (missing.empty()) return true;
  // With three regions and one file absent, the text lists that one path and says that 2 such
  // files exist.
  message = "The following *.'" + extension + "' files associated with case " + caseName + " are missing:" +
            kLineBreak + missing + kLineBreak + kLineBreak + "but " + std::to_string(found.size()) +
            " such file(s) exist.";
  if (!ask) {
    message += " Import not attempted.";
    return false;
  }
  // For "ZOT" the second button of the question is the default, for other extensions the first.
  const int defaultButton = extension == "ZOT" ? 2 : 1;
  return prompt.Say(message + " Do you wish to proceed?", ui::Buttons::YesNo, ui::Icon::Question, {}, defaultButton) ==
         ui::Answer::Yes;
}

}  // namespace modMultiRegion
