#pragma once
// The item subset printout ItemSubsets.prt: the members of the tab's chosen set in the selected
// regions and scenarios (on the parameter tab the parameters of the chosen subset), optionally
// followed by every other set of the tab's component.

#include <cstdint>
#include <string>

#include "core/column_line_writer.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "selector/printout_inputs.h"

namespace launcher {
class Launcher;
}

namespace items {

inline constexpr const char* kItemSubsetsFile = "ItemSubsets.prt";

// Asks, for the set of all items (flag 1), whether every other set is printed too; writes the
// printout in the work folder and shows it in the text editor, which `launcher` starts.
void PrintItemSubsets(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                      const selector::PrintoutInputs& inputs, bool libraryOnly);

// The whole text of the printout; failures of its queries reach the caller.
std::string ItemSubsetsText(dao::Database& db, const selector::PrintoutInputs& inputs, bool libraryOnly,
                            bool allSubsets);

// One parameter subset block: the parameters whose set flags hold every bit of the subset's flag.
void PrintThisParamSubset(dao::Database& db, core::ColumnLineWriter& file, const selector::PrintoutInputs& inputs,
                          const std::string& subsetDescription, std::int32_t flag);
// One item subset block: the members in each selected region and scenario.
void PrintThisItemSubset(dao::Database& db, core::ColumnLineWriter& file, const selector::PrintoutInputs& inputs,
                         const std::string& subsetDescription, std::int32_t flag, bool libraryOnly);

}  // namespace items
