/*
 * Keeps a tab's filter and grid-view settings in two sets, one for the Results mode and one shared
 * by the other modes. The accessors without a mode ask the mode function at every call and so
 * follow a mode switch by themselves, while the ForDataMode variants reach either set whatever is
 * shown. The constructor fixes the tab's component and item positions, from which the tab tests
 * and the SQL conditions are derived. The component's texts stay empty until TakeComponentTexts is
 * called with an open model.
 */
#include "selector/selector_state.h"

#include <utility>

#include "database/component_lookups.h"
#include "platform/dao/nocase.h"
#include "selector/item_positions.h"

namespace selector {

namespace {

// ClassifySelectedRegions compares with this name ignoring letter case.
constexpr const char* kLibraryRegion = "_LIBRARY";

}  // namespace

SelectorState::SelectorState(std::string component, const core::FamilyConstants& family, bool hasDefaultUnits,
                             int parentsTabIndex, DataModeOf dataMode)
    : miParentsTabIndex(parentsTabIndex),
      msComponent(std::move(component)),
      family_(family),
      dataMode_(std::move(dataMode)),
      mbHasDefaultUnits(hasDefaultUnits) {
  // Only the data modes start with both grids; the Results settings keep their default, the
  // time-series grid.
  dataModes_.spreadSheetView = kBothGrids;
  // The member is used because the parameter was moved from above. The positions depend on the
  // family as well as the component, so both must be set before this line.
  const ItemPositions positions = ItemPositionsOf(msComponent, TimesFamily());
  msItemPos[0] = positions.own;
  msItemPos[1] = positions.related;
  // Starts as the tab's own position, but it is a public variable of its own: a later change to it
  // does not alter ClusterItemPos, while it does alter the trade condition in
  // BuildSelectedItemsInList.
  m_s1 = msItemPos[0];
}

SelectorState::~SelectorState() = default;

// The base class has no grids; a selector that has them overrides this, so callers must expect
// nullptr.
CTable* SelectorState::FindCtable(std::string_view) const { return nullptr; }

// Every value other than kResults, including 0 for no mode, leads to the shared data-mode
// settings, so a filter set while editing also applies while browsing.
SelectorState::ModeSettings& SelectorState::SettingsForDataMode(int dataMode) {
  return dataMode == kResults ? results_ : dataModes_;
}

const SelectorState::ModeSettings& SelectorState::SettingsForDataMode(int dataMode) const {
  return dataMode == kResults ? results_ : dataModes_;
}

// The reference belongs to the mode at the time of the call; one kept across a mode switch would
// still point to the earlier mode's settings.
SelectorState::ModeSettings& SelectorState::CurrentSettings() { return SettingsForDataMode(dataMode_()); }

const SelectorState::ModeSettings& SelectorState::CurrentSettings() const {
  return SettingsForDataMode(dataMode_());
}

int SelectorState::SpreadSheetView() const { return CurrentSettings().spreadSheetView; }

int SelectorState::StoreSpreadSheetView(int view) {
  // Other values fall back to the time-series grid, so the stored view is always one of the three
  // known ones; the result tells the caller what was really stored.
  const int stored = view == kTimeIndependentGridOnly || view == kBothGrids ? view : kTimeSeriesGridOnly;
  CurrentSettings().spreadSheetView = stored;
  return stored;
}

bool SelectorState::FilterApplied() const { return CurrentSettings().filterApplied; }

void SelectorState::SetFilterAppliedForCurrentMode(bool applied) { CurrentSettings().filterApplied = applied; }

// Only the current mode's settings get the flag; the other set is not touched.
void SelectorState::SetFilterIsBothModes(bool bothModes) { CurrentSettings().filterIsBothModes = bothModes; }

const std::string& SelectorState::FilterName() const { return CurrentSettings().filterName; }

void SelectorState::SetFilterName(const std::string& name) { CurrentSettings().filterName = name; }

const std::string& SelectorState::FilterDescription() const { return CurrentSettings().filterDescription; }

void SelectorState::SetFilterDescription(const std::string& description) {
  SetFilterDescriptionForDataMode(dataMode_(), description);
}

const std::string& SelectorState::FilterRowComp() const { return CurrentSettings().filterRowComp; }

void SelectorState::SetFilterRowComp(const std::string& rowComparison) {
  SetFilterRowCompForDataMode(dataMode_(), rowComparison);
}

const std::string& SelectorState::FilterNameForDataMode(int dataMode) const {
  return SettingsForDataMode(dataMode).filterName;
}

void SelectorState::SetFilterNameForDataMode(int dataMode, const std::string& name) {
  SettingsForDataMode(dataMode).filterName = name;
}

void SelectorState::SetFilterDescriptionForDataMode(int dataMode, const std::string& description) {
  SettingsForDataMode(dataMode).filterDescription = description;
}

void SelectorState::SetFilterRowCompForDataMode(int dataMode, const std::string& rowComparison) {
  SettingsForDataMode(dataMode).filterRowComp = rowComparison;
}

bool SelectorState::IsOnCommGroupTab() const { return msComponent == "D" && TimesFamily(); }

SelectorState::SelectedRegionKinds SelectorState::ClassifySelectedRegions() const {
  SelectedRegionKinds kinds;
  // A selection with the library region and another region sets both flags, and an empty selection
  // sets neither.
  for (const auto& region : mcolRegionsSelected)
    (dao::EqualsNoCase(region.item, kLibraryRegion) ? kinds.library : kinds.other) = true;
  return kinds;
}

void SelectorState::TakeComponentTexts(const database::OpenModel& model) {
  msComponentDescription = basGlob::GetComponentDescription(model, msComponent);
  msComponentTruePlural = basGlob::GetComponentTruePlural(model, msComponent);
}

}  // namespace selector
