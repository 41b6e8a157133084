/*
 * Supplies the texts, the query condition and the rows for browsing derived emissions. The mode
 * number picks the texts from one table, and whether it is odd decides if the condition is the
 * selector's own or is built from one item and region. LoadDerivedEmissions puts a condition into
 * both halves of a union query and turns the result into grid rows, from which the cell tips are
 * later looked up. The properties that steer this live in one shared object.
 */
#include "diagram/derived_emissions_view.h"

#include <array>

#include "core/line_break.h"
#include "database/item_lookups.h"
#include "database/sql_lookups.h"

namespace diagram {

namespace {

constexpr long kModeCount = 8;

// Per mode: the caption's kind, the message's sentence and the ending of the no-rows message.
struct ModeTexts {
  const char* typeOf;
  const char* sentence;
  const char* noRows;
};
// The index is the mode, so the order matters: each even mode covers a selection and the odd mode
// after it one item of the same kind, as 4 for the selected materials and 5 for a single one. The
// names in braces are filled in when a message is built.
constexpr std::array<ModeTexts, kModeCount> kModes = {{
    {"Technology", "for the selected Technology(s) and scenario {ScenarioName}.", " any of the selected Technologies."},
    {"Technology", "for Technology {Item} in region {Region} and scenario {ScenarioName}.",
     " Technology {Item} in region {Region}."},
    {"Energy Carrier", "for the selected Energy Carrier(s) and scenario {ScenarioName}.",
     " any of the selected Energy Carriers."},
    {"Energy Carrier", "for Energy Carrier {Item} in region {Region} and scenario {ScenarioName}.",
     " Energy Carrier {Item} in region {Region}."},
    {"Material", "for the selected Material(s) and scenario {ScenarioName}.", " any of the selected Materials."},
    {"Material", "for Material {Item} in region {Region} and scenario {ScenarioName}.",
     " Material {Item} in region {Region}."},
    {"Emission", "for the selected Emission(s) and scenario {ScenarioName}.", " any of the selected Emissions."},
    {"Emission", "for Emission {Item} in region {Region} and scenario {ScenarioName}.",
     " Emission {Item} in region {Region}."},
}};

// Null for a mode outside the table; the callers then put an empty text in its place.
const ModeTexts* TextsOf(long mode) {
  return mode >= 0 && mode < kModeCount ? &kModes[static_cast<std::size_t>(mode)] : nullptr;
}

// The search goes on behind the inserted value, so a value that itself contains the placeholder is
// not replaced again and the loop ends.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

std::string WithItemAndRegion(std::string text, const BrowseParamsInSpreadProperties& properties) {
  ReplaceAll(text, "{Item}", properties.ItemSelected);
  ReplaceAll(text, "{Region}", properties.RegionSelected);
  return text;
}

// One half of the union. It ends in an open AND, so a condition must follow, and its own ? for the
// scenario comes before those of the condition. Both arguments go into the SQL text as they are,
// so pass only fixed names, not user input.
std::string SideQuery(const char* io, const char* table) {
  const std::string name(table);
  return std::string("SELECT '") + io + "' AS IO, iif(Item3 <> '-', 'Detail', 'Summary') AS DetSum, " + name +
         ".* FROM " + name + " WHERE (ScenarioName = ?) AND ";
}

}  // namespace

// Created at the first call and kept until the program ends; callers change it through the
// reference.
BrowseParamsInSpreadProperties& BrowseParamsInSpreadState() {
  static BrowseParamsInSpreadProperties properties;
  return properties;
}

// In C++ -1 % 2 is -1, so a negative mode does not count as a one-item mode.
bool IsOneItemMode(long mode) { return mode % 2 == 1; }

std::string BrowseCaption(long mode) {
  const ModeTexts* texts = TextsOf(mode);
  return std::string("Browse Emissions Values Derived from ENV_ENT/ENV_MAT - ") + (texts ? texts->typeOf : "") +
         " View";
}

std::string BrowseMessage(const BrowseParamsInSpreadProperties& properties, const std::string& scenario) {
  const ModeTexts* texts = TextsOf(properties.BrowseParamsInSpreadMode);
  std::string message =
      std::string("The spread displays Emissions Derived from ENV_ENT/ENV_MAT and Input/Output Parameters ") +
      (texts ? texts->sentence : "") + kLineBreak +
      " Emissions corresponding to Input, Output Parameters have 'In', 'Out' resp. in column 0, prefixed by 'S-' "
      "for rows that are sums." +
      kLineBreak +
      "(Any Derived Emissions associated with TID Input/Output Parameters or LED/LAG Parameters are not "
      "considered.)" +
      kLineBreak + "NOTE: Emissions corresponding to Input, Output Parameters appear on the RHS, LHS respectively of the RES "
      "diagram.";
  ReplaceAll(message, "{ScenarioName}", scenario);
  return WithItemAndRegion(std::move(message), properties);
}

std::string NoRowsMessage(const BrowseParamsInSpreadProperties& properties) {
  const ModeTexts* texts = TextsOf(properties.BrowseParamsInSpreadMode);
  return WithItemAndRegion(
      std::string("There are no Emissions Derived from ENV_ENT/ENV_MAT for ") + (texts ? texts->noRows : ""), properties);
}

dao::BoundSql SecondCriteria(const BrowseParamsInSpreadProperties& properties) {
  const long mode = properties.BrowseParamsInSpreadMode;
  // The selector's condition is passed on as it stands, with its own parameters.
  if (!IsOneItemMode(mode)) return properties.RegionItemsForSpreadRecordSource;
  // Modes 3 and 5 both show a commodity and so share Item3. The column name is one of three
  // constants, while the region and item travel as parameters, in the order of their question
  // marks.
  const char* column = mode == 1 ? "Item1" : mode == 7 ? "Item2" : "Item3";
  return {"(Region = ?) AND (" + std::string(column) + " = ?)",
          {dao::Value(properties.RegionSelected), dao::Value(properties.ItemSelected)}};
}

std::vector<DerivedEmissionRow> LoadDerivedEmissions(const database::OpenModel& model, const std::string& scenario,
                                                     const dao::BoundSql& criteria) {
  // UNION drops equal rows within a half, but the IO tag keeps an input row apart from an output
  // row. Both tables are read with .*, so their columns must agree in number and order. The
  // sorting applies to the whole result and relies on the alphabet: In before Out, Detail before
  // Summary.
  const std::string sql = SideQuery("In", "tblTDataENV_ENTDetailedInputTemp") + criteria.text + " UNION " +
                          SideQuery("Out", "tblTDataENV_ENTDetailedOutputTemp") + criteria.text +
                          " ORDER BY Parameter, Item1, Item2, IO, DetSum, Item3, Item4";
  // Parameters are matched by position, so scenario and condition values are given once per half:
  // for one item that is scenario, region, item, scenario, region, item.
  dao::Params params{dao::Value(scenario)};
  params.insert(params.end(), criteria.params.begin(), criteria.params.end());
  params.emplace_back(scenario);
  params.insert(params.end(), criteria.params.begin(), criteria.params.end());
  const std::vector<std::string>& periods = model.Periods.PeriodColumnNames;
  std::vector<DerivedEmissionRow> rows;
  for (dao::Reader reader = database::DatabaseOf(model).OpenReader(sql, params); reader.Next();) {
    DerivedEmissionRow& row = rows.emplace_back();
    row.io = reader.Get("IO").TextOr();
    row.sum = reader.Get("DetSum").TextOr() == "Summary";
    row.parameter = reader.Get("Parameter").TextOr();
    row.region = reader.Get("Region").TextOr();
    for (int i = 0; i < 4; ++i) row.items[i] = reader.Get("Item" + std::to_string(i + 1)).TextOr();
    // One value per period in the order of PeriodColumnNames, so values[i] belongs to the i-th
    // period; the cell is kept as read, without conversion.
    for (const std::string& period : periods) row.values.push_back(reader.Get(period));
  }
  return rows;
}

std::optional<std::string> DerivedEmissionCellTip(dao::Database& db, const DerivedEmissionRow& row,
                                                  const std::string& scenario, int col) {
  switch (col) {
    // A row does not carry its scenario, so the caller must pass the one the rows were loaded for.
    case 1: return basGlob::LookupValue(db, "tblScenarios", "ScenarioName", dao::Value(scenario), "Description").TextOr();
    case 2: return basGlob::LookupValue(db, "tblParamData", "Parameter", dao::Value(row.parameter), "Description").TextOr();
    case 3: return basGlob::LookupValue(db, "tblRegions", "Region", dao::Value(row.region), "Description").TextOr();
    case 4:
    case 5:
    case 6:
    case 7: {
      // Columns 4 to 7 map to items[0] to items[3].
      const std::string& item = row.items[col - 4];
      if (item == "_" || item == "-") return std::nullopt;
      return ListUtils::GetItemDescription(db, item, row.region);
    }
    default: return std::nullopt;
  }
}

}  // namespace diagram
