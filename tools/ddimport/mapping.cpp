/*
 * Turns the symbols of a data dictionary, read together with its context, into a Conversion of
 * regions, items, units, records and accounts. Mapper::Run works in stages: facts about the whole
 * model first, then the items, then the file's own entries one symbol at a time, then the
 * assembly. The order matters because Refusal consults the money unit, topology, periods and items
 * that the earlier stages collect. Only the file's own entries create records; the context can
 * merely add values to them. Entries that declare items are counted last, when the declared items
 * of each region are known.
 */
#include "ddimport/mapping.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/hash_positions.h"
#include "core/windows1252.h"
#include "ddimport/entries.h"
#include "ddimport/item_registry.h"
#include "newdb/dd_calendar.h"

namespace ddimport {

namespace {

using newdb::dd::Data;
using newdb::dd::Entry;
using newdb::dd::Symbol;
using newdb::dd::SymbolKind;

// The two name widths are compared with byte counts and cut nothing: longer names are merely
// listed in the result. The description width counts characters, and longer descriptions are cut.
constexpr size_t kNarrowItemWidth = 16;
constexpr size_t kRegionWidth = 10;
constexpr size_t kDescriptionWidth = 100;

// Sets that shape the conversion but are not stored.
const std::set<std::string> kUsedSets = {"DATAYEAR", "MODLYEAR",  "PASTYEAR",  "MILESTONYR", "CUR",
                                         "UNITS",    "UNITS_COM", "UNITS_ACT", "UNITS_CAP",  "UNITS_MONY",
                                         "ALL_REG",  "REG",       "ALL_TS",    "COM_GRP"};

// The entries of a set in the context and then in the file.
template <typename Visit>
void ForEachEntry(const Data& context, const Data& own, std::string_view set, Visit visit) {
  // The context comes first, so where the first entry wins the context prevails, and where the
  // last one wins the file does. Callers rely on this order.
  for (const Data* data : {&context, &own})
    if (const Symbol* symbol = data->Find(set))
      for (const Entry& entry : symbol->Entries()) visit(entry);
}

std::vector<int> YearsOf(const Data& context, const Data& own, std::string_view set) {
  // The set sorts the years and drops repeats across both sources; entries that are not a single
  // readable year are passed over.
  std::set<int> years;
  ForEachEntry(context, own, set, [&](const Entry& entry) {
    int year = 0;
    if (entry.labels.size() == 1 && ParseYear(entry.labels[0], year)) years.insert(year);
  });
  return {years.begin(), years.end()};
}

void AddOnce(std::vector<std::string>& list, const std::string& value) {
  // A linear search keeps the order of first appearance, which a sorted set would lose.
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Whether an entry placed by one of the definitions can give its items a unit ("U:" tokens).
bool GivesUnits(const std::vector<const ParameterDefinition*>& definitions) {
  // One definition with a unit token is enough. This lets DefineItems skip parameters whose
  // entries can never carry a unit.
  return std::any_of(definitions.begin(), definitions.end(), [](const ParameterDefinition* d) {
    return d->args.Has(core::GamsTemplateToken::Kind::Unit);
  });
}

// The commodity whose direction an entry's IO label gives: the item just before IO in the template.
const std::string& FlowCommodity(const PlacedEntry& placed) {
  static const std::string kNone;
  // The position counts from 1, and 0 means there is no such item. The static empty string keeps
  // the returned reference valid in that case.
  const int position = core::InOutItemPosition(placed.definition->args);
  return position == 0 ? kNone : placed.items[static_cast<size_t>(position - 1)];
}

// The sets that describe items of one component: PRC_DESC and COM_DESC (region, item, text) and
// COM_UNIT (region, commodity, unit).
struct ItemSet {
  const char* component;
  // The exact number of labels an entry must have; with any other number DefineItems skips it and
  // Account refuses it.
  size_t arity;
};
const std::map<std::string, ItemSet> kItemSets = {
    {"PRC_DESC", {"T", 2}}, {"COM_DESC", {"E", 2}}, {"COM_UNIT", {"E", 3}}};

// Serves one conversion: Run moves the result out at the end, so it cannot be called twice. The
// data and the definitions are held by reference and must outlive the object.
class Mapper {
 public:
  Mapper(const Data& own, const Data& context, const Definitions& definitions, const MappingOptions& options)
      : own_(own), context_(context), definitions_(definitions), options_(options) {}

  Conversion Run() {
    out_.dataYears = YearsOf(context_, own_, "DATAYEAR");
    out_.milestoneYears = newdb::dd::CalendarOf({&context_, &own_}).milestoneYears;
    // These years become the columns of the time series, and Refusal turns away values for years
    // outside them.
    out_.periods = options_.sparse ? out_.dataYears : out_.milestoneYears;
    periods_.insert(out_.periods.begin(), out_.periods.end());
    ReadMoney();
    ReadRegions();
    ForEachEntry(context_, own_, "TOP", [&](const Entry& e) {
      // The joined labels make one key to look up; Refusal has to join region, first item, flow
      // commodity and IO label in this same order.
      if (e.labels.size() == 4) topology_.insert(newdb::dd::JoinLabels(e.labels));
    });
    // All items are defined before the first entry is accounted, because a set later in the file,
    // or in the other source, may settle what a name is.
    for (const Data* data : {&context_, &own_}) {
      items_.SetFilesOwn(data == &own_);
      DefineItems(*data);
    }
    // A name in COM_GRP is a commodity group unless it is a commodity.
    for (const Data* data : {&context_, &own_}) {
      // This needs its own pass after both sources. Taken in file order, a group entry could claim
      // a name as "D" before a later set defines it as "E", and that definition would then fail.
      items_.SetFilesOwn(data == &own_);
      if (const Symbol* groups = data->Find("COM_GRP"))
        for (const Entry& e : groups->Entries())
          if (items_.ComponentOf(e.labels[0]) != "E") Define(e.labels[0], "D", e.text);
    }
    items_.SetFilesOwn(false);
    // Placing these values already applies Refusal, so the money unit, topology, periods and items
    // must be complete by now.
    if (options_.mergeValues) PlaceContextValues();
    for (const Symbol& symbol : own_.Symbols()) Account(symbol);
    Assemble();
    // A member is not moved implicitly on return; without std::move the whole conversion would be
    // copied.
    return std::move(out_);
  }

 private:
  // --- what the whole model says -----------------------------------------------------------------
  void ReadMoney() {
    std::vector<std::string> currencies;
    ForEachEntry(context_, own_, "CUR", [&](const Entry& e) { AddOnce(currencies, e.labels[0]); });
    // With no currency or several in CUR, the second labels of G_CUREX decide. If CUR holds EUR
    // and USD and the only G_CUREX entry is EUR.USD, the money unit is USD.
    if (currencies.size() != 1) {
      currencies.clear();
      ForEachEntry(context_, own_, "G_CUREX", [&](const Entry& e) {
        if (e.labels.size() == 2) AddOnce(currencies, e.labels[1]);
      });
    }
    // Otherwise the money unit stays empty, and Refusal then turns away entries in any named
    // currency.
    if (currencies.size() == 1) out_.money = currencies[0];
  }

  void ReadRegions() {
    ForEachEntry(context_, own_, "ALL_REG", [&](const Entry& e) {
      AddOnce(regions_, e.labels[0]);
      // Among the ALL_REG texts the first one that is not empty stays.
      if (!e.text.empty() && regionTexts_[e.labels[0]].empty()) regionTexts_[e.labels[0]] = e.text;
    });
    ForEachEntry(context_, own_, "REG", [&](const Entry& e) {
      AddOnce(regions_, e.labels[0]);
      internal_.insert(e.labels[0]);
      // A text in REG replaces one from ALL_REG, and a later REG text replaces an earlier one.
      if (!e.text.empty()) regionTexts_[e.labels[0]] = e.text;
    });
    // A snapshot, because regions_ goes on growing with regions that only entries name. Assemble
    // uses it to tell the two kinds apart.
    declaredRegions_.insert(regions_.begin(), regions_.end());
  }

  // --- items --------------------------------------------------------------------------------------
  void DefineItems(const Data& data) {
    // Symbols are taken in file order, which also settles the order of the item declarations,
    // since the registry numbers names as they are defined.
    for (const Symbol& symbol : data.Symbols()) {
      const std::string& name = symbol.Name();
      if (name == "ALL_TS") {
        for (const Entry& e : symbol.Entries()) Define(e.labels[0], "W", e.text);
      } else if (const auto set = kItemSets.find(name); set != kItemSets.end()) {
        // The description or unit is applied only if the name could be defined as this component.
        // An entry naming an item of another component is skipped here, and Account refuses it
        // later.
        for (const Entry& e : symbol.Entries())
          if (e.labels.size() == set->second.arity && Define(e.labels[1], set->second.component, ""))
            ApplyItemSet(name, e);
      } else if (name != "COM_GRP" && IsMembershipSet(definitions_, name)) {
        // Entries that cannot be placed are passed over without a word; Account meets them again
        // and records the reason.
        for (const Entry& e : symbol.Entries()) {
          Membership m;
          std::string why;
          if (PlaceMembership(definitions_, name, e.labels, m, why) && Define(m.name, m.component, e.text))
            items_.AddFlags(m.name, m.region, m.flag);
        }
      } else if (GivesUnits(definitions_.ParametersOf(name))) {
        // The registry ignores units for names not yet defined, so a unit takes effect only if a
        // set before this symbol, or in the context, has defined the item.
        for (const Entry& e : symbol.Entries()) GiveUnits(PlaceParameterEntry(definitions_, name, e.labels));
      }
    }
  }

  // A description (PRC_DESC, COM_DESC) or a commodity unit (COM_UNIT) of an item in a region.
  void ApplyItemSet(const std::string& set, const Entry& e) {
    // The arity check in DefineItems guarantees the labels read here, including the third one for
    // COM_UNIT.
    if (set == "COM_UNIT")
      items_.SetUnit(e.labels[1], e.labels[0], "COMM", e.labels[2]);
    else
      items_.SetDescription(e.labels[1], e.labels[0], e.text);
  }

  bool Define(const std::string& name, const std::string& component, const std::string& text) {
    // When the name already belongs to another component, its text is left alone as well.
    if (!items_.Define(name, component)) return false;
    if (!text.empty()) items_.SetText(name, text);
    return true;
  }

  void GiveUnits(const PlacedEntry& placed) {
    // With a reason set the entry could not be placed, so its items and units are not to be used.
    if (!placed.reason.empty()) return;
    for (const PlacedEntry::UnitOf& u : placed.units) {
      // Unit positions count from 1, while the items and RegionOfPosition count from 0.
      const size_t p = static_cast<size_t>(u.position - 1);
      items_.SetUnit(placed.items[p], RegionOfPosition(placed, p), u.unitComponent, u.unit);
    }
  }

  // --- parameter entries --------------------------------------------------------------------------
  // Why the placed entry cannot be written, or "" when it can.
  std::string Refusal(const PlacedEntry& placed, const Entry& entry, bool isSet) const {
    // The first check that fails gives the reported reason. This one has to stay in front, since
    // the others read the definition and items that only a placed entry has.
    if (!placed.reason.empty()) return placed.reason;
    if (placed.hasCurrency && placed.currency != out_.money) return CurrencyReason();
    // An entry with an IO label needs the matching flow in TOP, from the context or from the file
    // itself.
    if (!placed.io.empty() && !topology_.contains(newdb::dd::JoinLabels({placed.region, placed.items[0],
                                                                         FlowCommodity(placed), placed.io})))
      return reason::kTopology;
    // Set entries are exempt, because Account writes them as 1 whatever value they carry.
    if (!isSet && entry.value.IsInfinite()) return reason::kInfinite;
    // Without wholeModel, an entry that names an undeclared item passes this point and can still
    // be written.
    if (options_.wholeModel && NamesUnknownItem(placed)) return reason::kUnknownItem;
    // Year 0 marks an interpolation code rather than a period, so it passes. With periods 2010 and
    // 2020, a value for 2015 is refused.
    if (!placed.definition->tid && placed.year != 0 && !periods_.contains(placed.year))
      return options_.sparse ? reason::kSparseYears : reason::kDenseYears;
    return "";
  }

  // Whether a process or commodity of the entry is declared by no file read (no membership, no
  // description, no unit): GAMS drops the entry.
  bool NamesUnknownItem(const PlacedEntry& placed) const {
    for (size_t p = 0; p < 6; ++p) {
      const std::string& component = placed.definition->components[p];
      if ((component == "T" || component == "E") && items_.ComponentOf(placed.items[p]).empty()) return true;
    }
    return false;
  }

  std::string CurrencyReason() const {
    return out_.money.empty() ? "values in a currency, while the model has no single money unit"
                              : "values in another currency than the money unit " + out_.money;
  }

  static std::string KeyOf(const PlacedEntry& placed) {
    // FillFromContext builds the same key from the finished record; the two have to agree or no
    // context value would be found.
    return RecordKey(placed.definition->parameter, placed.region, placed.region2, placed.items);
  }

  // The record of the placed entry, added when it is new. Records are found by the hash of their
  // key, without building the key.
  template <typename Record>
  Record& RecordOf(std::deque<Record>& records, core::HashPositions& index, const PlacedEntry& placed) {
    const ParameterDefinition& definition = *placed.definition;
    // Multiplying between the parts makes the hash depend on their order, so swapping the two
    // regions normally gives another hash.
    std::size_t hash = std::hash<std::string>()(definition.parameter);
    for (const std::string* part : {&placed.region, &placed.region2})
      hash = hash * 1000003 ^ std::hash<std::string>()(*part);
    for (const std::string& item : placed.items) hash = hash * 1000003 ^ std::hash<std::string>()(item);
    // Equal hashes are not enough: all the fields are compared, so two keys that collide still get
    // separate records.
    const size_t at = index.Find(hash, [&](size_t p) {
      const Record& r = records[p];
      return r.parameter == definition.parameter && r.region == placed.region && r.region2 == placed.region2 &&
             r.items == placed.items;
    });
    if (at != core::HashPositions::kNone) return records[at];
    // The position is the size before the append, which is where the new record ends up.
    index.Add(hash, records.size());
    // Appending to a deque leaves references to the earlier records valid, which a growing vector
    // would not.
    Record& added = records.emplace_back();
    added.parameter = definition.parameter;
    added.region = placed.region;
    added.region2 = placed.region2;
    added.items = placed.items;
    return added;
  }

  // Writes the entry into its record.
  void Write(const PlacedEntry& placed, double value) {
    // Such a record holds a single value, so a later entry with the same key replaces it.
    if (placed.definition->tid) {
      RecordOf(out_.timeIndependent, tidIndex_, placed).value = value;
      return;
    }
    TimeSeriesRecord& record = RecordOf(out_.timeSeries, tsIndex_, placed);
    // Year 0 stores the interpolation code beside the values, so it never shows up as a period.
    if (placed.year == 0)
      record.ieCode = value;
    else
      record.values.Set(placed.year, value);
  }

  void NeedItems(const PlacedEntry& placed) {
    // Each item is needed in the region of its own position, so the two ends of a trade entry can
    // need their items in different regions.
    for (size_t p = 0; p < 6; ++p)
      if (IsItemComponent(placed.definition->components[p])) NeedItem(RegionOfPosition(placed, p), placed.items[p]);
    // ScenarioFileText writes regional records only under the regions of the conversion. A region
    // missing from this list would lose its records without notice.
    AddOnce(regions_, placed.region);
    if (placed.region2 != "-") AddOnce(regions_, placed.region2);
  }

  void NeedItem(const std::string& region, const std::string& name) {
    items_.Need(region, name);
    AddOnce(regions_, region);
  }

  // The context's time-series values under the keys of their records.
  void PlaceContextValues() {
    // When valuesFrom is given it takes the place of the context as the source of values, not an
    // addition to it.
    for (const Symbol& symbol : (options_.valuesFrom ? *options_.valuesFrom : context_).Symbols()) {
      if (symbol.Kind() == SymbolKind::Set || definitions_.ParametersOf(symbol.Name()).empty()) continue;
      for (const Entry& entry : symbol.Entries()) {
        const PlacedEntry placed = PlaceParameterEntry(definitions_, symbol.Name(), entry.labels);
        // Refusal has to be tested first, because the definition may be read only once the entry
        // is known to be placed.
        if (!Refusal(placed, entry, false).empty() || placed.definition->tid) continue;
        // The last entry for a key and year wins; year 0 holds the interpolation code.
        contextValues_[KeyOf(placed)][placed.year] = entry.value.Number();
      }
    }
  }

  // --- the account of the file's own entries -------------------------------------------------------
  void Account(const Symbol& symbol) {
    // In the end read equals written plus notHeld for each symbol. Every entry is written,
    // refused, or put into declarations_, from where AccountDeclarations settles it one way or the
    // other.
    SymbolAccount& account = out_.accounts.emplace_back();
    account.symbol = symbol.Name();
    account.read = static_cast<long>(symbol.Entries().size());
    const std::string& name = symbol.Name();
    const auto refuse = [&](const std::string& why) { NotHold(account, why); };

    if (kUsedSets.contains(name)) {
      // These sets were used for the years, regions, units, time slices and groups, so their
      // entries count as written without being looked at singly. COM_GRP and ALL_TS end here and
      // never reach the membership branch.
      account.written = account.read;
    } else if (name == "B" || name == "E") {
      for (size_t i = 0; i < symbol.Entries().size(); ++i) refuse(reason::kMilestoneYears);
    } else if (const auto set = kItemSets.find(name); set != kItemSets.end()) {
      for (const Entry& e : symbol.Entries()) {
        if (e.labels.size() != set->second.arity) {
          refuse(reason::kIndexCount);
        } else if (items_.ComponentOf(e.labels[1]) != set->second.component) {
          refuse(reason::kOtherComponent);
        } else {
          // Needing the item does not count the entry as written yet; that waits until the item is
          // really declared.
          NeedItem(e.labels[0], e.labels[1]);
          // An index and not a reference, since the accounts of later symbols are still to be
          // appended.
          declarations_.push_back({out_.accounts.size() - 1, e.labels[0], e.labels[1]});
        }
      }
    } else if (IsMembershipSet(definitions_, name)) {
      for (const Entry& e : symbol.Entries()) {
        Membership m;
        std::string why;
        if (!PlaceMembership(definitions_, name, e.labels, m, why)) {
          refuse(why);
        } else if (items_.ComponentOf(m.name) != m.component) {
          refuse(reason::kOtherComponent);
        } else {
          // A membership without a region asks for no declaration by itself; it counts as written
          // if the item is declared in any region.
          if (!m.region.empty()) NeedItem(m.region, m.name);
          declarations_.push_back({out_.accounts.size() - 1, m.region, m.name});
        }
      }
    } else if (!definitions_.ParametersOf(name).empty()) {
      const bool isSet = symbol.Kind() == SymbolKind::Set;
      for (const Entry& e : symbol.Entries()) {
        const PlacedEntry placed = PlaceParameterEntry(definitions_, name, e.labels);
        // Counted before the refusal test, so the totals cover entries in other currencies as
        // well.
        if (placed.reason.empty() && placed.hasCurrency) CountCurrency(placed.currency);
        const std::string why = Refusal(placed, e, isSet);
        if (!why.empty()) {
          refuse(why);
          // Besides being refused, the entry is kept with its labels for the OTHERCUR lines of
          // CheckFileText.
          if (placed.reason.empty() && placed.hasCurrency && placed.currency != out_.money)
            out_.otherCurrency.emplace_back(name, newdb::dd::JoinLabels(e.labels));
          continue;
        }
        // A set entry has no number of its own, so being a member is stored as 1.
        Write(placed, isSet ? 1.0 : e.value.Number());
        NeedItems(placed);
        ++account.written;
      }
    } else {
      for (size_t i = 0; i < symbol.Entries().size(); ++i) refuse(reason::kNoDefinition);
    }
  }

  void CountCurrency(const std::string& currency) {
    auto& counts = out_.currencies;
    // Searching a list keeps the currencies in the order they were first met.
    const auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == currency; });
    if (it == counts.end())
      counts.emplace_back(currency, 1);
    else
      ++it->second;
  }

