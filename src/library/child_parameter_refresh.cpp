/*
 * Brings the parameter rows of library children into line with the BASE rows of their parents. It
 * lists the library items that have children, collects in memory the parent rows paired with each
 * child's region and scenario, and then updates, adds or deletes the child's row for each pair.
 * Collecting comes first because the rows are read from the same data table that is written
 * afterwards. tblLibraryItemsTemp must be filled before the call.
 */
#include "library/child_parameter_refresh.h"

#include <array>

#include "core/text_helpers.h"
#include "database/model_family.h"
#include "library/child_components.h"
#include "library/child_items.h"
#include "library/child_rows.h"
#include "library/library_check.h"
#include "library/region_facilities.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace library {

namespace {

// One parent row paired with a declaration of one of its children.
struct ParentForChild {
  // Item1 to Item6 of the parent row, used unchanged in the child's key, since a child has its
  // parent's name.
  std::array<std::string, 6> items;
  std::string parameter;
  // One value for each name in the list of value columns, in the same order; SetValues pairs them
  // by index.
  std::vector<dao::Value> values;
  // Scenario and region of the child's declaration, not the parent's BASE and _LIBRARY.
  std::string scenario;
  std::string region;
};

std::vector<std::string> LibraryItemsWithChildren(LibraryCheck& check, dao::Database& db, const std::string& component,
                                                  double start) {
  // DISTINCT gives an item once, however many regions hold a child of it.
  dao::Reader rows = db.OpenReader("SELECT DISTINCT I.Item FROM tblItems AS M INNER JOIN tblLibraryItemsTemp AS I ON " +
                                       IsLibraryChildOf(db, "M", "I") + " WHERE (M.Component = ?) ORDER BY I.Item",
                                   {component});
  check.controls.progress2 = FormatSeconds(check.seconds() - start) + " seconds to build rsItems";
  std::vector<std::string> items;
  while (rows.Next()) items.push_back(modUtilities::TrimBlanks(rows.GetText(0)));
  check.controls.progress2 = FormatSeconds(check.seconds() - start) + " seconds to build sListOfItems";
  return items;
}

// The parents' BASE rows of the listed items whose parameter has one of the component's clusters
// at the item position, each with every declaration of a child of the component; the names are
// bound in lists of kNamesPerList.
void AddParentsForChildren(dao::Database& db, const std::string& component,
                           const std::vector<std::string>& libraryItems, const ChildParameterColumn& at,
                           bool timeIndependent, const std::vector<std::string>& values,
                           std::vector<ParentForChild>& parents) {
  const std::string itemColumn = "TorTID.Item" + std::to_string(at.itemPosition);
  std::string select = "SELECT DISTINCT ";
  // The result is read back by position further down, so the column order here and the offsets
  // there must be changed together.
  for (int i = 1; i <= 6; ++i) select += "TorTID.Item" + std::to_string(i) + " AS Item" + std::to_string(i) + ", ";
  select += "TorTID.Parameter AS Parameter";
  for (size_t i = 0; i < values.size(); ++i)
    select += ", TorTID." + dao::QuoteIdent(values[i]) + " AS V" + std::to_string(i);
  // The join on S.Item finds the children by name: a declaration counts when its item equals the
  // parent row's item at this position. One library row thus comes back once for each region and
  // scenario that declares a child. The last two brackets stay open for the list of names.
  select += ", S.ScenarioName AS ScenarioName, S.Region AS Region FROM (" + std::string(DataTableOf(timeIndependent)) +
            " AS TorTID INNER JOIN tblPARAMDATA ON (TorTID.Parameter = tblPARAMDATA.Parameter)) "
            "INNER JOIN tblSETS AS S ON (" + itemColumn + " = S.Item) "
            "INNER JOIN tblITEMS AS Child ON (S.Region = Child.Region) AND (S.Item = Child.Item) "
            "WHERE (TorTID.ScenarioName = 'BASE') AND (TorTID.Region = '_LIBRARY') AND (TorTID.Region2 = '-') AND " +
            ClusterCondition(at) + " AND " + modLibraryUtils::GetCluster6Condition(false) +
            "AND (Child.Component = ?) AND " + IsLibraryChild(db, "Child") + " AND " +
            OtherItemsFollowTheLibrary(db, at.itemPosition, "TorTID", "S.Region") + " AND (" + itemColumn + " IN (";

  for (const std::vector<std::string>& names : InParts(libraryItems, kNamesPerList)) {
    // The parameters start afresh for each part: the component fills the first question mark, and
    // the names of this part follow.
    dao::Params params{dao::Value(component)};
    // Closes the IN list and the bracket opened before the item column.
    const std::string sql = select + dao::BindInList(names, params) + "))";
    for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();) {
      ParentForChild parent;
      for (int i = 0; i < 6; ++i) parent.items[static_cast<size_t>(i)] = std::string(rows.GetText(i));
      parent.parameter = rows.GetText(6);
      // With two value columns the values stand at 7 and 8, the scenario at 9 and the region at
      // 10.
      for (size_t i = 0; i < values.size(); ++i) parent.values.push_back(rows.Get(7 + static_cast<int>(i)));
      parent.scenario = rows.GetText(7 + static_cast<int>(values.size()));
      parent.region = rows.GetText(8 + static_cast<int>(values.size()));
      parents.push_back(std::move(parent));
    }
  }
}

