/*
 * Writes the rows that describe an item: its tblITEMS row, its set row and its comment. The
 * writers run their work through Quietly, so a database error comes back as false and the caller
 * has to test the result. The two editing functions also track a row that was not found apart from
 * a failed write, because they answer it differently: one warns or tells the caller, the other
 * inserts a new row. No transaction is opened here, so undoing several writes together is up to
 * the caller.
 */
#include "items/item_rows.h"

#include <exception>
#include <string>

#include "core/error_text.h"
#include "platform/dao/recordset.h"

namespace modDatabase {

namespace {

// Runs a writer's work; any failure gives false. An edit left pending by the failure is dropped
// with its recordset.
template <typename Work>
bool Quietly(Work&& work) {
  try {
    return work();
  } catch (const std::exception&) {
    // The error text is dropped here, so the caller learns that the write failed but not why.
    return false;
  }
}

// The stored text equals the new one exactly; a Null never does.
bool SameText(const dao::Value& stored, std::string_view text) { return !stored.IsNull() && stored.ToText() == text; }

// Unit rows of an item-region that has no tblITEMS row (left by a database written without its
// relations checked) give way to the item that takes the name, instead of refusing its units.
void DropStrayUnitRows(dao::Database& db, std::string_view item, std::string_view region) {
  // The NOT EXISTS test spares the units of an item that does have its tblITEMS row; only orphaned
  // ones go.
  db.Execute("DELETE FROM tblITEMSUNITS WHERE Region = ? AND Item = ? AND NOT EXISTS (SELECT 1 FROM tblITEMS "
             "WHERE tblITEMS.Region = tblITEMSUNITS.Region AND tblITEMS.Item = tblITEMSUNITS.Item)",
             {dao::Value(region), dao::Value(item)});
}

}  // namespace

// Only component "T" can carry the flag; for another component a true argument is stored as false.
bool LibraryTechnologyFlagFor(std::string_view component, bool libraryTechnology) {
  return component == "T" && libraryTechnology;
}

bool AddTblItemsRow(dao::Database& db, std::string_view component, std::string_view item, std::string_view region,
                    std::string_view description, bool libraryTechnology) {
  return Quietly([&] {
    // Has to precede the insert, since once the tblITEMS row exists the old unit rows no longer
    // count as stray.
    DropStrayUnitRows(db, item, region);
    db.Execute("INSERT INTO tblITEMS (Component, Item, Region, Description, IsLibraryTechnology) VALUES (?, ?, ?, ?, ?)",
               {dao::Value(component), dao::Value(item), dao::Value(region), dao::Value(description),
                dao::Value(LibraryTechnologyFlagFor(component, libraryTechnology))});
    return true;
  });
}

bool EditTblItems(ui::Prompt& prompt, dao::Database& db, std::string_view oldItem, std::string_view component,
                  std::string_view newItem, std::string_view region, std::string_view newDescription,
                  bool libraryTechnology, bool quietWhenMissing, bool* missing) {
  // Set inside the lambda, because its false result alone could mean either a missing row or a
  // failed write.
  bool rowMissing = false;
  const bool written = Quietly([&] {
    dao::Recordset items = db.OpenDynaset("tblITEMS");
    items.FindFirst("(Item = ?) AND (Region = ?)", {dao::Value(oldItem), dao::Value(region)});
    if (items.NoMatch()) {
      rowMissing = true;
      return false;
    }
    const dao::Value storedItem = items["Item"];
    // The comparison is exact, so a change of letter case alone is still written. A Null
    // description differs even from empty text, so it is written too.
    if (SameText(storedItem, newItem) && SameText(items["Description"], newDescription)) return true;
    if (!SameText(storedItem, newItem)) DropStrayUnitRows(db, newItem, region);
    items.Edit();
    // The name is set only when it differs, so an edit of the description leaves the key that
    // related rows refer to untouched.
    if (!SameText(storedItem, newItem)) items.Set("Item", dao::Value(newItem));
    items.Set("Description", dao::Value(newDescription));
    items.Set("IsLibraryTechnology", dao::Value(LibraryTechnologyFlagFor(component, libraryTechnology)));
    items.Update();
    return true;
  });
  // Only a missing row gets a message below; a write that failed returns false silently.
  if (!rowMissing) return written;
  if (quietWhenMissing) {
    // The flag is only ever raised here, never cleared, so the caller must set it to false
    // beforehand. The call itself still counts as a success.
    if (missing) *missing = true;
    return true;
  }
  core::ShowWarning(prompt, "Error in modDatabase::EditTblItems - unable to find (Item = '" + std::string(oldItem) +
                                "') AND (Region = '" + std::string(region) + "') !");
  return false;
}

bool AddTblSetsRow(dao::Database& db, std::string_view scenario, std::string_view item, std::string_view region,
                   std::int32_t groupFlags) {
  return Quietly([&] {
    db.Execute("INSERT INTO tblSETS (ScenarioName, Item, Region, GroupFlags) VALUES (?, ?, ?, ?)",
               {dao::Value(scenario), dao::Value(item), dao::Value(region), dao::Value(groupFlags)});
    return true;
  });
}

bool UpdateTblItemsComments(dao::Database& db, std::string_view oldScenario, std::string_view oldItem,
                            std::string_view region, std::string_view newScenario, std::string_view newItem,
                            std::string_view newComment, std::string_view editScenario) {
  bool rowMissing = false;
  const bool written = Quietly([&] {
    dao::Recordset comments = db.OpenDynaset("tblItemsComments");
    // The row is sought under its old scenario and name; the region is part of the key and stays
    // the same throughout.
    comments.FindFirst("ScenarioName = ? AND Item = ? AND Region = ?",
                       {dao::Value(oldScenario), dao::Value(oldItem), dao::Value(region)});
    if (comments.NoMatch()) {
      rowMissing = true;
      return false;
    }
    // A cleared comment removes its row instead of leaving one with empty text.
    if (newComment.empty()) {
      comments.Delete();
      return true;
    }
    comments.Edit();
    // Scenario and item are rewritten along with the text, so the comment follows a rename or a
    // change of scenario.
    comments.Set("ScenarioName", dao::Value(newScenario));
    comments.Set("Item", dao::Value(newItem));
    comments.Set("Comment", dao::Value(newComment));
    comments.Update();
    return true;
  });
  if (!rowMissing) return written;
  // A found row moves to newScenario, but a new one is inserted under editScenario. If the comment
  // is empty as well, nothing is written and the result is true.
  return AddTblItemsCommentsRow(db, editScenario, newItem, region, newComment);
}

bool AddTblItemsCommentsRow(dao::Database& db, std::string_view scenario, std::string_view item,
                            std::string_view region, std::string_view comment) {
  // No row is the stored form of an empty comment, so there is nothing to insert and this counts
  // as success.
  if (comment.empty()) return true;
  return Quietly([&] {
    db.Execute("INSERT INTO tblItemsComments (ScenarioName, Item, Region, Comment) VALUES (?, ?, ?, ?)",
               {dao::Value(scenario), dao::Value(item), dao::Value(region), dao::Value(comment)});
    return true;
  });
}

}  // namespace modDatabase
