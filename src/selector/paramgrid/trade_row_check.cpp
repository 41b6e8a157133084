// The check of a bilateral trade row before it is added: its regions against the model, and its
// technologies and commodities against the process topology (tblTDATA) and the sets (tblSETS) of
// the edited scenario and BASE.
#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "exchange/bilateral_trade_names.h"
#include "selector/paramgrid/region_trade_copier.h"
#include "grid/sheet_grid.h"
#include "platform/dao/database.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"

namespace {

// The outer brackets keep the OR together when further AND terms follow, and the one question mark
// means that a query using this text binds the edited scenario's name once, at the place where the
// text stands.
constexpr const char* kBothScenarios = "((tblTDATA.ScenarioName = ?) OR (tblTDATA.ScenarioName = 'BASE')) ";
// Members of the set whose flag is bound next: the set's bit of GroupFlags.
constexpr const char* kInSet = "AND ((tblSETS.GroupFlags / ?) % 2 = 1) ";

using Names = std::vector<std::string>;

// An empty list contains nothing, so a row is refused when the topology or the sets yield no
// candidates.
bool ContainsIgnoringCase(const Names& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return dao::EqualsNoCase(n, name); });
}

// The topology and sets of the edited scenario and BASE that a bilateral trade row is checked against.
class TradeRowTopology {
 public:
  TradeRowTopology(ui::Prompt& prompt, dao::Database& db, const std::string& editScenario, std::int32_t elcSetFlag,
                   const dao::KeyedCollection<std::string>& regions)
      : prompt_(prompt), db_(db), editScenario_(editScenario), elcSetFlag_(elcSetFlag), regions_(regions) {}

  // The parameters must stand in the order of the question marks in the SQL. Errors are not caught
  // here: they pass up to CheckBiTradeRow, which reports them and refuses the row.
  Names ReadNames(const std::string& sql, const dao::Params& params) const {
    Names names;
    for (auto row = db_.OpenReader(sql, params); row.Next();) names.push_back(row.Get(0).TextOr());
    return names;
  }

  // Technologies whose topology row of `parameter` in the region names a commodity of the set.
  Names TopologyTechnologies(const std::string& parameter, std::int32_t setFlag, const std::string& region) const {
    // The bound values follow the text: parameter, scenario, region, then the flag for kInSet.
    // That last test picks one bit by whole-number division: with flag 4, GroupFlags 6 gives 6 / 4
    // = 1, which is odd, so the item is in the set; GroupFlags 10 gives 2, which is even, so it is
    // not. DISTINCT is needed because a technology can have several rows, for instance in both
    // scenarios.
    return ReadNames(std::string("SELECT DISTINCT tblTDATA.Item1 AS Item FROM tblTDATA INNER JOIN tblSETS "
                                 "ON (tblTDATA.Region = tblSETS.Region AND tblTDATA.Item2 = tblSETS.Item) "
                                 "WHERE (tblTDATA.Parameter = ?) AND ") +
                         kBothScenarios + "AND (tblTDATA.Region = ?) " + kInSet,
                     {parameter, editScenario_, region, setFlag});
  }

  // The parameter chosen here must stay the same as in GetExportedCommodity, so that the
  // technology list and the commodity compared with it come from the same kind of topology row.
  Names GetExportTechnologies(bool energy, std::int32_t setFlag, const std::string& region) const {
    return TopologyTechnologies(energy ? "INP(ENT)x" : "INP(MAT)x", setFlag, region);
  }

  // Only technologies whose name ends in the export technology's last character, letter case aside.
  Names GetImportTechnologies(bool energy, std::int32_t setFlag, const std::string& region,
                              const std::string& exportTechnology) const {
    // The set and the region narrow the list in SQL; the last-character rule is then applied in
    // memory, because it depends on the export technology chosen in the same row.
    Names technologies = TopologyTechnologies(energy ? "OUT(ENT)r" : "OUT(MAT)r", setFlag, region);
    // An empty export technology leaves this empty, and the filter below then removes every
    // candidate. Otherwise, for an export technology ending in "1", a candidate ending in "1"
    // stays and one ending in "2" goes.
    const std::string last = exportTechnology.empty() ? "" : exportTechnology.substr(exportTechnology.size() - 1);
    std::erase_if(technologies, [&](const std::string& t) {
      return last.empty() || t.empty() || !dao::EqualsNoCase(t.substr(t.size() - 1), last);
    });
    return technologies;
  }

