/*
 * Holds the rules that differ between the two model families or depend on how a parameter's index
 * positions map to regions. SetModelFamily picks the constants; the region functions turn a
 * position's component and region number into the region its items are stored under.
 * GetRegionForIndexPosition reads those two values and leaves the decision to
 * GetRegionForComponent, while ParameterItemsExist maps the numbers itself for all six positions.
 * Both move the model's shared tblParamData recordset, so a caller cannot count on its current row
 * afterwards.
 */
#include "database/model_family.h"

#include "database/sql_lookups.h"
#include "platform/dao/nocase.h"
#include "platform/settings/user_settings.h"

namespace modMARKAL_TIMES {

namespace {

// Stands in for a region number other than 1 or 2, and for a parameter that the tblParamData seek
// does not find.
constexpr const char* kUnknownRegion = "XXXXXXXXXXX";
// Components whose items are kept under the region "-".
constexpr std::string_view kRegionlessComponents = "ABFIJKLNQUVY1234";

// Position 3 gives "Component3RegionNum".
std::string RegionFieldOf(std::int16_t position) { return "Component" + std::to_string(position) + "RegionNum"; }

std::string RegionOfNumber(std::int64_t regionNumber, std::string_view region1, std::string_view region2) {
  if (regionNumber == 1) return std::string(region1);
  if (regionNumber == 2) return std::string(region2);
  return kUnknownRegion;
}

}  // namespace

// Each branch assigns a whole new value, so a member left out of the list falls back to its
// default instead of keeping its former content. A new constant therefore has to be added to both
// branches.
void SetModelFamily(core::FamilyConstants& family, bool otherFamily) {
  if (otherFamily) {
    family = {.ModelFamilyName = core::kMarkalFamilyName,
              .CapacityParameter = "CAPUNIT",
              .CapacityParameterCaption = "CAPUNIT Value",
              .RuleConstraintColumn = "Item2",
              .RuleTechFilterColumn = "Item1",
              .RuleParameterPrefix = "RATRULE_",
              .RuleParameterPattern = "RATRULE_*",
              .DefaultGamsSourceFolder = "Gams_SrcPRD",
              .DefaultGamsWorkFolder = "Gams_WrkPRD",
              .DefaultWorkFolder = "Zor_WrkPRD",
              .DefaultDatabasesFolder = "Zorvel_Databases"};
  } else {
    family = {.ModelFamilyName = core::kTimesFamilyName,
              .CapacityParameter = "PRC_CAPACT",
              .CapacityParameterCaption = "Capacity-to-Activity Conversion Factor",
              .RuleConstraintColumn = "Item1",
              .RuleTechFilterColumn = "Item3",
              .RuleParameterPrefix = "UCRULE_",
              .RuleParameterPattern = "UCRULE_*",
              .DefaultGamsSourceFolder = "Gams_SrcTI",
              .DefaultGamsWorkFolder = "Gams_WrkTI",
              .DefaultWorkFolder = "Zor_WrkTI",
              .DefaultDatabasesFolder = "Zorvel_Databases"};
  }
  settings::SetApplicationName(family.ModelFamilyName);
}

std::string GetRegionForIndexPosition(database::OpenModel& model, std::string_view table, std::string_view parameter,
                                      std::string_view region1, std::string_view region2, std::int16_t position) {
  if (position <= 0) return "";
  const std::string componentField = "Component" + std::to_string(position);
  dao::Value regionNumber;
  dao::Value component;
  // This table is answered through the already open recordset with a Seek; another table costs two
  // lookups, one per field.
  if (dao::EqualsNoCase(table, "tblPARAMDATA")) {
    dao::Recordset& paramData = database::ParamDataOf(model);
    paramData.Seek("=", {dao::Value(parameter)});
    if (paramData.NoMatch()) return kUnknownRegion;
    regionNumber = paramData.Get(RegionFieldOf(position));
    component = paramData.Get(componentField);
  } else {
    dao::Database& db = database::DatabaseOf(model);
    regionNumber = basGlob::LookupValue(db, table, "Parameter", dao::Value(parameter), RegionFieldOf(position));
    component = basGlob::LookupValue(db, table, "Parameter", dao::Value(parameter), componentField);
  }
  // A null region number becomes 0, which leads to the unknown region unless the component settles
  // the matter first.
  return GetRegionForComponent(component.TextOr(), regionNumber.LongOr(0), region1, region2);
}

// The component is tested before the number, which counts only for the remaining components: "A"
// gives "-" and "S" gives "_GLOBAL" whatever the number, while "E" with 2 gives the second region.
std::string GetRegionForComponent(std::string_view component, std::int64_t regionNumber, std::string_view region1,
                                  std::string_view region2) {
  // An empty component counts as one without regions, as a search for it in the list finds it.
  if (kRegionlessComponents.find(component) != std::string_view::npos) return "-";
  if (component == "S") return "_GLOBAL";
  return RegionOfNumber(regionNumber, region1, region2);
}

std::string GetCommodityTypeGroupsSql() {
  return "SELECT GamsArgs, Flag FROM tblGROUPS WHERE (Component = 'E') AND (Flag > 1) AND (Flag <= 32)";
}

// Starts from the first row on each call, so one open recordset serves many items. With item flags
// 12, a set with Flag 2 shares no bit (2 & 12 = 0) and one with Flag 4 matches. The first four
// characters of GamsArgs are cut off, "ABCDEFG" becoming "EFG"; a text of four or fewer yields "".
std::string GetCommodityTypeFromGroupFlags(std::int32_t groupFlags, dao::Recordset& typeGroups) {
  for (typeGroups.MoveFirst(); !typeGroups.Eof(); typeGroups.MoveNext()) {
    if ((typeGroups.Get("Flag").ToLong() & groupFlags) > 0) {
      const std::string gamsArgs = typeGroups.Get("GamsArgs").ToText();
      return gamsArgs.size() > 4 ? gamsArgs.substr(4) : std::string();
    }
  }
  return "";
}

std::string FamilyClusterCondition(bool timesFamily, bool biTradeTabAware, std::string_view prefix, bool nonZero) {
  // A neutral term keeps the caller's "AND " valid where no cluster filter applies.
  if (timesFamily) return "True ";
  const char* column = biTradeTabAware ? "Cluster6" : "Cluster5";
  return "(" + std::string(prefix) + column + (nonZero ? " <> 0) " : " = 0) ");
}

// The flags are compared as whole values, not bit by bit: 3 and 5 have icons of their own, while 7
// gets the general 16. A field that cannot be read also ends at 16, so drawing a list does not
// fail over one row.
std::int16_t GetRegionImageIndex(const dao::Recordset& region) {
  try {
    if (region.Get("Region").ToText() == "_GLOBAL") return 37;
    const std::int64_t flags = region.Get("GroupFlags").ToLong();
    if (flags == 3) return 35;
    if (flags == 5) return 36;
  } catch (const std::exception&) {
  }
  return 16;
}

bool ParameterItemsExist(database::OpenModel& model, dao::Recordset& items, std::string_view parameter,
                         std::string_view region1, std::string_view region2,
                         const std::array<std::string, 6>& itemNames) {
  dao::Recordset& paramData = database::ParamDataOf(model);
  paramData.Seek("=", {dao::Value(parameter)});
  if (paramData.NoMatch()) return false;
  for (std::int16_t position = 1; position <= 6; ++position) {
    const std::int64_t regionNumber = paramData.Get(RegionFieldOf(position)).ToLong();
    // A region number of 0 means the position is not checked, so its entry in itemNames may hold
    // anything.
    if (regionNumber == 0) continue;
    // Region and then item, the order of the index that the caller has set on the recordset.
    items.Seek("=", {dao::Value(RegionOfNumber(regionNumber, region1, region2)),
                     dao::Value(itemNames[static_cast<size_t>(position - 1)])});
    if (items.NoMatch()) return false;
  }
  return true;
}

}  // namespace modMARKAL_TIMES
