#pragma once
// A model with the library-region facilities for the refresh tests (years 2005 and 2010): parents
// in _LIBRARY of every refreshed component (time slice WINTER, commodity C1, commodity group G1,
// processes P1 and P2, user constraint U1), children copied from them into REGION1 (declared in
// BASE and S2) and REGION2 (P1 and P2, BASE only). Tests add the data rows they need; Series()
// and Single() write a row with its tag.

#include <string>
#include <vector>

#include "library/library_check.h"
#include "library/operator_work_tables.h"
#include "library_children.h"
#include "library_model.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace librarytest {

using Strings = std::vector<std::string>;
using dao::Value;

class RefreshModelTest : public LibraryModelTest {
 protected:
  void SetUp() override {
    LibraryModelTest::SetUp();
    Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
    model().Region("REGION2").Scenario("S2");
    struct Declared {
      const char* component;
      const char* item;
      long flags;
    };
    const Declared parents[] = {{"W", "WINTER", 2}, {"E", "C1", 5}, {"D", "G1", 1},
                                {"T", "P1", 1},     {"T", "P2", 1}, {"C", "U1", 1}};
    for (const Declared& parent : parents)
      model().Item("_LIBRARY", parent.component, parent.item, parent.flags, std::string("Parent ") + parent.item);
    dao::Database& db = model().Db();
    const Strings children{"WINTER", "C1", "G1", "P1", "P2", "U1"};
    for (const char* scenario : {"BASE", "S2"}) CopyFromLibraryRegion(db, children, "REGION1", scenario);
    CopyFromLibraryRegion(db, {"P1", "P2"}, "REGION2");
    // Since the copy the parents changed: the children have other descriptions and memberships.
    const std::string copies = "Region IN ('REGION1', 'REGION2') AND Item IN ('WINTER', 'C1', 'G1', 'P1', 'P2', 'U1')";
    db.Execute("UPDATE tblITEMS SET Description = CASE Region WHEN 'REGION1' THEN 'old' ELSE '' END WHERE " + copies);
    db.Execute("UPDATE tblSETS SET GroupFlags = 0 WHERE " + copies);
  }

  // Opens the model and builds tblLibraryItemsTemp, as the refresh does first.
  void OpenWithLibraryItems() {
    Open();
    check_.subject = Subject();
    ASSERT_TRUE(modOperatorParameter::BuildTableLibraryItemsTemp(prompt, Db()));
  }

  // A time-series row (values for 2005 and 2010) with its tag.
  void Series(const testsupport::DataKey& key, const std::vector<Value>& values, const std::string& tag = "N") {
    model().TimeSeries(key, values);
    SetTag(key, tag, "tblTDATA");
  }
  void Single(const testsupport::DataKey& key, const Value& value, const std::string& tag = "N") {
    model().TimeIndependent(key, value);
    SetTag(key, tag, "tblTIDDATA");
  }

  // "<region> <scenario> <parameter> <Item1..Item6 joined by ','> <tag> <values...>" of the rows of
  // a table in the local regions, sorted; the template's year fraction of ANNUAL left out.
  Strings Rows(const std::string& table, const std::string& where = "1 = 1") {
    const std::string values = table == "tblTIDDATA" ? "ifnull(Value, 'Null')"
                                                     : "ifnull(T2005, 'Null') || ' ' || ifnull(T2010, 'Null')";
    return testsupport::QueryColumn(
        Db(), "SELECT Region || ' ' || ScenarioName || ' ' || Parameter || ' ' || Item1 || ',' || Item2 || ',' || "
              "Item3 || ',' || Item4 || ',' || Item5 || ',' || Item6 || ' ' || ifnull(LibraryOperator, 'Null') || ' ' || " +
                  values + " FROM " + table + " WHERE Region NOT IN ('_LIBRARY', '-') AND Item5 <> 'ANNUAL' AND (" + where +
                  ") ORDER BY 1");
  }

  library::LibraryCheck check_;

  // The lines of a file written with LF line ends.
  static Strings FileLines(const std::string& path) {
    Strings lines;
    std::string text = testsupport::ReadFile(path);
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n')) {
      lines.push_back(text.substr(0, end));
      text.erase(0, end + 1);
    }
    return lines;
  }

  // The tables without the work tables that every refresh builds anew.
  testsupport::TableDigests Digests() { return WithoutWorkTables(testsupport::DigestTables(Db())); }

 private:
  void SetTag(const testsupport::DataKey& key, const std::string& tag, const std::string& table) {
    std::vector<std::string> items = key.items;
    items.resize(6, "-");
    dao::Params params = {tag, key.region, key.region2};
    for (const std::string& item : items) params.emplace_back(item);
    params.emplace_back(key.scenario);
    params.emplace_back(key.parameter);
    model().Db().Execute("UPDATE " + table +
                             " SET LibraryOperator = ? WHERE Region = ? AND Region2 = ? AND Item1 = ? AND Item2 = ? "
                             "AND Item3 = ? AND Item4 = ? AND Item5 = ? AND Item6 = ? AND ScenarioName = ? "
                             "AND Parameter = ?",
                         params);
  }
};

}  // namespace librarytest
