/*
 * Copies library data onto local technologies and keeps copies, children and links in step with
 * the library, all through SQL on the model database. Rows are read whole into memory first and
 * written afterwards, one statement per row where values differ by row. The map table of
 * technology parameters ties it together: the copying of data rows joins through it, the commodity
 * rewrite compares two sets of its rows, and cutting a link deletes from it. Its rows must
 * therefore exist before data is copied or commodities are rewritten. An exception that leaves a
 * function skips the commit of its savepoint.
 */
#include "library/library_technologies.h"

#include <exception>
#include <optional>
#include <vector>

#include "core/error_text.h"
#include "core/reported_failure.h"
#include "database/library_work_scenario.h"
#include "library/child_items.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace modLibraryUtils {

namespace {

// The rows of a query, read whole before anything is written.
std::vector<std::vector<dao::Value>> ReadRows(dao::Database& db, const std::string& sql, const dao::Params& params,
                                              int columns) {
  std::vector<std::vector<dao::Value>> rows;
  dao::Reader reader = db.OpenReader(sql, params);
  while (reader.Next()) {
    std::vector<dao::Value> row;
    // Callers pick values by position, so the count passed in must match the query's SELECT list.
    for (int column = 0; column < columns; ++column) row.push_back(reader.Get(column));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Does the work of both public Create functions; the flag picks the table pair and the value
// columns. Failure has two levels. If the library rows cannot be read, nothing is written and the
// result is false. If single inserts fail, they are collected, the other rows stay and the result
// is still true, so true does not mean that every row arrived.
bool CreateDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model, bool timeIndependent,
                                    const std::string& scenario, const std::string& libraryTechnology,
                                    const std::string& technology, const std::string& region) {
  const std::string where = timeIndependent ? "basGlob::CreateTIDDataForLibraryTechnology"
                                            : "basGlob::CreateTSDataForLibraryTechnology";
  const auto failureLine = [&](const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    return "Unexpected error in " + where + ": " + std::to_string(info.number) + " " + info.description;
  };
  const std::string libraryTable = timeIndependent ? "tblTIDDataLibrary" : "tblTDataLibrary";
  const std::string table = timeIndependent ? "tblTIDDATA" : "tblTDATA";
  dao::Database& db = database::DatabaseOf(model);
  dao::TransactionGuard savepoint(db);

  std::vector<std::vector<dao::Value>> sources;
  std::vector<std::string> values;  // the value columns written
  try {
    values = timeIndependent ? std::vector<std::string>{"Value"} : model.Periods.PeriodColumnNames;
    std::string select = "SELECT MLTP.Parameter, MLTP.Item1, MLTP.Item2, MLTP.Item3, MLTP.Item4";
    // Each entry of values must yield exactly one selected column, because the insert below pairs
    // them by position. With two periods of which the library table has only the first, the list
    // ends in that column followed by a literal NULL.
    for (const std::string& column : values)
      select += db.FieldExists(libraryTable, column) ? ", TDLib." + dao::QuoteIdent(column) : std::string(", NULL");
    // Two naming worlds meet here: the map row's Library items find the data row, while its plain
    // items, selected above, are the local names to write. MLTP.Region is the local region and
    // TDLib.Region the library's, so the two region marks take different values.
    select += " FROM tblMapLibraryTechnologyParametersToDatabase AS MLTP INNER JOIN " + libraryTable +
              " AS TDLib ON MLTP.Parameter = TDLib.Parameter AND MLTP.Item1Library = TDLib.Item1 "
              "AND MLTP.Item2Library = TDLib.Item2 AND MLTP.Item3Library = TDLib.Item3 "
              "AND MLTP.Item4Library = TDLib.Item4 WHERE MLTP.Item1Library = ? AND MLTP.ScenarioName = ? "
              "AND MLTP.Region = ? AND MLTP.Item1 = ? AND TDLib.Region = ? AND TDLib.ScenarioName = 'BASE'";
    sources = ReadRows(db, select,
                       {libraryTechnology, scenario, region, technology, model.TechnologyLibraryRegion},
                       5 + static_cast<int>(values.size()));
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, failureLine(error));
    return false;
  }

  // The column list and the marks grow together, one value column and one mark at a time. Seven
  // marks come before the values, so a model with two periods binds nine parameters.
  std::string insert = "INSERT INTO " + table +
                       " (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
                       "LibraryOperator";
  std::string marks = "?, '-', ?, ?, ?, ?, '-', '-', ?, ?, 'L'";
  for (const std::string& column : values) {
    insert += ", " + dao::QuoteIdent(column);
    marks += ", ?";
  }
  insert += ") VALUES (" + marks + ")";
  std::string failures;
  for (const std::vector<dao::Value>& source : sources) {
    // The order follows the insert's column list, not the query: Parameter is read first but bound
    // seventh, after the scenario. The values start at index 5 of the source row, behind Parameter
    // and the four items.
    dao::Params params = {region, source[1], source[2], source[3], source[4], scenario, source[0]};
    params.insert(params.end(), source.begin() + 5, source.end());
    // Caught per row, so that one refused insert does not cost the rows before and after it.
    try {
      db.Execute(insert, params);
    } catch (const std::exception& error) {
      failures += (failures.empty() ? "" : "\r\n") + failureLine(error);
    }
  }
  // Committed even when some rows failed, and before the warning, so the savepoint is not held
  // open while the user reads it.
  savepoint.Commit();
  if (!failures.empty()) core::ShowWarning(prompt, failures);
  return true;
}

}  // namespace

