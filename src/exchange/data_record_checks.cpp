/*
 * Tests one record against the parameter definitions and the items and set memberships of the run.
 * A layout tells where the fields stand, CheckDataParameter supplies the definition, and the
 * region and item checks work from that definition. CheckItemPositions does the main work: it
 * finds each item's component, may turn a process name into a suffixed item, and then tests set
 * memberships or fixed labels. It can change the record, so a record may come out of a check
 * different from how it went in. Refusals travel back as text for the caller to log, while
 * TradeRegionsSelected writes its own log entry.
 */
#include "exchange/data_record_checks.h"

#include "core/collections.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "exchange/scenario_file_format.h"
#include "platform/dao/nocase.h"

namespace exchange {

DataRecordLayout DataRecordLayoutFor(int format, bool libraryOperatorInfo, bool trade) {
  // In this layout item 1 of a trade record stands in field 4 (2 + 1 + 1) and that of a data
  // record in field 2 (0 + 1 + 1).
  if (format == kWorkbookLayoutV2) return trade ? DataRecordLayout{3, 0, 2} : DataRecordLayout{1, 0, 0};
  const DataLineFormat line =
      DataLineFormatFor(trade ? DataSection::TSTrade : DataSection::TSData, format, libraryOperatorInfo, false, 0);
  // Taking 2 off undoes the offset that ItemField adds: with Item1 in field 5 the base is 3, and
  // ItemField(1) gives 3 + 1 + 1 = 5 again.
  return {line.Parameter, line.LibraryOperator, line.Item1 - 2};
}

bool TradeRegionsSelected(ImportRun& run, const ImportRecord& record, const DataRecordRegions& regions) {
  if (!regions.Trade) return true;
  if (ListUtils::IsInCollection(regions.Region, run.SelectedRegions) &&
      (regions.Region2 == "-" || ListUtils::IsInCollection(regions.Region2, run.SelectedRegions)))
    return true;
  run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) +
                               " skipped because not both Region and Region2 are selected regions "
                               "(Region2 = '-' is OK)",
                           record.Text);
  return false;
}

}  // namespace exchange

