/*
 * Fills a combo with origin items and reads them back by entry. PopulateOriginNameCombo attaches a
 * list of two strings, item then region, to each entry, and OriginOfEntry unpacks it, so both must
 * agree on its size and order. The entry to select is looked up through OriginOfEntry once the
 * list is complete.
 */
#include "itemdialogs/forms/origin_name_combo.h"

#include <QStringList>

#include <exception>

#include "core/error_text.h"
#include "itemdialogs/item_lookups.h"
#include "platform/dao/nocase.h"
#include "platform/prompt/prompt.h"
#include "widgets/combo_helpers.h"

namespace processes {

void PopulateOriginNameCombo(ui::Prompt& prompt, QComboBox* combo, const database::OpenModel& model,
                             const std::string& component, const std::string& scenario, const std::string& item,
                             const std::string& region, const std::vector<std::string>& regions,
                             std::int32_t groupFlags) {
  combo->clear();
  try {
    for (const OriginItem& origin :
         OriginItemRows(database::DatabaseOf(model), component, scenario, regions, groupFlags)) {
      ListUtils::AddNameCodeDescriptionToCombo(combo, model.ItemNameWidth, origin.item, origin.region,
                                               origin.description);
      // Relies on the new entry standing last: with three entries the data goes to index 2.
      combo->setItemData(combo->count() - 1,
                         QStringList{QString::fromStdString(origin.item), QString::fromStdString(origin.region)});
    }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Say(std::to_string(info.number) + " " + info.description);
    combo->setCurrentIndex(-1);
    return;
  }
  int selected = -1;
  // Stops at the first match; an empty item skips the loop and leaves -1, which selects nothing.
  for (int i = 0; !item.empty() && i < combo->count() && selected < 0; ++i) {
    const auto origin = OriginOfEntry(combo, i);
    if (dao::EqualsNoCase(origin->item, item) && dao::EqualsNoCase(origin->region, region))
      selected = i;
  }
  combo->setCurrentIndex(selected);
}

std::optional<ItemAndRegion> OriginOfEntry(const QComboBox* combo, int index) {
  if (index < 0 || index >= combo->count()) return std::nullopt;
  const QStringList data = combo->itemData(index).toStringList();
  // An entry without attached data yields an empty list, and so no origin.
  if (data.size() != 2) return std::nullopt;
  return ItemAndRegion{data[0].toStdString(), data[1].toStdString()};
}

}  // namespace processes
