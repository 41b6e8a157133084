/*
 * Writes a random scenario file from the facts of a database, with a sidecar of what its import is
 * expected to log and count. A Writer draws items, then records that use them, plants the fault of
 * a variant if one is asked for, and writes the sections line by line, noting expectations as it
 * goes. Generate checks the options and chooses the writer, WriteWorkbook stores generated sheets,
 * and GenerateUnits writes the unit tables as text. The draws share one seeded generator, so
 * adding or moving a draw changes what is drawn after it.
 */
#include "scengen/generator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "core/import_fields.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/windows1252.h"
#include "exchange/scenario_file_format.h"
#include "platform/workbook/errors.h"
#include "platform/workbook/writer.h"
#include "scengen/draws.h"
#include "scengen/random.h"
#include "scengen/sidecar.h"
#include "scengen/v2_workbook.h"

namespace scengen {

namespace {

// Run refuses options that would need longer lines, and the variant "fields-110" writes a line
// with one field more.
constexpr int kMaxFields = 109;
constexpr const char* kGlobal = "_GLOBAL";
constexpr const char* kItemComponents[] = {"E", "T", "C"};

// One item as drawn for a region. DeclareItems leaves the fields from `refused` on at their
// defaults; PlantVariant sets them to make the item wrong and to say what the import should log. A
// refused item is written like the others but adds nothing to the good counts or the table counts.
struct Item {
  std::string component;
  std::string name;
  std::string description;
  std::int32_t flags = 0;
  std::vector<std::pair<std::string, std::string>> units;  // unit component, unit ID
  std::string comment;
  bool refused = false;  // the variant's item that the import refuses
  std::string unitsError;  // why the import refuses its units: the entry after "Record <n> "
  std::vector<std::string> unitsFields;  // an old-layout "Units:" record's fields as written, when given
  std::string straySet;   // a set name written after its sets
  std::string setsError;  // a line of the set problems the import logs for it
};

// One data record. The caller sets tid, trade and the regions, and MakeRecord fills in the rest. A
// TID record has one value, a TS record one for each year, kept as text so that a variant can put
// in text that is no number.
struct Record {
  bool tid = false;
  bool trade = false;
  std::string region, region2 = "-";
  // Not owned: it points into the ModelFacts or to the static UnknownParameter.
  const Parameter* parameter = nullptr;
  std::vector<std::string> items;  // six
  std::string libop;
  std::vector<std::string> values;  // as written
  std::string comment;
  std::string refusal;  // the error the import logs for the variant's record
};

// Makes one file. Run appends to members that are not reset, so each file needs a new Writer.
class Writer {
 public:
  Writer(const ModelFacts& facts, const Options& options) : facts_(facts), options_(options), random_(options.seed) {}

  Output Run();

 private:
  // --- Building the model of the file ---------------------------------------------------
  void DeclareItems(const std::string& region);
  std::string FreshName(const std::string& component);
  std::string Description();
  std::string Comment();
  bool PickItem(const Parameter& parameter, int position, const std::string& region, std::string& item);
  bool MakeRecord(Record& record);
  std::string Value();

  // --- Writing lines --------------------------------------------------------------------
  void Line(const std::vector<std::string>& fields);
  void Lines(const std::string& text);  // a comment block's lines
  void WriteScenario();
  void WriteRegions();
  void PlantRegionRecord();
  void WriteItems(const std::string& region);
  void WriteData(const std::vector<std::string>& header, const std::vector<Record>& records);
  std::vector<std::string> SectionHeader(const std::string& keyword, const std::string& region) const;
  std::string JoinedRegions() const;
  std::vector<std::string> HeaderRegions() const;
  void ExpectItemEntries(const Item& item, long unitsLine, long groupLine);
  void PlantVariant();
  bool PlantTrailingSection(std::string& error, bool beforeTrade);
  std::vector<std::string> DataFields(const Record& record) const;
  std::string Escaped(const std::string& comment) const;
  std::vector<GeneratedSheet> Sheets() const;
  bool Selected(const std::string& region) const;
  // The region of the database of that name, _GLOBAL included; nullptr when there is none.
  const RegionFacts* FindRegion(const std::string& name) const;
  void WriteSkippedSection(const std::string& keyword, const std::string& region,
                           const std::function<void()>& write);

