/*
 * Builds a random workbook of two declaration sheets and two data sheets, and with it the sidecar
 * of counts, sums and log entries that importing it should give. Run settles regions, years and
 * time slice, then Declare draws the items, ChooseGroups the column groups and DataSheet the rows.
 * Code that writes cells also books their effect in sidecar_, so a change to one side needs the
 * matching change to the other. A variant plants its faulty rows or columns after the regular
 * content. All draws come from one random_, so adding or reordering a draw changes what follows
 * for a given seed.
 */
#include "scengen/v2_workbook.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "core/import_fields.h"
#include "platform/workbook/cell.h"
#include "scengen/draws.h"
#include "scengen/random.h"
#include "scengen/sidecar.h"

namespace scengen {

namespace {

// This is a sheet row counted from 1, while the row vectors count from 0; the first data row is
// therefore index kFirstRow - 1, and seven heading rows come before it.
constexpr int kFirstRow = 8;
// These are the columns before the first data column, so data starts in column E on the commodity
// sheet and in column H on the process sheet.
constexpr int kCommLeading = 4, kProcLeading = 7;
// The union of the bits in TypeOf's table. Declare keeps only commodity leaves with one of them,
// and a type added to the table has to be added here too.
constexpr std::int32_t kTypeBits = 2 | 4 | 8 | 16 | 32;
constexpr std::int32_t kTradeProcess = 262144;

// The commodity type of the flags as the PCG rules read them (NRG first); "" for none.
std::string TypeOf(std::int32_t flags) {
  // The order of the table decides for flags with several type bits: 6 holds both 4 and 2 and
  // gives "NRG", because 4 is tested first.
  static const std::pair<std::int32_t, const char*> kTypes[] = {{4, "NRG"}, {2, "DEM"}, {8, "ENV"}, {16, "MAT"},
                                                               {32, "FIN"}};
  for (const auto& [bit, type] : kTypes)
    if (flags & bit) return type;
  return "";
}

struct Declared {
  std::string name, description, units, sets, comment, type;
  int unitRows = 1;  // the item's rows of tblITEMSUNITS in each region
};

// The flag of the component's set of that name; 0 when the database has none.
std::int32_t SetFlag(const ModelFacts& facts, const std::string& component, const std::string& name) {
  // The map is keyed by component and flag, so finding a flag by its name takes a walk over all
  // entries. Only the Group name is compared, not NewGroup.
  for (const auto& [key, names] : facts.SetNames)
    if (key.first == component && names.first == name) return key.second;
  return 0;
}

// What fills a position of a data row: the row's item, the row's CommIN or CommOUT, or a qualifier.
enum class Role { Name, Commodity, Q1, Q2 };

// The columns of one combination: its header cells and the value positions each column fills
// (0 the I/E code, 1 .. n the years; 1 the value of a time-independent column).
struct Group {
  // Points into the Parameters of the facts, which must outlive the group. A blank region means
  // that the columns apply to all regions of the sheet.
  const Parameter* parameter = nullptr;
  std::string header, q1, q2, region;
  int side = 0;  // process sheets: 0 no commodity of the row, 2 the row's CommIN, 3 its CommOUT
  bool emission = false;  // FLO_EMIS-I or -O: the emitted commodity gets its TOP-OUT row
  std::vector<std::string> years;
  // One list for each entry of years. With four model years and columns for the first year and for
  // the second to third, this is {{1}, {2, 3}}, and the fourth year stays blank.
  std::vector<std::vector<std::size_t>> positions;
  // The largest value stands for no I/E column. It equals no real index and is never below a
  // column count, so the comparisons in FillGroups need no separate flag.
  std::size_t ieColumn = static_cast<std::size_t>(-1);
};

// A data column of a sheet: a column of a group, or a comment column (group -1).
struct Slot {
  int group = -1;
  std::size_t column = 0;
};

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// Writes one workbook. Run adds to the members and never resets them, so each workbook needs a
// writer of its own.
class V2Writer {
 public:
  V2Writer(const ModelFacts& facts, const Options& options) : facts_(facts), options_(options), random_(options.seed) {}

  Output Run();

 private:
  bool Declare(std::string& error);
  std::string FreshName(const std::string& prefix);
  std::string Comment();
  void ChooseGroups(bool process);
  bool ShapeGroup(const Parameter& parameter, bool process, int side, Group& group);
  void SplitYears(Group& group);
  std::vector<Slot> Slots(const std::vector<Group>& groups);
  std::string JoinedRegions() const;

  GeneratedSheet DeclarationSheet(bool process);
  void DeclarationRow(std::vector<std::vector<std::string>>& rows, const Declared& item, const std::string& unitsCell,
                      const std::string& setsCell, bool first);
  void PlantDeclaration(bool process, std::vector<std::vector<std::string>>& rows);
  void DataSheet(bool process);
  void CommodityRow(const Declared& commodity, bool first);
  void ProcessRows(const Declared& process, bool first);
  void FillGroups(std::vector<std::string>& row, const std::string& name, const std::string& commIn,
                  const std::string& commOut, bool onlyCommodityGroups);
  void ExpectRecord(const Group& group, const std::string& name, const std::vector<std::string>& values);
  void ExpectTopology(const std::string& parameter, const std::string& process, const std::string& commodity,
                      const std::vector<std::string>& regions);
  void ExpectPcg(const std::vector<std::string>& side, const std::string& marked);
  void ExpectRows(const std::string& table, const std::string& parameter, long rows);
  void CommentRow(std::size_t width);
  std::vector<std::string> BlankRow() const;
  void Expect(long row, const std::string& first, long bad);
  bool PlantDataSheet(bool process, std::string& error);
  const Parameter* FindParameter(const std::string& name) const;
  // A group of the first parameter that the generator can shape and that the test accepts.
  bool ShapeFirst(bool process, int side, const std::function<bool(const Group&)>& accepts, Group& group);

  // Both are references to the caller's objects, and groups hold pointers into facts_, so these
  // objects must live until Run has returned.
  const ModelFacts& facts_;
  const Options& options_;
  Random random_;
  std::vector<std::string> regions_;
  std::vector<int> years_;
  std::string timeSlice_;
  // Also holds the names FreshName rejected because the database has them, so its size can exceed
  // the number of items declared.
  std::set<std::string> usedNames_;
  std::vector<Declared> commodities_, processes_;
  // The counts before a variant's own items were appended. Random picks and regular data rows stay
  // below them, which keeps the planted items out of regular rows.
  std::size_t regularCommodities_ = 0, regularProcesses_ = 0;
  std::vector<Group> commGroups_, procGroups_;
  int actuntGroup_ = -1;  // the PRC_ACTUNT column among procGroups_
  // Parameter, region, process and commodity of each topology row already counted, joined by TAB.
  std::set<std::string> topology_;
  std::map<std::string, std::string> typeOf_;  // commodity name to its type
  Sidecar sidecar_;

