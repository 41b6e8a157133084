/*
 * Reads column widths from the open database into the model and widens narrow columns on the way.
 * The scenario name's width is read before the steps that depend on it: matching
 * tblTradeProcessAttributes and computing the list column's twips. The description columns are
 * then driven by one table that pairs each with its floor and its slot in DescriptionWidths.
 */
#include "database/name_widths.h"

#include <array>

#include "core/value_helpers.h"
#include "database/open_model.h"
#include "database/schema_queries.h"

namespace database {

namespace {

struct DescriptionColumn {
  const char* table;
  const char* field;
  int floor;
  int global;  // index into DescriptionWidths, -1 for none
};

constexpr std::array<DescriptionColumn, 7> kDescriptionColumns = {{
    {"tblScenarios", "Description", 100, 0},
    {"tblCases", "Description", 255, 1},
    {"tblItems", "Description", 100, 2},
    {"tblLibraryItemsTemp", "Description", 100, -1},
    {"tblParamData", "Description", 100, 3},
    {"tblParamResults", "Description", 100, 4},
    {"tblGAMStoZORVEL", "GAMSParam", 20, 5},
}};

// Widens the column to its floor when it is narrower; gives its width afterwards.
int WidenToFloor(ui::Prompt& prompt, dao::Database& database, const DescriptionColumn& column) {
  // A GAMSParam column of 12 is resized to 20 and 20 is returned without a second read; one of 20
  // or more is left alone.
  const int width = basGlob::CurrentFieldSize(prompt, database, column.table, column.field);
  if (width >= column.floor) return width;
  database.ResizeTextField(column.table, column.field, column.floor);
  return column.floor;
}

}  // namespace

void LoadNameAndDescriptionWidths(ui::Prompt& prompt, OpenModel& model) {
  dao::Database& database = DatabaseOf(model);
  model.ItemNameWidth = basGlob::CurrentFieldSize(prompt, database, "tblITEMS", "Item");
  model.ScenarioNameWidth = basGlob::CurrentFieldSize(prompt, database, "tblScenarios", "ScenarioName");
  if (database.TableExists("tblTradeProcessAttributes") &&
      database.FieldSize("tblTradeProcessAttributes", "ScenarioName") != model.ScenarioNameWidth)
    database.ResizeTextField("tblTradeProcessAttributes", "ScenarioName", model.ScenarioNameWidth);
  model.ScenarioNameColumnTwips = static_cast<std::int16_t>(modUtilities::CharsToTwips(model.ScenarioNameWidth));

  for (const DescriptionColumn& column : kDescriptionColumns) {
    // Only an entry without a slot may have its table missing; for the others the width read runs
    // regardless.
    if (column.global < 0 && !database.TableExists(column.table)) continue;
    const int width = WidenToFloor(prompt, database, column);
    if (column.global >= 0) model.DescriptionWidths[column.global] = static_cast<std::int16_t>(width);
  }
}

}  // namespace database