namespace ListUtils {

namespace {

std::string PositionName(int position) { return "Item" + std::to_string(position) + " position"; }

std::string MissingItemMessage(const std::string& item, const std::string& region) {
  return "'" + item + "' is not a valid Item Name for Region " + region + ". ";
}

std::string WrongComponentMessage(const database::OpenModel& model, const exchange::ParameterDefinition& definition,
                                  int position, const std::string& item, const std::string& component) {
  // Positions run from 1 to 6 while Components is indexed from 0, so position 1 reads element 0.
  return "Parameter '" + definition.Parameter + "' requires " +
         basGlob::GetComponentPlural(model, definition.Components[static_cast<size_t>(position - 1)]) + " Item in " +
         PositionName(position) + " whereas '" + item + "' is " + basGlob::GetComponentPlural(model, component) +
         " Item. ";
}

std::string ItemInPositionText(const exchange::ImportRun& run, const exchange::ParameterDefinition& definition,
                               int position, const std::string& item) {
  return basGlob::GetComponentPlural(run.Model, definition.Components[static_cast<size_t>(position - 1)]) +
         " Item " + item + " in " + PositionName(position);
}

std::string InappropriateSetsMessage(const exchange::ImportRun& run, const exchange::ParameterDefinition& definition,
                                     int position, const std::string& item) {
  return ItemInPositionText(run, definition, position, item) +
         " does not have appropriate Set Memberships for Parameter '" + definition.Parameter + "'. ";
}

// A hit leaves the recordset on the row found, and CheckItemSetMemberships reads GroupFlags from
// that current row. Another seek in between would change what it reads.
bool SeekSets(dao::Recordset& sets, std::string_view scenario, std::string_view region, std::string_view item) {
  sets.Seek("=", {dao::Value(scenario), dao::Value(region), dao::Value(item)});
  return !sets.NoMatch();
}

}  // namespace

bool LookupDataParameter(const exchange::ImportRun& run, std::string_view parameter, std::string& storedName,
                         bool& isTID, std::string& message) {
  const exchange::ParameterDefinition* definition = run.Parameters().Find(parameter);
  if (!definition) {
    // On a miss storedName and isTID keep whatever the caller had in them, so the result must be
    // tested before they are used.
    message = "'" + std::string(parameter) + "' is not a valid TS or TID Data Parameter.";
    return false;
  }
  storedName = definition->Parameter;
  isTID = definition->TID;
  message.clear();
  return true;
}

std::string CheckDataParameter(const exchange::ImportRun& run, std::string_view parameter, bool isTID,
                               const exchange::ParameterDefinition*& definition) {
  const exchange::ParameterDefinition* found = run.Parameters().Find(parameter);
  if (!found) return "'" + std::string(parameter) + "' is not a valid Data Parameter.";
  // The message names the kind the parameter really has: a TID parameter met while isTID is false
  // is reported as TID.
  if (found->TID != isTID)
    return found->TID ? "'" + found->Parameter + "' is a TID Data Parameter. You cannot add it in from a TS DATA sheet."
                      : "'" + found->Parameter + "' is a TS Data Parameter. You cannot add it in from a TID DATA sheet.";
  // Set on success alone. After a message the caller's pointer is unchanged and may still be null,
  // so it must not be followed.
  definition = found;
  return {};
}

std::string CheckGlobalParameterRegion(const exchange::ImportRun& run, std::string_view region,
                                       const exchange::ParameterDefinition& definition) {
  if (!run.Parameters().HasGlobalParamField()) return {};
  const std::string& parameter = definition.Parameter;
  // The region is compared exactly, letter case included, so "_global" would be treated as a local
  // region.
  if (region == "_GLOBAL" && !definition.IsGlobalParam)
    return "'" + parameter + "' is not a Global Parameter. You cannot add it into region '" + std::string(region) + "'.";
  if (region != "_GLOBAL" && definition.IsGlobalParam)
    return "'" + parameter + "' is a Global Parameter. You cannot add it into local region '" + std::string(region) +
           "'.";
  return {};
}

std::string CheckItemPositions(exchange::ImportRun& run, const exchange::DataRecordRegions& regions,
                               exchange::ImportRecord& record, const exchange::ParameterDefinition& definition,
                               int fieldBase, std::array<std::string, 6>& items) {
  // A failing position does not end the loop, so one message can name several bad items. Its
  // element of items keeps its former content, which is why items may be used only when the
  // returned text is empty.
  std::string messages;
  for (int n = 1; n <= 6; ++n) {
    const auto p = static_cast<size_t>(n - 1);
    const std::string& required = definition.Components[p];
    // What the record holds in such a position is neither read nor reported; the fixed mark goes
    // into the key instead.
    if (required == "X" || required == "G") {
      items[p] = required == "X" ? "-" : "_";
      continue;
    }
    // The same sum as DataRecordLayout::ItemField: with a base of 2, position 3 is field 6. The
    // two must change together.
    const int field = fieldBase + n + 1;
    const std::string item = record.Field(field);
    // The region is worked out for each position, since the items of a trade record may belong to
    // different regions.
    const std::string region = modMARKAL_TIMES::GetRegionForComponent(required, definition.RegionNumbers[p],
                                                                         regions.Region, regions.Region2);
    const std::optional<std::string> found = run.ItemComponent(region, item);
    if (!found) {
      messages += MissingItemMessage(item, region);
      continue;
    }
    const std::string& component = *found;
    // Example: a "T" item P1 where "D" is required does not match, so P1-G is looked up in the
    // same region and must be "D" or "E". Where "C" is required, P1-U must be "C".
    if (!ComponentMatches(component, required)) {
      std::string suffix;
      if (!GetProcessItemSuffix(component, required, suffix)) {
        messages += WrongComponentMessage(run.Model, definition, n, item, component);
        continue;
      }
      // The process stands for its group or constraint item, which the region must hold too.
      const std::string suffixed = item + suffix;
      const std::optional<std::string> suffixedFound = run.ItemComponent(region, suffixed);
      if (!suffixedFound) {
        messages += MissingItemMessage(suffixed, region);
        continue;
      }
      if (!ComponentMatches(*suffixedFound, required)) {
        messages += WrongComponentMessage(run.Model, definition, n, suffixed, *suffixedFound);
        continue;
      }
      // Must come before the set and label checks below, because they read the item from the
      // record's field and have to see the suffixed name.
      record.SetField(field, suffixed);
    }
    // A label where TIMES fixes the set's members (a bound type, a side, ...) must be one of the set
    // the parameter takes there, whatever the checking: TIMES would not read another.
    const std::string sets =
        run.StrongChecking ? CheckItemSetMemberships(run, record, fieldBase, region, definition, n)
        : run.FixedLabels().Fit(definition.Parameter, n, required, record.Field(field))
            ? std::string()
            : InappropriateSetsMessage(run, definition, n, record.Field(field));
    if (sets.empty())
      items[p] = record.Field(field);
    else
      messages += sets;
  }
  return messages;
}

std::string CheckItemSetMemberships(exchange::ImportRun& run, const exchange::ImportRecord& record, int fieldBase,
                                    std::string_view itemRegion, const exchange::ParameterDefinition& definition,
                                    int position) {
  const auto p = static_cast<size_t>(position - 1);
  const std::int32_t required = definition.GroupFlags[p];
  const std::int32_t excluded = definition.GroupFlagsExcl[p];
  // With this pair of flags nothing is sought, so an item without any memberships row passes too.
  if (required == 1 && excluded == 0) return {};
  const std::string& item = record.Field(fieldBase + position + 1);
  dao::Recordset& sets = run.Sets();
  const std::string& target = run.TargetScenario;
  bool found = SeekSets(sets, "BASE", itemRegion, item);
  // BASE data needs the item's memberships in BASE, from which a run of BASE alone declares it.
  if (!dao::EqualsNoCase(target, "BASE")) {
    // The search ends at the first row found, not at the first that fits: an item whose BASE row
    // lacks the required flags is refused even if the target scenario's row has them.
    if (!found) found = SeekSets(sets, target, itemRegion, item);
    for (const std::string& scenario : run.ScenarioNames()) {
      if (found) break;
      // Both of these were sought above, so they are passed over here.
      if (!dao::EqualsNoCase(scenario, target) && !dao::EqualsNoCase(scenario, "BASE"))
        found = SeekSets(sets, scenario, itemRegion, item);
    }
  }
  if (!found)
    return ItemInPositionText(run, definition, position, item) + " does not have any Set Memberships associated with it. ";
  const auto flags = static_cast<std::int32_t>(sets.Get("GroupFlags").LongOr());
  // One shared bit satisfies the requirement, and one excluded bit refuses. With required 6 and
  // excluded 8, flags 2 pass (2 & 6 = 2, 2 & 8 = 0), flags 1 fail (1 & 6 = 0) and flags 10 fail
  // (10 & 8 = 8).
  if ((flags & required) <= 0 || (flags & excluded) > 0) return InappropriateSetsMessage(run, definition, position, item);
  return {};
}

bool ComponentMatches(std::string_view itemComponent, std::string_view requiredComponent) {
  // The widening goes one way: "D" accepts an "E" item, but a position that requires "E" refuses a
  // "D" item.
  if (requiredComponent == "D") return itemComponent == "E" || itemComponent == "D";
  return itemComponent == requiredComponent;
}

bool GetProcessItemSuffix(std::string_view itemComponent, std::string_view requiredComponent, std::string& suffix) {
  // On false the suffix is left as it was, so callers must test the result before they append it.
  if (itemComponent != "T") return false;
  if (requiredComponent == "D") suffix = "-G";
  else if (requiredComponent == "C") suffix = "-U";
  else return false;
  return true;
}

}  // namespace ListUtils