  // The sheet being built.
  std::vector<std::vector<std::string>> rows_;
  // Entry s describes the sheet column at index leading_ + s. Columns that PlantDataSheet adds
  // later have no entry here.
  std::vector<Slot> slots_;
  const std::vector<Group>* groups_ = nullptr;
  std::size_t leading_ = 0;
};

// Upper case, because FreshName compares the whole name with ExistingItems, which holds upper case
// names.
const std::string kCommodityPrefix = "VC", kProcessPrefix = "VP";

// The number is shared by all prefixes: after VC1 and VC2 the next process is VP3. A name the
// database already has stays in usedNames_ and the loop moves on to the next number. The binary
// search requires ExistingItems to be sorted.
std::string V2Writer::FreshName(const std::string& prefix) {
  for (std::size_t n = usedNames_.size() + 1;; ++n) {
    const std::string name = prefix + std::to_string(n);
    if (usedNames_.insert(name).second &&
        !std::binary_search(facts_.ExistingItems.begin(), facts_.ExistingItems.end(), name))
      return name;
  }
}

std::string V2Writer::Comment() {
  // The text is drawn only after this test passes, so a row without a comment uses up a single
  // random number.
  if (!random_.Chance(options_.comments)) return "";
  std::string text = "note " + std::to_string(random_.Below(1000));
  // The line break puts a cell of two lines into the sheet.
  if (random_.Chance(0.5)) text += "\nsecond line";
  return text;
}

std::string V2Writer::JoinedRegions() const {
  std::string joined;
  for (const std::string& region : regions_) joined += (joined.empty() ? "" : ",") + region;
  return joined;
}

const Parameter* V2Writer::FindParameter(const std::string& name) const {
  for (const Parameter& parameter : facts_.Parameters)
    if (parameter.Name == name) return &parameter;
  return nullptr;
}

// The test runs before SplitYears, so it can look at the parameter, header and qualifiers but not
// at the year columns. ShapeGroup draws qualifiers for candidates that are then turned down as
// well, and after a false result the group may hold the last of them.
bool V2Writer::ShapeFirst(bool process, int side, const std::function<bool(const Group&)>& accepts, Group& group) {
  for (const Parameter& parameter : facts_.Parameters)
    if (!parameter.Global && ShapeGroup(parameter, process, side, group) && accepts(group)) {
      SplitYears(group);
      return true;
    }
  return false;
}

// Commodities of a typed leaf and processes of a leaf that is no trade process, each with a unit
// (commodities) or an activity and a capacity unit (processes).
bool V2Writer::Declare(std::string& error) {
  // An empty unit list counts as none, so the random picks below always have at least one unit to
  // index.
  const auto units = [&](const std::string& component) -> const std::vector<std::string>* {
    const auto found = facts_.UnitsOf.find(component);
    return found == facts_.UnitsOf.end() || found->second.empty() ? nullptr : &found->second;
  };
  const std::vector<std::string>* comm = units("COMM");
  const std::vector<std::string>* tact = units("TACT");
  const std::vector<std::string>* tcap = units("TCAP");
  std::vector<SetLeaf> commodityLeaves, processLeaves;
  if (const auto leaves = facts_.Leaves.find("E"); leaves != facts_.Leaves.end())
    std::copy_if(leaves->second.begin(), leaves->second.end(), std::back_inserter(commodityLeaves),
                 [](const SetLeaf& leaf) { return (leaf.Flags & kTypeBits) != 0; });
  if (const auto leaves = facts_.Leaves.find("T"); leaves != facts_.Leaves.end())
    std::copy_if(leaves->second.begin(), leaves->second.end(), std::back_inserter(processLeaves),
                 [](const SetLeaf& leaf) { return (leaf.Flags & kTradeProcess) == 0; });
  if (!comm || !tact || !tcap || commodityLeaves.empty() || processLeaves.empty()) {
    error = "the database lacks the units or set trees of commodities and processes";
    return false;
  }
  // At least two of each, whatever the option says. The variants and ProcessRows rely on this:
  // index 0 exists, and the first row of a process can always draw a commodity for its own side.
  const int count = std::max(options_.items, 2);
  // When the database has no set PRC this is 0, the test on the flags below is never true, and
  // each process is counted with two unit rows.
  const std::int32_t prc = SetFlag(facts_, "T", "PRC");
  for (int n = 0; n < count; ++n) {
    Declared commodity;
    commodity.name = FreshName(kCommodityPrefix);
    commodity.description = "Generated commodity " + std::to_string(n + 1);
    const std::int32_t flags = DrawMemberships(commodityLeaves[random_.Below(commodityLeaves.size())], random_);
    commodity.sets = facts_.SetList("E", flags, true, ',');
    commodity.type = TypeOf(flags);
    commodity.units = (*comm)[random_.Below(comm->size())];
    // One row for the commodity's own unit, plus the rows that CarrierUnitRows counts for
    // carriers.
    commodity.unitRows = 1 + facts_.CarrierUnitRows(flags);
    commodity.comment = Comment();
    typeOf_[commodity.name] = commodity.type;
    commodities_.push_back(commodity);
  }
  for (int n = 0; n < count; ++n) {
    Declared process;
    process.name = FreshName(kProcessPrefix);
    process.description = "Generated process " + std::to_string(n + 1);
    const SetLeaf& leaf = processLeaves[random_.Below(processLeaves.size())];
    std::int32_t flags = DrawMemberships(leaf, random_);
    // The leaves were filtered on Flags alone, so a drawn membership can still bring in the trade
    // bit. After ten more draws the leaf's plain Flags are used, which the filter guarantees to be
    // without that bit.
    for (int again = 0; again < 10 && (flags & kTradeProcess); ++again) flags = DrawMemberships(leaf, random_);
    if (flags & kTradeProcess) flags = leaf.Flags;
    process.sets = facts_.SetList("T", flags, true, ',');
    process.units = (*tact)[random_.Below(tact->size())] + "," + (*tcap)[random_.Below(tcap->size())];
    // A process of the set PRC also gets a COMM unit, that of its activity.
    process.unitRows = flags & prc ? 3 : 2;
    process.comment = Comment();
    processes_.push_back(process);
  }
  // Both counts must be taken before the variants append their items below, or the regular rows
  // would use those items too.
  regularCommodities_ = commodities_.size();
  regularProcesses_ = processes_.size();
  // The variants' own items, declared like the others but named by no regular data row.
  if (options_.variant == "conflict") commodities_.push_back({FreshName(kCommodityPrefix), "Planted", (*comm)[0],
                                                              commodities_[0].sets, "", commodities_[0].type,
                                                              commodities_[0].unitRows});
  // PlantDataSheet finds this process as processes_.back(), so it has to stay the last one
  // appended. It borrows units and sets from the first process and therefore also its number of
  // unit rows.
  if (options_.variant == "actunt-without-commin")
    processes_.push_back({FreshName(kProcessPrefix), "Planted", processes_[0].units, processes_[0].sets, "", "",
                          processes_[0].unitRows});
  // Runs over the planted items too, since their declarations are good and only their data rows
  // fail. For two regions and an item with three unit rows it adds 6 good records, 2 rows each to
  // tblITEMS and tblSETS, and 6 to tblITEMSUNITS.
  for (const std::vector<Declared>* items : {&commodities_, &processes_})
    for (const Declared& item : *items) {
      const long regions = static_cast<long>(regions_.size());
      sidecar_.goodBySection["ITEMS"] += 3 * regions;
      sidecar_.tables["tblITEMS"] += regions;
      sidecar_.tables["tblSETS"] += regions;
      sidecar_.tables["tblITEMSUNITS"] += regions * item.unitRows;
      if (!item.comment.empty()) sidecar_.tables["tblItemsComments"] += regions;
    }
  return true;
}

// The header and qualifiers of a column group of the parameter, when the generator can fill every
// item position of its rows: the row's item, the row's commodity (side 2 or 3) and qualifiers of
// commodities, processes or the time slice. `side` is the commodity a process column refers to.
bool V2Writer::ShapeGroup(const Parameter& parameter, bool process, int side, Group& group) {
  // The component list must have at least six entries, as the loops below index positions 0 to 5
  // without a check.
  const auto& c = parameter.Components;
  const bool flow = process && (parameter.Name == "FLO_EFF" || parameter.Name == "FLO_EMIS");
  // The qualifier positions the header check counts.
  std::vector<int> qualifierPositions;
  // For these two parameters the qualifiers are positions 1 and 4 whatever their components are,
  // and below the row's commodity comes between them instead of ahead of them.
  if (flow) {
    qualifierPositions = {1, 4};
  } else {
    for (int j = 0; j < 6; ++j) {
      // Skips the position counted as the row's own item, which is 0 on a process sheet and 1 on a
      // commodity sheet. On a process sheet an "E" at position 1 is the row's commodity and no
      // qualifier.
      if (j == (process ? 0 : 1) || c[j] == "B" || c[j] == "G" || c[j] == "X") continue;
      if (process && j == 1 && c[j] == "E") continue;
      qualifierPositions.push_back(j);
    }
  }
  // The sheet has just two heading rows for qualifiers, rows 5 and 6.
  if (qualifierPositions.size() > 2) return false;
  // Roles are listed in the order of the item positions they fill. A process parameter with
  // components T, E, W, X, X, X and side 2 gives Name, Commodity, Q1, which meet the filled
  // positions 0, 1 and 2.
  std::vector<Role> roles = {Role::Name};
  if (side != 0 && !flow) roles.push_back(Role::Commodity);
  if (!qualifierPositions.empty()) roles.push_back(Role::Q1);
  if (side != 0 && flow) roles.push_back(Role::Commodity);
  if (qualifierPositions.size() > 1) roles.push_back(Role::Q2);
  std::vector<int> filled;
  bool bound = false;
  // A "B" takes no item but calls for a bound suffix in the header. A "G" does land in the filled
  // list, where no role below accepts it, so a parameter with one is rejected.
  for (int j = 0; j < 6; ++j) {
    if (c[j] == "B") bound = true;
    else if (c[j] != "X") filled.push_back(j);
  }
  if (filled.size() != roles.size()) return false;
  // Clears what an earlier candidate left in the caller's group, such as a second qualifier that
  // this parameter does not set.
  group = Group{};
  group.parameter = &parameter;
  for (std::size_t k = 0; k < roles.size(); ++k) {
    const std::string& component = c[static_cast<std::size_t>(filled[k])];
    const bool commodity = component == "E" || component == "D";
    switch (roles[k]) {
      case Role::Name:
        if (component != (process ? "T" : "E")) return false;
        break;
      case Role::Commodity:
        if (!commodity) return false;
        break;
      case Role::Q1:
      case Role::Q2: {
        std::string item;
        // Only regular items are drawn, never a variant's own. A time slice position can be filled
        // only if Run found an item of component W.
        if (commodity) item = commodities_[random_.Below(regularCommodities_)].name;
        else if (component == "T") item = processes_[random_.Below(regularProcesses_)].name;
        else if (component == "W" && !timeSlice_.empty()) item = timeSlice_;
        else return false;
        (roles[k] == Role::Q1 ? group.q1 : group.q2) = item;
        break;
      }
    }
  }
  group.header = parameter.Name;
  // The bound comes before the side suffix, as in "-UP-I". The variant no-in-out-suffix depends on
  // the side coming last, because it cuts the final two characters off the header.
  if (bound) group.header += std::vector<std::string>{"-UP", "-LO", "-FX"}[random_.Below(3)];
  group.side = side;
  if (process && parameter.InOut == "A") group.header += side == 2 ? "-I" : "-O";
  // ExpectRecord reads this flag and takes q1 as the emitted commodity.
  group.emission = process && parameter.Name == "FLO_EMIS";
  return true;
}

// Year columns of a time-series group: runs of one year (the first perhaps under a blank Year) or
// of several (a pair joined by "-" or ","), some runs left out, perhaps an I/E code column.
void V2Writer::SplitYears(Group& group) {
  // A time-independent parameter has a single value, so it gets one column that fills position 1,
  // and its heading is written in either case.
  if (group.parameter->TID) {
    group.years = {random_.Chance(0.5) ? "TID" : "tid"};
    group.positions = {{1}};
    return;
  }
  const std::size_t n = years_.size();
  for (std::size_t k = 0; k < n;) {
    // A run covers one to three years but never more than are left.
    const std::size_t length = 1 + random_.Below(std::min<std::size_t>(3, n - k));
    // A run may be left out unless it reaches the end while the group has no column yet. With at
    // least one model year, a group thus always ends up with a year column.
    if (random_.Chance(0.15) && !(k + length >= n && group.years.empty())) {
      k += length;
      continue;
    }
    // With years 2000, 2005 and 2010, a run of three from the start gives "2000-2010" or
    // "2000,2010", and either way the column fills positions 1, 2 and 3. Only a run of just the
    // first year may have a blank heading.
    std::string year = std::to_string(years_[k]);
    if (length > 1) year += (random_.Chance(0.5) ? "-" : ",") + std::to_string(years_[k + length - 1]);
    else if (k == 0 && random_.Chance(0.5)) year.clear();
    // Positions count years from 1, because 0 is kept for the I/E code.
    std::vector<std::size_t> positions;
    for (std::size_t p = k + 1; p <= k + length; ++p) positions.push_back(p);
    group.years.push_back(year);
    group.positions.push_back(positions);
    k += length;
  }
  // The code column is appended last, under the heading "0", and fills position 0 alone.
  if (facts_.HasIECodes && random_.Chance(0.3)) {
    group.ieColumn = group.years.size();
    group.years.push_back("0");
    group.positions.push_back({0});
  }
}

// Groups of the sheet's parameters until the sheet has the data columns asked for; on a process
// sheet first an emission group and the PRC_ACTUNT column.
void V2Writer::ChooseGroups(bool process) {
  // These are kept out of the random pick. The rows of TOP-IN, TOP-OUT, PRC_ACTUNT and COM_GMAP
  // are booked by ExpectTopology and ExpectPcg, and random groups of them would add rows that
  // those counts do not know.
  static const std::set<std::string> kRowsOfTheirOwn = {"TOP-IN", "TOP-OUT", "PRC_ACTUNT", "COM_GMAP", "PRC_CAPACT"};
  std::vector<const Parameter*> candidates;
  for (const Parameter& parameter : facts_.Parameters) {
    const bool regional = std::none_of(parameter.RegionNumbers.begin(), parameter.RegionNumbers.end(),
                                       [](int number) { return number == 2; });
    if (!parameter.Global && regional && !kRowsOfTheirOwn.contains(parameter.Name)) candidates.push_back(&parameter);
  }
  std::vector<Group>& groups = process ? procGroups_ : commGroups_;
  std::set<std::string> keys;
  std::size_t columns = 0;
  const auto add = [&](Group group) {
    // Two groups with the same header and qualifiers would address the same data rows, which the
    // importer is expected to report as a conflict, so a repeat is dropped.
    if (!keys.insert(group.header + "\t" + group.q1 + "\t" + group.q2).second) return;
    // The split happens once, ahead of the loop over regions, so the copies for the single regions
    // share the same year columns. A group of three columns split over two regions adds six to the
    // column count.
    SplitYears(group);
    const bool perRegion = regions_.size() > 1 && random_.Chance(0.2);
    for (const std::string& region : perRegion ? regions_ : std::vector<std::string>{""}) {
      group.region = region;
      columns += group.years.size();
      groups.push_back(group);
    }
  };
  // Gives the side number that ShapeGroup expects. A parameter that refers to either side picks
  // one at random at each call, so it can appear in the sheet under both suffixes.
  const auto sideOf = [&](const Parameter& parameter) {
    if (!process || parameter.Components[1] != "E") return 0;
    if (parameter.InOut == "I") return 2;
    if (parameter.InOut == "O") return 3;
    if (parameter.InOut == "A") return random_.Chance(0.5) ? 2 : 3;
    return -1;  // a commodity position that no row cell fills
  };
  if (process) {
    if (const Parameter* emission = FindParameter("FLO_EMIS")) {
      Group group;
      if (ShapeGroup(*emission, true, sideOf(*emission), group)) add(group);
    }
    // This column is built by hand and not by ShapeGroup, since its qualifiers are the literal
    // text "PCG" and no drawn items. A parameter with more than two qualifiers gets no column, and
    // actuntGroup_ then stays -1.
    if (const Parameter* actunt = FindParameter("PRC_ACTUNT"); actunt && actunt->Components[0] == "T") {
      Group group;
      group.parameter = actunt;
      group.header = "PRC_ACTUNT";
      int qualifiers = 0;
      for (int j = 1; j < 6; ++j) qualifiers += actunt->Components[j] != "X" && actunt->Components[j] != "B";
      if (qualifiers > 0) group.q1 = "PCG";
      if (qualifiers > 1) group.q2 = "PCG";
      if (qualifiers <= 2) {
        group.years = {actunt->TID ? "TID" : ""};
        group.positions = {{1}};
        // Taken before the push, so the size is the index the group is about to get. FillGroups
        // skips this index and ProcessRows writes the marks.
        actuntGroup_ = static_cast<int>(groups.size());
        columns += 1;
        groups.push_back(group);
      }
    }
  }
  const std::size_t wanted = static_cast<std::size_t>(std::max(options_.columns, 1));
  // Groups are added whole, so the sheet can end up with more columns than wanted. The limit on
  // attempts ends the loop when the candidates cannot be shaped or keep repeating known groups.
  for (int attempt = 0; attempt < 2000 && columns < wanted && !candidates.empty(); ++attempt) {
    const Parameter& parameter = *candidates[random_.Below(candidates.size())];
    const int side = sideOf(parameter);
    Group group;
    if (side >= 0 && ShapeGroup(parameter, process, side, group)) add(group);
  }
}

// The sheet's data columns in order: each group's columns together, comment columns among them.
std::vector<Slot> V2Writer::Slots(const std::vector<Group>& groups) {
  std::vector<Slot> columns;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // An empty Slot has group -1 and so marks a comment column. It can come before a group but
    // never between two columns of one.
    if (random_.Chance(0.1)) columns.push_back({});
    for (std::size_t k = 0; k < groups[g].years.size(); ++k) columns.push_back({static_cast<int>(g), k});
  }
  return columns;
}

// The width follows from leading_ and slots_, so both must be set for the current sheet first. A
// row made after PlantDataSheet has added a column would be too short.
std::vector<std::string> V2Writer::BlankRow() const { return std::vector<std::string>(leading_ + slots_.size()); }

// The log entry and the bad count are separate, because one sheet row can produce several entries;
// third-unit books two for the same row.
void V2Writer::Expect(long row, const std::string& first, long bad) {
  sidecar_.log.push_back({row, first});
  sidecar_.bad += bad;
}

// For rows whose Value is 1, so the sum grows by the same amount as the count: two rows give a
// count of 2 and a sum of 2.
void V2Writer::ExpectRows(const std::string& table, const std::string& parameter, long rows) {
  sidecar_.tables[table] += rows;
  ParameterTotals& totals = sidecar_.parameters[parameter];
  totals.count += rows;
  totals.sums.resize(1, 0.0);
  totals.sums[0] += static_cast<double>(rows);
}

// A link can turn up more than once, for example as the CommOUT of a row and again as an emitted
// commodity. The set lets only its first appearance in each region count.
void V2Writer::ExpectTopology(const std::string& parameter, const std::string& process, const std::string& commodity,
                              const std::vector<std::string>& regions) {
  for (const std::string& region : regions)
    if (topology_.insert(parameter + "\t" + region + "\t" + process + "\t" + commodity).second)
      ExpectRows("tblTIDDATA", parameter, 1);
}

// The record of a group in every region it goes to: one good count and one data row each.
void V2Writer::ExpectRecord(const Group& group, const std::string& name, const std::vector<std::string>& values) {
  // A group with a region of its own counts once, and one without counts for each region of the
  // workbook.
  const std::vector<std::string> regions = group.region.empty() ? regions_ : std::vector<std::string>{group.region};
  if (group.emission) ExpectTopology("TOP-OUT", name, group.q1, regions);
  const bool tid = group.parameter->TID;
  for (std::size_t r = 0; r < regions.size(); ++r) {
    sidecar_.goodBySection["DATA"] += 1;
    sidecar_.tables[tid ? "tblTIDDATA" : "tblTDATA"] += 1;
    ParameterTotals& totals = sidecar_.parameters[group.parameter->Name];
    totals.count += 1;
    totals.sums.resize(tid ? 1 : years_.size(), 0.0);
    // Position 0 is the I/E code and is left out of the sums. The values {"3", "5", "", "2"} add 5
    // to the first year and 2 to the third. Blank and "null" cells add nothing, though the row
    // itself has been counted above.
    for (std::size_t p = 1; p < values.size(); ++p)
      if (!values[p].empty() && values[p] != "null") totals.sums[p - 1] += ListUtils::ReadFieldNumber(values[p]).value;
  }
}

// The cells of the row's groups: a group is filled or left empty as a whole; a filled one has at
// least one value cell. Process rows fill only the groups whose commodity the row has, and a row
// after a process's first only the groups of a commodity, so that no two rows address one data row.
void V2Writer::FillGroups(std::vector<std::string>& row, const std::string& name, const std::string& commIn,
                          const std::string& commOut, bool onlyCommodityGroups) {
  const std::vector<Group>& groups = *groups_;
  std::vector<std::vector<std::string>> values(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const Group& group = groups[g];
    // ProcessRows sets the marks of this column and ExpectPcg books its rows, so it must not
    // receive random values.
    if (static_cast<int>(g) == actuntGroup_) continue;
    if (group.side == 2 && commIn.empty()) continue;
    if (group.side == 3 && commOut.empty()) continue;
    // The further rows of a process have other commodities, so groups tied to a commodity reach
    // new data rows there, while a group without one would reach the row already written.
    if (onlyCommodityGroups && group.side == 0) continue;
    if (!random_.Chance(0.5)) continue;
    std::vector<std::string>& filled = values[g];
    // Index 0 is for the I/E code, followed by the single value or one place for each model year.
    filled.assign(group.parameter->TID ? 2 : years_.size() + 1, "");
    std::vector<std::string> cells(group.years.size());
    bool any = false;
    for (std::size_t k = 0; k < cells.size(); ++k)
      if (k != group.ieColumn && random_.Chance(0.8)) cells[k] = DrawValue(random_, options_.nulls), any = true;
    // When no value cell was drawn, the first column that is not the I/E column gets one. A group
    // with nothing but a code would otherwise be booked as a record.
    if (!any) cells[group.ieColumn == 0 ? 1 : 0] = DrawValue(random_, options_.nulls);
    if (group.ieColumn < cells.size() && random_.Chance(0.5))
      cells[group.ieColumn] = std::to_string(std::vector<int>{0, 1, 3, 5}[random_.Below(4)]);
    // Spreads each cell over the years its column covers: a "4" under a heading for positions 1 to
    // 3 fills all three, and each of those years then adds 4 to its sum.
    for (std::size_t k = 0; k < cells.size(); ++k)
      for (std::size_t p : group.positions[k]) filled[p] = cells[k];
    // A group can have comment columns around it, so its cells are placed by way of the slots and
    // not by adding up widths.
    for (std::size_t s = 0; s < slots_.size(); ++s)
      if (slots_[s].group == static_cast<int>(g)) row[leading_ + s] = cells[slots_[s].column];
    ExpectRecord(group, name, filled);
  }
}

// The other cells hold text that would be wrong in a data row. Nothing is booked in the sidecar,
// so the expectation is that the asterisk in column A makes the import pass over the whole row.
void V2Writer::CommentRow(std::size_t width) {
  std::vector<std::string> row(width);
  row[0] = "*comment " + std::to_string(rows_.size() + 1);
  if (width > 1) row[1] = "NOTANITEM";
  for (std::size_t c = leading_; c < width; ++c)
    if (random_.Chance(0.3)) row[c] = "junk";
  rows_.push_back(row);
}

void V2Writer::CommodityRow(const Declared& commodity, bool first) {
  if (random_.Chance(0.04)) CommentRow(leading_ + slots_.size());
  std::vector<std::string> row = BlankRow();
  // Rows after the first mostly leave the regions blank and rely on the value above being carried
  // down. Repeating the full list changes nothing in the expected result.
  row[0] = first || random_.Chance(0.05) ? JoinedRegions() : "";
  row[1] = commodity.name;
  FillGroups(row, commodity.name, "", "", false);
  rows_.push_back(row);
}

// A process's one or two rows: distinct commodities, its side's commodity in the first row, the
// side indicator in column G, perhaps a PRC_ACTUNT mark; its topology and PCG expected.
void V2Writer::ProcessRows(const Declared& process, bool first) {
  // A comment row can come only before a process, never between its two rows.
  if (random_.Chance(0.04)) CommentRow(leading_ + slots_.size());
  const bool inputBased = random_.Chance(0.5);
  const int count = random_.Chance(0.4) ? 2 : 1;
  std::vector<std::size_t> taken;  // distinct commodities for the process's rows
  const auto draw = [&]() -> std::string {
    // With all regular commodities in use the cell stays blank; without this test the loop below
    // would never end. Two commodities are enough to reach this in a process with two rows.
    if (taken.size() >= regularCommodities_) return "";
    std::size_t at;
    do at = random_.Below(regularCommodities_);
    while (std::find(taken.begin(), taken.end(), at) != taken.end());
    taken.push_back(at);
    return commodities_[at].name;
  };
  std::vector<std::string> side;
  std::string marked;
  for (int k = 0; k < count; ++k) {
    std::string commIn = random_.Chance(0.7) ? draw() : "";
    std::string commOut = random_.Chance(0.7) ? draw() : "";
    // A reference and not a copy, so that the draw on the next line fills the actual CommIN or
    // CommOUT cell.
    std::string& own = inputBased ? commIn : commOut;
    // The first row always has a commodity on the process's own side, so the list passed to
    // ExpectPcg is never empty.
    if (k == 0 && own.empty()) own = draw();
    std::vector<std::string> row = BlankRow();
    row[0] = k == 0 && (first || random_.Chance(0.05)) ? JoinedRegions() : "";
    // A second row often leaves the name blank, which continues the process named above it.
    row[1] = k == 0 || random_.Chance(0.3) ? process.name : "";
    row[4] = commIn;
    row[5] = commOut;
    // Only the exact text "I" goes with an input-based process. The other texts, "Input" among
    // them, are written for output-based ones and are expected to be read that way.
    if (k == 0) row[6] = inputBased ? "I" : std::vector<std::string>{"", "O", "Input"}[random_.Below(3)];
    // For a blank cell the region list is empty, which turns the call into one that books nothing.
    ExpectTopology("TOP-IN", process.name, commIn, commIn.empty() ? std::vector<std::string>{} : regions_);
    ExpectTopology("TOP-OUT", process.name, commOut, commOut.empty() ? std::vector<std::string>{} : regions_);
    if (!own.empty()) side.push_back(own);
    // A process gets at most one mark, and only in a row that has a commodity on its own side,
    // because that commodity becomes the PCG.
    if (actuntGroup_ >= 0 && marked.empty() && !own.empty() && random_.Chance(0.3)) {
      marked = own;
      for (std::size_t s = 0; s < slots_.size(); ++s)
        if (slots_[s].group == actuntGroup_) row[leading_ + s] = "1";
    }
    FillGroups(row, process.name, commIn, commOut, k > 0);
    rows_.push_back(row);
  }
  // This must wait until all rows are written, since the group depends on the commodities of every
  // row and on whether one was marked.
  ExpectPcg(side, marked);
}

// The PCG at the process's end: the marked commodity, else the side's commodities of the first
// type present among DEM, NRG, MAT, ENV, FIN; more than one becomes the group "<process>-G".
void V2Writer::ExpectPcg(const std::vector<std::string>& side, const std::string& marked) {
  std::vector<std::string> members = {marked};
  if (marked.empty()) {
    members.clear();
    // The first type with a member ends the search. One NRG and one MAT commodity give the NRG one
    // alone and no group, while two NRG commodities give a group of two.
    for (const char* type : {"DEM", "NRG", "MAT", "ENV", "FIN"}) {
      for (const std::string& commodity : side)
        if (typeOf_[commodity] == type) members.push_back(commodity);
      if (!members.empty()) break;
    }
    // A single commodity is its own PCG whatever its type, even one that the loop above did not
    // match.
    if (side.size() == 1) members = side;
  }
  const long regions = static_cast<long>(regions_.size());
  // Each process has one PRC_ACTUNT row in each region, with or without a mark. A group of two
  // members in two regions adds two rows each to tblITEMS and tblSETS, and four COM_GMAP rows.
  ExpectRows("tblTIDDATA", "PRC_ACTUNT", regions);
  if (members.size() < 2) return;
  sidecar_.tables["tblITEMS"] += regions;
  sidecar_.tables["tblSETS"] += regions;
  ExpectRows("tblTIDDATA", "COM_GMAP", regions * static_cast<long>(members.size()));
}

void V2Writer::DeclarationRow(std::vector<std::vector<std::string>>& rows, const Declared& item,
                              const std::string& unitsCell, const std::string& setsCell, bool first) {
  rows.push_back({first || random_.Chance(0.05) ? JoinedRegions() : "", item.name, item.description, unitsCell,
                  setsCell, item.comment});
}

// "Commodities" or "Processes": headings in row 7 but for column A, item rows from row 8 with the
// regions in the first row's column A, units and sets left to carry down now and then.
GeneratedSheet V2Writer::DeclarationSheet(bool process) {
  GeneratedSheet sheet{process ? "Processes" : "Commodities", {}};
  auto& rows = sheet.rows;
  // Seven rows are laid down first, so the first item row pushed lands in sheet row 8.
  rows.assign(kFirstRow - 1, std::vector<std::string>{});
  rows[0] = {process ? "Processes" : "Commodities", JoinedRegions()};
  rows[6] = {"", "Name", "Description", process ? "TACT,TCAP" : "Unit", "Sets", "Comment"};
  const std::vector<Declared>& items = process ? processes_ : commodities_;
  std::string units, sets;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Declared& item = items[i];
    if (random_.Chance(0.04)) rows.push_back({"*" + item.name + " follows", "NOTANITEM", "x"});
    // A cell may stay blank only if the item above has the same value, since the blank takes over
    // what stands there. The first item always writes both cells.
    const bool carryUnits = i > 0 && item.units == units && random_.Chance(0.5);
    const bool carrySets = i > 0 && item.sets == sets && random_.Chance(0.5);
    DeclarationRow(rows, item, carryUnits ? "" : item.units, carrySets ? "" : item.sets, i == 0);
    units = item.units;
    sets = item.sets;
  }
  // Comes after the loop because the planted row takes its number from the rows already present.
  PlantDeclaration(process, rows);
  return sheet;
}

