#pragma once
// What one data tab's item selector holds that other parts of the program read and write: the
// tab's component and item positions, the current item and the selection as the grids read them,
// the out-of-date and filter flags, and the settings kept once for the Results mode and once for
// the two data modes. The data page's selector (selector/forms/c_selector.h) adds the tab's
// controls and its operations; the grid controllers see their selector through this class.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "platform/dao/keyed_collection.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "selector/data_modes.h"

class CTable;

namespace database {
struct OpenModel;
}

namespace selector {

// The grids a tab shows (the grid-view combo's entries).
inline constexpr int kTimeSeriesGridOnly = 0;
inline constexpr int kTimeIndependentGridOnly = 1;
inline constexpr int kBothGrids = 2;

class SelectorState {
 public:
  // The data mode shown (0 none, 1 Edit Data, 2 Browse Data, 3 Results), read at each call.
  using DataModeOf = std::function<int()>;

  // The selector of the tab at `parentsTabIndex` (for the results selector "R", the parameter
  // tab's); nothing is read from the database. `dataMode` chooses the settings of the current mode;
  // `family` is the settings' family constants, which outlive the selector.
  SelectorState(std::string component, const core::FamilyConstants& family, bool hasDefaultUnits, int parentsTabIndex,
                DataModeOf dataMode);
  virtual ~SelectorState();
  SelectorState(const SelectorState&) = delete;
  SelectorState& operator=(const SelectorState&) = delete;

  // --- Public variables, under the names the rest of the program uses ---
  int miParentsTabIndex = 0;
  int m_cboClusterListIndex = -1;  // the cluster entry last applied to the grids
  std::string m_s1;                // the tab's item position, read by the grids
  std::string msItemRegion;        // the current item of the list: item "!" region
  // The selection as the grids' condition, with the tab's item column and with the bare "Item".
  dao::BoundSql msSQLRegionItemsForSpreadRecordSource;
  dao::BoundSql msSQLRegionItemsWithoutSpecificItemNumber;
  bool mbMultipleItemsSelected = false;
  bool mbAllItemsSelected = false;
  int miNumItemsSelected = 0;
  bool mbHideRegionColChecked = false;
  // The selection: per region its collection (the region, then its items), keyed by region; and
  // the regions.
  dao::KeyedCollection<std::vector<std::string>> mcolRegionItemsSelected;
  dao::KeyedCollection<std::string> mcolRegionsSelected;
  std::string msNamedGroupsFilterName;  // the named items filter last applied
  std::string msNamedGroupsFilterNameAndDesc;
  // The unordered item keys (InnerItem, InnerRegion) of the named filter's included processes.
  dao::BoundSql m_sqlItemKeys;
  bool mbUseTblRulesTempInSpreadRecordSource = false;

  // The tab's grid controller whose id is the name exactly ("vasT", "vasTID"); nullptr when none.
  virtual CTable* FindCtable(std::string_view sTableName) const;
  // Shows the "M" marks of the keys registered since they were last shown, in the tab's list.
  virtual void DisplayModifiedItemIndicators() {}
  // The applicability marks of the cluster entries, the current one only when bCurrentOnly (the
  // data page's selector keeps them).
  virtual void UpdateCombo2(bool /*bCurrentOnly*/) {}

  // --- Identity ---
  const std::string& Component() const { return msComponent; }
  const std::string& ComponentChar() const { return msComponent; }
  const std::string& ComponentDescription() const { return msComponentDescription; }
  const std::string& ComponentTruePlural() const { return msComponentTruePlural; }
  const std::string& CurrentItem() const { return msItemRegion; }
  bool HasDefaultUnits() const { return mbHasDefaultUnits; }
  // The index column of the tab's items ("1" .. "6"), empty when they stand in none.
  const std::string& ClusterItemPos() const { return msItemPos[0]; }
  // The related item position of the item deletion; "999" when there is none.
  const std::string& RelatedItemPos() const { return msItemPos[1]; }

  // --- Flags ---
  // Out of date: the list is rebuilt when the tab is next shown.
  bool IsDirty() const { return mbIsDirty; }
  void SetIsDirty(bool dirty) { mbIsDirty = dirty; }
  bool RebuildFilter() const { return mbRebuildFilter; }
  void SetRebuildFilter(bool rebuild) { mbRebuildFilter = rebuild; }
  bool DisableFilterRefresh() const { return mbDisableFilterRefresh; }
  void SetDisableFilterRefresh(bool disable) { mbDisableFilterRefresh = disable; }

  // --- Settings of the current data mode (the data mode when called) ---
  int SpreadSheetView() const;  // kTimeSeriesGridOnly, kTimeIndependentGridOnly or kBothGrids
  bool FilterApplied() const;
  void SetFilterAppliedForCurrentMode(bool applied);
  void SetFilterIsBothModes(bool bothModes);
  const std::string& FilterName() const;
  void SetFilterName(const std::string& name);
  const std::string& FilterDescription() const;
  void SetFilterDescription(const std::string& description);
  const std::string& FilterRowComp() const;
  void SetFilterRowComp(const std::string& rowComparison);
  // The same for a given mode: 3 the Results mode, any other value the data modes.
  const std::string& FilterNameForDataMode(int dataMode) const;
  void SetFilterNameForDataMode(int dataMode, const std::string& name);
  void SetFilterDescriptionForDataMode(int dataMode, const std::string& description);
  void SetFilterRowCompForDataMode(int dataMode, const std::string& rowComparison);

