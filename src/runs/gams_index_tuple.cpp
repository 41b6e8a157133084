/*
 * Turns the regions and items of a data row into the quoted, padded labels that stand before the
 * values on a GAMS data line. The overload for a recordset only copies the fields it needs into a
 * ParamDataRow and leaves the formatting to the other, so both give the same text for the same
 * data.
 */
#include "runs/gams_index_tuple.h"

#include <array>
#include <string_view>

#include "core/windows1252.h"
#include "runs/stochastic_label.h"

namespace basGlob {

namespace {

constexpr std::int64_t kStochasticCluster = 81;

}  // namespace

// Gathers the components first and formats them afterwards. With itemNameWidth 8 each label takes
// 10 characters: COAL, "-" and GAS give 'COAL' and 4 blanks, a dot, then 'GAS' and 5 blanks, 21
// characters in all.
std::string BuildGamsIndexTuple(const runs::ParamDataRow& row, bool withBothRegions, bool withRegion,
                                int itemNameWidth) {
  // Views into the row's own strings, with room for two regions and six items.
  std::array<std::string_view, 8> components;
  size_t count = 0;
  if (withBothRegions || withRegion) components[count++] = row.region;
  if (withBothRegions) components[count++] = row.region2;
  for (const std::string& item : row.items) components[count++] = item;
  // Declared outside the branch because a component may come to view it; it must live until the
  // tuple is built.
  std::string stochasticLabel;
  if (row.cluster6.LongOr(0) == kStochasticCluster) {
    stochasticLabel = modRunModelUtils::StochasticItemToGamsLabel(components[count - 1]);
    components[count - 1] = stochasticLabel;
  }

  const size_t labelWidth = static_cast<size_t>(itemNameWidth) + 2;
  std::string tuple;
  tuple.reserve(count * (labelWidth + 1));
  for (size_t i = 0; i < count; ++i) {
    const std::string_view component = components[i];
    if (component == "-" || component == "_") continue;
    // Tests the tuple and not the index, so a component left out at the front leaves no leading
    // dot.
    if (!tuple.empty()) tuple += '.';
    tuple += '\'';
    tuple += component;
    tuple += '\'';
    // Counts characters, not bytes, so that a letter stored in several bytes does not shorten the
    // padding. The 2 stands for the quotes. A label that is too long is neither cut nor padded.
    const size_t characters = core::CharacterCount(component) + 2;
    if (characters < labelWidth) tuple.append(labelWidth - characters, ' ');
  }
  return tuple;
}

std::string BuildGamsIndexTuple(const dao::Recordset& row, bool withBothRegions, bool withRegion, int itemNameWidth) {
  runs::ParamDataRow data;
  // The regions are read only when asked for, so a Null in an unused one does no harm.
  if (withBothRegions || withRegion) data.region = row.Get("Region").ToText();
  if (withBothRegions) data.region2 = row.Get("Region2").ToText();
  for (size_t i = 0; i < data.items.size(); ++i) data.items[i] = row.Get("Item" + std::to_string(i + 1)).ToText();
  data.cluster6 = row.Get("Cluster6");
  return BuildGamsIndexTuple(data, withBothRegions, withRegion, itemNameWidth);
}

}  // namespace basGlob