// The declaration variants' rows, last on their sheet so that nothing carries from them.
void V2Writer::PlantDeclaration(bool process, std::vector<std::vector<std::string>>& rows) {
  const std::string& variant = options_.variant;
  // The number the planted row will have once pushed, so it must be worked out before
  // DeclarationRow is called.
  const long row = static_cast<long>(rows.size()) + 1;
  const std::string record = "Record " + std::to_string(row);
  const std::string further = "Error in row " + std::to_string(row) +
                              ": Further processing not attempted because Item/Sets/Units error(s).";
  // A copy of the first regular item under an unused name, so that apart from the planted fault
  // the row is a normal declaration.
  Declared planted = process ? processes_[0] : commodities_[0];
  planted.name = FreshName(process ? kProcessPrefix : kCommodityPrefix);
  if (process && variant == "missing-units") {
    // Keeps the activity unit and the comma: "A,B" becomes "A,", which leaves the capacity unit
    // blank.
    DeclarationRow(rows, planted, planted.units.substr(0, planted.units.find(',') + 1), planted.sets, false);
    Expect(row,
           "Error in row " + std::to_string(row) +
               ": Name is specified but RegionList or Description or Unit(s) or Set Memberships are missing.",
           1);
  } else if (process && variant == "third-unit") {
    // Repeats the first unit at the end, so "A,B" becomes "A,B,A".
    DeclarationRow(rows, planted, planted.units + "," + planted.units.substr(0, planted.units.find(',')),
                   planted.sets, false);
    Expect(row, record + " does not have a valid Units specification.", 1);
    Expect(row, further, 1);
  } else if (!process && variant == "set-list-blank") {
    // The fault is the blank after a comma: "A,B" becomes "A, B". A list of one set has no comma,
    // so the set is repeated to give "A, A".
    const std::size_t comma = planted.sets.find(',');
    const std::string sets = comma == std::string::npos ? planted.sets + ", " + planted.sets
                                                         : planted.sets.substr(0, comma) + ", " +
                                                               planted.sets.substr(comma + 1);
    DeclarationRow(rows, planted, planted.units, sets, false);
    Expect(row, record + " does not have a valid ZORVEL Set Memberships specification.", 1);
    Expect(row, further, 1);
  }
}