  std::string TopologyCommodity(const std::string& parameter, const std::string& technology,
                                const std::string& region) const {
    // Here the scenario condition comes first in the text, so the scenario is bound before the
    // parameter, unlike in TopologyTechnologies.
    const Names commodities =
        ReadNames(std::string("SELECT Item2 FROM tblTDATA WHERE ") + kBothScenarios +
                      "AND (Parameter = ?) AND (Region = ?) AND (Item1 = ?)",
                  {editScenario_, parameter, region, technology});
    // The first row read decides. No row gives an empty text, which in CheckBiTradeRow equals only
    // an empty commodity cell.
    return commodities.empty() ? "" : commodities.front();
  }

  std::string GetExportedCommodity(bool energy, const std::string& technology, const std::string& region) const {
    return TopologyCommodity(energy ? "INP(ENT)x" : "INP(MAT)x", technology, region);
  }

  std::string GetImportedCommodity(bool energy, const std::string& technology, const std::string& region) const {
    return TopologyCommodity(energy ? "OUT(ENT)r" : "OUT(MAT)r", technology, region);
  }

  bool IsElcCommodity(const std::string& region, const std::string& commodity) const {
    // One row with the bit set is enough, whether it belongs to the edited scenario or to BASE;
    // the values read do not matter, only that there is a row.
    return !ReadNames(
                "SELECT GroupFlags FROM tblSETS WHERE ((ScenarioName = ?) OR (ScenarioName = 'BASE')) "
                "AND (Region = ?) AND (Item = ?) " +
                    std::string(kInSet),
                {editScenario_, region, commodity, elcSetFlag_})
                .empty();
  }

  // An error is reported and the items read so far are kept.
  Names GetItemsForComponent(const std::string& component, std::int32_t setFlag, const std::string& region) const {
    // Declared outside the try block so that a failure halfway still returns what was read. The
    // time slice is then checked against that partial list: one already read passes, while another
    // is refused with a second warning.
    Names items;
    try {
      for (auto row = db_.OpenReader(
               std::string("SELECT DISTINCT tblITEMS.Item FROM tblITEMS INNER JOIN tblSETS "
                           "ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
                           "WHERE (Component = ?) AND ((ScenarioName = ?) OR (ScenarioName = 'BASE')) "
                           "AND (tblITEMS.Region = ?) ") +
                   kInSet,
               {component, editScenario_, region, setFlag});
           row.Next();)
        items.push_back(row.Get(0).TextOr());
    } catch (const std::exception& error) {
      const core::ErrorInfo info = core::ErrorOf(error);
      core::ShowWarning(prompt_, "Unexpected error in CTable::GetItemsForComponent " + std::to_string(info.number) +
                                     " " + info.description + " Please contact Veltrane!");
    }
    return items;
  }

  // The comparison runs over the entries' items and ignores letter case, so a region typed in
  // other letter case still counts as a model region.
  bool IsModelRegion(const std::string& region) const {
    for (const auto& entry : regions_)
      if (dao::EqualsNoCase(entry.item, region)) return true;
    return false;
  }

 private:
  ui::Prompt& prompt_;
  dao::Database& db_;
  const std::string& editScenario_;
  std::int32_t elcSetFlag_;
  const dao::KeyedCollection<std::string>& regions_;
};

}  // namespace

