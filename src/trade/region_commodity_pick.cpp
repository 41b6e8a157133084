/*
 * Turns a matrix cell's list entries into lines with descriptions and lets the user pick one.
 * RegionCommodityLines gives one line per entry, blank for an unknown commodity;
 * PickRegionCommodity drops the blank ones, marks the cell's commodity and returns the chooser's
 * answer. The database work runs under ReportedInDialog, so a failure there is shown and ends in
 * no pick.
 */
#include "trade/region_commodity_pick.h"

#include <map>

#include "core/text_helpers.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "trade/reported.h"

namespace trade {

namespace {

constexpr size_t kNameField = 16;

// The name up to its first blank, as the pick list gives it back.
std::string NameOfLine(std::string_view line) { return std::string(line.substr(0, line.find(' '))); }

}  // namespace

std::vector<std::string> RegionCommodityLines(dao::Database& db, std::string_view region,
                                              const std::vector<std::string>& entries) {
  // Keys ignore letter case, so an entry finds its row however the case differs; emplace keeps the
  // first of two such items.
  std::map<std::string, std::string, dao::LessNoCase> descriptions;
  for (auto row = db.OpenReader("SELECT Item, Description FROM tblITEMS WHERE Region = ? ORDER BY Item",
                                {dao::Value(region)});
       row.Next();)
    descriptions.emplace(row.Get(0).ToText(), row.Get(1).TextOr());

  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const std::string& entry : entries) {
    const auto found = descriptions.find(entry);
    if (found == descriptions.end()) {
      lines.emplace_back();
      continue;
    }
    std::string line = entry;
    // A name of 4 characters gets 12 blanks, so with the two added below its description starts
    // after 18 characters; a name longer than 16 pushes it further right.
    if (line.size() < kNameField) line.resize(kNameField, ' ');
    lines.push_back(line + "  " + found->second);
  }
  return lines;
}

std::optional<std::string> PickRegionCommodity(ui::Prompt& prompt, dao::Database& db, RegionCommodityChooser& chooser,
                                               std::string_view region, const std::vector<std::string>& entries,
                                               std::string_view currentText) {
  if (entries.empty() || entries.front().empty()) {
    prompt.Beep();
    return std::nullopt;
  }
  std::vector<std::string> lines;
  if (!ReportedInDialog(prompt, "PickRegionCommodity", [&] { lines = RegionCommodityLines(db, region, entries); }))
    return std::nullopt;

  std::vector<std::string> shown;
  int current = -1;
  const std::string currentName = modUtilities::TrimBlanks(currentText);
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    // The index counts only the lines already shown, so skipped empty ones do not shift the
    // selection.
    if (!currentName.empty() && dao::EqualsNoCase(NameOfLine(line), currentName)) current = static_cast<int>(shown.size());
    shown.push_back(line);
  }
  return chooser.Choose("Commodity Item Selection in region " + std::string(region), shown, current);
}

}  // namespace trade
