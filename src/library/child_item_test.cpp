/*
 * Compares the library children of one component with their parents and writes the differences to
 * the log of the check. Three queries run in turn, for missing parents, differing descriptions and
 * differing set memberships; each logs an error per row found, or a single OK line when there is
 * none. The parents come from tblLibraryItemsTemp, which is only read here and so must be filled
 * beforehand. The queries share the same child condition and the same parent join, so they agree
 * on what a child and its parent are.
 */
#include <optional>
#include <string>

#include "core/set_flags.h"
#include "database/component_lookups.h"
#include "library/child_items.h"
#include "library/child_tests.h"
#include "library/library_check.h"
#include "platform/dao/recordset.h"

namespace library {

namespace {

// The children of the component (library/child_items.h), M their tblItems rows; the one value to
// bind is the component. A child's parent I has its name and component.
std::string ChildConditions(LibraryCheck& check) {
  // The condition is built anew for each query because its text depends on whether the database
  // has the table of child notes. The blank at the end lets callers append "AND ..." directly.
  return "WHERE (M.Component = ?) AND " + IsLibraryChild(*check.m_dbTest, "M") + " ";
}
// Name and component must both match: a library item with the child's name but another component
// is no parent.
constexpr const char* kParentOfChild = "(M.Item = I.Item) AND (M.Component = I.Component) ";

void ShowProgress(LibraryCheck& check, const std::string& caption) {
  check.controls.progress = caption;
  check.Repaint();
}

void CheckChildrenHaveParents(LibraryCheck& check, const std::string& component, const std::string& description) {
  // The LEFT JOIN keeps children without a match, and "I.Component Is Null" then leaves only
  // those. Because tblSETS is joined too, a child is listed once for each scenario that declares
  // it: an orphan declared in two scenarios gives two errors, and one declared in none gives no
  // error.
  dao::Reader orphans = check.m_dbTest->OpenReader(
      std::string("SELECT DISTINCT M.Item AS Item, M.Region AS Region, S.ScenarioName AS ScenarioName "
                  "FROM (tblItems AS M INNER JOIN tblSETS AS S ON M.Item = S.Item AND M.Region = S.Region) "
                  "LEFT JOIN tblLibraryItemsTemp AS I ON ") +
          kParentOfChild + ChildConditions(check) + "AND (I.Component Is Null) ORDER BY M.Item, M.Region, S.ScenarioName",
      {dao::Value(component)});
  bool found = false;
  while (orphans.Next()) {
    found = true;
    check.LogError("Child no longer has a Parent in the Library Region: Child " + description + " '" +
                   orphans.Get(0).ToText() + "' in region '" + orphans.Get(1).ToText() + "' and scenario '" +
                   orphans.Get(2).ToText() + "'.");
  }
  if (!found) check.LogOK("Every Child " + description + " has a Parent in the Library Region.");
}

void CheckDescriptions(LibraryCheck& check, const std::string& component, const std::string& description) {
  // An empty description, Null or the empty text the work table keeps for a parent without one, is
  // never compared.
  dao::Reader differing = check.m_dbTest->OpenReader(
      std::string("SELECT DISTINCT M.Item AS Item, M.Region AS Region, M.Description AS ChildDescription, "
                  "I.Description AS ParentDescription "
                  "FROM tblItems AS M INNER JOIN tblLibraryItemsTemp AS I ON ") +
          kParentOfChild + ChildConditions(check) +
          "AND (NULLIF(M.Description, '') <> NULLIF(I.Description, '')) ORDER BY M.Item, M.Region",
      {dao::Value(component)});
  // The inner join drops children without a parent, which the parent test reports; hence the
  // wording of the OK line below.
  bool found = false;
  while (differing.Next()) {
    found = true;
    check.LogError("Descriptions of Child and Parent differ: Child " + description + " '" +
                   differing.Get(0).ToText() + "' in region '" + differing.Get(1).ToText() + "'.");
    // Columns 2 and 3 are the child's and the parent's description, in the order of the SELECT.
    check.PrintToLog("          Description of Child is: " + differing.Get(2).ToText() +
                     ";   of Parent is: " + differing.Get(3).ToText());
  }
  if (!found)
    check.LogOK("Descriptions of Child and Parent match for every Child " + description +
                " that has a Parent in the Library Region.");
}

void CheckSetMemberships(LibraryCheck& check, const std::string& component, const std::string& description) {
  // Flags are kept per scenario in tblSETS, so one child can differ in one scenario and match in
  // another. A null on either side makes "<>" null in SQL, and such a pair is not listed.
  dao::Reader differing = check.m_dbTest->OpenReader(
      std::string("SELECT DISTINCT M.Item AS Item, M.Region AS Region, S.ScenarioName AS ScenarioName, "
                  "S.GroupFlags AS ChildFlags, I.GroupFlags AS ParentFlags "
                  "FROM (tblItems AS M INNER JOIN tblSETS AS S ON M.Item = S.Item AND M.Region = S.Region) "
                  "INNER JOIN tblLibraryItemsTemp AS I ON ") +
          kParentOfChild + ChildConditions(check) + "AND (S.GroupFlags <> I.GroupFlags) ORDER BY M.Item, M.Region, S.ScenarioName",
      {dao::Value(component)});
  // The set definitions are read only when a membership differs.
  std::optional<dao::Recordset> groups;
  while (differing.Next()) {
    // Opened at the first difference and used again for later rows.
    if (!groups) groups = check.m_dbTest->OpenDynaset("tblGroups");
    check.LogError("Set Memberships of Child and Parent differ: Child " + description + " '" +
                   differing.Get(0).ToText() + "' in region '" + differing.Get(1).ToText() + "' and scenario '" +
                   differing.Get(2).ToText() + "'.");
    // The flags are numbers; they are turned into the names of the component's sets so that the
    // log can be read without decoding bits.
    check.PrintToLog(
        "          Set Memberships of Child are: " +
        ListUtils::GroupFlagsToSetNames(*groups, component, differing.Get(3).ToInt32()) +
        ";   of Parent are: " + ListUtils::GroupFlagsToSetNames(*groups, component, differing.Get(4).ToInt32()));
  }
  // An unopened recordset also means that the loop met no difference, so it serves here as the
  // "found" flag of the other two tests.
  if (!groups)
    check.LogOK("Set Memberships of Child and Parent match for every Child " + description +
                " that has a Parent in the Library Region.");
}

}  // namespace

void TestChildItems(LibraryCheck& check, const std::string& component) {
  const database::OpenModel& model = check.CheckedModel();
  const std::string description = basGlob::GetComponentDescription(model, component);
  const std::string plural = basGlob::GetComponentTruePlural(model, component);
  // Each caption is set and painted before its test starts, so the window shows it while the query
  // runs.
  ShowProgress(check, "Checking Child Has Parent: " + plural);
  CheckChildrenHaveParents(check, component, description);
  ShowProgress(check, "Checking Descriptions: " + plural);
  CheckDescriptions(check, component, description);
  ShowProgress(check, "Checking Set Memberships: " + plural);
  CheckSetMemberships(check, component, description);
}

}  // namespace library
