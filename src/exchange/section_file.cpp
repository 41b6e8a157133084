/*
 * Finds the sections of a text file by the keyword in a line's first field and checks that the
 * compulsory ones come in order. The caller keeps the next compulsory index between calls of
 * CheckCompulsorySection and passes the end of the file as an index above the table's last.
 * ReadSectionRecords is a general loop for sections whose records have a fixed number of values.
 */
#include "exchange/section_file.h"

#include "core/error_text.h"
#include "core/import_fields.h"

namespace ListUtils {

int GetSectionIndex(const exchange::SectionHeaderTable& sections, std::string_view text) {
  for (int i = 0; i <= sections.UpperBound(); ++i)
    if (sections.Keywords[static_cast<size_t>(i)] == text) return i;
  return sections.NotFound();
}

int ReadSectionFileRecord(exchange::ImportRun& run) {
  if (!run.ReadRecord()) return run.Sections.NotFound();
  return GetSectionIndex(run.Sections, run.Record.Field(1));
}

std::string InputProblem(const exchange::ImportRun& run) {
  if (const std::string& notText = run.InputNotText(); !notText.empty())
    return "the file is not text in the expected encoding, UTF-8 or Windows-1252: " + notText + "!";
  if (const std::string& lineEnds = run.InputWithoutLineEnds(); !lineEnds.empty()) return lineEnds + "!";
  return {};
}

std::string MissingSectionProblem(const exchange::ImportRun& run, int compulsory) {
  // Trouble with the input itself is named first, since keywords may go unrecognised in such a
  // file and "missing" would mislead.
  if (std::string problem = InputProblem(run); !problem.empty()) return problem;
  return "compulsory section '" + run.Sections.Keywords[static_cast<size_t>(compulsory)] + "' is missing!";
}

bool CheckCompulsorySection(exchange::ImportRun& run, int index, int& nextCompulsory) {
  const exchange::SectionHeaderTable& sections = run.Sections;
  // Reaching REGIONS (1) while SCENARIO (0) is expected is fatal; an index below the expected one,
  // as of a repeated section, passes.
  if (index > nextCompulsory) {
    const std::string text =
        "Fatal error: " + MissingSectionProblem(run, nextCompulsory) + "\r\nImport Scenario will be cancelled.";
    run.Log.Write(text);
    core::ShowWarning(run.Prompt, text);
    return true;
  }
  // After REGIONS in a scenario file no compulsory section remains, so the search ends one past
  // the table.
  if (index == nextCompulsory) {
    int next = index + 1;
    while (next <= sections.UpperBound() && !sections.Compulsory[static_cast<size_t>(next)]) ++next;
    nextCompulsory = next;
  }
  return false;
}

int ReadSectionRecords(exchange::ImportRun& run, std::vector<std::string>& fields, bool keepQuotes, int expected,
                       const std::function<void(const std::string& line)>& take) {
  std::string line;
  while (run.ReadLine(line)) {
    const int count = SplitFields(run.Prompt, line, fields, '\t', keepQuotes);
    if (count == 0) continue;
    if (count == expected) {
      ++run.GoodRecordCount;
      take(line);
      continue;
    }
    // The fields count from 1, and a count of 0 was passed over above, so this element exists.
    if (const int header = GetSectionIndex(run.Sections, fields[1]); header != run.Sections.NotFound()) return header;
    ++run.BadRecordCount;
    run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) + " has wrong number of arguments", line);
  }
  return run.Sections.NotFound();
}

}  // namespace ListUtils
