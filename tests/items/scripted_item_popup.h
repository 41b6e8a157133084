/*
 * Lets a test stand in for some of the popup's commands while the rest stay with whatever the
 * services held before. Each override looks at the std::function of its own command: a set one
 * gets the arguments unchanged, an empty one sends the call to Window(). The functions are read at
 * the time of the call, so a test may set them before or after Install(). The services keep a raw
 * pointer to the object, so it must outlive the calls made through them.
 */
#pragma once
// What the item list's popup hands on, as a test scripts it. Install() puts it in the services in
// place of the main window's; an entry the test leaves empty goes on to the window's, or raises
// when made alone.

#include <cstdint>
#include <functional>
#include <string>

#include "items/forms/item_popup_entry_points.h"
#include "services/services.h"

namespace itemstest {

class ScriptedItemPopup : public items::ItemPopupCommands {
 public:
  void Install(services::Services& services) {
    // The old pointer has to be saved before the next line overwrites it. A second Install() on
    // the same services would save this object as its own fallback, and an empty entry would then
    // call itself without end.
    window_ = services.itemPopup;
    services.itemPopup = this;
  }

  items::CopyMoveAcrossScenariosChoice frmCopyMoveAcrossScenarios(
      database::OpenModel& model, const items::CopyMoveAcrossScenariosSetup& setup) override {
    // Window() is evaluated only on the empty branch, so an object that was never installed can
    // still answer a command the test has scripted.
    return acrossScenarios ? acrossScenarios(model, setup) : Window().frmCopyMoveAcrossScenarios(model, setup);
  }
  void QuickCopyItemAcrossScenarios(database::OpenModel& model, CSelector& tab, const std::string& origin,
                                    const std::string& destination, const dao::BoundSql& selection,
                                    bool declarationOnly, bool wholeItems) override {
    if (!quickCopy)
      return Window().QuickCopyItemAcrossScenarios(model, tab, origin, destination, selection, declarationOnly,
                                                   wholeItems);
    quickCopy(model, tab, origin, destination, selection, declarationOnly, wholeItems);
  }
  void QuickDeleteItemFromScenario(database::OpenModel& model, CSelector& tab, const std::string& scenario,
                                   const dao::BoundSql& selection) override {
    // Returning the void call ends the method here; going on would invoke an empty std::function,
    // which throws std::bad_function_call.
    if (!quickDelete) return Window().QuickDeleteItemFromScenario(model, tab, scenario, selection);
    quickDelete(model, tab, scenario, selection);
  }
  void CopyLibraryOrLocalItemsToRegions(database::OpenModel& model, scenarios::Selection& selection,
                                        const core::Settings& settings, CSelector& tab, CSelector* commodityTab,
                                        std::int32_t nCopyOrUpdateMode, bool bUpdateOnly) override {
    if (!bulkCopy)
      return Window().CopyLibraryOrLocalItemsToRegions(model, selection, settings, tab, commodityTab,
                                                       nCopyOrUpdateMode, bUpdateOnly);
    bulkCopy(model, selection, settings, tab, commodityTab, nCopyOrUpdateMode, bUpdateOnly);
  }
  void ResolveRuleBasedConstraint(CSelector& tab) override {
    if (!resolve) return Window().ResolveRuleBasedConstraint(tab);
    resolve(tab);
  }
  void frmBrowseParamsInSpread(const items::DerivedEmissionsSelection& selection) override {
    if (!browse) return Window().frmBrowseParamsInSpread(selection);
    browse(selection);
  }

  std::function<items::CopyMoveAcrossScenariosChoice(database::OpenModel&, const items::CopyMoveAcrossScenariosSetup&)>
      acrossScenarios;
  std::function<void(database::OpenModel&, CSelector&, const std::string& origin, const std::string& destination,
                     const dao::BoundSql& selection, bool declarationOnly, bool wholeItems)>
      quickCopy;
  std::function<void(database::OpenModel&, CSelector&, const std::string& scenario, const dao::BoundSql& selection)>
      quickDelete;
  std::function<void(database::OpenModel&, scenarios::Selection&, const core::Settings&, CSelector& tab,
                     CSelector* commodityTab, std::int32_t nCopyOrUpdateMode, bool bUpdateOnly)>
      bulkCopy;
  std::function<void(CSelector&)> resolve;
  std::function<void(const items::DerivedEmissionsSelection&)> browse;

 private:
  // Reached only from empty entries. The pointer is null if Install() has not run, or if it found
  // no popup in the services, so it is tested before it is dereferenced.
  items::ItemPopupCommands& Window() const {
    if (!window_) services::NotProvided("ItemPopup");
    return *window_;
  }

  items::ItemPopupCommands* window_ = nullptr;  // the entries replaced by Install()
};

}  // namespace itemstest