bool CreateTSDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model, const std::string& scenario,
                                      const std::string& libraryTechnology, const std::string& technology,
                                      const std::string& region) {
  return CreateDataForLibraryTechnology(prompt, model, false, scenario, libraryTechnology, technology, region);
}

bool CreateTIDDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model,
                                       const std::string& scenario, const std::string& libraryTechnology,
                                       const std::string& technology, const std::string& region) {
  return CreateDataForLibraryTechnology(prompt, model, true, scenario, libraryTechnology, technology, region);
}

// All four statements share one parameter list, so each must name the technology first and the
// region second. None filters by scenario, which is what makes the cut hold for all scenarios of
// the region.
void ChangeLibraryTechnologyToLocal(dao::Database& db, const std::string& technology, const std::string& region) {
  dao::TransactionGuard savepoint(db);
  const dao::Params params = {technology, region};
  db.Execute("UPDATE tblItems SET IsLibraryTechnology = 0 WHERE (Component = 'T') AND (Item = ?) AND Region = ?",
             params);
  db.Execute("DELETE FROM tblMapLibraryTechnologyToDatabase WHERE (Technology = ?) AND (Region = ?)", params);
  db.Execute("DELETE FROM tblMapLibraryTechnologyParametersToDatabase WHERE (Item1 = ?) AND (Region = ?)", params);
  // Only rows with another tag are touched. A Null tag is not matched either, since a comparison
  // with Null is never true in SQL.
  for (const char* table : {"tblTData", "tblTIDData"})
    db.Execute(std::string("UPDATE ") + table +
                   " SET LibraryOperator = 'N' WHERE (Item1 = ?) AND (Region = ?) AND (LibraryOperator <> 'N')",
               params);
  savepoint.Commit();
}

namespace {

constexpr const char* kCommoditiesProcedure = "basGlob::ChangeIOCommoditiesForLibraryTechnology";

void ShowUnexpectedError(ui::Prompt& prompt, const core::ErrorInfo& error) {
  core::ShowWarning(prompt,
                    std::string(kCommoditiesProcedure) + " - unexpected error " + std::to_string(error.number) + " " +
                        error.description,
                    "Error Updating Parameter Instance");
}

// Tells the user first and then throws, so the caller's loop never continues past a bad pair and a
// rewrite under way is left before Finish.
[[noreturn]] void Mismatch(ui::Prompt& prompt, const char* what) {
  prompt.Say(std::string(kCommoditiesProcedure) + " - unexpected error - " + what + " do not match");
  throw core::ReportedFailure();
}

}  // namespace

