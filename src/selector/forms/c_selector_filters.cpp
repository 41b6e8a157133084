// The selector's items filter: the Sets and Named option buttons, the groups combo filled for
// each, the entry remembered for each across switches, and the "Sets Filter..." and "Named
// Filter..." commands.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QRadioButton>
#include <QTreeWidget>

#include <exception>

#include "core/error_text.h"
#include "database/open_model.h"
#include "filters/filter_dialogs.h"
#include "services/services.h"
#include "platform/prompt/prompt.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/forms/sets_filter_dialog.h"
#include "selector/groups_filter.h"
#include "widgets/combo_helpers.h"

namespace {

// Both combo fills end their catch blocks here, so a failed read becomes a warning and a false
// return rather than an exception that leaves the selector. The procedure argument is only the
// part of the name after "CSelector::".
void TellFillFailure(ui::Prompt& prompt, const std::string& procedure, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  core::ShowWarning(prompt, "Unexpected error in CSelector::" + procedure + " - " + std::to_string(info.number) + " " +
                                info.description + ".\nPlease contact Veltrane!");
}

// The combo's entries in the fixed-pitch font that lines the descriptions up.
QFont FixedPitchFont(const QFont& like) {
  // Only the point size is taken from the given font. The style hint and the fixed-pitch flag
  // steer Qt to another monospaced font where Courier New is not installed; with a proportional
  // font the descriptions would no longer line up.
  QFont font("Courier New", like.pointSize());
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace

// The Named button is not asked: wherever this returns false, the code treats the filter as Named.
bool CSelector::IsSetsFilterChosen() const { return m_optSetsFilter->isChecked(); }

void CSelector::SetEnablingForSetsAndNamedFilterButtons() {
  const bool sets = IsSetsFilterChosen();
  m_frmHome.Control("cmdEnhanceSubsetItems")->setEnabled(sets);
  m_frmHome.Control("cmdEditNamedFilter")->setEnabled(!sets);
}

// The fill must come first, because it clears the combo and the remembered entry can only be
// looked up among the new ones. ChangeGroup comes last, because it builds the item list from
// whichever entry is current by then.
void CSelector::ToggleToAlternateFilterType() {
  if (IsSetsFilterChosen()) {
    PopulateGroupsComboWithSetsFilters(false);
    SelectItemInSetsFilterGroupsCombo(mlSetsFilterFlags);
  } else {
    PopulateGroupsComboWithNamedFilters();
    SelectItemInNamedFilterGroupsCombo(msNamedGroupsFilterName);
  }
  SetEnablingForSetsAndNamedFilterButtons();
  ChangeGroup();
}

// Returns false when there are no entries or the read throws. With bInitializeListIndexTo0 false
// the remembered flag is left alone, and the caller is expected to choose the entry afterwards
// with SelectItemInSetsFilterGroupsCombo.
bool CSelector::PopulateGroupsComboWithSetsFilters(bool bInitializeListIndexTo0) {
  try {
    // Read before the combo is cleared, so an exception from the read leaves the previous entries
    // in place.
    const auto entries = selector::ReadSetsFilterEntries(Db(), Component());
    m_cboGroups->clear();
    if (!entries) {
      ui::Inform(Prompt(), "This database has no Groups defined for Component\n" + ComponentDescription() +
                               ". Unexpected behaviour will occur.");
      return false;
    }
    // Puts the ordinary font back after a named fill, which sets a fixed-pitch one on the same
    // combo.
    m_cboGroups->setFont(m_groupsFont);
    // The flag travels as the entry's item data. Since entries are inserted in sorted order, their
    // positions say nothing about the order read, and later lookups go by flag.
    for (const selector::SetsFilterEntry& entry : *entries)
      widgets::AddSortedComboItem(m_cboGroups, QString::fromStdString(entry.description), entry.flag);
    if (bInitializeListIndexTo0) {
      m_frmHome.SuppressControlEvents = true;
      m_cboGroups->setCurrentIndex(0);
      mlSetsFilterFlags = m_cboGroups->itemData(0).toInt();
      m_frmHome.SuppressControlEvents = false;
    }
    return true;
  } catch (const std::exception& error) {
    TellFillFailure(Prompt(), "PopulateGroupsComboWithSetsFilters", error);
    return false;
  }
}

// A flag that is no longer in the combo falls back to the first entry, and the remembered flag
// follows it so that the two agree. With entries flagged 4 and 8 and a request for 16, findData
// gives -1, index 0 is chosen and mlSetsFilterFlags becomes 4. An empty combo changes nothing.
void CSelector::SelectItemInSetsFilterGroupsCombo(std::int32_t lItemDataFlag) {
  m_frmHome.SuppressControlEvents = true;
  const int found = m_cboGroups->findData(lItemDataFlag);
  if (found >= 0) {
    m_cboGroups->setCurrentIndex(found);
  } else if (m_cboGroups->count() > 0) {
    m_cboGroups->setCurrentIndex(0);
    mlSetsFilterFlags = m_cboGroups->itemData(0).toInt();
  }
  m_frmHome.SuppressControlEvents = false;
}

bool CSelector::PopulateGroupsComboWithNamedFilters() {
  try {
    const std::vector<selector::NamedItemsFilter> filters = selector::ReadNamedItemsFilters(Db());
    m_cboGroups->clear();
    if (filters.empty()) {
      ui::Inform(Prompt(), "This database has no Named Items Filters defined for the " + ComponentDescription() +
                               " component. Unexpected behaviour will occur.");
      return false;
    }
    m_cboGroups->setFont(FixedPitchFont(m_groupsFont));
    // No flag is passed with these entries, so a filter is recognised by its text alone. The name
    // width used here must be the one GetFilterNameOfComboEntry uses, or the name could not be cut
    // out of the entry again.
    for (const selector::NamedItemsFilter& filter : filters)
      widgets::AddSortedComboItem(m_cboGroups,
                                  QString::fromStdString(selector::NamedFilterEntryText(filter, m_frmHome.Model().ItemNameWidth)));
    return true;
  } catch (const std::exception& error) {
    TellFillFailure(Prompt(), "PopulateGroupsComboWithNamedFilters", error);
    return false;
  }
}

// For an index of -1, as in an empty combo, Qt supplies an empty text to take the name from.
std::string CSelector::GetFilterNameOfComboEntry(const QComboBox* combo, int index) const {
  return selector::FilterNameOfEntry(combo->itemText(index).toStdString(), m_frmHome.Model().ItemNameWidth);
}

// Names are compared exactly, case included, and the first match wins. When the name is gone the
// first entry is chosen and msNamedGroupsFilterName is overwritten with its name, a change that
// EditNamedFilter relies on to notice the loss.
void CSelector::SelectItemInNamedFilterGroupsCombo(const std::string& sNamedGroupsNamePart) {
  m_frmHome.SuppressControlEvents = true;
  int found = -1;
  for (int i = 0; i < m_cboGroups->count() && found < 0; ++i)
    if (GetFilterNameOfComboEntry(m_cboGroups, i) == sNamedGroupsNamePart) found = i;
  if (found >= 0) {
    m_cboGroups->setCurrentIndex(found);
  } else if (m_cboGroups->count() > 0) {
    m_cboGroups->setCurrentIndex(0);
    msNamedGroupsFilterName = GetFilterNameOfComboEntry(m_cboGroups, 0);
  }
  m_frmHome.SuppressControlEvents = false;
}

void CSelector::EnhanceSubsetItems() {
  if (!IsSetsFilterChosen()) {
    const auto* button = qobject_cast<QAbstractButton*>(m_frmHome.Control("cmdEnhanceSubsetItems"));
    ui::Inform(Prompt(), "The [" + button->text().toStdString() +
                             "] button can only be used when the Items Filter setting is 'Sets'.");
    return;
  }
  // Taken before the dialog opens, because the refill below clears the combo and the old flag is
  // needed for the comparison at the end.
  const std::int32_t openingFlag = m_cboGroups->currentData().toInt();
  const selector::SetsFilterDialogResult dialog = selector::PopulateAndShowEnhanceSubsetItemsForm(
      Prompt(), m_frmHome.Model(), TimesFamily(), openingFlag, Component());
  // A deletion yields 0, so the selection falls to the first entry unless one is flagged 0.
  // Leaving the dialog by neither OK nor Delete returns before the combo is touched.
  const std::int32_t newFlag = dialog.OKPressed ? dialog.CurrentFlagWithoutRootUnlessOnlyRoot : 0;
  if (!dialog.OKPressed && !dialog.DeletePressed) return;
  PopulateGroupsComboWithSetsFilters(false);
  SelectItemInSetsFilterGroupsCombo(newFlag);
  // The list is rebuilt only for a different flag: opening on 8 and confirming 8 refills the combo
  // but keeps the list, while deleting 8 gives 0 and rebuilds it.
  if (newFlag != openingFlag) ChangeGroup();
  mlvItems->setFocus();
}

void CSelector::EditNamedFilter() {
  if (IsSetsFilterChosen()) {
    const auto* button = qobject_cast<QAbstractButton*>(m_frmHome.Control("cmdEditNamedFilter"));
    ui::Inform(Prompt(), "The [" + button->text().toStdString() +
                             "] button can only be used when the Items Filter setting is 'Named'.");
    return;
  }
  if (!IsOnTechnologyTab()) {
    Prompt().Say("Right now, Named Filters are only available on the Technology tab.", ui::Buttons::OK,
                 ui::Icon::Information, "Named Filters on Technology tab only");
    return;
  }
  const std::string current = GetFilterNameOfComboEntry(m_cboGroups, m_cboGroups->currentIndex());
  const filters::ItemsFilterManagementResult dialog = m_frmHome.Services().FilterDialogs().ShowItemsFilterManagement(current, "T");
  // Refilled however the dialog was closed, so that the combo shows the filters as they now stand;
  // the entry must then be chosen again.
  PopulateGroupsComboWithNamedFilters();
  if (dialog.ApplyFilterPressed) {
    SelectItemInNamedFilterGroupsCombo(dialog.SelectedItem);
    ChangeGroup();
  } else {
    SelectItemInNamedFilterGroupsCombo(current);
    // The call above changes msNamedGroupsFilterName only if the filter has disappeared. If "Coal"
    // was current and is gone while "Gas" is first, the name is now "Gas", differs from "Coal",
    // and the list is rebuilt for it.
    if (msNamedGroupsFilterName != current) ChangeGroup();
  }
  mlvItems->setFocus();
}
