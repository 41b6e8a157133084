#pragma once
// The origin-item combo cboOriginName of a copy or move: one entry per item and region in three
// columns (item, region, description), each keeping its item and region, so that the dialogs read
// the chosen origin without parsing the padded text.

#include <QComboBox>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"

namespace ui {
class Prompt;
}

namespace processes {

// Fills the combo with the origin items of the model (processes::OriginItemRows) and selects the entry of
// `item` in `region`, letter case ignored; none when `item` is empty or not listed. A failure shows
// its number and description (no icon) and leaves the entries added so far, none selected.
void PopulateOriginNameCombo(ui::Prompt& prompt, QComboBox* combo, const database::OpenModel& model,
                             const std::string& component, const std::string& scenario, const std::string& item,
                             const std::string& region, const std::vector<std::string>& regions,
                             std::int32_t groupFlags);

struct ItemAndRegion {
  std::string item;
  std::string region;
};
// The item and region of an entry; nothing for an index without an entry.
std::optional<ItemAndRegion> OriginOfEntry(const QComboBox* combo, int index);

}  // namespace processes