// "CommData" or "ProcData": B1 the regions, rows 1 and 4 to 7 the data columns' region, parameter,
// qualifiers and Year, the leading columns' headings in row 7, data rows from row 8.
void V2Writer::DataSheet(bool process) {
  groups_ = process ? &procGroups_ : &commGroups_;
  // The slots and the leading width come first because BlankRow, used just below for the heading
  // rows, takes its width from them.
  slots_ = Slots(*groups_);
  leading_ = process ? kProcLeading : kCommLeading;
  rows_.assign(kFirstRow - 1, BlankRow());
  rows_[0][0] = process ? "ProcData" : "CommData";
  rows_[0][1] = JoinedRegions();
  rows_[6][1] = process ? "Proc_Name" : "Comm_Name";
  if (process) rows_[6][4] = "CommIN", rows_[6][5] = "CommOUT", rows_[6][6] = "Side";
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    const std::size_t c = leading_ + s;
    if (slots_[s].group < 0) {
      // The asterisk in row 1 marks a comment column. It has no group, so FillGroups never writes
      // to it and nothing in it is booked.
      rows_[0][c] = "*note";
      rows_[3][c] = "remarks";
      continue;
    }
    const Group& group = (*groups_)[static_cast<std::size_t>(slots_[s].group)];
    rows_[0][c] = group.region;
    rows_[3][c] = group.header;
    rows_[4][c] = group.q1;
    rows_[5][c] = group.q2;
    rows_[6][c] = group.years[slots_[s].column];
  }
  // The loops stop at the regular counts, which leaves the variants' own items for PlantDataSheet.
  if (process)
    for (std::size_t p = 0; p < regularProcesses_; ++p) ProcessRows(processes_[p], p == 0);
  else
    for (std::size_t c = 0; c < regularCommodities_; ++c) CommodityRow(commodities_[c], c == 0);
  // Done after all rows exist, so that remarks can also fall into comment rows.
  for (std::size_t s = 0; s < slots_.size(); ++s)
    if (slots_[s].group < 0)
      for (std::size_t r = kFirstRow - 1; r < rows_.size(); ++r)
        if (random_.Chance(0.2)) rows_[r][leading_ + s] = "remark";
}