  // Whether the settings the tab was made with are the TIMES family's.
  bool TimesFamily() const { return core::IsTimesFamily(family_); }

  // --- The tab (the component letter, letter case counting) ---
  bool IsOnGlobalTab() const { return msComponent == "G"; }
  bool IsOnEnergyTab() const { return msComponent == "E"; }
  bool IsOnMaterialTab() const { return msComponent == "L"; }
  bool IsOnDemandTab() const { return msComponent == "D"; }
  bool IsOnEmissionTab() const { return msComponent == "M"; }
  bool IsOnTechnologyTab() const { return msComponent == "T"; }
  bool IsOnCommGroupTab() const;  // "D" in the TIMES family
  bool IsOnConstraintTab() const { return msComponent == "C"; }
  bool IsOnTaxsubTab() const { return msComponent == "A"; }
  bool IsOnStochasticTab() const { return msComponent == "S"; }
  bool IsOnParameterTab() const { return msComponent == "P" || msComponent == "R"; }
  bool IsOnTradeTab() const { return msComponent == "H"; }
  bool IsOnTimeSliceTab() const { return msComponent == "W"; }

  // Whether the regions of the selection hold the library region, and any other region.
  struct SelectedRegionKinds {
    bool library = false;
    bool other = false;
  };
  SelectedRegionKinds ClassifySelectedRegions() const;

  // --- The selection and the modified-item register ---
  // The region's collection of the selection (the region, then its items), made when absent.
  std::vector<std::string>& GetOrAddRegionCollection(const std::string& region);
  // The SQL condition of the selection, regions and items bound in list order: per region
  // "(Region=?AND (Item<itemPos> IN (?,?)))" joined by "OR" and enclosed; on the parameter tabs
  // "Parameter IN (?,?)"; on the trade tab "Item<m_s1> IN (?,?)". No selection gives
  // "TID = False AND False" on the parameter tabs, "False" elsewhere.
  dao::BoundSql BuildSelectedItemsInList(const std::string& itemPos) const;
  // 'A','B': the items of one region's collection; 'R1','R2': the regions of the selection.
  static std::string BuildCommaStringFromItemsInOneRegionsCollection(const std::vector<std::string>& regionItems);
  std::string BuildCommaStringFromRegionsInCollections() const;
  // Remembers a key the grids edited (item "!" region, a parameter, a region on the trade tab)
  // for the next marks pass; each key once; nothing while BASE is the edited scenario.
  void RegisterRegionItemModifiedDirty(const std::string& strItemRegion, const std::string& editScenario);
  // The OR and the AND of the set flags that the selected items have in BASE and the scenario
  // (tblSETS); 0 and 2147483647 when there is none.
  void GetFlagsSelORandAND(dao::Database& db, const std::string& scenario, std::int32_t& lFlagsSelOR,
                           std::int32_t& lFlagsSelAND) const;
  // On a parameter tab, the grids the selected parameters need: 0 time-series parameters only,
  // 2 both kinds, 1 no time-series parameter.
  int ParameterSheetViewForSelection(dao::Database& db) const;
  const dao::KeyedCollection<std::string>& RegisteredModifiedKeys() const { return mcolRegionItemsModifiedDirty; }

 protected:
  struct ModeSettings {
    int spreadSheetView = kTimeSeriesGridOnly;
    bool filterApplied = false;
    bool filterIsBothModes = false;
    std::string filterName;
    std::string filterDescription;
    std::string filterRowComp;
  };
  ModeSettings& SettingsForDataMode(int dataMode);
  const ModeSettings& SettingsForDataMode(int dataMode) const;
  ModeSettings& CurrentSettings();
  const ModeSettings& CurrentSettings() const;
  // Stores the view for the current mode, 1 as 1, 2 as 2, anything else as 0, and returns it.
  int StoreSpreadSheetView(int view);
  // The component's description and true plural from the lookups the model loaded at open.
  void TakeComponentTexts(const database::OpenModel& model);

  // The list's items query; none until the list is built.
  std::optional<dao::Recordset> m_rsItems;
  bool mbHasItems = false;
  bool mbItemClickPending = false;
  std::int32_t mlSetsFilterFlags = 0;  // the flag of the Sets entry last applied
  // The keys edited since the modified-item marks were last shown.
  dao::KeyedCollection<std::string> mcolRegionItemsModifiedDirty;

 private:
  std::string msComponent;
  std::string msComponentDescription;
  std::string msComponentTruePlural;
  std::string msItemPos[2];
  const core::FamilyConstants& family_;
  DataModeOf dataMode_;
  bool mbHasDefaultUnits = false;
  bool mbIsDirty = false;
  bool mbRebuildFilter = false;
  bool mbDisableFilterRefresh = false;
  ModeSettings dataModes_;
  ModeSettings results_;
};

}  // namespace selector
