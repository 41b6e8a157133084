/*
 * Fills and saves the widths of the data grids' columns, indexed by column kind. Loading takes a
 * width from the user settings or from StandardWidth, and saving writes the positive widths back
 * as text under the same keys. Saving, and loading of the standard widths, ask the open model
 * whether the option-code column applies.
 */
#include "database/grid_column_widths.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "platform/settings/user_settings.h"

namespace ListUtils {

namespace {

constexpr const char* kSection = "Columns";
constexpr int kIEOptionCodeKind = 14;

// The position in this list is the column kind, so a reordered entry would read another column's
// stored width.
constexpr std::array<const char*, 15> kKeys = {
    "STATUS_COL",       "SCENARIO_COL",     "PARAMETER_COL",    "DECIMALS_COL",     "REGION_COL",
    "REGION2_COL",      "FIRST_ITEM_COL",   "FIRST_ITEM_COL+1", "FIRST_ITEM_COL+2", "FIRST_ITEM_COL+3",
    "FIRST_ITEM_COL+4", "FIRST_ITEM_COL+5", "TSDATA",           "TIDDATA",          "IEOPTCODE"};

double StandardWidth(int kind, const database::OpenModel* model) {
  switch (kind) {
    case 0: return 4;
    // A ScenarioNameWidth of 16 gives 16 * 9 / 8 = 18; the 9.0 keeps fractions for other values.
    case 1: return model ? model->ScenarioNameWidth * 9.0 / 8.0 : 0;
    case 2: return 15;
    case 3: return 2;
    case 4: case 5: case 12: case 13: return 9;
    case kIEOptionCodeKind: return 6;
    default: return 10;  // Item1 to Item6
  }
}

// The number the text begins with, blanks skipped; 0 when it begins with none.
double LeadingNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && std::isfinite(value) ? value : 0;
}

bool HasIEOptionCodeColumn(const database::OpenModel* model) { return model && model->Flags.IEColumn; }

}  // namespace

void LoadGridColumnWidths(std::array<double, 18>& widths, const database::OpenModel* model, int source) {
  // Set apart from the loop, which starts at kind 1, so no stored text can change it.
  widths[0] = StandardWidth(0, model);
  for (int kind = 1; kind <= kIEOptionCodeKind; ++kind) {
    if (source == 1) {
      const std::string fallback = core::GeneralNumberText(StandardWidth(kind, model));
      const double stored = LeadingNumber(settings::GetSetting(kSection, kKeys[kind], fallback));
      // A stored "12.5" is kept, while "abc" (read as 0) and "-3" give way to the standard width.
      widths[kind] = stored > 0 ? stored : StandardWidth(kind, model);
    } else if (kind != kIEOptionCodeKind || HasIEOptionCodeColumn(model)) {
      // Without the option-code column, slot 14 keeps what it held before.
      widths[kind] = StandardWidth(kind, model);
    }
  }
}

void SaveGridColumnWidths(const std::array<double, 18>& widths, const database::OpenModel* model) {
  const int last = HasIEOptionCodeColumn(model) ? kIEOptionCodeKind : kIEOptionCodeKind - 1;
  for (int kind = 0; kind <= last; ++kind)
    if (widths[kind] > 0) settings::SaveSetting(kSection, kKeys[kind], core::GeneralNumberText(widths[kind]));
}

}  // namespace ListUtils