void ChangeIOCommoditiesForLibraryTechnology(ui::Prompt& prompt, dao::Database& db, const std::string& originScenario,
                                             const std::string& scenario, const std::string& originTechnology,
                                             const std::string& technology, const std::string& originRegion,
                                             const std::string& region) {
  std::vector<std::vector<dao::Value>> pairs;
  try {
    // The sort starts with the library's own names, so the origin's row and the copy's row for one
    // library instance become neighbours. The keys after them decide which of the two comes first.
    // Rows whose Item2 is "-" carry no commodity and are left out.
    pairs = ReadRows(db,
                     "SELECT ML.Parameter, P.TID, ML.Item1, ML.Item2, ML.Region, ML.ScenarioName FROM "
                     "tblMapLibraryTechnologyParametersToDatabase "
                     "AS ML INNER JOIN tblParamData AS P ON ML.Parameter = P.Parameter WHERE ML.Item2 <> '-' AND "
                     "((ML.ScenarioName = ? AND ML.Item1 = ? AND ML.Region = ?) OR (ML.ScenarioName = ? AND ML.Item1 = "
                     "? AND ML.Region = ?)) ORDER BY ML.Item1Library, ML.Parameter, ML.Item2Library, ML.ScenarioName, "
                     "ML.Item1, ML.Region",
                     {originScenario, originTechnology, originRegion, scenario, technology, region}, 6);
  } catch (const std::exception& error) {
    ShowUnexpectedError(prompt, core::ErrorOf(error));
    throw core::ReportedFailure();
  }
  // Each pair in the order of the query: by scenario, then technology, then region.
  int order = dao::CompareNoCase(originScenario, scenario);
  // A later key counts only when the earlier ones tie, as in the ORDER BY. If origin and copy
  // share scenario and technology but lie in regions R1 and R2, the region decides and the origin
  // comes first.
  if (order == 0) order = dao::CompareNoCase(originTechnology, technology);
  if (order == 0) order = dao::CompareNoCase(originRegion, region);
  // When all three keys are equal this is false while every row counts as the origin's, so any row
  // found ends in a mismatch.
  const bool originFirst = order < 0;
  const auto isOrigin = [&](const std::vector<dao::Value>& row) {
    return dao::EqualsNoCase(row[5].TextOr(), originScenario) && dao::EqualsNoCase(row[2].TextOr(), originTechnology) &&
           dao::EqualsNoCase(row[4].TextOr(), originRegion);
  };
  // True for a row of the side that sorts first, whichever side that is. A proper pair gives true,
  // then false.
  const auto isFirst = [&](const std::vector<dao::Value>& row) { return isOrigin(row) == originFirst; };

  std::optional<basGlob::StagedCommodityRewrite> rewrite;  // started by the first commodity that changes
  basGlob::CommodityChange change{.region = region, .technology = technology};  // the pair last handled
  for (std::size_t first = 0; first < pairs.size(); first += 2) {
    const std::vector<dao::Value>& a = pairs[first];
    if (!isFirst(a)) Mismatch(prompt, "Technologies");
    // Leaves only the loop, so pairs staged earlier are still finished below.
    if (first + 1 == pairs.size()) break;  // a last row without a partner
    const std::vector<dao::Value>& b = pairs[first + 1];
    if (!dao::EqualsNoCase(b[0].TextOr(), a[0].TextOr())) Mismatch(prompt, "Parameters");
    // Two neighbours of the same side mean that one of them has no partner, and from there on the
    // pairs would be shifted.
    if (isFirst(b)) Mismatch(prompt, "Technologies");
    change.timeIndependent = a[1].ToBool();
    change.parameter = a[0].TextOr();
    // Index 3 is Item2, the commodity. If the origin has COAL and the copy GAS, old is COAL and
    // new is GAS in either sort order.
    change.oldCommodity = (originFirst ? a : b)[3].TextOr();
    change.newCommodity = (originFirst ? b : a)[3].TextOr();
    // Unlike the key comparisons this one is exact, so a difference in letter case alone counts as
    // a change.
    if (change.oldCommodity == change.newCommodity) continue;
    if (!rewrite) rewrite.emplace(prompt, db, scenario, technology);
    // An error for one instance is shown and the loop goes on with the next pair.
    if (const auto error = rewrite->Stage(change))
      basGlob::ShowCommodityChangeError(prompt, kCommoditiesProcedure, *error, change);
  }
  if (!rewrite) return;
  try {
    rewrite->Finish();
  } catch (const std::exception& error) {
    // The message names the pair the loop filled in last, which may be one skipped as unchanged
    // and need not be the one that failed.
    basGlob::ShowCommodityChangeError(prompt, kCommoditiesProcedure, core::ErrorOf(error), change);
    throw core::ReportedFailure();
  }
}

void UpdateChildItemsFromLibraryParents(dao::Database& db, const std::string& component) {
  dao::TransactionGuard savepoint(db);
  // Only children whose text differs are selected, so a second run with unchanged parents writes
  // nothing. Reading first matters because the updates change the same table the query selects
  // from.
  for (const std::vector<dao::Value>& row :
       ReadRows(db,
                "SELECT DISTINCT M.Item, M.Region, I.Description FROM tblItems AS M INNER JOIN tblLibraryItemsTemp AS I "
                "ON " + library::IsLibraryChildOf(db, "M", "I") +
                    " WHERE (M.Component = ?) AND (M.Description <> I.Description) ORDER BY M.Item, M.Region",
                {component}, 3))
    db.Execute("UPDATE tblItems SET Description = ? WHERE Region = ? AND Item = ?", {row[2], row[1], row[0]});
  // Memberships are kept per scenario, so one child can give several rows here, each updated under
  // its own scenario name. Null flags on either side do not count as a difference and stay as they
  // are.
  for (const std::vector<dao::Value>& row :
       ReadRows(db,
                "SELECT DISTINCT M.Item, M.Region, S.ScenarioName, I.GroupFlags FROM (tblItems AS M INNER JOIN "
                "tblSETS AS S ON M.Item = S.Item AND M.Region = S.Region) INNER JOIN tblLibraryItemsTemp AS I "
                "ON " + library::IsLibraryChildOf(db, "M", "I") +
                    " WHERE (M.Component = ?) AND (S.GroupFlags <> I.GroupFlags) "
                    "ORDER BY M.Item, M.Region, S.ScenarioName",
                {component}, 4))
    db.Execute("UPDATE tblSETS SET GroupFlags = ? WHERE ScenarioName = ? AND Region = ? AND Item = ?",
               {row[3], row[2], row[1], row[0]});
  savepoint.Commit();
}

}  // namespace modLibraryUtils
