#pragma once
// The scenario drop-down of the dialogs, filled with scenarios::ScenarioComboEntriesOf. The entries
// line up only in a fixed-pitch font.

#include <QComboBox>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "scenarios/scenario_combo_entries.h"

namespace ListUtils {

// Empties the combo and fills it with scenarios of the model, each entry keeping its scenario's
// name; `scenarioNames` empty lists every scenario. The entry beginning
// with `sScenarioToSelect` is selected, none when no entry does. A failure is shown as its number
// and description and leaves the combo empty.
void PopulateScenarioCombo(ui::Prompt& prompt, const database::OpenModel& model, QComboBox* cbo,
                           const std::string& sScenarioToSelect, const std::vector<std::string>& scenarioNames,
                           bool bWithDescription, bool bIncludeDeleted);

// Empties the combo and shows the entries, each keeping its scenario's name, with the entry to
// select; no event is raised.
void ShowScenarioComboEntries(QComboBox* cbo, const scenarios::ScenarioComboEntries& entries);

// The scenario of the selected entry, "" when none is selected.
std::string SelectedScenarioName(const QComboBox* cbo);

}  // namespace ListUtils