Output V2Writer::Run() {
  Output output;
  for (const RegionFacts& region : facts_.Regions) regions_.push_back(region.Name);
  if (!options_.regions.empty()) {
    // Every region asked for must be in the database. The first unknown name ends the run with an
    // error and no sheets.
    for (const std::string& name : options_.regions)
      if (std::none_of(facts_.Regions.begin(), facts_.Regions.end(),
                       [&](const RegionFacts& region) { return region.Name == name; })) {
        output.error = "the database has no region " + name + " for a second-new-format workbook";
        return output;
      }
    regions_ = options_.regions;
  }
  if (regions_.empty()) {
    output.error = "the database has no region to generate for";
    return output;
  }
  years_ = facts_.Years;
  // The first item of component W serves as the time slice for all qualifiers. If there is none,
  // ShapeGroup rejects parameters that need one.
  for (const SharedItem& item : facts_.SharedItems)
    if (item.Component == "W" && timeSlice_.empty()) timeSlice_ = item.Item;
  // Declare counts in regions, so they must be settled by now, and ChooseGroups needs the declared
  // items for its qualifiers.
  if (!Declare(output.error)) return output;
  ChooseGroups(false);
  ChooseGroups(true);

  std::vector<GeneratedSheet> sheets;
  if (options_.homeSheet) sheets.push_back({"Home", {{"ZORv6-Home"}}});
  sheets.push_back(DeclarationSheet(false));
  sheets.push_back(DeclarationSheet(true));
  for (const bool process : {false, true}) {
    DataSheet(process);
    // Has to follow DataSheet directly, as it works on rows_ and slots_, which the next pass of
    // the loop replaces.
    if (!PlantDataSheet(process, output.error)) return output;
    sheets.push_back({process ? "ProcData" : "CommData", rows_});
  }
  for (GeneratedSheet& sheet : sheets) sheet.textNull = true;

  sidecar_.layout = "v2";
  sidecar_.variant = options_.variant;
  sidecar_.years = years_;
  // Summed only here, once both declarations and data records have been booked in their sections.
  for (const auto& [section, count] : sidecar_.goodBySection) sidecar_.good += count;
  output.sheets = std::move(sheets);
  output.sidecar = sidecar_.ToJson();
  return output;
}

