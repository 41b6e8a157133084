/*
 * Reads child and parent workbook names from a dependency sheet and compares the times of the
 * files they stand for. GetChildAndParentXLSInfo must run first, as it fills the pairs that
 * CheckXLSDependencyAndProceed walks. The second step lists the database folder once, looks both
 * names of a pair up in that list and turns the two lookups into one message. Every message other
 * than "OK" counts as a problem, and so does a failed folder listing or log write. With no problem
 * the import goes on without a question.
 */
#include "exchange/xls_dependency_check.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/text_helpers.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "platform/workbook/errors.h"
#include "platform/workbook/workbook.h"
#include "services/services.h"

namespace exchange {

namespace {

namespace fs = std::filesystem;

constexpr size_t kColumnWidth = 45;
constexpr int kFirstPairRow = 5;
constexpr const char* kCheckProcedure = "CheckXLSDependencyAndProceed";
constexpr const char* kReadProcedure = "GetChildAndParentXLSInfo";

// A name as the check keeps it: trimmed, and cut before its first ".".
std::string WorkbookName(const workbook::Cell& cell) {
  const std::string text = cell.kind == workbook::CellKind::Error ? std::string(cell.text) : workbook::CellText(cell);
  const std::string trimmed = modUtilities::TrimBlanks(text);
  // "Base.v2.xls" becomes "Base"; without a "." the find gives npos and substr keeps the whole
  // text.
  return trimmed.substr(0, trimmed.find('.'));
}

// An error value counts as filled, so a row holding one does not end the list of pairs.
bool IsBlank(const workbook::Cell& cell) {
  return cell.kind != workbook::CellKind::Error && modUtilities::TrimBlanks(workbook::CellText(cell)).empty();
}

// The text padded with blanks to a column; a longer text is written whole.
std::string Column(const std::string& text) {
  // "Base " has 5 characters and gets 40 blanks, which puts the next column at 45.
  return text.size() >= kColumnWidth ? text : text + std::string(kColumnWidth - text.size(), ' ');
}

std::string ErrorLine(const std::exception& error) {
  return std::string("Unexpected error in subroutine ") + kCheckProcedure + ": " + core::ErrorOf(error).description;
}

std::string DateAndTime(const std::tm& now) {
  char date[16], time[16];
  std::strftime(date, sizeof date, "%Y/%m/%d", &now);
  std::strftime(time, sizeof time, "%H:%M:%S", &now);
  return std::string(date) + " at " + time;
}

}  // namespace

bool ReadChildAndParentXLSPairs(const workbook::Sheet& values, std::vector<DependencyPair>& pairs) {
  pairs.clear();
  if (values.Rows() < kFirstPairRow || values.Columns() < 3) return false;
  for (int row = kFirstPairRow; row <= values.Rows(); ++row) {
    const workbook::Cell child = values.At(row, 2);
    const workbook::Cell parent = values.At(row, 3);
    // The test looks at the cells before the names are cut, and a row with just one side filled is
    // kept.
    if (IsBlank(child) && IsBlank(parent)) break;
    pairs.push_back({WorkbookName(child), WorkbookName(parent)});
  }
  return !pairs.empty();
}

DependencyFolder::DependencyFolder(const std::string& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folders::FromStoredPath(folder))) {
    if (!entry.is_regular_file()) continue;
    // The file clock may have its own epoch, so the time is converted to system time first. The
    // cast then drops the fraction: 10.2 and 10.9 seconds both become 10 and compare as equal.
    const auto time = std::chrono::file_clock::to_sys(entry.last_write_time());
    files_.push_back({modUtilities::LowerCase(entry.path().filename().string()),
                      std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count()});
  }
}

WorkbookLookup DependencyFolder::Find(const std::string& name) const {
  const std::string stem = modUtilities::LowerCase(name) + ".xls";
  WorkbookLookup lookup;
  int matches = 0;
  for (const File& file : files_) {
    // For "Base" the stem is "base.xls" with 8 characters: "base.xlsx" with 9 passes,
    // "base.xls.bak" with 12 does not, nor does "base2.xls", which fails the prefix test.
    if (!file.FoldedName.starts_with(stem) || file.FoldedName.size() > stem.size() + 1) continue;
    if (++matches == 1) lookup.Time = file.Time;
  }
  lookup.Found = matches == 1;
  lookup.Ambiguous = matches > 1;
  // The loop stored the first match's time; an ambiguous lookup must not carry it, since Time
  // belongs to a found workbook.
  if (!lookup.Found) lookup.Time = 0;
  return lookup;
}

