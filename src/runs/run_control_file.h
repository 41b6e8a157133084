#pragma once
// The run control file <run>.GEN that GAMS runs: made from the user's template Template.GEN in the
// GAMS source folder. The template's lines before its first "$TITLE" line are dropped, comment
// lines ("*" first) are copied as they are, and in every other line the first occurrence of each
// placeholder ("<Run>", "<IncludeDDLines>", ...) is replaced by the run's text, the placeholders
// in a fixed order, each searched in the line as already replaced.

#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "runs/milestone_years.h"

namespace modRunModelUtils {

// What a run hands to its run control file.
struct RunInputs {
  std::string runName;
  std::string runDescription;
  std::vector<std::string> scenarios;  // in run order, BASE first
  std::string modelDescription;  // the chosen model variants' descriptions joined by "+"
  std::string importResults;     // "YES" or "NO"
  std::string suppressPureZeroResults;  // "YES" or "NO"
  MilestoneYearList milestoneYears;
  std::string startWord = "START";
  std::vector<std::string> regions;
  std::string savepointLoadpointLines;
  std::string fixboh;
  std::string timeStep;
  std::string overlap;
  std::string objSetting;
  std::string discountSetting;
};

// Makes <run>.GEN in the settings' GAMS work folder from Template.GEN of their GAMS source folder,
// which is first made again from its default twin when missing. False, after a message, when the
// file was not made.
bool CreateTIMESGenFile(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                        const RunInputs& run);

// Makes the output file from the template. Every replacement text is computed first (their
// messages come before the template is read); a text that could not be computed, a template
// without an upper-case "$TITLE" line or a failure to read or write gives a message and False.
// The file is written whole, with CR LF line ends and single-byte text: after a failure nothing
// new stands under its name. Parameters B and E are written in the TIMES family alone.
bool CreateFileFromTemplate(ui::Prompt& prompt, const database::OpenModel& model, bool timesFamily,
                            const std::string& templatePath, const std::string& outputPath, const RunInputs& run);

}  // namespace modRunModelUtils
