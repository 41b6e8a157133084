/*
 * Reads, stores and renumbers the positions that order the time slices of each level. Reading goes
 * through one sorted query, while storing seeks a row by its full key for each slice name. The
 * plain renumbering works on row ids instead, so it also reaches rows with unusual keys. Placing
 * new slices combines the two: it reads a level, moves the waiting slices to the end and stores
 * the list again. Both kinds of renumbering commit only after their last write.
 */
#include "timeslices/time_slice_order.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <unordered_map>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "platform/dao/recordset.h"
#include "timeslices/attribute_rows.h"
#include "timeslices/time_slice_levels.h"
#include "timeslices/warned_failure.h"

namespace modNewTimeSliceTIMES {

namespace {

// Marks a slice that still waits for a place; being large, it also sorts such slices behind those
// with ordinary positions.
constexpr double kUnplacedPosition = 9999;

// The level's time slices with their positions, in order.
template <typename Visit>
void ForEachOrderRow(dao::Database& db, const std::string& parameter, Visit visit) {
  // The reader stays open while `visit` runs, so the callers only collect names there and write
  // after the loop. DISTINCT merges rows equal in both slice and value; a slice stored with two
  // values is visited twice.
  for (dao::Reader rows =
           db.OpenReader("SELECT DISTINCT Item5, [Value] FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter = ? "
                         "AND ScenarioName = 'BASE' ORDER BY [Value], Item5",
                         {dao::Value(parameter)});
       rows.Next();)
    visit(rows.Get(0).ToText(), rows.Get(1));
}

}  // namespace

void ReadTimeSliceOrder(dao::Database& db, const std::string& parameter, std::vector<std::string>& timeSlices) {
  ForEachOrderRow(db, parameter, [&](std::string slice, const dao::Value&) { timeSlices.push_back(std::move(slice)); });
}

void StoreTimeSliceOrder(dao::Database& db, const std::vector<std::string>& timeSlices, const std::string& parameter,
                         bool addMissingRows) {
  dao::Recordset orderRows = db.OpenTable("tblTIDDATA", "PrimaryKey");
  std::int16_t position = 0;
  for (const std::string& slice : timeSlices) {
    // The sum is made as int and then narrowed by a checked conversion, so 32767 + 1 raises
    // instead of wrapping to a negative position.
    position = dao::Value(static_cast<int>(position) + 1).ToInt16();
    // Only the slice and the parameter vary; a row with anything but "-" in the other item keys is
    // not found by this seek.
    const std::vector<dao::Value> key = {"_GLOBAL", "-", "-", "-", "-", "-", dao::Value(slice), "-", "BASE",
                                         dao::Value(parameter)};
    orderRows.Seek("=", key);
    // The position has already advanced here, so a skipped slice leaves a gap: for A, B, C with no
    // row for B, A gets 1 and C gets 3.
    if (!orderRows.NoMatch())
      orderRows.Edit();
    else if (addMissingRows)
      AddNewAttributeRow(orderRows, key);
    else
      continue;
    orderRows.Set("Value", position);
    orderRows.Update();
  }
}

bool ShuffleUpTS_ORDValues(ui::Prompt& prompt, dao::Database& db, const std::string& parameter) {
  try {
    dao::TransactionGuard level(db);
    // Every order row of the level gets its own place, whatever its other keys hold.
    std::vector<std::int64_t> rows;
    // The row ids are collected before the first update, because the updates change the very
    // column this query sorts by.
    for (dao::Reader order = db.OpenReader(
             "SELECT rowid FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter = ? AND ScenarioName = 'BASE' "
             "ORDER BY [Value], Item5",
             {dao::Value(parameter)});
         order.Next();)
      rows.push_back(order.Get(0).ToLong());
    std::int16_t position = 0;
    // Values null, 5, 5 and 9999 become 1, 2, 3 and 4, the two fives in name order.
    for (const std::int64_t row : rows) {
      position = dao::Value(static_cast<int>(position) + 1).ToInt16();
      db.Execute("UPDATE tblTIDDATA SET [Value] = ? WHERE rowid = ?", {dao::Value(static_cast<int>(position)), dao::Value(static_cast<long long>(row))});
    }
    level.Commit();
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modNewTimeSliceTIMES::ShuffleUpTS_ORDValues", error));
    return false;
  }
}

bool ShuffleUpAllTSOrders(ui::Prompt& prompt, dao::Database& db) {
  // Each level has its own savepoint, so a failure at Weekly does not undo the Seasonal
  // renumbering here.
  for (const char* parameter : kOrderParameters)
    if (!ShuffleUpTS_ORDValues(prompt, db, parameter)) return false;
  return true;
}

bool PlaceTimeSlicesInListedOrder(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& listed) {
  std::unordered_map<std::string, size_t> rank;
  // A repeated name, letter case ignored, keeps its first rank and uses up no number: Summer,
  // SUMMER, Winter rank 0, 0, 1.
  for (const std::string& slice : listed) rank.try_emplace(modUtilities::UpperCase(slice), rank.size());
  const auto rankOf = [&](const std::string& slice) {
    const auto found = rank.find(modUtilities::UpperCase(slice));
    // An unlisted slice gets a rank one past the last listed one, which sorts it behind them all.
    return found == rank.end() ? rank.size() : found->second;
  };
  return RunOrWarn(prompt, "modNewTimeSliceTIMES::PlaceTimeSlicesInListedOrder", "", [&] {
    // One guard spans the three levels, so a failure in a later one also takes back those already
    // stored.
    dao::TransactionGuard levels(db);
    for (const char* parameter : kOrderParameters) {
      std::vector<std::string> placed;
      std::vector<std::string> unplaced;
      ForEachOrderRow(db, parameter, [&](std::string slice, const dao::Value& position) {
        const bool waiting = position.IsNullOrEmpty() || position.ToDouble() == kUnplacedPosition;
        (waiting ? unplaced : placed).push_back(std::move(slice));
      });
      // With A at 1, C at 7, B and D waiting and D listed before B, the level becomes A, C, D, B
      // at 1 to 4. The stable sort keeps unlisted slices in the order they were read.
      std::stable_sort(unplaced.begin(), unplaced.end(),
                       [&](const std::string& a, const std::string& b) { return rankOf(a) < rankOf(b); });
      placed.insert(placed.end(), unplaced.begin(), unplaced.end());
      StoreTimeSliceOrder(db, placed, parameter);
    }
    levels.Commit();
    return true;
  });
}

}  // namespace modNewTimeSliceTIMES
