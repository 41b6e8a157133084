#pragma once
// The item data printout ItemsData.prt: for each selected item of the tab and each selected
// scenario that declares it, its set memberships, its time-series and time-independent data with
// their index items and units, and its comment. Produced in the MARKAL family only.

#include <cstdint>
#include <string>

#include "core/column_line_writer.h"
#include "platform/dao/database.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"
#include "selector/printout_inputs.h"

namespace launcher {
class Launcher;
}

namespace items {

inline constexpr const char* kItemsDataFile = "ItemsData.prt";
// The value column's width: a value takes at most one character less.
inline constexpr int kItemsDataValueWidth = 11;

// In the TIMES family only tells that it does not work there; else writes the printout in the
// work folder and shows it in the text editor, which `launcher` starts.
void PrintItemsData(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                    const selector::PrintoutInputs& inputs, bool libraryOnly);

// The whole text of the printout; failures of its queries reach the caller.
std::string ItemsDataText(dao::Database& db, const selector::PrintoutInputs& inputs, bool libraryOnly);

// The set membership block of one item: the sets shown to the user whose bits the flags hold.
void PrintSetMemberships(dao::Database& db, core::ColumnLineWriter& file, const std::string& component,
                         std::int32_t groupFlags);

}  // namespace items
