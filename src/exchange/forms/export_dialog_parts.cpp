/*
 * Fills and reads the controls that both export dialogs share. The functions keep no state: each
 * dialog passes in its own widgets and region lists.
 */
#include "exchange/forms/export_dialog_parts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "exchange/scenario_file_dialogs.h"
#include "regions/forms/frm_select_regions.h"

namespace exchange {

void ListWorkFiles(QListWidget& list, const std::string& folder, const std::string& ending) {
  // Without the block, clear could raise itemSelectionChanged, which both dialogs answer by
  // rewriting the name box.
  list.blockSignals(true);
  list.clear();
  for (const std::string& name : WorkFilesEndingIn(folder, ending))
    list.addItem(QString::fromStdString(name));
  list.blockSignals(false);
}

void TakeNameOfSelectedFile(const QListWidget& list, QLineEdit& name) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  if (!selected.isEmpty())
    name.setText(QString::fromStdString(ScenarioNameOfFile(selected.front()->text().toStdString())));
}

void PickRegionsToExport(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                         const std::vector<std::string>& offered, std::vector<std::string>& selected) {
  frmSelectRegions picker;
  picker.PopulateLV(db, timesFamily, offered);
  picker.SelectRegions(selected);
  picker.SetOperation(kExportScenarioTitle);
  picker.SetDescription("Select Regions To Export");
  picker.SetListViewItemCheckDisabled(false);
  picker.Show(prompt);
  // Leaving the picker without OK keeps the earlier choice as it was.
  if (picker.OKPressed()) selected = picker.RegionsSelected().Items();
}

void OfferAllPeriods(const database::PeriodColumns& periods, QComboBox& start, QComboBox& final) {
  const std::vector<std::int32_t>& years = periods.PeriodYears;
  for (QComboBox* combo : {&start, &final}) {
    combo->clear();
    for (size_t position = 0; position < years.size(); ++position)
      combo->addItem(QString::number(years[position]), static_cast<int>(position));
  }
  // Years 2020, 2030 and 2040 give start position 0 and final position 2; with no periods both
  // boxes stay without a selection.
  start.setCurrentIndex(0);
  final.setCurrentIndex(final.count() - 1);
}

}  // namespace exchange
