// Row labels, distinct lists, units and the words of the chart proposals.
#include <array>
#include <exception>
#include <string>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/sql_lookups.h"
#include "database/unit_captions.h"
#include "diagram/spread_extract.h"
#include "grid/sheet_grid.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace diagram {

namespace {

// Placeholders and the totals' pseudo-items: never part of a label.
bool LeftOutOfLabels(const std::string& value) {
  // The comparison is exact, letter case included, unlike the matching in DistinctTexts.
  static const std::array<const char*, 7> kLeftOut = {"-",        "_",         "TOTAL_ENT", "TOTAL_DM",
                                                      "TOTAL_MVO", "TOTAL_MWT", "TOTAL_TECH"};
  if (value.empty()) return true;
  for (const char* name : kLeftOut)
    if (value == name) return true;
  return false;
}

}  // namespace

void DistinctTexts::Add(const std::string& text) {
  // The insertion succeeds only for a new text, which keeps positions_ and texts_ in step: the
  // text at index i has position i + 1. Adding "Coal", "Gas", "COAL" leaves two texts in their
  // first spelling, and "coal" is found at 1.
  if (positions_.emplace(text, Count() + 1).second) texts_.push_back(text);
}

int DistinctTexts::Position(const std::string& text) const {
  const auto found = positions_.find(text);
  return found == positions_.end() ? -1 : found->second;
}

std::string SpreadExtract::GetRowLabel(int row, bool excludeRegion, bool includeParameter) const {
  std::string label;
  // Set while the parameter's ": " is the last thing written, so the first value after it gets no
  // comma: parameter "P", region "R1", items "-" and "ABC" give "P: R1, ABC". With no value at all
  // the label stays "P: ".
  bool afterParameter = false;
  if (includeParameter) {
    const std::string parameter = Text(2, row);
    if (!parameter.empty()) {
      label = parameter + ": ";
      afterParameter = true;
    }
  }
  for (int col : {4, 5, 6, 7, 8, 9, 10, 11}) {
    // Only the first region can be excluded; the second region in column 5 remains part of the
    // label.
    if (col == 4 && excludeRegion) continue;
    const std::string value = Text(col, row);
    if (LeftOutOfLabels(value)) continue;
    if (afterParameter)
      label += value;
    else
      label += label.empty() ? value : ", " + value;
    afterParameter = false;
  }
  return label;
}

DistinctTexts SpreadExtract::GetDistinctRowLabels(int firstRow, int lastRow, bool excludeRegion,
                                                  bool includeParameter) const {
  DistinctTexts labels;
  // Whoever looks a row up in this list must build its label with the same two flags, or Position
  // gives -1 and no table cell belongs to it.
  for (int row = firstRow; row <= lastRow; ++row) labels.Add(GetRowLabel(row, excludeRegion, includeParameter));
  return labels;
}

DistinctTexts SpreadExtract::GetDistinctColumnValues(int col, int firstRow, int lastRow) const {
  DistinctTexts values;
  for (int row = firstRow; row <= lastRow; ++row) values.Add(Text(col, row));
  return values;
}

std::string SpreadExtract::GetRowUnits(int row, bool abbreviated) const {
  const std::string parameter = Text(2, row);
  // Answered before the query, so a row without a parameter needs no database access.
  if (parameter.empty()) return "Units";
  try {
    dao::Reader definition = db_->OpenReader(std::string("SELECT UnitCompNum, UnitCompDen, UnitItemPosNum, UnitItemPosDen "
                                                         "FROM ") + ParameterTable() + " WHERE Parameter = ?",
                                             {dao::Value(parameter)});
    definition.Next();
    const std::string numerator = modUtilities::TrimBlanks(definition.Get(0).ToText());
    const std::string denominator = modUtilities::TrimBlanks(definition.Get(1).ToText());
    const std::int32_t numeratorPosition = definition.Get(2).ToInt32();
    const std::int32_t denominatorPosition = definition.Get(3).ToInt32();
    const std::string region = modUtilities::TrimBlanks(Text(4, row));
    modUnits::UnitItemList items;
    // Item positions count from 1, so position 1 is grid column 6 and position 6 is column 11.
    for (int position = 1; position <= 6; ++position)
      items[static_cast<size_t>(position)] = modUtilities::TrimBlanks(Text(5 + position, row));
    const auto unitText = [abbreviated](const modUnits::ItemUnit& unit) {
      return modUtilities::TrimBlanks(abbreviated ? unit.UnitID : unit.UnitDesc);
    };
    std::string units = unitText(modUnits::GetItemUnit(*db_, numerator, numeratorPosition, items, region));
    // The denominator is looked up even when it is "-"; only its text is then left off. Unit texts
    // "A" and "B" give "A/B".
    const modUnits::ItemUnit perUnit = modUnits::GetItemUnit(*db_, denominator, denominatorPosition, items, region);
    if (denominator != "-") units += "/" + unitText(perUnit);
    return units;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say("Units Error: " + std::to_string(info.number) + info.description);
    return {};
  }
}

std::string SpreadExtract::GetValueAxisUnits(const SelectionBounds& b) const {
  const std::string units = GetRowUnits(b.r1, false);
  // An empty text ends the check at once; after a failure on the first row this also avoids
  // showing a message for every further row.
  if (units.empty()) return units;
  // The first row with another unit ends the loop: "A/B", "A/B", "C" gives no title. A later row
  // whose lookup fails counts as different too.
  for (int row = b.r1 + 1; row <= b.r2; ++row)
    if (GetRowUnits(row, false) != units) return {};
  return units;
}

std::string SpreadExtract::GetScenarioWord(bool plural) const {
  return std::string(Results() ? "Case" : "Scenario") + (plural ? "s" : "");
}

std::string SpreadExtract::GetParameterDescription(const std::string& parameter) const {
  try {
    return basGlob::LookupValue(*db_, ParameterTable(), "Parameter", dao::Value(parameter), "Description").TextOr();
  } catch (const std::exception&) {
    // Failures are swallowed here without a message, since the text only feeds a chart title,
    // which is then built without the description.
    return {};
  }
}

std::string SpreadExtract::GetIndexComponentsLabel(int row) const {
  const std::string table = ParameterTable();
  const dao::Value parameter(Text(2, row));
  DistinctTexts plurals;
  // One query per position keeps the names in index order, and the distinct list drops repeats:
  // "Fuels", "Regions", "Fuels" become "Fuels x Regions". Positions holding 'X' or 'G' add
  // nothing, so the label can be empty.
  for (int n = 1; n <= 4; ++n) {
    const std::string component = table + ".Component" + std::to_string(n);
    for (dao::Reader reader = db_->OpenReader("SELECT DISTINCT Plural FROM tblCOMPONENTS INNER JOIN " + table +
                                                  " ON tblCOMPONENTS.Component = " + component + " WHERE " +
                                                  component + " <> 'X' AND " + component + " <> 'G' AND " + table +
                                                  ".Parameter = ?",
                                              {parameter});
         reader.Next();)
      plurals.Add(reader.Get(0).TextOr());
  }
  std::string label;
  for (const std::string& plural : plurals.Texts()) label += (label.empty() ? "" : " x ") + plural;
  return label;
}

}  // namespace diagram