std::string DependencyRowMessage(const WorkbookLookup& child, const WorkbookLookup& parent) {
  if (child.Found) {
    // Equal times fall on the "older" side: child 100 and parent 100 give the warning, child 101
    // gives "OK".
    if (parent.Found) return child.Time > parent.Time ? "OK" : "Child XLS is older than Parent!";
    return parent.Ambiguous ? "Parent XLS is ambiguous!" : "Parent XLS does not exist!";
  }
  if (parent.Found) return child.Ambiguous ? "Child XLS is ambiguous!" : "Child XLS does not exist!";
  return "Neither Child XLS nor Parent XLS exists (or Child/Parent XLS are ambiguous)!";
}

bool WorkbookDependencyCheck::GetChildAndParentXLSInfo(const XlsDependencyInputs& inputs) {
  // Cleared before the workbook is opened, so that a run without a dependency sheet leaves no
  // pairs of an earlier call.
  pairs_.clear();
  try {
    const std::unique_ptr<workbook::Workbook> book = workbook::Open(inputs.DependencyWorkbook);
    for (int index = 0; index < static_cast<int>(book->Sheets().size()); ++index) {
      const workbook::Sheet first = book->ReadFirstRow(index);
      const workbook::Cell a1 = first.At(1, 1);
      // The keyword must match exactly, letter case and blanks included. The first sheet that has
      // it decides the result, even when it yields no pair; later sheets are not tried. Other
      // sheets cost just the read of their first row.
      if (a1.kind == workbook::CellKind::Text && a1.text == kDependenciesKeyword)
        return ReadChildAndParentXLSPairs(book->ReadSheet(index), pairs_);
    }
    return false;
  } catch (const std::exception& error) {
    long number = core::ErrorOf(error).number;
    std::string description = core::ErrorOf(error).description;
    // A workbook error carries its own number and description, which replace the general ones in
    // the message.
    if (const auto* failure = dynamic_cast<const workbook::Error*>(&error)) {
      number = failure->Number();
      description = failure->Description();
    }
    ui::Prompt& prompt = services::Need(inputs.Prompt, "Prompt");
    prompt.Say(std::string("Unexpected error in subroutine ") + kReadProcedure + ": " + std::to_string(number) + " " +
               description);
    pairs_.clear();
    return false;
  }
}

bool WorkbookDependencyCheck::CheckXLSDependencyAndProceed(const XlsDependencyInputs& inputs) {
  const std::string logPath = folders::JoinPath(inputs.WorkFolder, kDependencyLogName);
  std::string log;
  const auto line = [&log](const std::string& text) { log += text + "\n"; };
  std::tm now{};
  if (inputs.LocalNow) now = inputs.LocalNow();
  line("Check XLS Dependency Log File created on " + DateAndTime(now));
  line(" ");
  line("Dependency XLS specifying Child and Parent XLS Files: " + inputs.DependencyText);
  line(" ");
  line("Common Path for all Child and Parent XLS Files: " + inputs.DatabaseFolder);
  line(" ");
  line(Column("Child XLS") + Column("Parent, Grandparent XLS(s)") + Column("Log Message"));
  line(std::string(3 * kColumnWidth, '-'));

  long problems = 0;
  // The list is assigned only after a complete listing. When that fails it stays empty, so the
  // rows below are still logged, but with their workbooks as missing, and each adds to the problem
  // count.
  DependencyFolder folder;
  try {
    folder = DependencyFolder(inputs.DatabaseFolder);
  } catch (const std::exception& error) {
    ++problems;
    line(ErrorLine(error));
  }
  WorkbookLookup child;  // an empty child cell continues the child above
  for (const DependencyPair& pair : pairs_) {
    // The lookup is kept across rows: after the row "Base"/"A", a row with an empty child and
    // parent "B" compares Base with B. An empty child in the very first row counts as not found.
    if (!pair.Child.empty()) child = folder.Find(pair.Child);
    const WorkbookLookup parent = pair.Parent.empty() ? WorkbookLookup{} : folder.Find(pair.Parent);
    const std::string message = DependencyRowMessage(child, parent);
    // The added blank keeps names apart when one fills or exceeds its column, because Column does
    // not pad a text of 45 characters or more.
    line(Column(pair.Child + " ") + Column(pair.Parent + " ") + message);
    if (message != "OK") ++problems;
  }
  // Written before the problems are judged, so that the log is on disk when the user asks to see
  // it.
  if (std::string error; !folders::WriteWholeFile(logPath, log, error)) ++problems;

  if (problems == 0) return true;
  ui::Prompt& prompt = services::Need(inputs.Prompt, "Prompt");
  if (prompt.Say(std::to_string(problems) + " XLS Dependency problems were detected.\r\nDo you wish to see the "
                 "CheckXLSDependency logfile?",
                 ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes)
    modFormUtilities::DisplayTextEditor(prompt, services::Need(inputs.Launcher, "Launcher"), inputs.TextEditor,
                                        logPath);
  // Viewing the log does not affect this decision; anything but Yes stops the import.
  return prompt.Say("Proceed with the Import?", ui::Buttons::YesNo, ui::Icon::Question, {}, 2) == ui::Answer::Yes;
}

}  // namespace exchange