void SetValues(dao::Recordset& row, const std::vector<std::string>& columns, const std::vector<dao::Value>& values) {
  for (size_t i = 0; i < columns.size(); ++i) row.Set(columns[i], values[i]);
}

}  // namespace

std::vector<std::string> UpdateChildItemParametersLinkedToLibrary(LibraryCheck& check, const std::string& component,
                                                                  bool timeIndependent) {
  dao::Database& db = database::DatabaseOf(check.CheckedModel());
  const std::vector<std::string> libraryItems = LibraryItemsWithChildren(check, db, component, check.seconds());
  // The items are returned even when none of their parameter rows change; an empty list means that
  // the component has no children with a parent.
  if (libraryItems.empty()) return libraryItems;

  check.controls.progress2 = "Building SQL to determine affected Parameters...";
  const std::vector<std::string> values = ValueColumnsOf(check.CheckedModel().Periods, timeIndependent);
  std::vector<ParentForChild> parents;
  // A row that names children at two positions can be collected twice. The second pass then finds
  // the row under the same key and sets the same values again.
  for (const ChildParameterColumn& at : ChildParameterColumnsOf(db, component))
    AddParentsForChildren(db, component, libraryItems, at, timeIndependent, values, parents);
  dao::Recordset data = db.OpenTable(DataTableOf(timeIndependent), "PrimaryKey");
  dao::Recordset items = db.OpenTable("tblITEMS", "PrimaryKey");
  long count = 0;
  for (const ParentForChild& parent : parents) {
    if (++count % 1000 == 0) check.controls.progress2 = "Number of records processed = " + std::to_string(count);
    // Tells whether the child's region can hold this row with all its items. The answer decides
    // between deleting and updating a row that exists, and between adding and skipping one that
    // does not.
    const bool valid = modMARKAL_TIMES::ParameterItemsExist(check.CheckedModel(), items, parent.parameter,
                                                            parent.region, "-", parent.items);
    // The key carries the child's region and scenario, so a BASE parent row leads to a row in the
    // scenario where the child is declared.
    data.Seek("=", ChildRowKey(parent.region, parent.items, parent.scenario, parent.parameter));
    if (!data.NoMatch()) {
      if (!valid) {
        // This comes before the tag is looked at, so a row whose items do not exist goes whatever
        // its tag.
        data.Delete();
        continue;
      }
      // A row tagged "U" is the user's, and one without a tag is left alone too, unless the
      // check overwrites them.
      const dao::Value tag = data.Get("LibraryOperator");
      // Without the overwrite setting "U", "u" and null are skipped, while "L" goes on to the
      // update. With it, each of them is overwritten and becomes "L".
      if (!check.m_bOverwriteU && (tag.IsNull() || dao::EqualsNoCase(tag.TextOr(), "U"))) continue;
      data.Edit();
      // The tag lets the next refresh recognise the row as the library's and update it again.
      data.Set("LibraryOperator", "L");
      SetValues(data, values, parent.values);
      data.Update();
    } else if (valid) {
      data.AddNew();
      const std::vector<dao::Value> key = ChildRowKey(parent.region, parent.items, parent.scenario, parent.parameter);
      const char* keyColumns[] = {"Region", "Region2", "Item1", "Item2",        "Item3",
                                  "Item4",  "Item5",   "Item6", "ScenarioName", "Parameter"};
      // The names above must stand in the order in which ChildRowKey gives its values, and there
      // must be at least as many of them as values, since the index runs over the key.
      for (size_t i = 0; i < key.size(); ++i) data.Set(keyColumns[i], key[i]);
      data.Set("LibraryOperator", "L");
      data.Set("HasComment", false);
      SetValues(data, values, parent.values);
      data.Update();
    }
  }
  return libraryItems;
}

}  // namespace library
