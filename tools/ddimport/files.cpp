/*
 * Builds the output texts as whole strings from a finished Conversion; nothing here opens a file.
 * ScenarioFileText does most of the work: it writes the header and the regions, then items and
 * data region by region, then the trade records, and a region2 of "-" is what sends a record to a
 * regional section instead of a trade one. StampHeader fills the date and time that
 * ScenarioFileText prints, so it has to run first.
 */
#include "ddimport/files.h"

#include <charconv>
#include <ctime>

#include "core/text_helpers.h"
#include "exchange/scenario_file_format.h"

namespace ddimport {

namespace {

constexpr const char* kTab = "\t";

// Puts the TAB between fields only, and an empty field keeps its place: {"MONEY", ""} gives MONEY,
// a TAB and the line end.
std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line += kTab;
    line += fields[i];
  }
  return line + '\n';
}

// Each name brings its own leading TAB, so the result can follow a section heading directly; with
// no regions the heading stands alone.
std::string RegionList(const Conversion& conversion) {
  std::string text;
  for (const RegionSection& region : conversion.regions) text += kTab + region.name;
  return text;
}

void AppendComment(std::string& text) { text += "Comment:\nEnd Comment:\n*\n"; }

std::string SetsLine(const std::vector<std::string>& names) {
  std::string line = "Sets:";
  for (const std::string& name : names) line += kTab + name;
  return line + '\n';
}

void AppendItems(std::string& text, const ItemNames& items) {
  // An empty item still adds its TAB, so the columns after it do not shift.
  for (const std::string& item : items) (text += kTab) += item;
}

// The values must follow the order of the "Time Periods:" line, as nothing else ties them to their
// years. With periods 2020 and 2030, no code and 5 in 2030, the text gains TAB, TAB, null, TAB, 5.
void AppendValues(std::string& text, const TimeSeriesRecord& record, const std::vector<int>& periods, int digits) {
  text += kTab;
  if (record.ieCode) text += FormatNumber(*record.ieCode, digits);
  for (const int year : periods) {
    text += kTab;
    const double* value = record.values.Find(year);
    text += value ? FormatNumber(*value, digits) : "null";
  }
}

// One data line: the parameter, the regions in a trade section, the items and the values.
template <typename Record, typename Values>
void AppendRecord(std::string& text, const Record& record, bool trade, Values values) {
  text += record.parameter;
  // A regional section names its region in the heading, so only trade lines spell out their two
  // regions.
  if (trade) ((((text += kTab) += record.region) += kTab) += record.region2);
  AppendItems(text, record.items);
  values(record);
  text += '\n';
}

}  // namespace

