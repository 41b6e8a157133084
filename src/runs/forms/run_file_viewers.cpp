/*
 * Opens the files of a GAMS run in the text editor. The two case viewers take the case from the
 * home page, ask the database for its regions and pass both to OpenCaseFiles, which looks for the
 * files and shows the region picker when there is a choice to make. The viewer of the
 * quality-assurance log needs neither case nor database and goes straight to one fixed file name.
 * The three commands do their work inside Viewing, which turns an exception into a message.
 */
#include "runs/forms/run_file_viewers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "regions/case_files.h"
#include "regions/forms/frm_select_regions.h"
#include "runs/run_folders.h"
#include "runs/stem_cases.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"

namespace runs {

namespace {

// The case highlighted first in the case list, when the list says a case is selected.
std::optional<std::string> ChosenCase(scenarios::HomePage& home) {
  // Both tests are needed: the flag may say that no case is selected, and the search for the first
  // selected row may still come back empty. The callers take an empty result as a reason to stop
  // without a message.
  if (!home.CaseFlags().mbCaseSelected) return std::nullopt;
  const std::optional<int> row = scenarios::GetFirstSelectedCase(home);
  if (!row) return std::nullopt;
  return home.lvCases().Snapshot().rows.at(*row).key;
}

// What differs between the kinds of case file; OpenCaseFiles does the rest alike for each. The
// extension is given without a dot.
struct CaseFileChoice {
  std::string extension;
  std::string caption;       // of the region picker, the case name follows
  std::string frameCaption;  // the same
  // Decides what the picker has ticked when it opens: the TRADE entry alone, or each file found.
  bool tickOnlyTrade = false;
};

// Opens the run's file of the kind; several files of a multi-region case (the other family) are
// offered in the region picker first.
void OpenCaseFiles(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                   const core::Settings& settings, const std::string& runName, const std::vector<std::string>& regions,
                   bool multiRegion, const CaseFileChoice& choice) {
  const std::string workPath = GamsWorkPath(settings);
  std::vector<std::string> found;
  std::string message;
  // Fills `found` with the regions that have a file. The code below takes its first element, so it
  // relies on success meaning that there is at least one.
  if (!modMultiRegion::CheckCaseFilesExist(prompt, core::IsTimesFamily(settings.Family), workPath,
                                           runName, regions, choice.extension, found, multiRegion, true, message))
    return;
  // No picker for the TIMES family, whatever the number found, nor for a single file: the first
  // entry found names the file to open.
  if (core::IsTimesFamily(settings.Family) || found.size() == 1) {
    modFormUtilities::DisplayTextEditor(
        prompt, launcher, settings.TextEditorPath,
        modMultiRegion::GetCaseFileName(workPath, runName, found.front(), choice.extension, multiRegion));
    return;
  }
  frmSelectRegions picker;
  picker.PopulateLV(db, core::IsTimesFamily(settings.Family), found);
  // The ticks are only a starting point that the user can change. For a kind with tickOnlyTrade
  // and no TRADE among the files found, the picker opens with nothing ticked by this code.
  if (!choice.tickOnlyTrade) picker.SelectRegions(found);
  else if (std::find(found.begin(), found.end(), "TRADE") != found.end()) picker.SelectRegions({"TRADE"});
  picker.SetOperation(choice.caption + runName);
  picker.SetDescription(choice.frameCaption + runName);
  // Leaves the check boxes usable, since the user's ticks decide which files open.
  picker.SetListViewItemCheckDisabled(false);
  picker.Show(prompt);
  if (!picker.OKPressed()) return;
  // One editor call for each ticked region, so ticking three regions opens three files and ticking
  // none opens nothing.
  for (const std::string& region : picker.RegionsSelected().Items())
    modFormUtilities::DisplayTextEditor(
        prompt, launcher, settings.TextEditorPath,
        modMultiRegion::GetCaseFileName(workPath, runName, region, choice.extension, multiRegion));
}

// Runs a viewer; a failure shows one message headed by the viewer's text.
template <class Body>
void Viewing(ui::Prompt& prompt, const std::string& failureText, Body body) {
  // The body runs before this function returns, which is why the callers' lambdas may capture
  // their arguments by reference. An exception ends the viewer at the point where it was thrown;
  // editors started before that are not taken back.
  try {
    body();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Say(failureText + std::to_string(info.number) + " " + info.description);
  }
}

}  // namespace

void cmdCaseView_Click(ui::Prompt& prompt, launcher::Launcher& launcher, scenarios::HomePage& home,
                           dao::Database& db, const core::Settings& settings) {
  Viewing(prompt, "Error Displaying the GAMS output file: ", [&prompt, &launcher, &home, &db, &settings] {
    // Read inside the guarded body, so that a failure while reading the list is reported like any
    // other.
    const std::optional<std::string> caseName = ChosenCase(home);
    if (!caseName) return;
    // Filled by GetCaseRegions along with the regions and handed on, because both the search for
    // the files and the making of their names depend on it.
    bool multiRegion = false;
    const std::vector<std::string> regions =
        modMultiRegion::GetCaseRegions(db, *caseName, false, multiRegion);
    OpenCaseFiles(prompt, launcher, db, settings, *caseName, regions, multiRegion,
                  {"OUT", "Display Case Results for Case ", "Select .OUT files for case ", false});
  });
}

void cmdViewLst_Click(ui::Prompt& prompt, launcher::Launcher& launcher, scenarios::HomePage& home, dao::Database& db,
                      const core::Settings& settings) {
  Viewing(prompt, "Error Displaying the GAMS Listing file: ", [&prompt, &launcher, &home, &db, &settings] {
    const std::optional<std::string> caseName = ChosenCase(home);
    if (!caseName) return;
    bool multiRegion = false;
    const std::vector<std::string> regions = modMultiRegion::GetCaseRegions(db, *caseName, true, multiRegion);
    // A stored state of world marks the case as one of a stochastic run, whose listing file
    // carries the stem's name. For a case BASE-002 with the stem BASE the file sought is BASE.LST.
    // The regions are still looked up under the full case name, as the database knows it.
    const bool stochastic =
        !db.Scalar("SELECT StateOfWorld FROM tblCases WHERE CaseName = ?", {*caseName}).IsNullOrEmpty();
    OpenCaseFiles(prompt, launcher, db, settings, stochastic ? StemOfCase(*caseName) : *caseName, regions, multiRegion,
                  {"LST", "View .LST files for Case ", "Select .LST files for case ", true});
  });
}

void cmdViewQC_Click(ui::Prompt& prompt, launcher::Launcher& launcher, const core::Settings& settings) {
  const std::string failure = "Error Displaying the GAMS Quality Assurance Check File (QA_CHECK.LOG): ";
  Viewing(prompt, failure, [&prompt, &launcher, &settings] {
    // The log is found however its name is capitalised, which matters on file systems that tell
    // upper from lower case. A missing log is an ordinary outcome with its own message, not an
    // exception for Viewing.
    const std::string path = folders::FindFileIgnoringCase(GamsWorkFile(settings, "QA_CHECK.LOG"));
    if (folders::FileExists(path))
      modFormUtilities::DisplayTextEditor(prompt, launcher, settings.TextEditorPath, path);
    else
      prompt.Say("The GAMS Quality Assurance Check File (QA_CHECK.LOG) is missing!", ui::Buttons::OK,
                 ui::Icon::Information);
  });
}

}  // namespace runs
