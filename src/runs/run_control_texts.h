#pragma once
// The texts that replace the placeholders of the run control file template: the data-dictionary
// and rules $INCLUDE lines, the model-variant and objective lines, the milestone years and the
// PARAMETER B and E lines. Lines within one text are joined by CR LF.

#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "runs/milestone_years.h"

namespace modRunModelUtils {

// The line end of the run control file, which also parts the lines of one replacement text.
inline constexpr const char* kRunControlLineBreak = "\r\n";

// For each region in order, "$INCLUDE <first scenario>+<region>.DD" and a ".DDS" line for every
// later scenario (the run's scenarios in run order); then the same for the pseudo-region TRADE.
// More than 100 scenarios is an error: it is told, and the result is nothing.
std::optional<std::string> GetDDLinesTIMES(ui::Prompt& prompt, const std::vector<std::string>& scenarios,
                                           const std::vector<std::string>& regions);

// The GamsDollarSetLines of the tblSingleVariants row of each "+"-joined part of the model
// description (the standard model's own description aside), first row by VariantNo and
// VariantPos.
struct ModelVariantLines {
  std::string text;
  std::string unknownPart;  // the first part that no row describes; the text is then empty
  bool readFailed = false;  // the table could not be read; the failure has been told
  bool Ok() const { return unknownPart.empty() && !readFailed; }
};
ModelVariantLines GetModelVariantLinesTIMES(ui::Prompt& prompt, const database::OpenModel& model,
                                            const std::string& modelDesc);

// "$SET OBJ '<objective>'", a line break, then, unless the discount setting is "0", the
// discount-shift line "SET DISCSHIFT <discount>" (both settings trimmed).
std::string GetObjectiveFunctionLinesTIMES(const std::string& objSetting, const std::string& discountSetting);

// The milestone years of the list joined by ", "; the option entry is left out.
std::string GetMilestoneYears(const MilestoneYearList& milestoneYears);

// "$INCLUDE <run>_RULES+<region>.DDS" for each region in order.
std::string GetRATRULEDDLinesTIMES(const std::string& runName, const std::vector<std::string>& regions);

// "PARAMETER B / <year> <B>, ... /;" and "PARAMETER E / <year> <E>, ... /;" over the milestone
// years of the list. A list without a milestone year is an error: it is told, and the result is
// nothing.
std::optional<std::string> GetParameterBandParameterE(ui::Prompt& prompt, const MilestoneYearList& milestoneYears);

}  // namespace modRunModelUtils