// The data-sheet variants: a column or a row added to the sheet just built (rows_, slots_).
bool V2Writer::PlantDataSheet(bool process, std::string& error) {
  const std::string& variant = options_.variant;
  // Widens every row, headings included, so the sheet stays rectangular. The result counts columns
  // from 1, as ColumnLetters is given it, and the callers subtract 1 to index a row.
  const auto addColumn = [&](const std::string& header, const std::string& q1, const std::string& q2,
                             const std::string& year, const std::string& region) {
    for (auto& row : rows_) row.push_back("");
    rows_[0].back() = region;
    rows_[3].back() = header;
    rows_[4].back() = q1;
    rows_[5].back() = q2;
    rows_[6].back() = year;
    return rows_[0].size();  // its column number
  };
  const auto letters = [](std::size_t column) { return workbook::ColumnLetters(static_cast<int>(column)); };
  const long firstRow = kFirstRow;
  const auto fail = [&](const std::string& why) {
    error = "variant " + variant + " " + why;
    return false;
  };
  if (!process) {
    if (variant == "other-kind-parameter") {
      const auto other = std::find_if(facts_.Parameters.begin(), facts_.Parameters.end(), [](const Parameter& p) {
        return p.Components[0] == "T" && p.Components[1] != "E";
      });
      if (other == facts_.Parameters.end()) return fail("needs a process parameter");
      const std::size_t column = addColumn(other->Name, "", "", "", "");
      rows_[kFirstRow - 1][column - 1] = "1";
      Expect(firstRow, "Error in column " + letters(column) + ". '" + other->Name + "' is not a valid CommData Parameter.",
             1);
    } else if (variant == "qualifier-missing" || variant == "qualifier-superfluous" || variant == "pair-reversed") {
      Group shaped;
      // Each variant needs its own kind of parameter: a time series to reverse a year pair, one
      // with a first qualifier to leave it out, or one without to add "EXTRA".
      const bool found = ShapeFirst(false, 0, [&](const Group& g) {
        if (variant == "pair-reversed") return !g.parameter->TID;
        return variant == "qualifier-missing" ? !g.q1.empty() : g.q1.empty();
      }, shaped);
      if (!found) return fail("needs a fitting commodity parameter");
      const Group* group = &shaped;
      std::string q1 = group->q1, year = group->years[0];
      std::string expected;
      if (variant == "qualifier-missing") {
        q1.clear();
        expected = " Qualifier1 is missing for Parameter " + group->header + ".";
      } else if (variant == "qualifier-superfluous") {
        q1 = "EXTRA";
        expected = "Qualifier1 of 'EXTRA' specified, when not needed, for Parameter " + group->header + ".";
      } else {
        // With years from 2000 to 2010 the heading becomes "2010-2000".
        year = std::to_string(years_.back()) + "-" + std::to_string(years_.front());
        expected = "'" + year + "' is not the IEOptcode Indicator (0) and is not a valid Year specification";
      }
      const std::size_t column = addColumn(group->header, q1, group->q2, year, "");
      rows_[kFirstRow - 1][column - 1] = "1";
      Expect(firstRow, expected, 1);
    } else if (variant == "row-without-name") {
      if (slots_.empty() || commGroups_.empty()) return fail("needs a commodity column");
      // Skips comment columns, so the value without a name stands under a real parameter. The test
      // above ensures that there is such a column.
      const auto slot = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.group >= 0; });
      std::vector<std::string> row = BlankRow();
      row[leading_ + static_cast<std::size_t>(slot - slots_.begin())] = "2";
      rows_.push_back(row);
      const long at = static_cast<long>(rows_.size());
      Expect(at,
             "Row " + std::to_string(at) + " has error: Value in column " +
                 letters(leading_ + static_cast<std::size_t>(slot - slots_.begin()) + 1) + " is illegal for parameter " +
                 commGroups_[static_cast<std::size_t>(slot->group)].header +
                 " because there is no row entry in the CommName column.",
             1);
    } else if (variant == "conflict") {
      if (commGroups_.empty()) return fail("needs a commodity column");
      const Group& group = commGroups_[0];
      std::vector<std::string> row = BlankRow();
      // The commodity that Declare added for this variant. No regular row names it, so the two
      // values below clash only with each other.
      row[1] = commodities_.back().name;
      rows_.push_back(row);
      // Both columns repeat the heading of the first group, and the same row gets 1 in one and 2
      // in the other. The row is pushed beforehand, so addColumn widens it along with the rest.
      for (int twice = 0; twice < 2; ++twice) {
        const std::size_t column = addColumn(group.header, group.q1, group.q2, group.years[0], group.region);
        rows_.back()[column - 1] = std::to_string(twice + 1);
      }
      std::string list = group.header;
      for (const std::string* item : {&group.q1, &group.q2}) {
        if (item->empty()) break;
        list += ", " + *item;
      }
      const long at = static_cast<long>(rows_.size());
      Expect(at, "Two or more columns in row " + std::to_string(at) +
                     " specify conflicting numeric entries for combination (" + list + ").",
             1);
    }
    return true;
  }
  // Taken before anything is pushed: with 20 rows on the sheet, the planted row is 21 and this is
  // 22, where the messages about the end of the process are expected.
  const long end = static_cast<long>(rows_.size()) + 2;  // the row after a planted last row
  if (variant == "no-in-out-suffix") {
    Group shaped;
    // Side 2 gives the header an "-I" ending, which the next lines cut off again. Only a parameter
    // that can refer to either side has such an ending.
    if (!ShapeFirst(true, 2, [](const Group& g) { return g.parameter->InOut == "A" && !g.emission; }, shaped))
      return fail("needs a process parameter of either side");
    const Group* group = &shaped;
    const std::string header = group->header.substr(0, group->header.size() - 2);
    const std::size_t column = addColumn(header, group->q1, group->q2, group->years[0], "");
    rows_[kFirstRow - 1][column - 1] = "1";
    Expect(firstRow, "Parameter " + header + " must have '-I' or '-O' appended to show whether CommIN or CommOUT.", 1);
  } else if (variant == "not-a-process") {
    std::vector<std::string> row = BlankRow();
    // A commodity name in the process column causes two entries: one at the row itself and one
    // when the PCG is generated after it.
    row[1] = commodities_[0].name;
    rows_.push_back(row);
    const long at = static_cast<long>(rows_.size());
    Expect(at, "Error in row " + std::to_string(at) + ". " + commodities_[0].name + " is not a valid ", 1);
    Expect(end, "Error in row " + std::to_string(end) + " when carrying out default auto-generation of PCG and "
                "PRC_ACTUNT. " + commodities_[0].name + " is not a valid Process Item Name for Region " +
                regions_.front() + ".",
           1);
  } else if (variant == "actunt-without-commin") {
    if (actuntGroup_ < 0) return fail("needs a PRC_ACTUNT column");
    const std::string& process = processes_.back().name;
    const std::string& commodity = commodities_[0].name;
    std::vector<std::string> row = BlankRow();
    // The process is marked as input-based but has only a CommOUT, so the mark has no commodity to
    // point to. The TOP-OUT link is still booked as imported, while no PRC_ACTUNT row is.
    row[1] = process;
    row[5] = commodity;
    row[6] = "I";
    const auto slot = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.group == actuntGroup_; });
    const std::size_t column = leading_ + static_cast<std::size_t>(slot - slots_.begin()) + 1;
    row[column - 1] = "1";
    rows_.push_back(row);
    const long at = static_cast<long>(rows_.size());
    ExpectTopology("TOP-OUT", process, commodity, regions_);
    Expect(at, "Error in row " + std::to_string(at) + " and column " + letters(column) +
                   ": must have CommIN in row when using PRC_ACTUNT to specify PCG for input-based process.",
           1);
    Expect(end, "Error near row " + std::to_string(end) + " when when using PRC_ACTUNT column to specify PCG and " +
                    "PRC_ACTUNT for process " + process + ". No PCG generated because a PRC_ACTUNT mark stands in a " +
                    "row without CommIN.",
           1);
  }
  return true;
}

}  // namespace

const std::vector<std::string>& V2Variants() {
  // Each name must match a string compared in Declare, PlantDeclaration or PlantDataSheet. A name
  // listed here but handled in none of them would pass the check and give a regular workbook.
  static const std::vector<std::string> kVariants = {
      "missing-units",    "set-list-blank", "third-unit",        "other-kind-parameter", "qualifier-missing",
      "qualifier-superfluous", "pair-reversed", "row-without-name", "no-in-out-suffix", "conflict",
      "not-a-process",    "actunt-without-commin"};
  return kVariants;
}

Output GenerateV2(const ModelFacts& facts, const Options& options) {
  // An empty variant is allowed and gives a workbook without planted faults.
  if (!options.variant.empty() && !Contains(V2Variants(), options.variant)) {
    Output output;
    output.error = "unknown variant " + options.variant + " of a second-new-format workbook";
    return output;
  }
  return V2Writer(facts, options).Run();
}

}  // namespace scengen
