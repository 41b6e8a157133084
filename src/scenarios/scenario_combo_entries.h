#pragma once
// The entries of the scenario drop-downs that item, copy, import and export dialogs fill
// (frmHome's scenario combo filler): the scenarios in name order, never _TMPSCEN, _DELETED only
// when asked, each the name alone or the name padded to the model's item-name width, a blank and
// the description; and which entry the caller's text selects.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace scenarios {

struct ScenarioComboEntries {
  std::vector<std::string> texts;
  std::vector<std::string> names;  // the scenario of each entry: read the chosen one from here
  std::optional<int> selected;  // none when no entry begins with the text to select
};

// `scenarioNames` empty: every scenario; else only those. The first entry that begins with
// `toSelect` (letter case ignored) is selected: an empty text selects the first. Failures raise.
// `nameWidth`: the model's item-name width, to which a name is padded before its description.
ScenarioComboEntries ScenarioComboEntriesOf(dao::Database& db, int nameWidth, const std::string& toSelect,
                                            const std::vector<std::string>& scenarioNames, bool withDescription,
                                            bool includeDeleted);

}  // namespace scenarios