  void NotHold(SymbolAccount& account, const std::string& why) {
    ++account.notHeld;
    // The separator keeps symbol and reason apart in the key: without it "AB" with "C" and "A"
    // with "BC" would be the same. The stored value is the index of the row in notHeld.
    const auto [it, added] = notHeldIndex_.try_emplace(account.symbol + '\x1f' + why, out_.notHeld.size());
    if (added) out_.notHeld.push_back({account.symbol, 0, why});
    ++out_.notHeld[it->second].entries;
  }

  // --- the result -----------------------------------------------------------------------------------
  // An item description holds 100 characters: a longer one is cut, with a warning.
  void CutLongDescriptions(std::vector<ItemDeclaration>& items) {
    for (ItemDeclaration& item : items) {
      // Counted in characters, so letters that take several bytes do not shorten the limit.
      if (core::CharacterCount(item.description) <= kDescriptionWidth) continue;
      item.description = core::LeadingCharacters(item.description, kDescriptionWidth);
      // All cuts share one row, created at the first of them; front() is that row as long as
      // nothing else adds warnings before it.
      if (out_.warnings.empty()) out_.warnings.push_back({"ITEMS", 0, "descriptions cut to 100 characters"});
      ++out_.warnings.front().entries;
    }
  }

  void Assemble() {
    // All the file's own values are in their records by now, so the records to be filled are
    // complete.
    if (options_.mergeValues) FillFromContext();
    std::map<std::string, std::vector<ItemDeclaration>> declarations;
    // A file merged into its context's scenario finds the context's items there already.
    for (auto& [region, items] :
         items_.Declarations(definitions_, options_.mergeValues && !options_.declareContextItems)) {
      CutLongDescriptions(items);
      declarations[region] = std::move(items);
    }
    // The global pseudo-region comes last.
    std::stable_partition(regions_.begin(), regions_.end(), [](const std::string& r) { return r != kGlobalRegion; });
    // regions_ also holds regions that only entries name, so each of them gets a section even when
    // no set declares it.
    for (const std::string& region : regions_) {
      // Starts with the region's name as description and flags 0. The flags become 1 for the
      // global region, 3 for a region in REG and 5 for one found in ALL_REG only; 0 remains for an
      // undeclared one.
      RegionSection section{region, region, 0, {}, {}};
      if (region == kGlobalRegion) {
        section.description = "Global region";
        section.flags = 1;
      } else if (declaredRegions_.contains(region)) {
        section.flags = internal_.contains(region) ? 3 : 5;
        if (const auto text = regionTexts_.find(region); text != regionTexts_.end() && !text->second.empty())
          section.description = text->second;
      }
      // Must come after the flags are settled, as the set names are derived from them.
      section.sets = definitions_.GroupNames("@", section.flags);
      if (auto it = declarations.find(region); it != declarations.end()) section.items = std::move(it->second);
      if (region.size() > kRegionWidth) out_.longRegions.push_back(region);
      out_.regions.push_back(std::move(section));
    }
    AssembleUnits();
    AssembleItemLengths();
    // Has to follow the loop above, because it looks for the items in the finished region
    // sections.
    AccountDeclarations();
  }

