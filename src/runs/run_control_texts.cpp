/*
 * Builds blocks of text for a GAMS run control file from run settings and from lists of scenarios,
 * regions and milestone years. The functions share no state; the multi-line blocks mostly grow
 * through one helper that sets the break between lines. Where a step can throw, the function
 * catches it, tells it through the prompt and returns an empty optional or a failure mark, so a
 * caller must test the result before using the text.
 */
#include "runs/run_control_texts.h"

#include <exception>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "runs/milestone_years.h"

namespace modRunModelUtils {

namespace {

// The bound is inclusive: 100 scenarios pass, 101 raise the error.
constexpr size_t kMostScenarios = 100;
using dao::err::kSubscriptOutOfRange;

void Tell(ui::Prompt& prompt, const std::string& where, const std::exception& error, ui::Icon icon) {
  const core::ErrorInfo info = core::ErrorOf(error);
  prompt.Say("Error in " + where + ": " + std::to_string(info.number) + " " + info.description, ui::Buttons::OK, icon);
}

// Thrown inside the try blocks below, so a broken limit is told with its number just like a
// database error.
[[noreturn]] void SubscriptOutOfRange() { throw dao::DbError(kSubscriptOutOfRange, "Subscript out of range"); }

// The break goes in front of a line, not after it, so a finished text has no trailing break. While
// the text is still empty no break is written.
void AddLine(std::string& text, const std::string& line) {
  if (!text.empty()) text += kRunControlLineBreak;
  text += line;
}

// The milestone-year entries of a list: all but the last, which is the option entry.
size_t MilestoneCount(const MilestoneYearList& list) { return list.empty() ? 0 : list.size() - 1; }

}  // namespace

std::optional<std::string> GetDDLinesTIMES(ui::Prompt& prompt, const std::vector<std::string>& scenarios,
                                           const std::vector<std::string>& regions) {
  try {
    // Checked before any line is built, so the caller gets the complete text or nothing.
    if (scenarios.size() > kMostScenarios) SubscriptOutOfRange();
    std::string text;
    // The first scenario alone gets the extension .DD. Scenarios BASE and S1 with region R1 give
    // "$INCLUDE BASE+R1.DD" and then "$INCLUDE S1+R1.DDS".
    auto addRegion = [&](const std::string& region) {
      for (size_t k = 0; k < scenarios.size(); ++k)
        AddLine(text, "$INCLUDE " + scenarios[k] + "+" + region + (k == 0 ? ".DD" : ".DDS"));
    };
    for (const std::string& region : regions) addRegion(region);
    // TRADE comes after the real regions, and its lines are written even when the region list is
    // empty.
    addRegion("TRADE");
    return text;
  } catch (const std::exception& error) {
    Tell(prompt, "frmGAMS::GetDDLinesTIMES", error, ui::Icon::Exclamation);
    return std::nullopt;
  }
}

ModelVariantLines GetModelVariantLinesTIMES(ui::Prompt& prompt, const database::OpenModel& model,
                                            const std::string& modelDesc) {
  ModelVariantLines lines;
  try {
    std::vector<std::string> parts;
    const int count = ListUtils::SplitFields(prompt, modelDesc, parts, '+', true);
    // The fields are read from index 1 up to and including the count; parts[0] is not used.
    for (int i = 1; i <= count; ++i) {
      const std::string& part = parts[i];
      if (part == model.DefaultModelDescription) continue;
      dao::Recordset variant = database::DatabaseOf(model).OpenSnapshot(
          "SELECT GamsDollarSetLines FROM tblSingleVariants WHERE VariantDesc = ? ORDER BY VariantNo, VariantPos "
          "LIMIT 1",
          {part});
      // The lines gathered from earlier parts are dropped here, so a half-built text never leaves
      // with an unknown part.
      if (variant.Eof()) return ModelVariantLines{{}, part, false};
      // A null GamsDollarSetLines counts as an empty line and is not a failure.
      AddLine(lines.text, variant.Get(0).TextOr(""));
    }
  } catch (const std::exception& error) {
    Tell(prompt, "modRunModelUtils::GetModelVariantLinesTIMES", error, ui::Icon::Exclamation);
    return ModelVariantLines{{}, {}, true};
  }
  return lines;
}

std::string GetObjectiveFunctionLinesTIMES(const std::string& objSetting, const std::string& discountSetting) {
  // The break belongs to the first line and is always written. With discount setting "0" the text
  // therefore ends in a line break.
  std::string text = "$SET OBJ '" + modUtilities::TrimBlanks(objSetting) + "'" + kRunControlLineBreak;
  if (discountSetting != "0") text += "SET DISCSHIFT " + modUtilities::TrimBlanks(discountSetting);
  return text;
}

std::string GetMilestoneYears(const MilestoneYearList& milestoneYears) {
  std::string text;
  for (size_t i = 0; i < MilestoneCount(milestoneYears); ++i)
    text += (i == 0 ? "" : ", ") + EntryPart(milestoneYears[i], 0);
  return text;
}

std::string GetRATRULEDDLinesTIMES(const std::string& runName, const std::vector<std::string>& regions) {
  std::string text;
  for (const std::string& region : regions) AddLine(text, "$INCLUDE " + runName + "_RULES+" + region + ".DDS");
  return text;
}

std::optional<std::string> GetParameterBandParameterE(ui::Prompt& prompt, const MilestoneYearList& milestoneYears) {
  try {
    // Without a milestone year the lines would name the option code as a year.
    if (MilestoneCount(milestoneYears) == 0) SubscriptOutOfRange();
    // Both parameters are built in one pass, so B and E list the same years in the same order.
    // Part 0 of an entry is the year, part 4 goes to B and part 8 to E: parts 2010, 2008 and 2012
    // give "PARAMETER B / 2010 2008 /;" and "PARAMETER E / 2010 2012 /;".
    std::string b = "PARAMETER B / ", e = "PARAMETER E / ";
    for (size_t i = 0; i < MilestoneCount(milestoneYears); ++i) {
      const std::string& entry = milestoneYears[i];
      const std::string separator = i == 0 ? "" : ", ";
      b += separator + EntryPart(entry, 0) + " " + EntryPart(entry, 4);
      e += separator + EntryPart(entry, 0) + " " + EntryPart(entry, 8);
    }
    return b + " /;" + kRunControlLineBreak + e + " /;";
  } catch (const std::exception& error) {
    Tell(prompt, "modRunModelUtils::GetParameterBandParameterE", error, ui::Icon::None);
    return std::nullopt;
  }
}

}  // namespace modRunModelUtils
