#include "scenarios/forms/scenario_combo.h"

#include "core/error_text.h"
#include "core/program_state.h"
#include "platform/prompt/prompt.h"
#include "scenarios/scenario_combo_entries.h"

namespace ListUtils {

void PopulateScenarioCombo(QComboBox* cbo, const std::string& sScenarioToSelect,
                           const std::vector<std::string>& scenarioNames, bool bWithDescription, bool bIncludeDeleted) {
  cbo->clear();
  try {
    const scenarios::ScenarioComboEntries entries = scenarios::ScenarioComboEntriesOf(
        core::ModelDatabase(), sScenarioToSelect, scenarioNames, bWithDescription, bIncludeDeleted);
    for (const std::string& text : entries.texts) cbo->addItem(QString::fromStdString(text));
    cbo->setCurrentIndex(entries.selected.value_or(-1));
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    ui::CurrentPrompt().Say(std::to_string(info.number) + " " + info.description);
  }
}

}  // namespace ListUtils