  // Both are references, so the facts and the options must outlive the Writer.
  const ModelFacts& facts_;
  const Options& options_;
  Random random_;
  std::vector<std::string> regions_;
  std::vector<int> years_;
  std::map<std::string, std::vector<Item>> items_;  // per region
  // Shared by all regions, so a generated name does not come twice in a file, whatever its region.
  std::set<std::string> usedNames_;
  std::set<std::string> keys_;
  std::map<std::string, std::vector<Record>> ts_, tid_;  // per region
  std::vector<Record> tsTrade_, tidTrade_;
  // The same lines are kept in two forms: joined here for the text file, and as fields in lines_,
  // from which Sheets makes the workbook.
  std::string text_;
  std::vector<std::vector<std::string>> lines_;  // the fields of each line written
  Sidecar sidecar_;
  // The number of the line written last, counted from 1. Right after a call of Line it is that
  // line's number, and the expected log entries rely on this.
  long lineNumber_ = 0;
  long regionsLine_ = 0;
  std::string plantedRegion_;  // a region the variant's faulty region record declares
};

constexpr const char* kUnknownParameter = "NOSUCHPARAM";

// Static, because the planted record keeps a pointer to it until the file has been written. Its
// positions are all "X", the mark of an unused position, which fits the six "-" the record gets.
const Parameter& UnknownParameter() {
  static const Parameter parameter = {kUnknownParameter, false, {"X", "X", "X", "X", "X", "X"}, {0, 0, 0, 0, 0, 0},
                                      {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false, ""};
  return parameter;
}


// Counts from 1 at each call and takes the first free name: with GE1 used and GE2 in the database,
// component "E" gets GE3. A name found in the database has been put into usedNames_ as well, so
// the next call passes over it sooner. The binary search needs ExistingItems to be sorted.
std::string Writer::FreshName(const std::string& component) {
  for (int n = 1;; ++n) {
    const std::string name = "G" + component + std::to_string(n);
    if (usedNames_.insert(name).second &&
        !std::binary_search(facts_.ExistingItems.begin(), facts_.ExistingItems.end(), name))
      return name;
  }
}

// Draws up to 29 words but stops before the text passes 100 characters. Characters are counted,
// not bytes: the ü of one of the words is one character but two bytes in UTF-8. From "Gen", a
// first word "plant" gives 3 + 1 + 5 = 9 characters.
std::string Writer::Description() {
  static constexpr std::string_view kWords[] = {"plant", "grid", "heat", "fuel", "demand", "export", "Zürich", "mix"};
  std::string text = "Gen";
  const auto words = random_.Below(30);
  for (std::uint64_t i = 0; i < words; ++i) {
    const std::string_view word = kWords[random_.Below(std::size(kWords))];
    if (core::CharacterCount(text) + 1 + core::CharacterCount(word) > 100) break;
    text += " " + std::string(word);
  }
  return text;
}

// The line break, TAB, braces and quotes are there to put the escaping of comments to work. The
// draw for the quotes is skipped in the old layout, so one seed gives different files in the two
// layouts.
std::string Writer::Comment() {
  if (!random_.Chance(options_.comments)) return "";
  std::string text = "note " + std::to_string(random_.Below(1000));
  if (random_.Chance(0.5)) text += "\r\nsecond\tline";
  if (random_.Chance(0.5)) text += " {braces}";
  if (!options_.oldLayout && random_.Chance(0.5)) text += " said \"so\"";
  return text;
}

// Adds options_.items items for each component, so with 2 an ordinary region gets two each of E, T
// and C, and _GLOBAL two of C. A component for which the database has no set leaves is passed over
// without a draw.
void Writer::DeclareItems(const std::string& region) {
  std::vector<Item>& items = items_[region];
  for (const char* component : kItemComponents) {
    if (region == kGlobal && std::string_view(component) != "C") continue;  // no E or T item is global
    const auto leaves = facts_.Leaves.find(component);
    if (leaves == facts_.Leaves.end() || leaves->second.empty()) continue;
    for (int n = 0; n < options_.items; ++n) {
      Item item;
      item.component = component;
      item.name = FreshName(component);
      item.description = Description();
      item.flags = DrawMemberships(leaves->second[random_.Below(leaves->second.size())], random_);
      // Adds a unit drawn from those of the unit component. Where the database has none, the item
      // goes without and no random number is used.
      const auto pick = [&](const std::string& unitComponent) {
        const auto units = facts_.UnitsOf.find(unitComponent);
        if (units != facts_.UnitsOf.end() && !units->second.empty())
          item.units.emplace_back(unitComponent, units->second[random_.Below(units->second.size())]);
      };
      if (item.component == "E") pick("COMM");
      if (item.component == "T") {
        pick("TACT");
        pick("TCAP");
      }
      if (item.component == "C") pick("USRCON");
      item.comment = Comment();
      items.push_back(std::move(item));
    }
  }
}

// An item for the position that meets its sets: a generated item of the region, or one the database
// has in "-"; "-" for an unused position.
bool Writer::PickItem(const Parameter& parameter, int position, const std::string& region, std::string& item) {
  const std::string& component = parameter.Components[static_cast<size_t>(position)];
  const std::int32_t required = parameter.Required[static_cast<size_t>(position)];
  const std::int32_t excluded = parameter.Excluded[static_cast<size_t>(position)];
  // Required 1 with nothing excluded lets any item pass. Otherwise an item needs at least one of
  // the required bits and none of the excluded ones: with required 6 and excluded 8, flags 2 pass
  // and flags 10 fail. Any other pair whose required part is 0 lets nothing pass.
  const auto meets = [&](std::int32_t flags) {
    return (required == 1 && excluded == 0) || ((flags & required) > 0 && (flags & excluded) == 0);
  };
  if (component == "X") {
    item = "-";
    return true;
  }
  std::vector<std::string> candidates;
  static const std::string kRegionless = "ABFIJKLNQUVY1234";
  const auto existing = [&](const std::vector<SharedItem>& items) {
    for (const SharedItem& shared : items)
      if (shared.Component == component && meets(shared.GroupFlags)) candidates.push_back(shared.Item);
  };
  // The test for an empty component is needed because find returns 0 for empty text, which would
  // count as a match.
  if (!component.empty() && kRegionless.find(component) != std::string::npos) {
    existing(facts_.SharedItems);
  } else if (component == "S") {  // sets live in _GLOBAL
    existing(facts_.GlobalItems);
  } else {
    // Reads the items DeclareItems made, so the region must have been declared before. A "D"
    // position takes items declared as "E".
    for (const Item& declared : items_[region]) {
      const bool matches = declared.component == component || (component == "D" && declared.component == "E");
      if (matches && meets(declared.flags)) candidates.push_back(declared.name);
    }
    if (region == kGlobal) existing(facts_.GlobalItems);
  }
  // Tells MakeRecord to give up this parameter and try another.
  if (candidates.empty()) return false;
  item = candidates[random_.Below(candidates.size())];
  return true;
}

std::string Writer::Value() { return DrawValue(random_, options_.nulls); }

// Completes a record whose kind and regions the caller has set. It first collects the parameters
// that fit these, then draws one of them and an item for each position until the record is new.
// False means that no parameter fits or that 50 attempts failed; the record may then be half
// filled and is to be dropped.
bool Writer::MakeRecord(Record& record) {
  std::vector<const Parameter*> candidates;
  for (const Parameter& parameter : facts_.Parameters) {
    // Global parameters in _GLOBAL alone, and no other there.
    if (parameter.TID != record.tid || parameter.Global != (record.region == kGlobal)) continue;
    bool hasRegion2 = false, usable = true;
    for (int n = 0; n < 6; ++n) {
      const int number = parameter.RegionNumbers[static_cast<size_t>(n)];
      const std::string& component = parameter.Components[static_cast<size_t>(n)];
      if (number == 2) hasRegion2 = true;
      // Positions of these components can be filled in _GLOBAL alone, so elsewhere the whole
      // parameter is out.
      if ((component == "S" || component == "G") && record.region != kGlobal) usable = false;
    }
    // A parameter with a position in the second region belongs to trade records and one without to
    // the others; a mix would leave a region without use or a position without its region.
    if (usable && hasRegion2 == record.trade) candidates.push_back(&parameter);
  }
  // The limit keeps a small model, whose possible keys are soon used up, from looping without end.
  for (int attempt = 0; attempt < 50 && !candidates.empty(); ++attempt) {
    const Parameter& parameter = *candidates[random_.Below(candidates.size())];
    record.parameter = &parameter;
    record.items.assign(6, "-");
    bool ok = true;
    for (int n = 0; n < 6 && ok; ++n) {
      // A position numbered 2 takes its item from the second region, so in a trade record the
      // items come from both sides.
      const std::string& region =
          parameter.RegionNumbers[static_cast<size_t>(n)] == 2 ? record.region2 : record.region;
      ok = PickItem(parameter, n, region, record.items[static_cast<size_t>(n)]);
    }
    if (!ok) continue;
    // The key of the record within this file. Item names are put in upper case, so two records
    // that differ just in letter case count as the same.
    std::string key = record.region + "\t" + record.region2 + "\t" + parameter.Name;
    for (const std::string& item : record.items) key += "\t" + modUtilities::UpperCase(item);
    // The row the import writes (a global position holds "_"): one the database holds already
    // would be replaced rather than added.
    std::string stored = record.region + "\t" + record.region2 + "\t" + modUtilities::UpperCase(parameter.Name);
    for (int n = 0; n < 6; ++n)
      stored += "\t" + (parameter.Components[static_cast<size_t>(n)] == "G"
                             ? std::string("_")
                             : modUtilities::UpperCase(record.items[static_cast<size_t>(n)]));
    // The database's keys are tested first, so a record refused for them leaves no trace in keys_.
    // The values are drawn after this line, hence an attempt that fails has added none.
    if (facts_.GlobalDataKeys.count(stored) || !keys_.insert(key).second) continue;
    record.libop = options_.libop ? std::string(1, "LNU"[random_.Below(3)]) : "";
    const size_t values = record.tid ? 1 : years_.size();
    for (size_t k = 0; k < values; ++k) record.values.push_back(Value());
    record.comment = Comment();
    return true;
  }
  return false;
}

// Joins the fields as they are and escapes nothing. A caller may pass a list that already holds
// TABs as one field, as the old layout does with its sets. Called with no fields it writes the
// empty line that closes a section.
void Writer::Line(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + fields[i];
  text_ += line + (options_.crlf ? "\r\n" : "\n");
  lines_.push_back(fields);
  ++lineNumber_;
}

// Writes one line for each part between line breaks: "a", break, "b" gives two. The last part is
// written even when empty, so empty text still makes one line, and lineNumber_ grows with each.
void Writer::Lines(const std::string& text) {
  std::string rest = text;
  for (size_t at; (at = rest.find("\r\n")) != std::string::npos; rest = rest.substr(at + 2)) Line({rest.substr(0, at)});
  Line({rest});
}

void Writer::WriteScenario() {
  Line(SectionHeader("SCENARIO", ""));
  if (options_.variant == "scenario-out-of-order") {
    Line({"Created By:", "Export from database scengen"});
    sidecar_.fatal = true;
    sidecar_.log.push_back({lineNumber_, "Fatal error: record 2 expected to start with 'Creation Date:'!"});
  }
  Line({"Creation Date:", "2026/01/01", "00:00:00"});
  if (options_.variant != "scenario-out-of-order") Line({"Created By:", "Export from database scengen"});
  Line({"ZORVEL Version:", "6.0.0"});
  const std::string comment = "Generated scenario";
  std::vector<std::string> scenario = {"Scenario:", options_.scenario, "Generated"};
  // The new layout carries the scenario's comment as a field of this line, the old one in a block
  // of its own further down.
  if (!options_.oldLayout) scenario.push_back(comment);
  if (options_.libop) scenario.push_back("LibraryOperatorInfo");
  Line(scenario);
  std::vector<std::string> periods = {"Time Periods:"};
  // The I/E column takes part in the list of periods as "0". DataFields adds its own field under
  // the same two conditions, which keeps header and values in step.
  if (facts_.HasIECodes && options_.ie) periods.push_back("0");
  // For "shifted-years" 2010 is written as 2015, while the sidecar keeps the true years: the
  // import is expected to ask and then to take the values by position.
  for (int year : years_) periods.push_back(std::to_string(year + (options_.variant == "shifted-years" ? 5 : 0)));
  Line(periods);
  sidecar_.goodBySection["SCENARIO"] = 2;
  if (options_.variant == "shifted-years") {
    sidecar_.questions.push_back({"Proceed with Import Scenario, taking the values by position?", "yes"});
    sidecar_.log.push_back({lineNumber_, "Record " + std::to_string(lineNumber_) + " lists years ("});
    sidecar_.goodBySection["SCENARIO"] += 1;
  }
  if (options_.variant == "scenario-comment-misplaced") {
    // The old layout without its comment block; the new layout with one.
    if (!options_.oldLayout) Line({"Comment:"});
    // The old layout's reader meets the REGIONS header after the closing empty line.
    const long line = options_.oldLayout ? lineNumber_ + 2 : lineNumber_;
    sidecar_.fatal = true;
    sidecar_.log.push_back({line, "Fatal error: record " + std::to_string(line) +
                                      (options_.oldLayout ? " expected to start with 'Comment:'!"
                                                          : " expected to be a section header (eg *** ITEMS ***)")});
    Line({});
    return;
  }
  if (options_.oldLayout) {
    Line({"Comment:"});
    Lines(comment);
    Line({"End Comment:"});
    sidecar_.goodBySection["SCENARIO"] += 1;
  }
  Line({});
}

void Writer::WriteRegions() {
  // References into a std::map stay valid when other sections are added, so this one can be held
  // while lines are written.
  long& good = sidecar_.goodBySection["REGIONS"];
  Line(SectionHeader("REGIONS", ""));
  // Kept for the variant "first-field-case", whose fatal entry belongs to this line but is made
  // after the whole file has been written.
  regionsLine_ = lineNumber_;
  for (const std::string& name : regions_) {
    // Not null: Run took the names from the facts or checked each with FindRegion.
    const RegionFacts* region = FindRegion(name);
    if (options_.oldLayout) {
      Line({"Region:", region->Name, region->Description});
      std::vector<std::string> sets = {"Sets:"};
      // The list comes back as one text with its TABs inside. An empty one is left out, as it
      // would put a TAB behind "Sets:".
      const std::string list = facts_.SetList(region->Component, region->GroupFlags, true, '\t');
      if (!list.empty()) sets.push_back(list);
      Line(sets);
      Line({"Comment:"});
      Line({"End Comment:"});
      Line({"*"});
      // Five lines are written for the region and four count as good records.
      good += 4;
    } else {
      Line({region->Name, region->Description, facts_.SetList(region->Component, region->GroupFlags, true, ','), ""});
      good += 1;
    }
    if (!Selected(name)) {
      // Takes back what was just counted. The expected entry then names the last line of the
      // group, which in the old layout is the one before the "*".
      good -= options_.oldLayout ? 4 : 1;
      const long line = lineNumber_ - (options_.oldLayout ? 1 : 0);
      sidecar_.log.push_back({line, "Group of records (for Region " + name + ") ending near record " +
                                        std::to_string(line) + " skipped: not a selected region."});
    }
  }
  PlantRegionRecord();
  if (!options_.oldLayout) Line({});
}

// The variant's faulty region record, last in the REGIONS section, for a region that the first
// line names (but for "unselected-region"); no other section names it.
void Writer::PlantRegionRecord() {
  const std::string& variant = options_.variant;
  if (plantedRegion_.empty()) return;
  const std::string& name = plantedRegion_;
  // Each call adds one log entry and one bad record. Most variants below also call `skipped` for
  // the group, so "region-fields-short" ends with two entries and a bad count of 2.
  const auto expect = [&](long line, const std::string& first) {
    sidecar_.log.push_back({line, first});
    sidecar_.bad += 1;
  };
  const auto skipped = [&](long line) {
    expect(line, "Group of records (for Region " + name + ") ending near record " + std::to_string(line) +
                     " skipped over because of errors.");
  };
  const std::string sets = variant == "region-sets-not-region" ? "NRG" : "ALL_REG,REG";
  // Pads with "f" to ten fields, one more than the nine that the expected message allows.
  const auto tenFields = [](std::vector<std::string> fields) {
    while (fields.size() < 10) fields.push_back("f");
    return fields;
  };
  // This variant and the next expect a single entry and no skipped group, which is why they stand
  // apart from the shared branch below.
  if (variant == "region-10-fields" && !options_.oldLayout) {
    Line(tenFields({name}));
    expect(lineNumber_, "Record " + std::to_string(lineNumber_) + " has error: more than 9 fields");
  } else if (variant == "region-9-sets") {
    Line({name, "Planted", "A,B,C,D,E,F,G,H,I", ""});
    expect(lineNumber_, "Record " + std::to_string(lineNumber_) + " has error: more than 8 sets");
  } else if (!options_.oldLayout) {
    Line(variant == "region-fields-short" ? std::vector<std::string>{name}
                                          : std::vector<std::string>{name, "Planted", sets, ""});
    const std::string record = "Record " + std::to_string(lineNumber_);
    if (variant == "unselected-region")
      sidecar_.log.push_back({lineNumber_, "Group of records (for Region " + name + ") ending near record " +
                                               std::to_string(lineNumber_) + " skipped: not a selected region."});
    else if (variant == "region-fields-short")
      expect(lineNumber_, record + " for Region " + name + " has wrong number of arguments");
    else if (variant == "region-sets-not-region")
      expect(lineNumber_, record + " for Region " + name + " has Set Membership problems as follows:");
    else
      expect(lineNumber_, record + " for Region " + name + " has illegal Region Name, as follows:");
    if (variant != "unselected-region") skipped(lineNumber_);
  } else {
    if (variant == "region-fields-short") Line({"Region:", name});
    else if (variant == "region-10-fields") Line(tenFields({"Region:", name, "Planted"}));
    else Line({"Region:", name, "Planted"});
    const long regionLine = lineNumber_;
    // The second "Region:" line stands where "Sets:" has to come. The import ends there, so the
    // rest of the group is not written.
    if (variant == "region-after-region") {
      Line({"Region:", name, "Planted"});
      sidecar_.fatal = true;
      sidecar_.log.push_back({lineNumber_, "Fatal error: record " + std::to_string(lineNumber_) +
                                               " expected to start with 'Sets:'!"});
      return;
    }
    Line({"Sets:", sets == "NRG" ? "NRG" : "ALL_REG", "REG"});
    Line({"Comment:"});
    Line({"End Comment:"});
    Line({"*"});
    const std::string record = "Record " + std::to_string(regionLine);
    if (variant == "unselected-region")
      sidecar_.log.push_back({lineNumber_, "Group of records (for Region " + name + ") ending near record " +
                                               std::to_string(lineNumber_ - 1) + " skipped: not a selected region."});
    else if (variant == "region-fields-short")
      expect(regionLine, record + " has wrong number of arguments");
    else if (variant == "region-10-fields")
      expect(regionLine, record + " has error: more than 9 fields");
    else if (variant == "region-sets-not-region")
      expect(regionLine + 1, "Record " + std::to_string(regionLine + 1) + " for Region " + name +
                                 " has Set Membership problems as follows:");
    else
      expect(regionLine, record + " for Region " + name + " has illegal Region Name, as follows:");
    if (variant != "unselected-region") skipped(lineNumber_ - 1);
  }
}

// Writes the region's items and counts what the import should store. An item is a group of lines
// in the old layout and a single line in the new one. Planted items take the same path and differ
// by their own fields, such as straySet and unitsFields.
void Writer::WriteItems(const std::string& region) {
  Line(SectionHeader("ITEMS", region));
  long& good = sidecar_.goodBySection["ITEMS"];
  for (const Item& item : items_[region]) {
    const bool refused = item.refused;
    if (options_.oldLayout) {
      std::vector<std::string> first = {"Item:"};
      if (options_.libop) first.push_back("N");
      first.insert(first.end(), {item.component, item.name, item.description});
      Line(first);
      std::vector<std::string> sets = {"Sets:"};
      const std::string list = facts_.SetList(item.component, item.flags, false, '\t');
      if (!list.empty()) sets.push_back(list);
      if (!item.straySet.empty()) sets.push_back(item.straySet);
      Line(sets);
      std::vector<std::string> units = {"Units:"};
      for (const auto& [unitComponent, unitId] : item.units) units.insert(units.end(), {unitComponent + "=", unitId});
      // A planted item may bring its whole units line, so that the number of fields itself can be
      // wrong.
      Line(item.unitsFields.empty() ? units : item.unitsFields);
      // The later lines of the group move lineNumber_ on, while an entry about the units or sets
      // has to name this place.
      const long unitsLine = lineNumber_;
      Line({"Comment:"});
      long lines = 0;
      if (!item.comment.empty()) {
        Lines(item.comment);
        // A comment of two lines holds one line break and gives 2, which makes the good count of
        // its item 3 + 2 = 5. In the new layout an item counts 3 whatever its comment.
        lines = 1 + static_cast<long>(std::count(item.comment.begin(), item.comment.end(), '\n'));
      }
      Line({"End Comment:"});
      // Called before the "*" is written, so that the group's last line is the "End Comment:"
      // line.
      ExpectItemEntries(item, unitsLine, lineNumber_);
      Line({"*"});
      if (!refused) good += 3 + lines;
    } else {
      std::string units;
      for (size_t k = 0; k < item.units.size(); ++k) units += (k ? "," : "") + item.units[k].second;
      std::string sets = facts_.SetList(item.component, item.flags, true, ',');
      if (!item.straySet.empty()) sets += "," + item.straySet;
      Line({"", item.component == "5" ? "U" : item.component, item.name, item.description, units, sets,
            Escaped(item.comment)});
      if (!refused) good += 3;
      ExpectItemEntries(item, lineNumber_, lineNumber_);
    }
    // A refused item must leave the table counts alone, since the import is expected to store
    // nothing of it.
    if (!refused) {
      sidecar_.tables["tblITEMS"] += 1;
      sidecar_.tables["tblITEMSUNITS"] += static_cast<long>(item.units.size());
      sidecar_.tables["tblSETS"] += 1;
      if (!item.comment.empty()) sidecar_.tables["tblItemsComments"] += 1;
    }
  }
  Line({});
}

std::vector<std::string> Writer::DataFields(const Record& record) const {
  // For a TS record without library operators but with I/E codes the new layout gives: empty,
  // parameter, six items, "0", the values, comment. The old layout has neither the leading empty
  // field nor the comment. PlantTrailingSection finds values and the I/E field by counting back
  // from the end, so a change of the order here has to be followed there.
  std::vector<std::string> fields;
  if (!options_.oldLayout && !record.trade) fields.push_back("");
  if (options_.libop) fields.push_back(record.libop);
  if (record.trade && options_.oldLayout) fields.insert(fields.end(), {record.parameter->Name, record.region, record.region2});
  else if (record.trade) fields.insert(fields.end(), {record.region, record.region2, record.parameter->Name});
  else fields.push_back(record.parameter->Name);
  fields.insert(fields.end(), record.items.begin(), record.items.end());
  if (!record.tid && facts_.HasIECodes && options_.ie) fields.push_back("0");
  fields.insert(fields.end(), record.values.begin(), record.values.end());
  if (!options_.oldLayout) fields.push_back(Escaped(record.comment));
  return fields;
}

// A workbook cell holds the comment as it is; a text line holds it escaped.
std::string Writer::Escaped(const std::string& comment) const {
  return options_.workbook.empty() ? exchange::EscapeComment(comment) : comment;
}

// The lines as the export's workbook sheets: a sheet per section but SCENARIO, named as the export
// names it. With a home sheet, the sheets whose data begin below a home sheet's header get six
// more header rows: every sheet of the new format, the trade sheets of the old.
std::vector<GeneratedSheet> Writer::Sheets() const {
  std::vector<GeneratedSheet> sheets;
  if (options_.homeSheet) sheets.push_back({"Home", {{"ZORv6-Home"}}});
  // True while the lines of the SCENARIO section pass by; they go to no sheet.
  bool scenario = false;
  for (const std::vector<std::string>& line : lines_) {
    const std::string keyword = line.empty() ? "" : exchange::PlainSectionKeyword(line.front());
    const std::string region = line.size() > 1 ? line[1] : "";
    std::string name;
    if (keyword == "REGIONS") name = "RegionInfo";
    else if (keyword == "ITEMS") name = region + "-Items";
    else if (keyword == "TS DATA") name = region + "-TSData";
    else if (keyword == "TID DATA") name = region + "-TIDData";
    else if (keyword == "TS TRADE") name = "Trade-TSData";
    else if (keyword == "TID TRADE") name = "Trade-TIDData";
    if (keyword == "SCENARIO") scenario = true;
    if (name.empty()) {
      // Any line that opens no section goes to the sheet begun last, including the empty line that
      // closes a section.
      if (!scenario && !sheets.empty()) sheets.back().rows.push_back(line);
      continue;
    }
    scenario = false;
    sheets.push_back({name, {line}});
    if (options_.homeSheet && (!options_.oldLayout || keyword.ends_with("TRADE")))
      sheets.back().rows.resize(7);
  }
  return sheets;
}

// Writes a section and adds up what the import should report for it: good and bad records, rows by
// table, and for each parameter a count with one sum for each value column. The section header
// comes from the caller, because trade sections have no single region.
void Writer::WriteData(const std::vector<std::string>& header, const std::vector<Record>& records) {
  Line(header);
  long& good = sidecar_.goodBySection["DATA"];
  for (const Record& record : records) {
    Line(DataFields(record));
    const long line = lineNumber_;
    // The skip is logged but counts as neither good nor bad. Leaving before the comment is written
    // loses nothing, since Run has cleared the comments of these records.
    if (record.trade && !(Selected(record.region) && Selected(record.region2))) {
      sidecar_.log.push_back({line, "Record " + std::to_string(line) +
                                        " skipped because not both Region and Region2 are selected regions "
                                        "(Region2 = '-' is OK)"});
      continue;
    }
    // In the old layout the comment's lines count like the record's own: a comment of two lines
    // makes 3 records, good or bad. In the new layout the comment is a field and this stays 0.
    long lines = 0;
    if (options_.oldLayout && !record.comment.empty()) {
      Line({"Comment:"});
      Lines(record.comment);
      Line({"End Comment:"});
      lines = 1 + static_cast<long>(std::count(record.comment.begin(), record.comment.end(), '\n'));
    }
    if (!record.refusal.empty()) {
      sidecar_.log.push_back({line, "Record " + std::to_string(line) + " has error: " + record.refusal});
      sidecar_.bad += 1 + lines;
      continue;
    }
    good += 1 + lines;
    const std::string table = record.tid ? "tblTIDDATA" : "tblTDATA";
    sidecar_.tables[table] += 1;
    if (!record.comment.empty()) sidecar_.tables[record.tid ? "tblTIDDataComments" : "tblTDataComments"] += 1;
    ParameterTotals& totals = sidecar_.parameters[record.parameter->Name];
    totals.count += 1;
    // The first record of a parameter sets the number of sums: one for TID, one for each year for
    // TS.
    totals.sums.resize(record.values.size(), 0.0);
    for (size_t k = 0; k < record.values.size(); ++k) {
      const std::string& value = record.values[k];
      // A null adds to no sum, though its record has been counted above.
      if (value == "null") continue;
      // A value that is no number as a whole is written as its leading number, with a warning.
      const ListUtils::FieldNumber number = ListUtils::ReadFieldNumber(value);
      if (number.reading == ListUtils::FieldNumber::Reading::Partial)
        sidecar_.log.push_back({line, "Warning: record " + std::to_string(line) + ": value '" + value + "' read as " +
                                          core::GeneralNumberText(number.value)});
      totals.sums[k] += number.value;
    }
  }
  Line({});
}

std::string Writer::JoinedRegions() const {
  std::string joined;
  for (const std::string& region : HeaderRegions()) joined += (joined.empty() ? "" : ",") + region;
  return joined;
}

// The regions the file's first line names: the generated ones and a planted region that the
// import is to select.
std::vector<std::string> Writer::HeaderRegions() const {
  std::vector<std::string> regions = regions_;
  if (!plantedRegion_.empty() && options_.variant != "unselected-region") regions.push_back(plantedRegion_);
  return regions;
}

// The header line of a section: the keyword (starred in the old layout) and the region, or, for
// the sections of the whole file, every region (old layout) or all joined by "," (new layout).
std::vector<std::string> Writer::SectionHeader(const std::string& keyword, const std::string& region) const {
  std::vector<std::string> header = {options_.oldLayout ? "*** " + keyword + " ***" : keyword};
  if (!region.empty()) header.push_back(region);
  else if (options_.oldLayout) {
    const std::vector<std::string> regions = HeaderRegions();
    header.insert(header.end(), regions.begin(), regions.end());
  }
  else header.push_back(JoinedRegions());
  return header;
}

// Called for every item written; a valid one matches no branch. The texts name the first region,
// which holds because PlantVariant puts its items there. In the new layout both line numbers are
// the same, as the item is a single line.
void Writer::ExpectItemEntries(const Item& item, long unitsLine, long groupLine) {
  const std::string& region = regions_.front();
  const std::string skipped = "Group of records (for Item " + item.name + " in Region " + region +
                              ") ending near record " + std::to_string(groupLine) + " skipped over because of errors.";
  if (!item.unitsError.empty() && item.refused) {
    sidecar_.log.push_back({unitsLine, "Record " + std::to_string(unitsLine) + " " + item.unitsError});
    sidecar_.log.push_back({groupLine, skipped});
    sidecar_.bad += 2;
  } else if (!item.setsError.empty() && item.refused) {
    // In the old layout the "Sets:" line stands directly above the "Units:" line.
    const long setsLine = options_.oldLayout ? unitsLine - 1 : unitsLine;
    sidecar_.log.push_back({setsLine, "Record " + std::to_string(setsLine) + " for Item " + item.name + " in Region " +
                                          region + " has Set Membership problems as follows:"});
    sidecar_.log.push_back({setsLine, item.setsError});
    sidecar_.log.push_back({groupLine, skipped});
    // Three entries but two bad records: the line with the detail is not counted by itself.
    sidecar_.bad += 2;
  } else if (options_.variant == "e-named-as-t" && item.refused) {
    sidecar_.log.push_back({groupLine, "Commodity " + item.name + " in region " + region + " near record " +
                                           std::to_string(groupLine) + " has the same Item name as Process " +
                                           item.name + " which is already in the database for this region."});
    sidecar_.log.push_back({groupLine, skipped});
    // Here the first of the two entries adds nothing to the bad count.
    sidecar_.bad += 1;
  } else if (options_.variant == "description-101" && core::CharacterCount(item.description) > 100) {
    sidecar_.log.push_back({groupLine, "Warning: truncated Description for " + item.name + " in region " + region +
                                           " to 100 characters."});
    // The item is not refused. WriteItems has counted it as good as well, because it is stored
    // with a shortened description.
    sidecar_.bad += 1;
  }
}

// Adds the variant's faulty item or record behind the valid ones of the first region, so that no
// valid record depends on it.
void Writer::PlantVariant() {
  const std::string& region = regions_.front();
  std::vector<Item>& items = items_[region];
  // Appends an item that is valid in itself, for the branch to spoil. It needs set leaves for the
  // component and commodity units in the facts, and `at` throws without them. The reference it
  // returns holds until the next item is added, so each branch calls it once.
  const auto extra = [&](const std::string& component) -> Item& {
    Item item;
    item.component = component;
    item.name = FreshName(component);
    item.description = "Planted";
    item.flags = facts_.Leaves.at(component).front().Flags;
    const auto& units = facts_.UnitsOf.at("COMM");
    if (component == "E") item.units.emplace_back("COMM", units.front());
    items.push_back(item);
    return items.back();
  };
  if (options_.variant == "unknown-unit") {
    Item& item = extra("E");
    item.units = {{"COMM", "NOUNIT"}};
    item.unitsError = "has illegal UnitID";
    item.refused = true;
  } else if (options_.variant == "unknown-unit-component" || options_.variant == "unit-pair") {
    Item& item = extra("E");
    const std::vector<std::string>& commodityUnits = facts_.UnitsOf.at("COMM");
    // Takes the first unit that is not among the commodity units. Both halves of the pair then
    // exist in the database and just the combination is wrong.
    std::string other;  // a unit of the database that is no commodity unit
    for (const auto& [unitComponent, units] : facts_.UnitsOf)
      for (const std::string& unit : units)
        if (other.empty() && std::find(commodityUnits.begin(), commodityUnits.end(), unit) == commodityUnits.end())
          other = unit;
    if (options_.variant == "unit-pair") item.units = {{"COMM", other}};
    else item.units = {{"NOCOMP", commodityUnits.front()}};
    item.unitsError = options_.variant == "unit-pair" ? "has illegal UnitComponent, UnitID combination"
                                                      : "has illegal UnitComponent";
    item.refused = true;
  } else if (options_.variant == "sets-not-leaf" || options_.variant == "sets-extra-not-allowed" ||
             options_.variant == "sets-unknown-name") {
    Item& item = extra("E");
    item.refused = true;
    const std::vector<SetLeaf>& leaves = facts_.Leaves.at("E");
    // Collects the flags of all leaves and, apart from them, all sets that some leaf allows as
    // additional ones.
    std::int32_t inTree = 0, additional = 0;
    for (const SetLeaf& leaf : leaves) inTree |= leaf.Flags, additional |= leaf.Extra | leaf.Choice;
    if (options_.variant == "sets-unknown-name") {
      item.straySet = "NOSUCHSET";
      item.setsError = "Unable to find set NOSUCHSET in ZORVEL database";
    } else if (options_.variant == "sets-not-leaf") {
      // The first set of a leaf of several alone: a node with nodes below it.
      const auto leaf = std::find_if(leaves.begin(), leaves.end(),
                                     [](const SetLeaf& l) { return Bits(l.Flags).size() > 1; });
      // With leaf flags 6 the bits are 2 and 4, and the item gets 2 alone. If no leaf has several
      // sets, the item has none.
      item.flags = leaf == leaves.end() ? 0 : Bits(leaf->Flags).front();
      item.setsError = " do not define a leaf node";
    } else {
      // An additional set of another leaf that this leaf does not allow.
      for (const SetLeaf& leaf : leaves) {
        // Removes from the additional sets those this leaf allows and those that are part of the
        // tree. With 24 in all and 8 allowed here, 16 is left and is added to the leaf's own
        // flags. The first leaf with something left is taken.
        const std::vector<std::int32_t> stray = Bits(additional & ~(leaf.Extra | leaf.Choice) & ~inTree);
        if (stray.empty()) continue;
        item.flags = leaf.Flags | stray.front();
        break;
      }
      item.setsError = " are not valid Additional Characterization sets for the leaf node ";
    }
  } else if (options_.variant == "units-even-fields" || options_.variant == "units-over-7-fields") {
    Item& item = extra("E");
    // A correct line has three fields. Taking one away leaves 2, an even number; adding three
    // pairs makes 9, above 7.
    item.unitsFields = {"Units:", "COMM=", facts_.UnitsOf.at("COMM").front()};
    if (options_.variant == "units-even-fields") item.unitsFields.pop_back();
    else
      for (int pair = 0; pair < 3; ++pair) item.unitsFields.insert(item.unitsFields.end(), {"COMM=", item.unitsFields[2]});
    item.unitsError = "has wrong number of arguments";
    item.refused = true;
  } else if (options_.variant == "description-101") {
    extra("E").description = std::string(101, 'd');
  } else if (options_.variant == "e-named-as-t") {
    const auto process = std::find_if(items.begin(), items.end(), [](const Item& i) { return i.component == "T"; });
    if (process == items.end()) return;
    // Copied before `extra` appends to the vector, because that may move the items and leave
    // `process` pointing nowhere.
    const std::string name = process->name;
    Item& item = extra("E");
    item.name = name;
    item.refused = true;
  } else if (options_.variant == "unknown-parameter") {
    // Put together by hand, since MakeRecord chooses from the parameters of the database alone.
    Record record;
    record.region = region;
    record.parameter = &UnknownParameter();
    record.items.assign(6, "-");
    record.values.assign(years_.size(), "1");
    record.refusal = "'" + std::string(kUnknownParameter) + "' is not a valid Data Parameter.";
    ts_[region].push_back(record);
  } else if (options_.variant == "value-abc" || options_.variant == "value-decimal-comma") {
    Record record;
    record.region = region;
    if (MakeRecord(record)) {
      // Just the first value is replaced, and no refusal is set. WriteData therefore counts the
      // record as good and takes the warning and the sum from what ReadFieldNumber makes of the
      // text.
      record.values.front() = options_.variant == "value-abc" ? "abc" : "1,5";
      ts_[region].push_back(record);
    }
  } else if (options_.variant == "tid-in-ts-data" || options_.variant == "ts-in-tid-data") {
    // A valid record of the one kind written, with its values, in a section of the other.
    Record record;
    record.region = region;
    record.tid = options_.variant == "tid-in-ts-data";
    if (!MakeRecord(record)) return;
    // MakeRecord needed the true kind to pick a parameter. From here on the flag means the section
    // the record is written in, so the number of values is set to suit that section.
    record.tid = !record.tid;
    record.values.assign(record.tid ? 1 : years_.size(), "1");
    // For "tid-in-ts-data" the flag is now false, which gives "is a TID Data Parameter" and "from
    // a TS DATA sheet".
    record.refusal = "'" + record.parameter->Name + "' is a " + (record.tid ? "TS" : "TID") +
                     " Data Parameter. You cannot add it in from a " + (record.tid ? "TID" : "TS") + " DATA sheet.";
    (record.tid ? tid_ : ts_)[region].push_back(record);
  }
}

const RegionFacts* Writer::FindRegion(const std::string& name) const {
  for (const std::vector<RegionFacts>* regions : {&facts_.Regions, &facts_.GlobalRegion})
    for (const RegionFacts& region : *regions)
      if (region.Name == name) return &region;
  return nullptr;
}

bool Writer::Selected(const std::string& region) const {
  // An empty list selects every region.
  return options_.select.empty() ||
         std::find(options_.select.begin(), options_.select.end(), region) != options_.select.end();
}

// Writes a region's section; for a region the import does not select, the section counts nothing
// and is logged as read over.
void Writer::WriteSkippedSection(const std::string& keyword, const std::string& region,
                                 const std::function<void()>& write) {
  if (Selected(region)) {
    write();
    return;
  }
  // Writing the section adds to counts and log, so the sidecar is saved and put back as a whole.
  // The lines themselves and lineNumber_ stay.
  const Sidecar kept = sidecar_;
  const long header = lineNumber_ + 1;
  write();
  sidecar_ = kept;
  sidecar_.log.push_back({lineNumber_, "Skipped over " + std::to_string(lineNumber_ - header) + " records in the *** " +
                                           keyword + " *** section for region " + region + "."});
}

// The variants whose faulty line stands in a section of its own: the first region's TS DATA section
// again before the trade sections (a section after them would take their header's region), a
// further TS TRADE section or the first region's ITEMS section again after them. False, with the
// reason, when the file cannot carry the variant.
bool Writer::PlantTrailingSection(std::string& error, bool beforeTrade) {
  const std::string& variant = options_.variant;
  const bool tradeOrItems = variant == "trade-unknown-region" || variant == "trade-empty-region2" ||
                            variant == "item-group-cut-off" || variant == "units-before-sets";
  // Run calls this twice, before and after the trade sections. The call that is not the variant's
  // turn ends here, so a section is planted once, and so does the second call for a variant not
  // handled below.
  if (beforeTrade == tradeOrItems) return true;
  const std::string& region = regions_.front();
  // Call it directly after the line in question, since it logs for the line written last.
  const auto expect = [&](const std::string& first) {
    sidecar_.log.push_back({lineNumber_, first});
    sidecar_.bad += 1;
  };
  const std::string record = "Record " + std::to_string(lineNumber_ + 2);
  if (variant == "fields-110") {
    Line(SectionHeader("TS DATA", region));
    Line(std::vector<std::string>(kMaxFields + 1, "1"));
    expect(record + " has error: more than 109 fields");
    Line({});
  } else if (variant == "misplaced-quote-value") {
    if (ts_[region].empty()) {
      error = "variant " + variant + " needs a time-series record";
      return false;
    }
    // A copy, so the valid record keeps its values. The comment is cleared because the old layout
    // would need a block of its own for it.
    Record faulty = ts_[region].front();
    faulty.values.front() = "1\"5";
    faulty.comment.clear();
    const std::vector<std::string> fields = DataFields(faulty);
    // The number of the first value's field, counted from 1. With three values and no optional
    // fields the old layout has 1 + 6 + 3 = 10 fields and gives 10 - 3 + 1 = 8. In the new layout
    // there are 12, and 12 - 3 - 1 + 1 = 9.
    const size_t valueField = fields.size() - faulty.values.size() - (options_.oldLayout ? 0 : 1) + 1;
    Line(SectionHeader("TS DATA", region));
    Line(fields);
    expect("Record " + std::to_string(lineNumber_) + " has error: misplaced quote in field " +
           std::to_string(valueField));
    Line({});
  } else if (variant == "ie-code-99" || variant == "value-field-missing") {
    if (ts_[region].empty() || (variant == "ie-code-99" && !(facts_.HasIECodes && options_.ie))) {
      error = "variant " + variant + " needs a time-series record with I/E codes";
      return false;
    }
    Record faulty = ts_[region].front();
    faulty.comment.clear();
    std::vector<std::string> fields = DataFields(faulty);
    // Counts back to the I/E field, which stands just before the values. In the old layout with
    // three values there are 11 fields and the index is 11 - 3 - 1 = 7, behind the parameter and
    // six items. The new layout steps back one more for the comment, and the other variant uses
    // the same shift to remove the last value.
    if (variant == "ie-code-99") fields[fields.size() - faulty.values.size() - (options_.oldLayout ? 1 : 2)] = "99";
    else fields.erase(fields.end() - (options_.oldLayout ? 1 : 2));
    Line(SectionHeader("TS DATA", region));
    Line(fields);
    expect(variant == "ie-code-99"
               ? "Record " + std::to_string(lineNumber_) +
                     " has error: 99 is not a valid Interpolate/Extrapolate Option Code."
               : "Record " + std::to_string(lineNumber_) + " has wrong number of arguments");
    Line({});
  } else if (variant == "comment-before-record") {
    if (!options_.oldLayout) {
      error = "variant " + variant + " is of the old layout";
      return false;
    }
    Line(SectionHeader("TS DATA", region));
    // The block follows the section header directly, so there is no record it could belong to.
    Line({"Comment:"});
    Line({"orphan"});
    Line({"End Comment:"});
    expect("Comment near record " + std::to_string(lineNumber_) + " has error: no data row to attach the comment to");
    Line({});
  } else if (variant == "units-before-sets") {
    if (!options_.oldLayout) {
      error = "variant " + variant + " is of the old layout";
      return false;
    }
    Line(SectionHeader("ITEMS", region));
    std::vector<std::string> item = {"Item:"};
    if (options_.libop) item.push_back("N");
    item.insert(item.end(), {"E", FreshName("E"), "Planted"});
    Line(item);
    // Stands where "Sets:" is due. The file ends here, and Run clears the counts because the error
    // is fatal.
    Line({"Units:"});
    sidecar_.fatal = true;
    sidecar_.log.push_back({lineNumber_, "Fatal error: record " + std::to_string(lineNumber_) +
                                             " expected to start with 'Sets:'!"});
  } else if (variant == "trade-unknown-region" || variant == "trade-empty-region2") {
    if (tsTrade_.empty()) {
      error = "variant " + variant + " needs a trade record";
      return false;
    }
    // A copy again, so that the first trade record, already written and counted, is not touched.
    Record faulty = tsTrade_.front();
    if (variant == "trade-unknown-region") faulty.region = "ZZNOREGION";
    else faulty.region2 = "";
    faulty.comment.clear();
    Line(SectionHeader("TS TRADE", ""));
    Line(DataFields(faulty));
    expect("Record " + std::to_string(lineNumber_) + " contains an invalid Region or Region2");
    Line({});
  } else if (variant == "item-group-cut-off") {
    if (!options_.oldLayout) {
      error = "variant " + variant + " is of the old layout";
      return false;
    }
    const std::string name = FreshName("E");
    Line(SectionHeader("ITEMS", region));
    std::vector<std::string> item = {"Item:"};
    if (options_.libop) item.push_back("N");
    item.insert(item.end(), {"E", name, "Planted"});
    Line(item);
    // No units, comment or closing line follow. This is the last line of the file, so the section
    // ends inside the group.
    Line({"Sets:", facts_.SetList("E", facts_.Leaves.at("E").front().Flags, false, '\t')});
    expect("Group of records (for Item " + name + " in Region " + region + ") incomplete at end of section");
  }
  return true;
}

// Checks the options, draws the whole model, plants the variant, writes the sections and completes
// the sidecar. All regions must have their items before any record is drawn, as trade records take
// items from two regions. On a refusal the result holds the error and no file.
Output Writer::Run() {
  Output output;
  // Without a list the ordinary regions of the database are used; _GLOBAL takes part when it is
  // named.
  if (options_.regions.empty())
    for (const RegionFacts& region : facts_.Regions) regions_.push_back(region.Name);
  for (const std::string& name : options_.regions) {
    if (!FindRegion(name)) {
      output.error = "the database has no region " + name;
      return output;
    }
    regions_.push_back(name);
  }
  if (regions_.empty()) {
    output.error = "the database has no region to generate for";
    return output;
  }
  for (const std::string& name : options_.select) {
    if (!FindRegion(name)) {
      output.error = "the database has no region " + name + " to select";
      return output;
    }
  }
  years_ = facts_.Years;
  // Keeps the first years of the list; 0 or a number too large keeps them all.
  if (options_.years > 0 && options_.years < static_cast<int>(years_.size())) years_.resize(options_.years);
  // The 10 is the longest fixed part, that of a trade line in the new layout: two regions, the
  // parameter, six items and the comment. With library operator and I/E code it is 12, which
  // leaves room for 97 years.
  const size_t fields = 10 + (options_.libop ? 1 : 0) + (facts_.HasIECodes && options_.ie ? 1 : 0) + years_.size();
  if (fields > static_cast<size_t>(kMaxFields)) {
    output.error = "a time-series line would have more than 109 fields";
    return output;
  }

  for (const std::string& region : regions_) DeclareItems(region);
  for (const std::string& region : regions_) {
    for (int n = 0; n < options_.ts; ++n) {
      Record record;
      record.region = region;
      if (MakeRecord(record)) ts_[region].push_back(record);
    }
    for (int n = 0; n < options_.tid; ++n) {
      Record record;
      record.region = region;
      record.tid = true;
      if (MakeRecord(record)) tid_[region].push_back(record);
    }
  }
  std::vector<std::string> traders;
  std::copy_if(regions_.begin(), regions_.end(), std::back_inserter(traders),
               [](const std::string& region) { return region != kGlobal; });
  // At least two regions are needed, otherwise the loop that looks for a different second region
  // would not end.
  for (int n = 0; traders.size() > 1 && n < options_.trade; ++n) {
    for (const bool tid : {false, true}) {
      Record record;
      record.trade = true;
      record.tid = tid;
      record.region = traders[random_.Below(traders.size())];
      do record.region2 = traders[random_.Below(traders.size())];
      while (record.region2 == record.region);
      if (MakeRecord(record)) (tid ? tidTrade_ : tsTrade_).push_back(record);
    }
  }
  // A trade record the import skips has no comment, whose entry would depend on the layout.
  for (std::vector<Record>* trade : {&tsTrade_, &tidTrade_})
    for (Record& record : *trade)
      if (!(Selected(record.region) && Selected(record.region2))) record.comment.clear();
  // Comes after all records are drawn, so MakeRecord cannot have picked a planted item.
  PlantVariant();
  static const std::set<std::string> kRegionVariants = {
      "region-fields-short", "region-sets-not-region", "region-10-fields", "region-9-sets",
      "region-name-illegal", "unselected-region",      "region-after-region"};
  // The planted name switches PlantRegionRecord on and, but for "unselected-region", appears in
  // the file's first line as well. For other variants it stays empty.
  if (kRegionVariants.contains(options_.variant))
    plantedRegion_ = options_.variant == "region-name-illegal" ? "ZZPLANTED11" : "ZZPLANTED";
  if ((options_.variant == "region-9-sets" || options_.variant == "combined-section") && options_.oldLayout) {
    output.error = "variant " + options_.variant + " is of the new layout";
    return output;
  }
  // The new layout's units field names no unit component and holds any number of units.
  static const std::set<std::string> kOldLayoutVariants = {"region-after-region", "unknown-unit-component",
                                                           "units-even-fields", "units-over-7-fields"};
  if (kOldLayoutVariants.contains(options_.variant) && !options_.oldLayout) {
    output.error = "variant " + options_.variant + " is of the old layout";
    return output;
  }

  sidecar_.layout = options_.oldLayout ? "old" : "new";
  sidecar_.variant = options_.variant;
  sidecar_.years = years_;
  const std::string regionsKeyword = options_.oldLayout ? "*** REGIONS ***" : "REGIONS";
  const std::string scenarioKeyword = options_.oldLayout ? "*** SCENARIO ***" : "SCENARIO";
  // Logs for the current lineNumber_, so the place of the call decides the line; for "empty" that
  // is 0.
  const auto fatal = [&](const std::string& keyword) {
    sidecar_.fatal = true;
    sidecar_.log.push_back({lineNumber_, "Fatal error: compulsory section '" + keyword + "' is missing!"});
  };
  if (options_.variant == "empty") {
    fatal(scenarioKeyword);
  } else if (options_.variant == "end-after-scenario") {
    WriteScenario();
    fatal(regionsKeyword);
  } else if (options_.variant == "items-after-scenario") {
    WriteScenario();
    // Raised for the entry alone and lowered again, because Line counts the header itself when
    // WriteItems writes it.
    ++lineNumber_;  // the ITEMS header line is where the reader stops
    fatal(regionsKeyword);
    --lineNumber_;
    WriteItems(regions_.front());
  } else if (options_.variant == "under-five-lines") {
    Line(SectionHeader("SCENARIO", ""));
    Line({"Creation Date:", "2026/01/01", "00:00:00"});
    Line({"Created By:", "Export from database scengen"});
    Line({"ZORVEL Version:", "6.0.0"});
    fatal(regionsKeyword);
  } else {
    WriteScenario();
    WriteRegions();
    // The items of a region come before the data that name them, and the trade sections follow
    // when all regions are written.
    for (const std::string& region : regions_) {
      WriteSkippedSection("ITEMS", region, [&] { WriteItems(region); });
      WriteSkippedSection("TS DATA", region, [&] { WriteData(SectionHeader("TS DATA", region), ts_[region]); });
      WriteSkippedSection("TID DATA", region, [&] { WriteData(SectionHeader("TID DATA", region), tid_[region]); });
    }
    if (options_.variant == "combined-section") {
      Line({"TS&TID DATA", regions_.front()});
      sidecar_.log.push_back({lineNumber_, "Record " + std::to_string(lineNumber_) +
                                               " has error: section 'TS&TID DATA' cannot be imported"});
      sidecar_.bad += 1;
      Line({});
    }
    if (!PlantTrailingSection(output.error, true)) return output;
    WriteData(SectionHeader("TS TRADE", ""), tsTrade_);
    WriteData(SectionHeader("TID TRADE", ""), tidTrade_);
    if (!PlantTrailingSection(output.error, false)) return output;
    if (options_.variant == "first-field-case") {
      // The SCENARIO keyword in other letter case is no keyword: the REGIONS line finds it missing.
      const std::string keyword = options_.oldLayout ? "*** SCENARIO ***" : "SCENARIO";
      // The keyword stands at the very start of the text and keeps its length in lower case, so
      // nothing else moves. lineNumber_ is set back after that, which is possible because no line
      // is written later.
      text_.replace(0, keyword.size(), modUtilities::LowerCase(keyword));
      lineNumber_ = regionsLine_;
      fatal(scenarioKeyword);
    }
  }
  // After a fatal error the import is expected to store nothing, so all counts go, including those
  // collected before or after the error. The log and the questions stay.
  if (sidecar_.fatal) {
    sidecar_.goodBySection.clear();
    sidecar_.tables.clear();
    sidecar_.parameters.clear();
    sidecar_.bad = 0;
  }
  // Sheet names hold at most 31 characters. The longest ending, "-TIDData", takes 8 and leaves 23
  // for the region.
  if (!options_.workbook.empty()) {
    for (const std::string& region : regions_)
      if (region.size() > 23) {
        output.error = "the region name " + region + " is too long for a sheet name";
        return output;
      }
    // The workbook has no sheet for this section. It must go before the sum below, or its records
    // would be counted as good.
    sidecar_.goodBySection.erase("SCENARIO");
    output.sheets = Sheets();
  }
  for (const auto& [section, count] : sidecar_.goodBySection) sidecar_.good += count;
  output.file = options_.cp1252 ? core::ToWindows1252(text_) : text_;
  output.sidecar = sidecar_.ToJson();
  return output;
}
}  // namespace

const std::vector<std::string>& Variants() {
  // Generate refuses a variant that is not in this list. The Writer's methods compare the names as
  // text, so a new variant needs both its entry here and the code that acts on it.
  static const std::vector<std::string> kVariants = {
      "empty",        "first-field-case", "end-after-scenario", "items-after-scenario", "unknown-unit",
      "unknown-unit-component", "unit-pair", "units-even-fields", "units-over-7-fields", "sets-not-leaf",
      "sets-extra-not-allowed", "sets-unknown-name",
      "description-101", "unknown-parameter", "e-named-as-t",     "value-abc", "value-decimal-comma",
      "tid-in-ts-data", "ts-in-tid-data",
      // The SCENARIO and REGIONS sections' catalogue.
      "under-five-lines", "scenario-out-of-order", "scenario-comment-misplaced", "shifted-years",
      "region-after-region", "region-fields-short", "region-sets-not-region", "region-10-fields", "region-9-sets",
      "region-name-illegal", "unselected-region", "combined-section",
      // Of the item, data and trade sections.
      "fields-110", "misplaced-quote-value", "ie-code-99", "value-field-missing", "comment-before-record",
      "trade-unknown-region", "trade-empty-region2", "item-group-cut-off", "units-before-sets"};
  return kVariants;
}

}  // namespace scengen

namespace scengen {

namespace {

Output Refused(std::string reason) {
  Output output;
  output.error = std::move(reason);
  return output;
}

}  // namespace

Output Generate(const ModelFacts& facts, const Options& options) {
  // Goes first, so the checks below do not apply to this kind of workbook; GenerateV2 gets the
  // options as they are.
  if (options.workbook == "v2") return GenerateV2(facts, options);
  if (!options.variant.empty() &&
      std::find(Variants().begin(), Variants().end(), options.variant) == Variants().end())
    return Refused("unknown variant " + options.variant);
  if (options.workbook.empty()) return Writer(facts, options).Run();
  if (options.workbook != "old" && options.workbook != "new") return Refused("a workbook is old, new or v2");
  if (!options.variant.empty() || !options.select.empty())
    return Refused("a workbook is generated valid and for every region it names");
  // A changed copy: the kind of workbook sets the layout, and the caller's choices of library
  // operator, years and I/E codes are overridden, with 0 meaning all years. The copy lives until
  // Run has returned, as the Writer keeps a reference to it.
  Options workbook = options;
  workbook.oldLayout = options.workbook == "old";
  workbook.libop = false;
  workbook.years = 0;
  workbook.ie = true;
  return Writer(facts, workbook).Run();
}

// Stores the sheets in a file and returns the error message, or empty text on success. Workbook
// errors alone are turned into a message; other exceptions pass through.
std::string WriteWorkbook(const std::string& path, const std::vector<GeneratedSheet>& sheets) {
  try {
    workbook::Writer writer(path);
    // A fixed time, so that the moment of the run does not get into the file.
    writer.SetCreated(1767225600);  // 2026-01-01 00:00 UTC
    for (const GeneratedSheet& sheet : sheets) {
      writer.AddSheet(sheet.name);
      for (const std::vector<std::string>& fields : sheet.rows) {
        std::vector<dao::Value> cells;
        for (const std::string& field : fields) {
          double number = 0;
          const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
          // Decides the type of the cell. Empty text and "null" give an empty cell, unless the
          // sheet asks for "null" as text. "12" becomes a number; "12a" stays text because the
          // parse ends early. "inf" is parsed as a number too and is kept as text by the test for
          // finite values.
          if (field.empty() || (field == "null" && !sheet.textNull)) cells.emplace_back();
          else if (error == std::errc() && end == field.data() + field.size() && std::isfinite(number))
            cells.emplace_back(number);
          else cells.emplace_back(field);
        }
        writer.AddRow(cells);
      }
    }
    writer.Save();
  } catch (const workbook::Error& error) {
    return error.what();
  }
  return "";
}

// Writes five sections one after the other, each a starred header and one line for each row, with
// no empty line between. The queries are ordered by their key columns, so the text does not depend
// on how the rows are stored.
std::string GenerateUnits(dao::Database& db, bool crlf) {
  const std::string eol = crlf ? "\r\n" : "\n";
  const ModelFacts facts = ModelFacts::Read(db);
  std::string text;
  // Takes the query and the way to format a row; the line end is added here, so the formatters
  // must not add one.
  const auto section = [&](const std::string& header, const std::string& sql,
                           const std::function<std::string(const dao::Reader&)>& line) {
    text += header + eol;
    for (auto row = db.OpenReader(sql); row.Next();) text += line(row) + eol;
  };
  section("*** UNIT COMPONENTS ***", "SELECT UnitComponent, Description, Display FROM tblUNITCOMPONENTS ORDER BY 1",
          [](const dao::Reader& row) {
            return row.Get(0).TextOr() + "\t" + row.Get(1).TextOr() + "\t" + (row.GetLong(2) ? "True" : "False");
          });
  section("*** UNITS ***", "SELECT UnitID, UnitDesc FROM tblUNITS ORDER BY 1",
          [](const dao::Reader& row) { return row.Get(0).TextOr() + "\t" + row.Get(1).TextOr(); });
  section("*** UNIT GROUPS ***", "SELECT UnitComponent, UnitID FROM tblUNITGROUPS ORDER BY 1, 2",
          [](const dao::Reader& row) { return row.Get(0).TextOr() + "\t" + row.Get(1).TextOr(); });
  section("*** UNIT DEFAULTS ***",
          "SELECT Component, GroupFlags, UnitComponent, UnitDefault FROM tblUNITDEFAULTS WHERE UnitComponent NOT IN "
          "('MONY', 'M-MONY') ORDER BY Component, GroupFlags, UnitComponent",
          [&](const dao::Reader& row) {
            const std::string component = row.Get(0).TextOr();
            // The flags are written as set names joined by "+", since TABs already separate the
            // fields of the line.
            return component + "\t" +
                   facts.SetList(component, static_cast<std::int32_t>(row.GetLong(1)), true, '+') + "\t" +
                   row.Get(2).TextOr() + "\t" + row.Get(3).TextOr();
          });
  section("*** CAPUNIT DEFAULTS ***",
          "SELECT Component, GroupFlags, CapUnitDefault FROM tblCAPUNITDEFAULTS ORDER BY Component, GroupFlags",
          [&](const dao::Reader& row) {
            const std::string component = row.Get(0).TextOr();
            // A Null default leaves the last field empty instead of writing 0. Other values get
            // the shortest text that reads back the same.
            return component + "\t" +
                   facts.SetList(component, static_cast<std::int32_t>(row.GetLong(1)), true, '+') + "\t" +
                   (row.IsNull(2) ? std::string() : Number(row.GetDouble(2), false));
          });
  return text;
}

}  // namespace scengen
