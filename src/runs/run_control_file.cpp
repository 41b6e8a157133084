/*
 * Turns a template into a run's control file by filling in placeholders. The replacement texts are
 * computed first into an array that runs parallel to the placeholder list, and a text that cannot
 * be had ends the work before an output file is opened. The template is then copied line by line
 * into a whole-file writer, which is committed after the last line provided a $TITLE line was met.
 * Failures are told to the user where they are caught and come back as false.
 */
#include "runs/run_control_file.h"

#include <array>
#include <exception>
#include <optional>
#include <string_view>

#include "core/error_text.h"
#include "core/settings.h"
#include "database/overwrite_refusal.h"
#include "platform/dao/db_error.h"
#include "platform/folders/paths.h"
#include "platform/folders/text_streams.h"
#include "platform/prompt/prompt.h"
#include "runs/run_control_texts.h"
#include "runs/run_folders.h"
#include "runs/run_model_values.h"
#include "runs/whole_run_file.h"
#include "scenarios/run_templates.h"

namespace modRunModelUtils {

namespace {

// Ties the two arrays together: texts[k] replaces kPlaceholders[k]. Raising the count without
// adding a name leaves an empty placeholder, which is found at position 0 of each line, so its
// text would be put in front of every line that is not a comment.
constexpr size_t kPlaceholderCount = 16;
// In the order in which they are replaced.
constexpr std::array<std::string_view, kPlaceholderCount> kPlaceholders = {
    "<Run>",
    "<RunDesc>",
    "<IncludeDDLines>",
    "<SetModelVariantLines>",
    "<SetObjectiveFunctionLines>",
    "<TPList>",
    "<StartRestart>",
    "<ImportResultsIntoZorvel>",
    "<IncludeRATRULEDDLines>",
    "<SuppressPureZeroTSResults>",
    "<SavepointLoadpointLines>",
    "<ParameterBandParameterE>",
    "<G_DYEARValue>",
    "<TimeStep>",
    "<FIXBOHValue>",
    "<Overlap>",
};
using Replacements = std::array<std::string, kPlaceholderCount>;

using dao::err::kPathFileAccessError;

void Say(ui::Prompt& prompt, const std::string& text, ui::Icon icon) { prompt.Say(text, ui::Buttons::OK, icon); }

void TellError(ui::Prompt& prompt, const std::string& where, const std::exception& error, ui::Icon icon) {
  const core::ErrorInfo info = core::ErrorOf(error);
  Say(prompt, "Error in modRunModelUtils::" + where + ": " + std::to_string(info.number) + " " + info.description,
      icon);
}

// The replacement texts in placeholder order; nothing once a text could not be computed (its
// failure has been told).
std::optional<Replacements> ComputeReplacements(ui::Prompt& prompt, const database::OpenModel& model,
                                                bool timesFamily, const RunInputs& run,
                                                const std::string& outputPath) {
  // The steps run in index order, which also fixes the order of their messages. The first failure
  // returns at once, so later texts are not computed.
  Replacements texts;
  texts[0] = run.runName;
  texts[1] = run.runDescription;
  std::optional<std::string> ddLines = GetDDLinesTIMES(prompt, run.scenarios, run.regions);
  if (!ddLines) return std::nullopt;
  texts[2] = *ddLines;
  const ModelVariantLines variants = GetModelVariantLinesTIMES(prompt, model, run.modelDescription);
  // An unknown variant is reported here because the message needs the output path. The test after
  // it covers this case and the other failures of the variant lines.
  if (!variants.unknownPart.empty())
    Say(prompt, "The model variant '" + variants.unknownPart + "' of the model description '" + run.modelDescription +
            "' is not in tblSingleVariants. The run control file " + outputPath + " was not written.",
        ui::Icon::Exclamation);
  if (!variants.Ok()) return std::nullopt;
  texts[3] = variants.text;
  texts[4] = GetObjectiveFunctionLinesTIMES(run.objSetting, run.discountSetting);
  texts[5] = GetMilestoneYears(run.milestoneYears);
  texts[6] = run.startWord;
  texts[7] = run.importResults;
  texts[8] = GetRATRULEDDLinesTIMES(run.runName, run.regions);
  texts[9] = run.suppressPureZeroResults;
  texts[10] = run.savepointLoadpointLines;
  if (timesFamily) {
    std::optional<std::string> bAndE = GetParameterBandParameterE(prompt, run.milestoneYears);
    if (!bAndE) return std::nullopt;
    texts[11] = *bAndE;
  } else {
    // The placeholder still needs a text outside the TIMES family; this one starts with "*", so
    // GAMS takes it as a comment when the placeholder opens its line.
    texts[11] = "* ** WARNING: PARAMETER B and PARAMETER E may not be specified **";
  }
  texts[12] = GetG_DYEARValue(prompt, database::DatabaseOf(model));
  texts[13] = run.timeStep;
  texts[14] = run.fixboh;
  // An empty overlap becomes "0", whereas an empty time step or FIXBOH value simply removes its
  // placeholder.
  texts[15] = run.overlap.empty() ? "0" : run.overlap;
  return texts;
}

// The line with the first occurrence of each placeholder replaced, in placeholder order.
std::string ReplacePlaceholders(std::string line, const Replacements& texts) {
  // Each search sees the texts put in before it. A run description containing "<TPList>" thus gets
  // the milestone years in its place, while "<Run>" inside it stays, because that one was handled
  // earlier. In "<Run> <Run>" the second stays too.
  for (size_t k = 0; k < kPlaceholderCount; ++k) {
    const size_t at = line.find(kPlaceholders[k]);
    if (at != std::string::npos) line.replace(at, kPlaceholders[k].size(), texts[k]);
  }
  return line;
}

// Writes the text as lines of the file: every line break in it, CR LF or LF alone, ends a line.
void WriteLines(runs::RunFileWriter& out, std::string_view text) {
  // "a\r\nb\n" gives the lines "a", "b" and an empty one, as the text after the last break is also
  // written. An empty text gives one empty line, so a template line whose placeholder is replaced
  // by nothing remains as a blank line.
  for (;;) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.Write(line).EndLine();
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

bool CreateFileFromTemplate(ui::Prompt& prompt, const database::OpenModel& model, bool timesFamily,
                            const std::string& templatePath, const std::string& outputPath, const RunInputs& run) {
  try {
    if (!folders::FileExists(templatePath)) {
      Say(prompt, "Missing template file " + templatePath + " in modRunModelUtils::CreateFileFromTemplate",
          ui::Icon::Critical);
      return false;
    }
    const std::optional<Replacements> texts = ComputeReplacements(prompt, model, timesFamily, run, outputPath);
    if (!texts) return false;

    folders::LineReader reader;
    std::string error;
    if (!reader.Open(folders::FromStoredPath(templatePath), error))
      throw dao::DbError(kPathFileAccessError, "Path/File access error (" + error + ")", templatePath);
    runs::WholeRunFile output(outputPath, database::FilesInUse(&model));
    bool titled = false;
    for (std::string line; reader.ReadLine(line);) {
      // Set before the test below, so the $TITLE line itself is copied and has its placeholders
      // replaced. The match is case-sensitive and needs the word at the very start of the line.
      if (line.starts_with("$TITLE")) titled = true;
      if (!titled) continue;
      // The star is looked for in the template's line, not in the replaced one. The conditional
      // yields a temporary string that lives until the call returns, which keeps the view passed
      // to WriteLines valid.
      WriteLines(output.Lines(), line.starts_with('*') ? line : ReplacePlaceholders(line, *texts));
    }
    // Returning before Commit discards the output, so a template without a title leaves no new
    // file behind.
    if (!titled) {
      Say(prompt,
          "Corrupt template file " + templatePath + ": $TITLE is missing! Cannot create output file " + outputPath +
              "!",
          ui::Icon::Critical);
      return false;
    }
    output.Commit();
    return true;
  } catch (const std::exception& error) {
    TellError(prompt, "CreateFileFromTemplate", error, ui::Icon::Exclamation);
    return false;
  }
}

bool CreateTIMESGenFile(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                        const RunInputs& run) {
  try {
    std::string templatePath;
    if (!ListUtils::CreateMissingTemplateFromDefault(prompt, settings.GamsSourceFolder, "Template.GEN", templatePath))
      return false;
    // CreateFileFromTemplate reports its own exceptions, so the handler below serves the making of
    // the template and the building of the output path.
    return CreateFileFromTemplate(prompt, model, core::IsTimesFamily(settings.Family), templatePath,
                                  runs::GamsWorkFile(settings, run.runName + ".GEN"), run);
  } catch (const std::exception& error) {
    TellError(prompt, "CreateTIMESGenFile", error, ui::Icon::None);
    return false;
  }
}

}  // namespace modRunModelUtils
