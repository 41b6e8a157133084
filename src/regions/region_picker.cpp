/*
 * Keeps the offered names with their ticks and derives the button states and the selected names
 * from them. PopulateLV comes first, because the later calls find names through the positions it
 * records. The ticked count is stored rather than computed on demand, so whatever changes a tick
 * must also bring the count up to date.
 */
#include "regions/region_picker.h"

#include <limits>

#include "database/model_family.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace regions {

namespace {

constexpr std::int16_t kPlainRegionImage = 16;

}  // namespace

void RegionPicker::PopulateLV(dao::Database& db, bool timesFamily, const std::vector<std::string>& regions) {
  entries_.clear();
  positions_.Clear();
  selectedEntry_.reset();
  if (regions.size() > static_cast<size_t>(std::numeric_limits<std::int16_t>::max()))
    throw dao::DbError(dao::err::kOverflow, "Overflow", "region picker");
  std::optional<dao::Recordset> table;
  if (timesFamily && !regions.empty()) table = db.OpenTable("tblRegions", "PrimaryKey");
  for (const std::string& region : regions) {
    // The position is taken before the entry is appended, so it equals the entry's later index. A
    // duplicate name raises here, before a second entry exists.
    positions_.Add(region, entries_.size());
    PickerEntry entry{region, std::nullopt, false};
    if (table) {
      table->Seek("=", {dao::Value(region)});
      entry.image = table->NoMatch() ? kPlainRegionImage : modMARKAL_TIMES::GetRegionImageIndex(*table);
    }
    entries_.push_back(std::move(entry));
  }
  listedCount_ = static_cast<std::int16_t>(entries_.size());
}

void RegionPicker::SelectRegions(const std::vector<std::string>& regions) {
  for (const std::string& region : regions) {
    const size_t* position = positions_.Find(region);
    if (!position) continue;
    selectedEntry_ = *position;
    entries_[*position].ticked = true;
  }
  CountCheckedRegions();
}

void RegionPicker::SelectAllRegions() { SetAllTicks(true); }

void RegionPicker::SelectNoRegions() { SetAllTicks(false); }

void RegionPicker::SetAllTicks(bool ticked) {
  for (PickerEntry& entry : entries_) entry.ticked = ticked;
  // All ticks are now equal, so the count is known without a recount.
  tickedCount_ = ticked ? listedCount_ : 0;
}

void RegionPicker::CountCheckedRegions() {
  std::int16_t ticked = 0;
  for (const PickerEntry& entry : entries_) ticked += entry.ticked ? 1 : 0;
  tickedCount_ = ticked;
}

bool RegionPicker::ItemCheck(ui::Prompt& prompt, size_t entry, bool ticked) {
  if (ListViewItemCheckDisabled) {
    prompt.Say(kReadOnlyPickerMessage, ui::Buttons::OK, ui::Icon::Information);
    // Returns the stored tick, which lets the caller put its check box back.
    return entries_.at(entry).ticked;
  }
  entries_.at(entry).ticked = ticked;
  CountCheckedRegions();
  return ticked;
}

void RegionPicker::Shown() {
  okPressed_ = false;
  CountCheckedRegions();
}

void RegionPicker::OK() {
  // Built aside and moved in when complete, so the previous selection stays until then.
  dao::KeyedCollection<std::string> selected;
  for (const PickerEntry& entry : entries_)
    if (entry.ticked) selected.Add(entry.name, entry.name);
  regionsSelected_ = std::move(selected);
  okPressed_ = true;
}

// An empty list has both counts at 0, which leaves only Cancel enabled.
PickerButtons RegionPicker::Buttons() const {
  return {.selectAll = tickedCount_ != listedCount_, .selectNone = tickedCount_ != 0, .ok = tickedCount_ != 0,
          .cancel = true};
}

}  // namespace regions
