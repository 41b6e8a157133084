/*
 * Replaces the results that a case, or the cases of a stem, hold in tblTIDRESULTS and tblTRESULTS
 * by the rows of one results file. ImportResults opens the file, checks its encoding and line
 * ends, then deletes the old rows and reads the new ones inside one transaction. ReadLines feeds
 * the lines to a LineImporter, which finds the mapping by a line's first word and runs one of two
 * prepared inserts. Counts, rejected lines and a refusal gather in one ImportOutcome, which
 * decides between commit and rollback.
 */
#include "runs/results_import.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "core/import_fields.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/dao/value.h"
#include "platform/dao/work_cache.h"
#include "platform/folders/text_files.h"
#include "runs/results_lines.h"
#include "runs/stem_cases.h"
#include "scenarios/case_status.h"

namespace runs {

namespace {

constexpr const char* kGlobalRegion = "_GLOBAL";
// DeleteResultsOfCase removes at most this many rows per statement, so that it can show a count
// and notice a cancel in between.
constexpr long long kDeleteBlock = 10000;
constexpr int kFixedColumns = 10;  // CaseName, Parameter, Region, Region2, Item1 .. Item6
constexpr int kResultColumns = 8;  // Region, Region2, Item1 .. Item6

// A time-series result as the results tables keep it, in single precision: the double nearest to the
// float's shortest decimal text, so that it reads back as the run wrote it to seven significant
// digits (134.364, never 134.363998413086).
double SinglePrecision(double number) {
  // For 134.364 the float is really about 134.363998; its shortest text is "134.364", and reading
  // that text gives the double to store.
  const float single = static_cast<float>(number);
  // A number beyond the float range, such as 1e39, comes back as infinity, which
  // LineImporter::Line rejects.
  if (!std::isfinite(single)) return single;
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, single).ptr;
  return ListUtils::ReadFieldNumber(std::string_view(text, static_cast<size_t>(end - text))).value;
}

// Lets the progress be shown, and a cancel be noticed, at most ten times a second.
class ProgressPace {
 public:
  // With a null pointer Tick shows nothing and never reports a cancel.
  explicit ProgressPace(core::Progress* progress) : progress_(progress) {}
  // True when the user asked to stop.
  template <class Text>
  bool Tick(const Text& text, double fraction, bool force = false) {
    if (!progress_) return false;
    const auto now = std::chrono::steady_clock::now();
    // A call within the 100 ms returns without asking about a cancel, so a later call notices it;
    // `force` skips the wait.
    if (!force && now - last_ < std::chrono::milliseconds(100)) return false;
    last_ = now;
    // The text is passed as a callable and built only here, so a call that shows nothing costs no
    // string work.
    progress_->Show(text(), fraction);
    return progress_->CancelRequested();
  }

