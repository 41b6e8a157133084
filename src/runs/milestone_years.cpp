/*
 * Reads milestone year lists from the database and builds the default one when none is stored.
 * Reading falls back from the case's rows to the stored default and then to a computed list, with
 * a flag telling the caller that it was computed. The Get functions act on that flag by saving,
 * the Peek functions only pass it on. Database errors end in a warning here, while
 * ComputeDefaultMilestoneYearsBandE raises its own.
 */
#include "runs/milestone_years.h"

#include <cstdint>
#include <exception>

#include "core/error_text.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace modRunModelUtils {

namespace {

constexpr const char* kOptionTail = "00000000";

// The years and boundaries are 16-bit whole numbers, as the stored four-digit texts were meant
// to be: a result outside that range is the runtime's overflow.
std::int16_t Int16(long value) {
  if (value < INT16_MIN || value > INT16_MAX) throw dao::DbError(dao::err::kOverflow, "Overflow");
  return static_cast<std::int16_t>(value);
}

// Int((a + b) / 2): the sum itself must fit; halves round down.
std::int16_t HalfOfSum(std::int16_t a, std::int16_t b) {
  // The check is on the sum, so 16384 and 16384 overflow although their half would fit.
  const std::int16_t sum = Int16(long(a) + b);
  // Division cuts toward zero, hence the step down for negative sums: -3 gives -4 / 2 = -2, not
  // -1.
  return Int16(sum >= 0 ? sum / 2 : (sum - 1) / 2);
}

bool IsEven(long value) { return value % 2 == 0; }

// The entries of the rows of one case, in MilestoneYear order.
void ReadRows(dao::Database& db, const char* table, const std::string& caseName, MilestoneYearList& list) {
  // A table name cannot be a bound parameter, so it is joined into the text; the callers pass
  // fixed names.
  dao::Recordset rows = db.OpenSnapshot(
      std::string("SELECT MilestoneYear, BeginYear, EndYear FROM ") + table +
          " WHERE CaseName = ? ORDER BY MilestoneYear",
      {caseName});
  for (; !rows.Eof(); rows.MoveNext())
    list.push_back(rows.Get(0).TextOr("") + rows.Get(1).TextOr("") + rows.Get(2).TextOr(""));
}

void Report(ui::Prompt& prompt, const char* procedure, const std::exception& error) {
  core::ShowWarning(prompt, core::UnexpectedErrorText(std::string("modRunModelUtils::") + procedure, error,
                                                      core::ContactNote::OwnLine));
}

// The database default; one computed now is not stored but told by `computedDefault`.
MilestoneYearList PeekDefaultMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model,
                                                 bool& computedDefault) {
  computedDefault = false;
  MilestoneYearList list;
  try {
    ReadRows(database::DatabaseOf(model), "tblDefaultMilestoneYears", kDefaultMilestoneCase, list);
    // Without results years there is nothing to compute; the callers tell of missing milestone years.
    if (list.empty() && !model.Periods.ResultsPeriodYears.empty()) {
      list = ComputeDefaultMilestoneYearsBandE(model.Periods);
      // Set only after the computation succeeded, so a failure leaves an empty list that no caller
      // stores.
      computedDefault = true;
    }
  } catch (const std::exception& error) {
    Report(prompt, "GetDefaultMilestoneYearsBandE", error);
  }
  return list;
}

}  // namespace

std::string EntryPart(const std::string& entry, size_t start) { return start < entry.size() ? entry.substr(start, 4) : ""; }

MilestoneYearList PeekMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model,
                                          const std::string& caseName, bool& computedDefault) {
  computedDefault = false;
  MilestoneYearList list;
  try {
    ReadRows(database::DatabaseOf(model), "tblCasesMilestoneYears", caseName, list);
  } catch (const std::exception& error) {
    Report(prompt, "GetMilestoneYearsBandE", error);
    // After a failed read the default is not tried, even when the list is still empty.
    return list;
  }
  return list.empty() ? PeekDefaultMilestoneYearsBandE(prompt, model, computedDefault) : list;
}

MilestoneYearList GetMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model,
                                         const std::string& caseName) {
  bool computedDefault = false;
  const MilestoneYearList list = PeekMilestoneYearsBandE(prompt, model, caseName, computedDefault);
  // Lists read from either table are not written back; the list is returned even when saving
  // fails.
  if (computedDefault) SaveDefaultMilestoneYearsBandE(prompt, database::DatabaseOf(model), list);
  return list;
}

MilestoneYearList GetDefaultMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model) {
  bool computedDefault = false;
  const MilestoneYearList list = PeekDefaultMilestoneYearsBandE(prompt, model, computedDefault);
  if (computedDefault) SaveDefaultMilestoneYearsBandE(prompt, database::DatabaseOf(model), list);
  return list;
}

MilestoneYearList ComputeDefaultMilestoneYearsBandE(const database::PeriodColumns& periods) {
  const std::vector<std::int32_t>& years = periods.ResultsPeriodYears;
  if (years.empty()) throw dao::DbError(9, "Subscript out of range");
  const size_t n = years.size();
  std::vector<std::int16_t> m, b(n), e(n);
  for (std::int32_t year : years) m.push_back(Int16(year));

  if (n == 1) {
    // A lone year gets ten years: 2020 runs from 2016 to 2025.
    b[0] = Int16(long(m[0]) - 4);
    e[0] = Int16(long(m[0]) + 5);
  } else {
    e[0] = HalfOfSum(m[0], m[1]);
    // Twice the year minus the end mirrors the end around the year; an even sum of neighbours adds
    // 1. For 2020 and 2030 the end is 2025 and the beginning 4040 - 2025 + 1 = 2016; for 2020 and
    // 2025 they are 2022 and 2018.
    b[0] = Int16(long(Int16(2L * m[0])) - e[0] + (IsEven(long(m[0]) + m[1]) ? 1 : 0));
    for (size_t j = 1; j + 1 < n; ++j) {
      // An inner period begins the year after the one before it ends, which leaves no gap or
      // overlap.
      b[j] = Int16(long(e[j - 1]) + 1);
      e[j] = HalfOfSum(m[j], m[j + 1]);
    }
    b[n - 1] = Int16(long(e[n - 2]) + 1);
    // The same mirroring, now from the beginning: 2020 and 2030 give 2026 and 4060 - 2026 + 1 =
    // 2035.
    e[n - 1] = Int16(long(Int16(2L * m[n - 1])) - b[n - 1] + (IsEven(long(m[n - 2]) + m[n - 1]) ? 1 : 0));
  }

  MilestoneYearList list;
  // With 2020 and 2030 the second entry is 203020262035. EntryPart cuts at fixed places, so each
  // number must have four digits.
  for (size_t i = 0; i < n; ++i) list.push_back(std::to_string(m[i]) + std::to_string(b[i]) + std::to_string(e[i]));
  list.push_back(std::string("9901") + kOptionTail);
  return list;
}

bool SaveDefaultMilestoneYearsBandE(ui::Prompt& prompt, dao::Database& db, const MilestoneYearList& list) {
  try {
    dao::TransactionGuard transaction(db);
    db.Execute("DELETE FROM tblDefaultMilestoneYears WHERE CaseName = ?", {kDefaultMilestoneCase});
    for (const std::string& entry : list)
      db.Execute(
          "INSERT INTO tblDefaultMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES (?, ?, ?, ?)",
          {kDefaultMilestoneCase, EntryPart(entry, 0), EntryPart(entry, 4), EntryPart(entry, 8)});
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    Report(prompt, "SaveDefaultMilestoneYearsBandE", error);
    return false;
  }
}

}  // namespace modRunModelUtils
