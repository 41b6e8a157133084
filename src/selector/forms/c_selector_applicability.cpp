// The selector's parameter applicability: the marks of its cluster entries, the parameter
// information of "?", the set memberships of "Sets?", the cluster chosen from the menu, and an
// edited process's capacity unit passed to the time-independent grid.
#include <QAction>
#include <QComboBox>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"
#include "selector/applicability.h"
#include "selector/cluster_marks.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/item_info.h"
#include "selector/library_lookups.h"

namespace {

// A field of the list query's current row; empty when the query lacks it.
std::string FieldText(const dao::Recordset& row, std::string_view field) {
  return row.FieldIndex(field) >= 0 ? row.Get(field).TextOr() : "";
}

}  // namespace

// Takes a snapshot of the mode, the selection and the query's current row for the applicability
// functions. The row must already be the right one, since nothing is moved here; without a current
// row the item, region and flags keep their defaults.
selector::ApplicabilityInputs CSelector::ApplicabilityOfCurrentItem() const {
  const database::OpenModel& openModel = m_frmHome.Model();
  selector::ApplicabilityInputs in;
  in.component = Component();
  in.dataMode = m_frmHome.DataMode();
  in.multipleSelected = mbMultipleItemsSelected;
  in.allSelected = mbAllItemsSelected;
  in.isGlobalParamField = openModel.Flags.IsGlobalParam;
  in.flexTSLAware = openModel.Flags.FlexTSLAware;
  // Results are held by case, the other modes by scenario, so the list of names follows the mode.
  in.scenarios = in.Results() ? m_frmHome.Selection().SelectedCaseNames() : m_frmHome.Selection().SelectedScenarioNames();
  if (m_rsItems && m_rsItems->IsOpen() && !m_rsItems->Bof() && !m_rsItems->Eof()) {
    in.item = FieldText(*m_rsItems, "Item");
    in.region = FieldText(*m_rsItems, "Region");
    in.groupFlags = selector::SetWordOf(CurrentGroupFlags());
  }
  return in;
}

void CSelector::UpdateCombo2(bool bCurrentOnly) {
  if (IsOnParameterTab()) return;
  bool found = false;
  // Must come before the marks are worked out, because GetClusterGroupInfo reads the item from the
  // query's current row. An empty item name means the list's current row.
  const bool positioned = PositionItemsRecordset("", "", found);
  // With entry 2 chosen, a call for the current entry only runs from 2 to 2; a call for all of 5
  // entries runs from 0 to 4.
  const int first = bCurrentOnly ? m_cboCluster->currentIndex() : 0;
  const int last = bCurrentOnly ? m_cboCluster->currentIndex() : m_cboCluster->count() - 1;
  if (!positioned) {
    // Without a current item no mark can hold for any cluster, so all entries are blanked even
    // when only the current one was asked for.
    for (int k = 0; k < m_cboCluster->count(); ++k) SetClusterMark(k, "");
    return;
  }
  if (m_frmHome.Model().LibraryRegionDatabase || first < 0) return;
  // When all items are selected the marks are blanked without working out each cluster's
  // applicability.
  for (int k = first; k <= last; ++k)
    SetClusterMark(k, mbAllItemsSelected ? "" : GetClusterGroupInfo(m_cboCluster->itemData(k).toInt()));
}

// The combo text is rewritten first and the same text goes to the cluster menu, so the two agree.
// A menu without that entry is left alone.
void CSelector::SetClusterMark(int entry, const std::string& mark) {
  const QString text = QString::fromStdString(
      selector::EntryWithMark(m_cboCluster->itemText(entry).toStdString(), mark));
  m_cboCluster->setItemText(entry, text);
  if (QAction* menuEntry = m_frmHome.LinkedItem(entry, false)) menuEntry->setText(text);
}

std::string CSelector::GetClusterGroupInfo(int nCluster) {
  return selector::GetClusterGroupInfo(
      Prompt(), Db(), ApplicabilityOfCurrentItem(), nCluster,
      [this](const std::string& itemPos) { return BuildSelectedItemsInList(itemPos); });
}

std::optional<selector::ParameterInformation> CSelector::GetClusterInfo2() {
  const int entry = m_cboCluster->currentIndex();
  if (entry < 0) return std::nullopt;
  return selector::GetClusterInfo2(Prompt(), Db(), ApplicabilityOfCurrentItem(), m_cboCluster->itemData(entry).toInt());
}

void CSelector::GetItemInfo() {
  if (!m_rsItems || !m_rsItems->IsOpen() || m_rsItems->Bof() || m_rsItems->Eof()) return;
  const dao::Recordset& row = *m_rsItems;
  dao::Database& db = Db();
  // On the commodity group tab the current item may be a plain commodity, which gets its own
  // message in place of the list of sets.
  if (IsOnCommGroupTab()) {
    const std::string region = FieldText(row, "Region"), item = FieldText(row, "Item");
    if (IsCommodityItem(region, item)) {
      Prompt().Say(selector::CommodityNotGroupText(item, region), ui::Buttons::OK, ui::Icon::Information);
      return;
    }
  }
  selector::ItemInfoInputs in;
  in.component = Component();
  in.componentDescription = ComponentDescription();
  in.item = FieldText(row, "Item");
  in.description = FieldText(row, "Description");
  in.region = FieldText(row, "Region");
  // The query's name column depends on the mode: CaseName in Results, ScenarioName otherwise.
  if (m_frmHome.DataMode() == selector::kResults) {
    in.scenarioLabel = "Case: ";
    in.scenario = FieldText(row, "CaseName");
  } else {
    in.scenario = FieldText(row, "ScenarioName");
  }
  in.groupFlags = selector::SetWordOf(CurrentGroupFlags());
  Prompt().Say(selector::ItemSetsText(db, in), ui::Buttons::OK, ui::Icon::Information);
}

bool CSelector::IsCommodityItem(const std::string& sRegion, const std::string& sItem) const {
  return selector::IsCommodityItem(Db(), sRegion, sItem);
}

void CSelector::ChangePageByMenu(int k) {
  if (k == m_cboClusterListIndex) return;
  m_cboCluster->setCurrentIndex(k);
  // The index is set first because ChangePage reads it from the combo. If a handler of the combo
  // has already applied the entry, this call finds nothing to do; while events are suppressed the
  // entry is chosen but the grids keep their cluster.
  if (!m_frmHome.SuppressControlEvents) ChangePage();
}

void CSelector::PropagateCapUnitChange(const std::string& sItem, const std::string& sRegion, std::int32_t lGroupFlags,
                                       const std::string& sCapUnitValue, const std::string& sIniCapUnitValue) {
  // The units are compared as exact text, and this test comes before the set lookup, so an
  // unchanged unit costs no database access.
  if (!IsOnTechnologyTab() || sCapUnitValue == sIniCapUnitValue) return;
  if (selector::IsInSetSRCENCP(Db(), lGroupFlags)) return;
  // AddTable refuses a second controller with the same id, so at most one grid is updated, and
  // none when vasTID is not filed.
  for (const auto& table : Tables())
    if (table->id() == "vasTID") table->Rows().UpdateCAPUNIT(sItem, sRegion, sCapUnitValue);
}