 private:
  core::Progress* progress_;
  std::chrono::steady_clock::time_point last_{};
};

// A row of tblGAMSTOZORVEL as the lines use it.
struct Mapping {
  std::string parameter;
  bool timeIndependent = false;
  // A total adds one word after the period values; it counts towards the expected length of the
  // line but is not stored.
  bool total = false;
  // A line is the GAMS name, the word at position 0, the words at positions 1 to numArgs, and then
  // the values.
  int numArgs = 0;
  // Per result column the index position whose word fills it, or -1 when `fixedText` does.
  std::array<int, kResultColumns> position{};
  std::array<std::string, kResultColumns> fixedText;
};

using MappingTable = std::unordered_map<std::string, Mapping>;  // keyed by the upper-cased GAMS name

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

MappingTable LoadMappings(dao::Database& db) {
  MappingTable table;
  dao::Reader rows = db.OpenReader(
      "SELECT GAMSParam, Parameter, TID, Total, NumArgs, `ItemPos-1`, ItemPos0, ItemPos1, ItemPos2, ItemPos3, "
      "ItemPos4, ItemPos5, ItemPos6 FROM tblGAMSTOZORVEL");
  while (rows.Next()) {
    Mapping m;
    m.parameter = std::string(rows.GetText(1));
    m.timeIndependent = rows.GetLong(2) != 0;
    m.total = rows.GetLong(3) != 0;
    m.numArgs = static_cast<int>(rows.GetLong(4));
    for (int column = 0; column < kResultColumns; ++column) {
      // Null: the column is not used. A position the line has not got leaves it unused too.
      const dao::Value p = rows.Get(5 + column);
      const long long at = p.IsNullOrEmpty() ? -1 : p.LongOr();
      m.position[column] = at >= 0 && at <= std::min(m.numArgs, 6) ? static_cast<int>(at) : -1;
      // With NumArgs 3, a 2 selects position 2, while a 5 has no word in the line and leaves "-".
      // A number outside 0 to 6 becomes a literal text one higher, so 7 gives "8".
      m.fixedText[column] = p.IsNullOrEmpty() || (at >= 0 && at <= 6) ? "-" : std::to_string(at + 1);
    }
    // When GAMS names are equal apart from letter case, emplace keeps the first row read and drops
    // the later ones.
    table.emplace(UpperCase(rows.GetText(0)), std::move(m));
  }
  return table;
}

// The results period columns the milestone years fill, in milestone-year order; a year without a
// column after the one before gives the failure that rejects every time-series line.
struct MatchedPeriods {
  std::vector<std::string> names;
  std::string failure;
};

// Goes through the table's columns from left to right, comparing each name without its first
// letter with the year. With columns T2010, T2020 and T2030, the years 2010 and 2030 take the
// first and third; 2030 followed by 2020 fails, because the search does not turn back.
MatchedPeriods MatchPeriodColumns(dao::Database& db, const modRunModelUtils::MilestoneYearList& years) {
  const dao::TableDef def = db.GetTableDef("tblTRESULTS");
  MatchedPeriods columns;
  // Relies on the ten key columns standing before the period columns in tblTRESULTS.
  size_t next = kFixedColumns;
  // The last entry of the list gets no column. LineImporter counts its periods the same way, so
  // the two must change together.
  for (size_t i = 0; i + 1 < years.size(); ++i) {
    const std::string year = years[i].substr(0, 4);
    size_t at = next;
    while (at < def.fields.size() && def.fields[at].name.substr(1) != year) ++at;
    if (at >= def.fields.size()) {
      columns.failure = "Item not found in this collection: tblTRESULTS has no results period column T" + year +
                        " after the column of the milestone year before.";
      return columns;
    }
    columns.names.push_back(def.fields[at].name);
    next = at + 1;
  }
  return columns;
}

// Ten marks for the fixed columns come first, then one per value column, so value i, counted from
// 0, belongs to mark kFixedColumns + 1 + i. LineImporter::Line binds by this numbering.
std::string InsertSql(const char* table, const std::vector<std::string>& valueColumns) {
  std::string columns = "CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6";
  std::string marks = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
  for (const std::string& column : valueColumns) {
    columns += ", " + dao::QuoteIdent(column);
    marks += ", ?";
  }
  return std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (" + marks + ")";
}

// INF, +INF and -INF in any letter case: GAMS's infinities, which no result may hold.
bool IsInfinityWord(std::string_view word) {
  // Drops one sign at most: "+inf" is an infinity, "+-INF" is not.
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
  return dao::EqualsNoCase(word, "INF");
}

bool HasHighBytes(std::string_view line) {
  for (const char c : line)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// The line loop: one row per accepted line, each rejected line an entry of the error text.
class LineImporter {
 public:
  LineImporter(dao::Database& db, const ImportTarget& target, const modRunModelUtils::MilestoneYearList& years,
               ImportOutcome& outcome)
      : target_(target), outcome_(outcome), mappings_(LoadMappings(db)), periods_(MatchPeriodColumns(db, years)),
        tidInsert_(db.Prepare(InsertSql("tblTIDRESULTS", {"Value"}))) {
    // Prepared only when every year found its column; otherwise the optional stays empty and Line
    // must not touch it.
    if (periods_.failure.empty()) timeSeriesInsert_.emplace(db.Prepare(InsertSql("tblTRESULTS", periods_.names)));
    // Without a failure this equals the number of matched columns, so each value mark gets bound.
    // An empty year list gives 0, not -1.
    periodCount_ = years.empty() ? 0 : static_cast<int>(years.size()) - 1;
  }

  // True when the last line with words was the closing line of a complete run.
  bool EndSeen() const { return endSeen_; }

  // A line that fails a check goes to Reject and the import continues. Values bound for a line
  // rejected half way do not leak into the next one, because an accepted line binds every mark
  // again before Run.
  void Line(std::string_view line) {
    if (HasHighBytes(line)) {
      // Kept in a member, because the views in words_ point into it for the rest of the call.
      decoded_ = folders::DecodeText(line);
      line = decoded_;
    }
    SplitLineIntoWords(line, words_);
    if (words_.count == 0) return;
    // Set before comment lines are skipped, since the closing line itself starts with "***". A
    // later line with words clears it again; a blank line has already returned and leaves it
    // alone.
    endSeen_ = IsResultsEndLine(words_);
    const std::string_view name = words_.word[0];
    if (name == "*" || name == "***" || name == "TABLE") return;
    // A repeated name skips the lookup. No word is empty, so the initial empty lastName_ cannot
    // match and mapping_ is set before its first use. A failed lookup changes neither member, so
    // they still belong together.
    if (name != lastName_) {
      const auto found = mappings_.find(UpperCase(name));
      if (found == mappings_.end()) return Reject("Could not find GAMS parameter " + std::string(name), line);
      mapping_ = &found->second;
      // A copy, because `name` is a view into a buffer that the next line may overwrite.
      lastName_ = name;
    }
    const Mapping& m = *mapping_;
    // With numArgs 3 and 4 periods a time-series line has 9 words, or 10 with a total; a
    // time-independent line has 6.
    const int expected = m.timeIndependent ? m.numArgs + 3 : m.numArgs + 2 + periodCount_ + (m.total ? 1 : 0);
    if (words_.count != expected) return Reject("Incorrect number of arguments for " + std::string(name), line);
    // Has to come before the insert is chosen: after a period failure timeSeriesInsert_ is empty
    // and must not be dereferenced.
    if (!m.timeIndependent && !periods_.failure.empty()) return Reject(periods_.failure, line);
    dao::Statement& insert = m.timeIndependent ? tidInsert_ : *timeSeriesInsert_;

    const int firstValue = m.numArgs + 2;  // 0-based index of the first value word
    const int values = m.timeIndependent ? 1 : periodCount_;
    for (int i = 0; i < values; ++i) {
      const std::string_view word = words_.word[firstValue + i];
      const ListUtils::FieldNumber number = ListUtils::ReadFieldNumber(word);
      const double stored = m.timeIndependent ? number.value : SinglePrecision(number.value);
      // The word test catches INF, the reading catches a number too large for a double, and the
      // last test one too large for a float.
      if (IsInfinityWord(word) || number.reading == ListUtils::FieldNumber::Reading::OutOfRange || !std::isfinite(stored))
        return Reject("Value not finite for " + std::string(name), line);
      insert.BindDouble(kFixedColumns + 1 + i, stored);
    }
    // For a stem, the word at position 0 picks the case within it; a plain case takes the target's
    // name whatever that word is.
    if (target_.Stochastic()) insert.BindText(1, CaseOfStateOfWorld(target_.stem, words_.word[1]));
    else insert.BindText(1, target_.caseName);
    insert.BindText(2, m.parameter);
    for (int column = 0; column < kResultColumns; ++column) {
      // Position 0 is word[1], just behind the GAMS name, so position 3 reads word[4].
      std::string_view text = m.position[column] < 0 ? std::string_view(m.fixedText[column]) : words_.word[1 + m.position[column]];
      // Only Region turns "-" into the global region, whether the dash came from the line or from
      // the mapping; Region2 and the items keep it.
      if (column == 0 && text == "-") text = kGlobalRegion;
      insert.BindText(3 + column, text);
    }
    // A database error on one row counts as a rejected line. Any other exception ends the import,
    // and the transaction guard in ImportResults undoes it.
    try {
      insert.Run();
      ++outcome_.imported;
    } catch (const dao::DbError& error) {
      Reject(error.Description(), line);
    }
  }

 private:
  void Reject(const std::string& reason, std::string_view line) {
    ++outcome_.rejected;
    outcome_.errorText.append(reason).append("\nLine: ").append(line).append("\n");
  }

  // Held by reference, so the target and the outcome must outlive the importer.
  const ImportTarget& target_;
  ImportOutcome& outcome_;
  MappingTable mappings_;
  MatchedPeriods periods_;
  int periodCount_ = 0;
  dao::Statement tidInsert_;
  std::optional<dao::Statement> timeSeriesInsert_;
  LineWords words_;
  std::string lastName_;
  const Mapping* mapping_ = nullptr;
  std::string decoded_;
  bool endSeen_ = false;
};

// Why a file read to its end cannot stand for a complete run's results, or "".
std::string WhyNotWhole(const std::string& file, const ResultsLines& lines, bool endSeen) {
  // Tested first, so a file whose last words are those of the closing line but which lacks the
  // line end is still refused.
  if (lines.LastLineCut())
    return "The results file " + file + " ends in the middle of a line: it was cut short before the run wrote it whole.";
  if (!endSeen)
    return "The results file " + file + " does not end with the line \"" + kResultsEndLine +
           "\" that a complete run writes last.";
  return {};
}

// False when the user cancelled; `refusal` tells why a file read to its end is refused whole.
bool ReadLines(dao::Database& db, ResultsLines& lines, const std::string& file, const ImportTarget& target,
               const modRunModelUtils::MilestoneYearList& years, core::Progress* progress, ImportOutcome& outcome) {
  LineImporter importer(db, target, years, outcome);
  const std::string title = "Importing Results for " +
                            (target.Stochastic() ? "Stochastic Cases " + target.stem + "-*." : "Case " + target.caseName + ".");
  ProgressPace pace(progress);
  const auto text = [&] {
    return title + "\r\nRecords imported = " + std::to_string(outcome.imported) + ", not imported " +
           std::to_string(outcome.rejected) + ".";
  };
  // Forced, so that a cancel is noticed before the first line is read, however recent the last
  // display.
  if (pace.Tick(text, 0, true)) return false;
  std::string_view line;
  for (long long count = 1; lines.Next(line); ++count) {
    importer.Line(line);
    // The clock is looked at only every 256 lines; Tick then decides whether 100 ms have passed.
    if (count % 256 == 0 && pace.Tick(text, lines.Fraction())) return false;
  }
  outcome.refusal = WhyNotWhole(file, lines, importer.EndSeen());
  return !pace.Tick(text, 1, true);
}

void MarkCases(dao::Database& db, const std::vector<std::string>& cases, scenarios::CaseStatus status) {
  // The status is bound first because its mark stands before the list; BindInList adds the case
  // names behind it.
  dao::Params params{static_cast<int>(status)};
  const std::string list = dao::BindInList(cases, params);
  db.Execute("UPDATE tblCases SET Status = ? WHERE CaseName IN (" + list + ")", params);
}

// The outcome of a file that replaces nothing: the cases keep their results and are marked "Not
// Imported...". A file refused whole is told by its one reason, not by the lines read before it was
// found out.
ImportOutcome KeepEarlierResults(dao::Database& db, const std::string& file, const std::vector<std::string>& filled,
                                 ImportOutcome outcome) {
  // Either way errorText ends up filled, which keeps Verdict false. A file of comment lines alone
  // would otherwise be reported as "0 records imported."
  if (!outcome.refusal.empty()) outcome.errorText = outcome.refusal + "\n";
  else if (outcome.errorText.empty()) outcome.errorText = "The results file " + file + " holds no result line.\n";
  MarkCases(db, filled, scenarios::CaseStatus::NotImported);
  outcome.keptCases = filled;
  return outcome;
}

}  // namespace

std::string ImportTarget::Label() const {
  return Stochastic() ? "Stochastic Cases " + stem + "-*" : "Case " + caseName;
}

std::string ImportOutcome::Message() const {
  if (Verdict()) return std::to_string(imported) + " records imported.";
  if (!refusal.empty()) return keptCases.empty() ? refusal : refusal + " The earlier results are kept.";
  const std::string counts =
      "Records imported " + std::to_string(imported) + ", not imported " + std::to_string(rejected) + ".";
  return keptCases.empty() ? counts : counts + " The earlier results are kept.";
}

std::vector<std::string> CasesFilledByStem(dao::Database& db, const ImportTarget& target) {
  if (!target.Stochastic()) return {target.caseName};
  const dao::Value stochastic =
      db.Scalar("SELECT 1 FROM tblCases WHERE CaseName = ? AND (instr(ModelDesc, 'Stochastic') > 0 OR "
                "instr(ModelName, '-SRISK') > 0)",
                {target.stem + "-001"});
  // Empty means that no row matched: <stem>-001 is absent or its model is not stochastic.
  if (stochastic.IsEmpty()) return {target.caseName};
  return CasesOfStem(db, target.stem);
}

bool DeleteResultsOfCase(dao::Database& db, const std::vector<std::string>& cases, const std::string& label,
                         core::Progress* progress) {
  ProgressPace pace(progress);
  const std::string heading = "Deleting TID and TimeSeries Results Records for " + label + ".\r\n";
  for (const auto& [table, caption] : {std::pair{"tblTIDRESULTS", "TID Records deleted = "},
                                       std::pair{"tblTRESULTS", "TimeSeries Records deleted = "}}) {
    dao::Params params;
    const std::string list = dao::BindInList(cases, params);
    // Bound after the case names, as the LIMIT mark is the last in the statement.
    params.emplace_back(kDeleteBlock);
    const std::string sql = std::string("DELETE FROM ") + table + " WHERE rowid IN (SELECT rowid FROM " + table +
                            " WHERE CaseName IN (" + list + ") LIMIT ?)";
    const std::string counted = heading + caption;
    long long deleted = 0;
    const auto text = [&] { return counted + std::to_string(deleted); };
    // Ends with the round that deletes nothing: 25,000 rows take rounds of 10,000, 10,000, 5,000
    // and 0.
    for (long long block; (block = db.Execute(sql, params)) > 0;) {
      deleted += block;
      if (pace.Tick(text, -1, true)) return false;
    }
  }
  return true;
}

ImportOutcome ImportResults(dao::Database& db, const std::string& file, const ImportTarget& target,
                            const modRunModelUtils::MilestoneYearList& milestoneYears, core::Progress* progress) {
  ImportOutcome outcome;
  ResultsLines lines;
  std::string error;
  if (!lines.Open(file, error)) {
    // Nothing was touched yet, so no case is marked and keptCases stays empty; Message then gives
    // the refusal alone.
    outcome.refusal = "Could not open the results file " + file + ": " + error;
    outcome.errorText = outcome.refusal + "\n";
    return outcome;
  }
  const std::vector<std::string> filled = CasesFilledByStem(db, target);
  // This check and the next come before the transaction, so no row is deleted for a file that
  // cannot be read as lines of text.
  if (!lines.WhyNotText().empty()) {
    outcome.refusal = "The results file " + file + " is not text in the expected encoding, UTF-8 or Windows-1252: " +
                      lines.WhyNotText() + ".";
    return KeepEarlierResults(db, file, filled, std::move(outcome));
  }
  if (!lines.WhyNoLineEnds().empty()) {
    outcome.refusal = "The results file " + file + " cannot be read: " + lines.WhyNoLineEnds() + ".";
    return KeepEarlierResults(db, file, filled, std::move(outcome));
  }
  const dao::LargeWorkCache cache(db);
  // A stem's lines are stored under the stem's cases even when <stem>-001 is not stochastic, so
  // the rows of all of them are cleared, though only the cases in `filled` get a new status.
  const std::vector<std::string> deleted = target.Stochastic() ? CasesOfStem(db, target.stem) : filled;
  dao::TransactionGuard transaction(db);
  if (!DeleteResultsOfCase(db, deleted, target.Label(), progress) ||
      !ReadLines(db, lines, file, target, milestoneYears, progress, outcome)) {
    transaction.Rollback();
    // A fresh outcome, so that the counts of rows just undone are not reported.
    ImportOutcome cancelled;
    cancelled.cancelled = true;
    return cancelled;
  }
  if (!outcome.refusal.empty() || outcome.imported == 0) {
    // The rollback has to come first: KeepEarlierResults writes the new status, which would
    // otherwise be undone too.
    transaction.Rollback();
    return KeepEarlierResults(db, file, filled, std::move(outcome));
  }
  MarkCases(db, filled, scenarios::CaseStatus::Imported);
  transaction.Commit();
  outcome.replaced = true;
  outcome.filledCases = filled;
  return outcome;
}

ImportOutcome ImportCaseResults(ui::Prompt& prompt, const database::OpenModel& model, const std::string& file,
                                const ImportTarget& target, core::Progress* progress) {
  bool computedDefault = false;
  const modRunModelUtils::MilestoneYearList years = modRunModelUtils::PeekMilestoneYearsBandE(
      prompt, model, target.Stochastic() ? target.stem + "-001" : target.caseName, computedDefault);
  dao::Database& db = database::DatabaseOf(model);
  ImportOutcome outcome = ImportResults(db, file, target, years, progress);
  // ImportResults has committed by now, so a failure here leaves the imported results in place.
  if (outcome.replaced && computedDefault) modRunModelUtils::SaveDefaultMilestoneYearsBandE(prompt, db, years);
  return outcome;
}

}  // namespace runs
