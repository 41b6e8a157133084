#pragma once
// The words of the Delete command of a data tab: its refusals, the one confirmation that says how
// many of the selected items can go, the reasons why an item cannot, and the box that shows those
// reasons one by one. Line breaks are CR LF.

#include <optional>
#include <string>
#include <vector>

#include "platform/prompt/prompt.h"

namespace items {

// The texts of a tab's component: its `Description` and `TruePlural`.
struct ComponentTexts {
  std::string description;
  std::string plural;
};

// The refusals that stop the command before anything is tested.
ui::Message EditModeRefusal();
ui::Message LibraryMixRefusal();
ui::Message TimeSliceBaseRefusal();
ui::Message TimeSliceEditModeRefusal();

// What the one confirmation is built from: how many item-regions are selected and how many of them
// cannot be deleted; for one item its name, its untrimmed description and its region (empty for a
// trade process, whose regions in the edited scenario then follow the scenario).
struct ConfirmationFacts {
  ComponentTexts component;
  std::string editScenario;
  int selected = 0;
  int cannot = 0;
  bool libraryDelete = false;
  std::string item;
  std::string description;
  std::string region;
  std::vector<std::string> tradeRegions;
};
// The question the command asks, or none when one item was selected and it cannot be deleted (its
// reason shows in the deleting pass). The library question has Yes, No and Cancel.
std::optional<ui::Message> DeletionConfirmation(const ConfirmationFacts& facts);

// The question before operator parameters are deleted; one parameter is named with its description.
ui::Message OperatorParameterConfirmation(int selected, const std::string& parameter, const std::string& description);

// "Cannot Delete Item  (k of total)": a reason shown as the k-th of `total`, with the offer to
// silence the rest unless it is the last.
ui::Message CannotDeleteMessage(const std::string& reason, int k, int total);

// The reasons why an item-region cannot leave the edited scenario. `region` is empty for a trade
// process; `description` is the untrimmed description of the item's row.
std::string ForeignRowReason(const std::string& item, const std::string& region, const std::string& rowScenario,
                             const std::string& editScenario);
std::string OnlineResultsReason(const std::string& componentDescription, const std::string& item,
                                const std::string& region, const std::string& description);
std::string CommGroupReason(const std::string& item, const std::string& region, const std::string& description,
                            const std::string& editScenario);
std::string LibraryInputOutputReason(const std::string& componentDescription, const std::string& item,
                                     const std::string& region, const std::string& description,
                                     const std::string& editScenario);
// `dataRegion` is the region whose rows were found, named only for a trade process; `scenarios`
// the scenarios that hold them.
std::string OtherScenariosDataReason(const std::string& componentDescription, const std::string& item,
                                     const std::string& region, const std::string& description,
                                     const std::string& dataRegion, const std::vector<std::string>& scenarios);

}  // namespace items