  // An entry that declares an item, or gives it a set, a text or a unit, is written when the item
  // is declared in its region (in any region for an entry without one).
  void AccountDeclarations() {
    // Built from the result and not from the needs, since the registry may have left out a needed
    // item, for example one without a type.
    std::set<std::pair<std::string, std::string>> declared;
    std::set<std::string> declaredAnywhere;
    for (const RegionSection& region : out_.regions)
      for (const ItemDeclaration& item : region.items) {
        declared.emplace(region.name, item.name);
        declaredAnywhere.insert(item.name);
      }
    for (const Declaring& entry : declarations_) {
      SymbolAccount& account = out_.accounts[entry.account];
      const bool written = entry.region.empty() ? declaredAnywhere.contains(entry.name)
                                                : declared.contains({entry.region, entry.name});
      if (written)
        ++account.written;
      else
        NotHold(account, reason::kUndeclared);
    }
  }

  void FillFromContext() {
    for (TimeSeriesRecord& record : out_.timeSeries) {
      const auto it = contextValues_.find(RecordKey(record.parameter, record.region, record.region2, record.items));
      // Only records the file itself created are filled; context values under other keys are
      // dropped.
      if (it == contextValues_.end()) continue;
      for (const auto& [year, value] : it->second) {
        if (year == 0) {
          // The file's own code takes precedence over the one from the context.
          if (!record.ieCode) record.ieCode = value;
        } else {
          record.values.Set(year, value, false);
        }
      }
    }
  }

