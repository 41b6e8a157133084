#pragma once
// Copying the rows of one scenario into another inside a model database: the whole scenario
// when the user copies it, and one item's data rows when an item is copied or moved into the
// editable scenario.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/value.h"

namespace dao {
class Database;
}
namespace database {
struct OpenModel;
}
namespace ui {
class Prompt;
}

namespace basGlob {

// The whole-scenario copies, for a destination just created, in the order the caller runs them:
// set memberships, item comments, time-independent rows, their comments, time-series rows (with
// the I/E option code when the model's database has it and every period column of the model), their
// comments. A failure reaches the caller; the comment copies skip a row they cannot add.
void CopyScenarioTblSets(dao::Database& db, std::string_view source, std::string_view destination);
void CopyScenarioItemsComments(dao::Database& db, std::string_view source, std::string_view destination);
void CopyScenarioTIDDataRows(dao::Database& db, std::string_view source, std::string_view destination);
void CopyScenarioTIDDataComments(dao::Database& db, std::string_view source, std::string_view destination);
void CopyScenarioTDataRows(const database::OpenModel& model, std::string_view source, std::string_view destination);
void CopyScenarioTDataComments(dao::Database& db, std::string_view source, std::string_view destination);

// Data rows as the item copies read them (CopiedRowColumns) and write them (WriteCopiedRows).
using CopiedDataRows = std::vector<std::vector<dao::Value>>;

// The columns of a time-series (time-independent) row "d" that an item copy reads, in this order:
// Region, Region2, Item1 .. Item6, Parameter, LibraryOperator, then its values (the I/E option
// code when the model's database has it and every period column of the model; Value).
std::string CopiedRowColumns(const database::OpenModel& model, bool timeSeries);
// Writes rows read with those columns into the destination scenario: a new row gets HasComment
// False and its LibraryOperator, a row that exists takes only the values. A failure raises; the
// rows written before it stay for the caller to keep or roll back.
void WriteCopiedRows(const database::OpenModel& model, bool timeSeries, std::string_view destination,
                     const CopiedDataRows& rows);

// Copies the item's time-independent (time-series) rows of the source scenario into the
// destination under the new name and in `newRegion`: the rows holding `item` at `itemPosition`
// ("1" .. "6") under a parameter of `cluster` at that position, of `region` or, for cluster 81, of
// every region of the main window's region filter (none when it is empty; those rows keep their
// regions). A new row gets HasComment False and the source's LibraryOperator; a row that exists
// takes only the source's values. A failure warns "Unexpected error in basGlob::Copy_tblTIDDATA2:
// <number> - <description>" (Copy_tblTDATA2) and gives false; the rows written before it stay for
// the caller to keep or roll back.
bool Copy_tblTIDDATA2(ui::Prompt& prompt, const database::OpenModel& model, std::string_view itemPosition,
                      std::int16_t cluster, std::string_view source, std::string_view destination,
                      std::string_view item, std::string_view newItem, std::string_view region,
                      std::string_view newRegion);
bool Copy_tblTDATA2(ui::Prompt& prompt, const database::OpenModel& model, std::string_view itemPosition,
                    std::int16_t cluster, std::string_view source, std::string_view destination, std::string_view item,
                    std::string_view newItem, std::string_view region, std::string_view newRegion);

}  // namespace basGlob
