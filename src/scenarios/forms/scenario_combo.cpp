/*
 * Fills a scenario drop-down and reads the chosen scenario back. Each entry shows a text and
 * carries the scenario's name as its data, so SelectedScenarioName never has to take the shown
 * text apart.
 */
#include "scenarios/forms/scenario_combo.h"

#include <QSignalBlocker>

#include "core/error_text.h"
#include "scenarios/scenario_combo_entries.h"

namespace ListUtils {

void PopulateScenarioCombo(ui::Prompt& prompt, const database::OpenModel& model, QComboBox* cbo,
                           const std::string& sScenarioToSelect, const std::vector<std::string>& scenarioNames,
                           bool bWithDescription, bool bIncludeDeleted) {
  // Cleared before the query, so a failure cannot leave entries of an earlier filling. Signals are
  // not blocked yet, so listeners may see the selection go.
  cbo->clear();
  try {
    const scenarios::ScenarioComboEntries entries = scenarios::ScenarioComboEntriesOf(
        database::DatabaseOf(model), model.ItemNameWidth, sScenarioToSelect, scenarioNames, bWithDescription,
        bIncludeDeleted);
    ShowScenarioComboEntries(cbo, entries);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Say(std::to_string(info.number) + " " + info.description);
  }
}

void ShowScenarioComboEntries(QComboBox* cbo, const scenarios::ScenarioComboEntries& entries) {
  // Qt makes the first entry added to an empty combo current, which would raise a change signal
  // before the right entry is set.
  const QSignalBlocker quiet(cbo);
  cbo->clear();
  for (size_t i = 0; i < entries.texts.size(); ++i)
    cbo->addItem(QString::fromStdString(entries.texts[i]), QString::fromStdString(entries.names[i]));
  // -1 also takes back that automatic selection when no entry is to be selected.
  cbo->setCurrentIndex(entries.selected.value_or(-1));
}

std::string SelectedScenarioName(const QComboBox* cbo) {
  return cbo->currentIndex() < 0 ? std::string() : cbo->currentData().toString().toStdString();
}

}  // namespace ListUtils