  void AssembleUnits() {
    std::set<std::string> known;
    const auto addUnit = [&](const std::string& id, const std::string& description) {
      // The first mention of a unit fixes its description, and a unit without a text is described
      // by its id.
      if (known.insert(id).second) out_.units.push_back({id, description.empty() ? id : description});
    };
    const auto addGroup = [&](const std::string& component, const std::string& id) {
      addUnit(id, "");
      const std::pair<std::string, std::string> group(component, id);
      if (std::find(out_.unitGroups.begin(), out_.unitGroups.end(), group) == out_.unitGroups.end())
        out_.unitGroups.push_back(group);
    };
    // Comes before the groups, which add units without a text; the other way round, the ids would
    // stand where UNITS has descriptions.
    ForEachEntry(context_, own_, "UNITS", [&](const Entry& e) { addUnit(e.labels[0], e.text); });
    for (const auto& [set, component] : {std::pair{"UNITS_COM", "COMM"}, {"UNITS_ACT", "TACT"}, {"UNITS_CAP", "TCAP"}})
      ForEachEntry(context_, own_, set, [&, component = component](const Entry& e) { addGroup(component, e.labels[0]); });
    // Adds the units that items use but no unit set lists; pairs already present are not repeated.
    for (const auto& [component, unit] : items_.UnitsGiven()) addGroup(component, unit);
    if (!out_.money.empty()) addGroup("MONY", out_.money);
  }