std::string FormatNumber(double value, int digits) {
  if (value == 0) return "0";  // also -0
  // The shortest form of a double takes at most 24 characters, and the other form at most digits +
  // 7.
  char buffer[64];
  // For 1234.5, digits 0 gives "1234.5" and digits 3 gives "1.23e+03", as the exponent form takes
  // over once the number has more integer places than digits.
  const auto result = digits > 0
                          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits)
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ScenarioFileText(const Conversion& conversion, const ScenarioHeader& header, int digits) {
  std::string text;
  // Only an estimate to spare reallocations; a wrong guess costs time, not content. 1000 time
  // series over 10 periods reserve 1000 * (80 + 100) = 180000 bytes plus the rest.
  text.reserve(conversion.timeSeries.size() * (80 + 10 * conversion.periods.size()) +
               conversion.timeIndependent.size() * 80 + 4096);
  text += "*** SCENARIO ***" + RegionList(conversion) + '\n';
  text += "Creation Date:\t" + header.date + kTab + header.time + '\n';
  // A file name in these fields may hold a line break or a TAB: each stays one field of its line.
  text += "Created By:\t" + modUtilities::ControlCharactersShown(header.createdBy) + '\n';
  text += "ZORVEL Version:\t" + header.version + '\n';
  text += "Scenario:\t" + header.scenario + kTab + modUtilities::ControlCharactersShown(header.description) + '\n';
  text += "Time Periods:\t0";
  for (const int year : conversion.periods) text += kTab + std::to_string(year);
  text += "\nComment:\n\nEnd Comment:\n\n";

  text += "*** REGIONS ***" + RegionList(conversion) + '\n';
  for (const RegionSection& region : conversion.regions) {
    // Such a region gets no declaration, yet it stays in the headings and still has its item and
    // data sections below. Convert leaves 0 for a region that entries name but no region set
    // declares.
    if (region.flags == 0) continue;
    text += "Region:\t" + region.name + kTab + exchange::OldLayoutDescription(region.description) + '\n';
    text += SetsLine(region.sets);
    AppendComment(text);
  }

  // Both lambdas append to the captured text, so AppendRecord must be given that same string for
  // the values to land behind the items.
  const auto timeSeriesValues = [&](const TimeSeriesRecord& r) { AppendValues(text, r, conversion.periods, digits); };
  const auto value = [&](const TimeIndependentRecord& r) { (text += kTab) += FormatNumber(r.value, digits); };
  for (const RegionSection& region : conversion.regions) {
    text += "*** ITEMS ***\t" + region.name + '\n';
    for (const ItemDeclaration& item : region.items) {
      text += "Item:\t" + item.component + kTab + item.name + kTab + exchange::OldLayoutDescription(item.description) +
              '\n';
      text += SetsLine(item.sets);
      text += "Units:";
      for (const auto& [component, unit] : item.units) text += kTab + component + "=\t" + unit;
      text += '\n';
      AppendComment(text);
    }
    text += "\n*** TS DATA ***\t" + region.name + '\n';
    // Each region scans the full list, which keeps the records in their given order; the time
    // grows with regions times records.
    for (const TimeSeriesRecord& record : conversion.timeSeries)
      if (record.region == region.name && record.region2 == "-") AppendRecord(text, record, false, timeSeriesValues);
    text += "\n*** TID DATA ***\t" + region.name + '\n';
    for (const TimeIndependentRecord& record : conversion.timeIndependent)
      if (record.region == region.name && record.region2 == "-") AppendRecord(text, record, false, value);
    text += '\n';
  }

  text += "*** TS TRADE ***" + RegionList(conversion) + '\n';
  for (const TimeSeriesRecord& record : conversion.timeSeries)
    if (record.region2 != "-") AppendRecord(text, record, true, timeSeriesValues);
  text += "\n*** TID TRADE ***" + RegionList(conversion) + '\n';
  for (const TimeIndependentRecord& record : conversion.timeIndependent)
    if (record.region2 != "-") AppendRecord(text, record, true, value);
  text += '\n';
  return text;
}

std::string UnitsFileText(const Conversion& conversion) {
  std::string text = "*** UNIT COMPONENTS ***\n*** UNITS ***\n";
  for (const Unit& unit : conversion.units) text += Join({unit.id, unit.description});
  text += "*** UNIT GROUPS ***\n";
  for (const auto& [component, unit] : conversion.unitGroups) text += Join({component, unit});
  return text + "*** UNIT DEFAULTS ***\n*** CAPUNIT DEFAULTS ***\n";
}

std::string CheckFileText(const Conversion& conversion) {
  std::string text;
  // The length is in bytes, as size() counts them.
  for (const std::string& item : conversion.longItems) text += Join({"ITEM", item, std::to_string(item.size())});
  for (const std::string& region : conversion.longRegions)
    text += Join({"REGION", region, std::to_string(region.size())});
  // Written even when no single money unit was found; the second field is then empty.
  text += Join({"MONEY", conversion.money});
  for (const auto& [symbol, tuple] : conversion.otherCurrency) text += Join({"OTHERCUR", symbol, tuple});
  for (const auto& [currency, entries] : conversion.currencies)
    text += Join({"CURRENCY", currency, std::to_string(entries)});
  return text;
}

std::string AccountText(const Conversion& conversion) {
  std::string text = Join({"SYMBOL", "READ", "WRITTEN", "NOT HELD"});
  for (const SymbolAccount& a : conversion.accounts)
    text += Join({a.symbol, std::to_string(a.read), std::to_string(a.written), std::to_string(a.notHeld)});
  for (const NotHeld& n : conversion.notHeld) text += Join({"NOT HELD", n.symbol, std::to_string(n.entries), n.reason});
  for (const NotHeld& w : conversion.warnings) text += Join({"WARNING", w.symbol, std::to_string(w.entries), w.reason});
  return text;
}

void StampHeader(ScenarioHeader& header) {
  // One reading of the clock serves both fields, so the date and the time cannot fall on different
  // sides of midnight.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  char time[16];
  std::strftime(date, sizeof date, "%Y/%m/%d", &local);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  header.date = date;
  header.time = time;
}

}  // namespace ddimport
