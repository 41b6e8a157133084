#pragma once
// The viewers of what a GAMS run leaves in the GAMS work folder, each opened in the user's text
// editor, which `launcher` starts: the case's output file, its listing file (the stem's, for a case
// of a stochastic run), and the quality-assurance log of the last run. The case viewers act on the
// case highlighted first in the home page's case list and do nothing without one; the case is read
// from the model's database, the files from the settings' GAMS work folder.

#include "core/settings.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"

namespace launcher {
class Launcher;
}

namespace runs {

// "View File..." and "Case F&ile..." of the View menu: <case>.OUT.
void cmdCaseView_Click(ui::Prompt& prompt, launcher::Launcher& launcher, scenarios::HomePage& home,
                           dao::Database& db, const core::Settings& settings);
// "View LST" and "GAMS &Listing File...": <case>.LST.
void cmdViewLst_Click(ui::Prompt& prompt, launcher::Launcher& launcher, scenarios::HomePage& home, dao::Database& db,
                      const core::Settings& settings);
// "View QC" and "&Quality Assurance Checking (QA_CHECK.LOG)...": QA_CHECK.LOG, whatever case is chosen.
void cmdViewQC_Click(ui::Prompt& prompt, launcher::Launcher& launcher, const core::Settings& settings);

}  // namespace runs
