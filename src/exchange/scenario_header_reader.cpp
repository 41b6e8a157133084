/*
 * Reads the SCENARIO section of an import file and compares it with the open database.
 * ProcessScenarioInfo takes the lines in fixed order and hands them to their own functions, which
 * store the period count and the option-code and library operator flags on the shared ImportRun,
 * update the target scenario's row, and ask the user where file and database differ. A refusal or
 * a line out of order sets `fatal`, which ends the loop. The next section's header ends the
 * section and comes back as an index, with its region; SkipScenarioSection passes over a section
 * to the same result.
 */
#include "exchange/scenario_header_reader.h"

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "exchange/comment_blocks.h"
#include "exchange/scenario_file_format.h"
#include "exchange/section_file.h"
#include "platform/prompt/prompt.h"

namespace ListUtils {

namespace {

constexpr const char* kRefusal = "User decided not to proceed with Import Scenario.";

std::string RecordText(const exchange::ImportRun& run) { return "Record " + std::to_string(run.RecordNumber); }

// Turns the user's refusal into the end of the import: the record counts as bad, and the caller's
// loop stops on `fatal`.
void Refuse(exchange::ImportRun& run, bool& fatal) {
  fatal = true;
  ++run.BadRecordCount;
  run.Log.Write(std::string(kRefusal) + kLineBreak);
}

// A difference between the file and the database: logged with the line, then asked.
void Ask(exchange::ImportRun& run, bool& fatal, const std::string& message, const std::string& question,
         bool yesByDefault) {
  run.Log.WriteRecordEntry(message, run.Record.Text);
  const ui::Answer answer = run.Prompt.Say(message + kLineBreak + run.Record.Text + kLineBreak + question,
                                           ui::Buttons::YesNo, ui::Icon::Exclamation, {}, yesByDefault ? 1 : 2);
  // Anything but Yes is a refusal, so closing the message cannot let the import go on.
  if (answer == ui::Answer::Yes) ++run.GoodRecordCount;
  else Refuse(run, fatal);
}

// An update of the target scenario's row; a failure is the record's error.
void UpdateScenario(exchange::ImportRun& run, const std::string& assignments, dao::Params params) {
  try {
    // The scenario name is added last because its placeholder, in the WHERE clause, follows those
    // of the assignments; callers pass only the values they assign.
    params.push_back(dao::Value(run.TargetScenario));
    run.Db.Execute("UPDATE tblScenarios SET " + assignments + " WHERE ScenarioName = ?", params);
  } catch (const std::exception& error) {
    run.Log.WriteRecordEntry(RecordText(run) + " has error: " + core::ErrorOf(error).description, run.Record.Text);
    ++run.BadRecordCount;
    // The callers have already counted the record as good, so a failure moves one from good to
    // bad. The error is not passed on, and the import continues.
    --run.GoodRecordCount;
  }
}

// A missing comment is stored as Null rather than as empty text.
dao::Value TextOrNull(const std::string& text) { return text.empty() ? dao::Value::Null() : dao::Value(text); }

// Takes description, comment and library operator flag from the "Scenario:" line. The stored row
// changes only when it already has a different description and the user answers Yes; the comment
// is then replaced together with it.
void ScenarioLine(exchange::ImportRun& run, bool& fatal, bool noDescriptionQuestion) {
  const exchange::ImportRecord& record = run.Record;
  const bool newLayout = run.Format != exchange::kOldLayout;
  ++run.GoodRecordCount;
  // New-layout descriptions are escaped as comments are.
  std::string description = modUtilities::TrimBlanks(newLayout ? exchange::UnescapeComment(record.Field(3))
                                                                : record.Field(3));
  if (description.empty()) description = "Description missing for " + run.TargetScenario;
  const std::string comment = newLayout ? exchange::UnescapeComment(record.CommentField(4)) : std::string();
  if (!noDescriptionQuestion) {
    const dao::Value stored =
        run.Db.Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = ?", {dao::Value(run.TargetScenario)});
    // A scenario with no stored description, or with the same one, raises no question.
    if (!stored.IsNull() && !stored.IsEmpty() && stored.ToText() != description) {
      const std::string text = "Current description for scenario " + run.TargetScenario + ":" + kLineBreak + "    " +
                               stored.ToText() + kLineBreak + "differs from description in the import file:" +
                               kLineBreak + "    " + description;
      run.Log.Write(text + kLineBreak);
      // For BASE the default button is No, for other scenarios Yes. No keeps the stored
      // description and goes on; Cancel ends the import.
      const ui::Answer answer =
          run.Prompt.Say(text + kLineBreak + kLineBreak + "Replace current description by new description?",
                         ui::Buttons::YesNoCancel, ui::Icon::Question, {}, run.TargetScenario == "BASE" ? 2 : 1);
      if (answer == ui::Answer::Yes)
        UpdateScenario(run, "Description = ?, Comment = ?", {dao::Value(description), TextOrNull(comment)});
      else if (answer == ui::Answer::Cancel)
        Refuse(run, fatal);
    }
  }
  // The new layout has the comment in field 4, which moves this flag to field 5. It is read
  // whatever was answered about the description.
  run.LibraryOperatorInfo = modUtilities::TrimBlanks(record.Field(newLayout ? 5 : 4)) == exchange::kLibraryOperatorInfo;
}

bool SameYear(const std::string& text, int year) {
  return ListUtils::ReadWholeNumber(text) == year;
}

// Works out from the "Time Periods:" line whether data lines carry option codes and how many years
// they have, then asks about each difference from the database.
void TimePeriodsLine(exchange::ImportRun& run, bool& fatal) {
  const exchange::ImportRecord& record = run.Record;
  // A "0" in field 2 stands before the years when the file has option codes. Fields "Time
  // Periods:", "0", "2020", "2025" give firstYear 3 and 4 - 3 + 1 = 2 periods; without the "0" it
  // is firstYear 2 and 3 - 2 + 1 = 2.
  const int firstYear = record.Field(2) == "0" ? 3 : 2;
  run.FileHasIEOptCodes = firstYear == 3;
  // A line that ends before its first year gives 0 periods, not a negative count.
  const int f = std::max(0, record.Count - firstYear + 1);
  run.FilePeriodCount = f;
  // Losing the file's codes has No as its default; filling in default codes, which drops nothing
  // from the file, has Yes.
  if (run.FileHasIEOptCodes && !run.HasIEColumn())
    Ask(run, fatal,
        "The import file contains Interpolate/Extrapolate Option Codes, but the database being imported into is not "
        "I/E Option Code aware.",
        "Proceed with Import Scenario and ignore I/E Option Codes for TS Data in the import file?", false);
  else if (!run.FileHasIEOptCodes && run.HasIEColumn())
    Ask(run, fatal,
        "The import file does not contain Interpolate/Extrapolate Option Codes, but the database being imported into "
        "is I/E Option Code aware.",
        "Proceed with Import Scenario and assign default I/E Option Codes to TS Data imported into the database?", true);
  const int d = run.Periods().PeriodCount;
  const std::string counts = " (" + std::to_string(f) + ") in the import file than in the database (" +
                             std::to_string(d) + ").";
  if (f == d)
    ++run.GoodRecordCount;
  else if (f < d)
    Ask(run, fatal, RecordText(run) + " indicates smaller number of time periods" + counts,
        "Proceed with Import Scenario for this smaller number of time periods?", false);
  else
    Ask(run, fatal, RecordText(run) + " indicates greater number of time periods" + counts,
        "Proceed with Import Scenario, importing the first " + std::to_string(d) + " time periods in the import file?",
        true);
  // Values go to the year columns by position: years that differ are the user's decision.
  const std::vector<std::int32_t>& years = run.Periods().PeriodYears;
  // Limited by the file's count, the database's count and the length of the year list, so that no
  // index below runs past any of them.
  const int compared = std::min<int>(f, static_cast<int>(std::min<size_t>(years.size(), static_cast<size_t>(d))));
  std::string fileYears, databaseYears;
  bool differ = false;
  for (int k = 0; k < compared; ++k) {
    const std::string& text = record.Field(firstYear + k);
    differ = differ || !SameYear(text, years[static_cast<size_t>(k)]);
    fileYears += (k ? ", " : "") + text;
    databaseYears += (k ? ", " : "") + std::to_string(years[static_cast<size_t>(k)]);
  }
  // Not asked once the user has refused an earlier question about this line.
  if (differ && !fatal)
    Ask(run, fatal,
        RecordText(run) + " lists years (" + fileYears + ") that differ from the model years of the database (" +
            databaseYears + ").",
        "Proceed with Import Scenario, taking the values by position?", false);
}

// Reads on past the "Comment:" line to the end of the block and counts its lines as good. An empty
// block leaves the stored comment alone. Reached in the old layout only, whose keyword list ends
// with "Comment:".
void CommentBlock(exchange::ImportRun& run) {
  long lines = 0;
  const std::string comment = ReadCommentLinesFromFile(run, lines);
  run.GoodRecordCount += lines;
  if (!comment.empty()) UpdateScenario(run, "Comment = ?", {dao::Value(comment)});
}

}  // namespace

// The header record is still the current one here: its second field names the region of the
// section that begins.
int EndOfSection(exchange::ImportRun& run, int index, std::string& currentRegion) {
  currentRegion = modUtilities::UpperCase(run.Record.Field(2));
  return index;
}

void FatalScenarioRecord(exchange::ImportRun& run, bool& fatal, const std::string& first) {
  const std::string text = first + kLineBreak + run.Record.Text + kLineBreak + "Import Scenario will be cancelled.";
  ++run.BadRecordCount;
  fatal = true;
  run.Log.Write(text + kLineBreak);
  core::ShowWarning(run.Prompt, text);
}

// Returns the index of the section that follows, or NotFound after a fatal record, a refusal, a
// cancel or the end of the file; `fatal` marks the first two.
int ProcessScenarioInfo(exchange::ImportRun& run, std::string& currentRegion, bool& fatal,
                        bool noDescriptionQuestion) {
  const std::vector<std::string>& expected = exchange::ScenarioSectionKeywords(run.Format);
  fatal = false;
  size_t p = 0;
  while (!fatal && !run.Cancelled && run.ReadRecord()) {
    const exchange::ImportRecord& record = run.Record;
    // Blank records may stand between the lines and do not use up an expected keyword.
    if (record.Count == 0) continue;
    if (p < expected.size()) {
      if (record.Field(1) != expected[p]) {
        FatalScenarioRecord(run, fatal, "Fatal error: record " + std::to_string(run.RecordNumber) + " expected to start with '" +
                                  expected[p] + "'!");
        break;
      }
      // `p` moves on before the line is checked, so a rejected line still counts as seen and the
      // next keyword is expected after it.
      const std::string& keyword = expected[p++];
      if (const std::string problem = record.Problem(keyword == "Scenario:" ? 4 : 0); !problem.empty())
        run.RejectRecord(record, problem);
      else if (keyword == "Scenario:")
        ScenarioLine(run, fatal, noDescriptionQuestion);
      else if (keyword == "Time Periods:")
        TimePeriodsLine(run, fatal);
      else if (keyword == "Comment:")
        CommentBlock(run);
      continue;
    }
    // With all expected lines read, only a section header may follow.
    const int index = GetSectionIndex(run.Sections, record.Field(1));
    if (index != run.Sections.NotFound()) return EndOfSection(run, index, currentRegion);
    FatalScenarioRecord(run, fatal, "Fatal error: record " + std::to_string(run.RecordNumber) +
                              " expected to be a section header (eg *** ITEMS ***)");
  }
  return run.Sections.NotFound();
}

int SkipScenarioSection(exchange::ImportRun& run, std::string_view activity, std::string_view keyword,
                        std::string& currentRegion, bool& fatal) {
  // Kept for the log line, since EndOfSection overwrites currentRegion with the next section's
  // region.
  const std::string region = currentRegion;
  fatal = false;
  long skipped = 0;
  int result = run.Sections.NotFound();
  while (!run.Cancelled && run.ReadRecord()) {
    // A True from ShowProgress ends the skipping with NotFound, and the record just read is left
    // out of the count.
    if (run.ShowProgress(activity)) break;
    const int index = GetSectionIndex(run.Sections, run.Record.Field(1));
    if (index != run.Sections.NotFound()) {
      result = EndOfSection(run, index, currentRegion);
      break;
    }
    ++skipped;
  }
  run.Log.Write("Skipped over " + std::to_string(skipped) + " records in the " + std::string(keyword) +
                " section for region " + region + "." + kLineBreak);
  return result;
}

}  // namespace ListUtils
