#pragma once
// The guard of the trade-process dialog's row writers: each writes one parameter and refuses to be
// called for another.

#include <string_view>

namespace ui {
class Prompt;
}

namespace trade {

// True when `parameter` is `written`; otherwise shows "Serious logic error in
// frmAddItemTIMESTradeProcess::<procedure>" (OK button, no icon) and gives false.
bool IsParameterOfWriter(ui::Prompt& prompt, std::string_view parameter, std::string_view written,
                         std::string_view procedure);

}  // namespace trade
