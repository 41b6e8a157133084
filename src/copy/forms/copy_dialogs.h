#pragma once
// The copy dialogs and routines as the program shows and runs them for the commands above them:
// the region copy dialog (the program's CopyDialogs), and the item popup's across-scenarios dialog
// with the quick copy and delete over the tab's selector.

#include <string>

#include "copy/region_copy_port.h"
#include "items/across_scenarios_setup.h"
#include "platform/prompt/prompt.h"

class CSelector;
namespace database {
struct OpenModel;
}

namespace copyitems {

// The one frmCopyWithSelectRegions of the set-up's variant, modally, speaking through the prompt
// it is made with.
class RegionCopyWindow : public CopyDialogs {
 public:
  explicit RegionCopyWindow(ui::Prompt& prompt) : prompt_(prompt) {}
  RegionCopyResult ShowRegionCopyDialog(database::OpenModel& model, const RegionCopySetup& setup) override;

 private:
  ui::Prompt& prompt_;
};

// Shows the program's one frmCopyMoveAcrossScenarios over the model with the set-up, modally, and
// gives the choice.
items::CopyMoveAcrossScenariosChoice ShowCopyMoveAcrossScenarios(ui::Prompt& prompt, database::OpenModel& model,
                                                                 const items::CopyMoveAcrossScenariosSetup& setup);

// items::ItemPopupCommands::QuickCopyItemAcrossScenarios and QuickDeleteItemFromScenario on the
// tab's clusters; a failure raises core::ReportedFailure once it has been shown.
void QuickCopyItemsOfTab(ui::Prompt& prompt, database::OpenModel& model, CSelector& tab, const std::string& origin,
                         const std::string& destination, const dao::BoundSql& selection, bool declarationOnly,
                         bool wholeItems);
void QuickDeleteItemsOfTab(ui::Prompt& prompt, database::OpenModel& model, CSelector& tab, const std::string& scenario,
                           const dao::BoundSql& selection);

}  // namespace copyitems