  void AssembleItemLengths() {
    // Includes needed names that no set defines, so long names in plain data entries are found
    // too. The set makes the list sorted and free of repeats.
    std::set<std::string> names;
    for (const auto& [region, name] : items_.Needs()) names.insert(name);
    for (const std::string& name : items_.Names()) names.insert(name);
    for (const std::string& name : names) {
      // Lengths are in bytes. A name of 20 raises the maximum to at least 20 and is listed as
      // long, while one of exactly 16 is not listed.
      out_.maxItemLength = std::max(out_.maxItemLength, static_cast<int>(name.size()));
      if (name.size() > kNarrowItemWidth) out_.longItems.push_back(name);
    }
  }

  const Data& own_;
  const Data& context_;
  const Definitions& definitions_;
  MappingOptions options_;
  Conversion out_;
  // The same years as out_.periods, kept as a set for the lookup in Refusal.
  std::set<int> periods_;
  // Gives the order of the region sections: declared regions first, then those met in entries,
  // until Assemble moves the global one to the end.
  std::vector<std::string> regions_;
  std::set<std::string> declaredRegions_;
  std::set<std::string> internal_;
  std::map<std::string, std::string> regionTexts_;
  std::unordered_set<std::string> topology_;
  ItemRegistry items_;
  // Holds positions in out_.timeSeries, as tidIndex_ does for out_.timeIndependent, so records
  // must not be removed or reordered while entries are still being written.
  core::HashPositions tsIndex_;
  core::HashPositions tidIndex_;
  // By record key, then by year, with the interpolation code under year 0; filled only when values
  // are merged.
  std::unordered_map<std::string, std::map<int, double>> contextValues_;
  std::unordered_map<std::string, size_t> notHeldIndex_;
  // The file's own entries that declare items, accounted once the declarations are made.
  struct Declaring {
    // Position of the entry's symbol in out_.accounts.
    size_t account;
    std::string region;  // "" for an entry without one
    std::string name;
  };
  std::vector<Declaring> declarations_;
};

}  // namespace

Conversion Convert(const newdb::dd::Data& own, const newdb::dd::Data& context, const Definitions& definitions,
                   const MappingOptions& options) {
  // The mapper lives only for this call, so its references to the arguments stay valid throughout.
  return Mapper(own, context, definitions, options).Run();
}

}  // namespace ddimport
