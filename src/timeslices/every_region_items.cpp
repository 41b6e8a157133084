/*
 * Adds or changes one time slice in all regions through a few set-based SQL statements instead of
 * a loop over regions. Both public functions hand their statements as a lambda to one helper,
 * which runs them in a savepoint and turns an exception into a warning and false. Two small
 * functions supply the shared WHERE conditions: which regions take part, and which rows belong to
 * a time slice.
 */
#include "timeslices/every_region_items.h"

#include <exception>

#include "core/error_text.h"

namespace modNewTimeSlice {

namespace {

// The regions that take part: every row of tblRegions but, in the TIMES family, the external ones.
std::string TakingPart(bool timesFamily) { return timesFamily ? "(tblRegions.GroupFlags <> 5)" : "(1 = 1)"; }

// The rows of a table keyed by region and item that belong to a time-slice item.
std::string OfTimeSliceItem(const std::string& table) {
  // tblSETS and tblItemsComments rows are matched here by region and item alone, so the component
  // has to be looked up in tblITEMS. The table name is pasted into the SQL, not bound as a
  // parameter: pass only fixed names from the code.
  return "EXISTS (SELECT 1 FROM tblITEMS i WHERE i.Region = " + table + ".Region AND i.Item = " + table +
         ".Item AND i.Component = 'W')";
}

template <typename Work>
bool InOneSavepoint(ui::Prompt& prompt, dao::Database& db, const char* procedure, Work&& work) {
  // The guard is destroyed while the exception unwinds, before the handler runs, so the changes
  // are already undone when the warning appears. An early return inside work counts as success and
  // is committed.
  try {
    dao::TransactionGuard savepoint(db);
    work();
    savepoint.Commit();
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, std::string("modNewTimeSlice::") + procedure + " - unexpected error " +
                                  std::to_string(info.number) + " " + info.description + ".\nPlease contact Veltrane!");
    return false;
  }
}

}  // namespace

bool AddNewTimeSliceItemToAllRegions(ui::Prompt& prompt, dao::Database& db, bool timesFamily, const std::string& name,
                                     const std::string& description, std::int32_t mask, const std::string& comment) {
  return InOneSavepoint(prompt, db, "AddNewTimeSliceItemToAllRegions", [&] {
    const std::string regions = " FROM tblRegions WHERE " + TakingPart(timesFamily);
    // The item row goes in first because the set and comment rows relate to it. Parameters bind by
    // position, here name and then description.
    db.Execute(
        "INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) "
        "SELECT 'W', Region, ?, ?, 0" +
            regions,
        {dao::Value(name), dao::Value(description)});
    db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'BASE', Region, ?, ?" + regions,
               {dao::Value(name), dao::Value(mask)});
    // An empty comment gets no row at all; the edit below relies on this when it takes an empty
    // old comment to mean that a row must be inserted.
    if (!comment.empty())
      db.Execute(
          "INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) SELECT 'BASE', Region, ?, ?" + regions,
          {dao::Value(name), dao::Value(comment)});
  });
}

bool EditTimeSliceItemInAllRegions(ui::Prompt& prompt, dao::Database& db, bool timesFamily, const std::string& oldName,
                                   const std::string& newName, const std::string& oldDescription,
                                   const std::string& newDescription, std::int32_t oldMask, std::int32_t newMask,
                                   const std::string& oldComment, const std::string& newComment) {
  return InOneSavepoint(prompt, db, "EditTimeSliceItemInAllRegions", [&] {
    // The item's set and comment rows follow a new name through the database's relations.
    if (oldName != newName)
      db.Execute("UPDATE tblITEMS SET Item = ?, Description = ? WHERE (Item = ?) AND (Component = 'W')",
                 {dao::Value(newName), dao::Value(newDescription), dao::Value(oldName)});
    else if (oldDescription != newDescription)
      db.Execute("UPDATE tblITEMS SET Description = ? WHERE (Item = ?) AND (Component = 'W')",
                 {dao::Value(newDescription), dao::Value(oldName)});
    // The rename has already run, so rows are found by the new name; with the old one, this
    // statement would miss them after a rename. There is no filter on scenario.
    if (oldMask != newMask)
      db.Execute("UPDATE tblSETS SET GroupFlags = ? WHERE (Item = ?) AND " + OfTimeSliceItem("tblSETS"),
                 {dao::Value(newMask), dao::Value(newName)});
    if (oldComment == newComment) return;
    // The old and new comment choose the statement: "a" to "" deletes, "a" to "b" updates, "" to
    // "b" inserts. Only the insert names a scenario and leaves out regions that do not take part.
    if (newComment.empty())
      db.Execute("DELETE FROM tblItemsComments WHERE (Item = ?) AND " + OfTimeSliceItem("tblItemsComments"),
                 {dao::Value(newName)});
    else if (!oldComment.empty())
      db.Execute("UPDATE tblItemsComments SET Comment = ? WHERE (Item = ?) AND " + OfTimeSliceItem("tblItemsComments"),
                 {dao::Value(newComment), dao::Value(newName)});
    else
      db.Execute(
          "INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) SELECT 'BASE', Region, ?, ? "
          "FROM tblRegions WHERE " +
              TakingPart(timesFamily) +
              " AND EXISTS (SELECT 1 FROM tblITEMS i WHERE i.Region = tblRegions.Region AND i.Item = ? "
              "AND i.Component = 'W')",
          {dao::Value(newName), dao::Value(newComment), dao::Value(newName)});
  });
}

}  // namespace modNewTimeSlice
