#pragma once
// What the region picker holds and decides, without its window: the names offered with their
// pictures and ticks, the two counts, which buttons may be pressed, the read-only mode and the
// result of OK. The counts are 16-bit, as the picker's callers expect: a list holds at most 32767
// names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/keyed_collection.h"

namespace dao {
class Database;
}
namespace ui {
class Prompt;
}

namespace regions {

struct PickerEntry {
  std::string name;                   // text and key
  std::optional<std::int16_t> image;  // picture number of the main window's image list; none in the other family
  bool ticked = false;
};

struct PickerButtons {
  bool selectAll = false;
  bool selectNone = false;
  bool ok = false;
  bool cancel = true;
  bool operator==(const PickerButtons&) const = default;
};

inline constexpr const char* kReadOnlyPickerMessage = "This is a read-only display of the Regions comprising this Case.";

class RegionPicker {
 public:
  // Empties the list and offers the names in order, each with the picture of its tblRegions row of
  // `db` in the TIMES family (`timesFamily`; 16 for a name without a row). A name listed twice
  // (letter case ignored) raises. The ticked count is left for the next recount.
  void PopulateLV(dao::Database& db, bool timesFamily, const std::vector<std::string>& regions);
  // Ticks the listed names among `regions`, passes over the others, then recounts. The last name
  // ticked becomes the selected (highlighted) entry.
  void SelectRegions(const std::vector<std::string>& regions);
  // "Select All" and "Deselect All".
  void SelectAllRegions();
  void SelectNoRegions();
  void CountCheckedRegions();
  // The user changed the tick of an entry to `ticked`; returns the tick it keeps. In read-only
  // mode the change is undone and the read-only message shown.
  bool ItemCheck(ui::Prompt& prompt, size_t entry, bool ticked);
  // The window was shown: OK has not been pressed in it yet.
  void Shown();
  // OK: the ticked names in list order, each keyed by itself, become RegionsSelected.
  void OK();

  const std::vector<PickerEntry>& Entries() const { return entries_; }
  std::optional<size_t> SelectedEntry() const { return selectedEntry_; }
  PickerButtons Buttons() const;

  bool AllRegionsSelected() const { return tickedCount_ == listedCount_; }
  bool NoRegionsSelected() const { return tickedCount_ == 0; }
  // True when anything is ticked: a truth value, not a count.
  bool NumberRegionsSelected() const { return tickedCount_ != 0; }
  bool OKPressed() const { return okPressed_; }
  // The names ticked at the last OK; empty before the first.
  const dao::KeyedCollection<std::string>& RegionsSelected() const { return regionsSelected_; }

  // Read-only mode: every change of a tick is undone with a message.
  bool ListViewItemCheckDisabled = false;

 private:
  void SetAllTicks(bool ticked);

  std::vector<PickerEntry> entries_;
  dao::KeyedCollection<size_t> positions_;  // entry position by name
  std::optional<size_t> selectedEntry_;
  std::int16_t listedCount_ = 0;
  std::int16_t tickedCount_ = 0;
  bool okPressed_ = false;
  dao::KeyedCollection<std::string> regionsSelected_;
};

}  // namespace regions