namespace paramgrid {

// Gives true when the row may be added. The tests form one chain from left to right, so the user
// sees a single message, for the first column that fails, and later tests can build on cells
// already accepted. An exception on the way is reported and refuses the row.
bool RegionTradeCopier::CheckBiTradeRow(int Row) const {
  try {
    const std::string parameter = grid_.m_vasTable->CellText(2, Row);
    // Rows of other parameters are accepted here, before any query is run.
    if (!modNewImportExcel::IsBiTradeSetName(parameter)) return true;
    auto definition = grid_.Db().OpenReader("SELECT * FROM tblPARAMDATA WHERE Parameter = ?", {parameter});
    // A reader starts before its first record, so it has to be stepped once before the
    // definition's fields can be read.
    definition.Next();
    // This one flag selects the ENT or the MAT topology parameters for both the export and the
    // import side; a value other than "E" means MAT.
    const bool energy = definition.Get("Component2").TextOr() == "E";
    const std::string timeSliceComponent = definition.Get("Component4").TextOr();
    // The fields numbered 2 of the definition govern the commodity, and those numbered 4 govern
    // the time slice: each flag narrows the candidates to the members of one set.
    const auto commoditySet = static_cast<std::int32_t>(definition.Get("GroupFlags2").ToLong());
    const auto timeSliceSet = static_cast<std::int32_t>(definition.Get("GroupFlags4").ToLong());

    // The object keeps references to the prompt, the database and the region collection, so it is
    // made for this one check and must not outlive the call.
    const TradeRowTopology topology(grid_.Prompt(), grid_.Db(), grid_.m_inputs.selection.EditScenarioName(), grid_.Model().OtherFamilyFlags.ELC,
                                    grid_.Model().gcolRegions);
    // Columns 4 and 5 hold the two regions, 6 and 7 the export technology and its commodity, 8
    // Item3, 9 the time slice, and 10 and 11 the import technology and its commodity.
    const auto cell = [&](int col) { return grid_.m_vasTable->CellText(col, Row); };
    const std::string region = cell(4);
    const std::string region2 = cell(5);
    std::string problem;
    if (!topology.IsModelRegion(region)) {
      problem = "Invalid entry in Region column! Not a valid region!";
    } else if (region2 == region) {
      problem = "Invalid entry in Region2 column! Region2 must differ from Region.";
    } else if (!topology.IsModelRegion(region2)) {
      problem = "Invalid entry in Region2 column! Not a valid region!";
    } else if (!ContainsIgnoringCase(topology.GetExportTechnologies(energy, commoditySet, region), cell(6))) {
      // The export side is looked up in the first region only; the import side further down uses
      // Region2.
      problem = "Invalid entry in Technology column! Not a valid Export Technology!";
    } else if (cell(7) != topology.GetExportedCommodity(energy, cell(6), region)) {
      // Unlike the technology, which is matched ignoring letter case, the commodity must equal the
      // topology's text exactly.
      problem = "Invalid entry in Commodity column! Not the commodity that the Export Technology exports!";
    } else if (cell(8) != "-") {
      problem = "Invalid entry in Item3 column! Not '-' !";
    } else if (!ContainsIgnoringCase(topology.GetItemsForComponent(timeSliceComponent, timeSliceSet, region),
                                     cell(9))) {
      problem = "Invalid entry in TimeSlice column! Not a valid Time-Slice!";
    } else {
      // When the exported energy commodity belongs to the ELC set, the import technology must also
      // deliver a commodity of that set; otherwise the parameter's own commodity set applies to
      // both sides. The energy test stands first, so no set query is run for a material.
      const std::int32_t importSet =
          energy && topology.IsElcCommodity(region, cell(7)) ? grid_.Model().OtherFamilyFlags.ELC : commoditySet;
      // A refusal here can have two causes, which the message names together: the technology is
      // not an import technology of Region2 for that set, or its last character differs from that
      // of the export technology.
      if (!ContainsIgnoringCase(topology.GetImportTechnologies(energy, importSet, region2, cell(6)), cell(10)))
        problem =
            "Invalid entry in Technology2 column! Not a valid Import Technology or P does not match P for "
            "Export Technology!";
      else if (cell(11) != topology.GetImportedCommodity(energy, cell(10), region2))
        problem = "Invalid entry in Commodity2 column! Not the commodity that the Import Technology imports!";
    }
    // The text doubles as the result: it stays empty only when every test in the chain has passed.
    if (problem.empty()) return true;
    core::ShowWarning(grid_.Prompt(), problem);
    return false;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(grid_.Prompt(), "Unexpected error in CTable::CheckBiTradeRow " + std::to_string(info.number) + " " +
                                    info.description + " Please contact Veltrane!");
    return false;
  }
}

}  // namespace paramgrid
