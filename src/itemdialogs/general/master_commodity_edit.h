#pragma once
// Editing an energy commodity that is the master commodity of trade processes (TIMES family): the
// edit applies to the commodity in every scenario and region. Its question, the tests of a new name
// and description against every region, and its writer. Only rows of energy commodities change:
// the commodity's tblITEMS rows, the set and comment rows of the regions that hold it, every data
// and results position that names it in those regions, and the master commodity of the trade
// processes. Values are always bound.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace itemdialog {

// The question, titled "Rename Master Commodity?", for the commodity and its trade processes.
std::string MasterCommodityQuestion(const std::string& commodity, const std::string& tradeProcesses);

// A refused new name or description: the text and which box is to be corrected.
struct MasterCommodityRefusal {
  std::string text;  // ends with "Please specify a different Name." or "... Description."
  bool nameBox = true;
};
// The four tests in order, the name tests when the name changed, the description tests when the
// description changed (compared exactly); nothing when all pass.
std::optional<MasterCommodityRefusal> MasterCommodityRefusalOf(const database::OpenModel& model,
                                                               const std::string& oldName, const std::string& newName,
                                                               const std::string& oldDescription,
                                                               const std::string& newDescription);

struct MasterCommodityEdit {
  std::string oldName, newName;
  std::string oldDescription, newDescription;
  std::int32_t iniGroupFlags = 0, groupFlags = 0;
  std::string oldComment, newComment;
};

// The edit in every scenario and region, `writeUnits` (the dialog's unit changes in the edited
// region; false when it has warned of a failure), the renames in the data and results tables and in
// the trade processes' attributes: all in one savepoint. False after the failing step's warning,
// nothing changed.
bool WriteMasterCommodityEdit(ui::Prompt& prompt, dao::Database& db, const MasterCommodityEdit& edit,
                              const std::function<bool()>& writeUnits);

}  // namespace itemdialog
