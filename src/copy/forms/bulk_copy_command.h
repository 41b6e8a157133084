#pragma once
// The bulk copy of the selected items of a tab (CopyOrUpdateMode 0 to 6) as the item popup starts
// it: the refusal or the region copy dialog, the remembered destinations, the work under a
// progress window with Cancel, the log file, and after a commit the tab's list rebuilt and the
// warnings and information that follow. Beside it the older copy or move across scenarios, which
// nothing calls.

#include <cstdint>

class CSelector;
namespace core {
struct Settings;
}
namespace database {
struct OpenModel;
}
namespace items {
class ItemPopupCommands;
}
namespace scenarios {
class Selection;
}
namespace ui {
class Prompt;
}

namespace copyitems {

class CopyDialogs;

// The copy speaks through `prompt`, shows the region copy dialog of `dialogs`, runs in the model,
// remembers its destinations in the selection and writes its log in the settings' work folder.
// `commodityTab`, the data page's commodity tab (none without one), lists the commodities the copy
// brings along.
void CopyLibraryOrLocalItemsToRegions(ui::Prompt& prompt, CopyDialogs& dialogs, database::OpenModel& model,
                                      scenarios::Selection& selection, const core::Settings& settings, CSelector& tab,
                                      CSelector* commodityTab, std::int32_t nCopyOrUpdateMode, bool bUpdateOnly);

// Modes 0 and 1 only: asks as the bulk copy does for its first selected local item, shows the
// across-scenarios dialog of `popup`, and after OK writes only the heading of
// "CopyOrMoveItemsAcrossScenariosOld.log" in the work folder, rebuilds the tab's list and stamps
// the destination scenario. It copies nothing.
void CopyOrMoveItemsAcrossScenariosOld(ui::Prompt& prompt, items::ItemPopupCommands& popup, database::OpenModel& model,
                                       const scenarios::Selection& selection, const core::Settings& settings,
                                       CSelector& tab, std::int32_t nCopyOrUpdateMode);

}  // namespace copyitems
