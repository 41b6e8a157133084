#pragma once
// The unit catalogue as the units editor keeps it: the tree of displayed unit groups with their
// units, the rule of one Money (MONY) and one Macro Money (M-MONY) unit, the unit dialog's
// also-apply boxes, and the saving and deleting of units, each in one transaction.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace items {

inline constexpr const char* kUnitKeySeparator = "^^^";

struct UnitTreeNode {
  std::string key;        // a group's code, or UnitID + "^^^" + group code
  std::string text;       // a group's description, or "<UnitDesc> (<UnitID>)"
  std::string parentKey;  // empty for a group node
};

// The groups with Display True by description, then their units by description.
std::vector<UnitTreeNode> UnitsTreeNodes(dao::Database& db);

bool IsUnitNodeKey(const std::string& key);
// The abbreviation of a unit node's key; empty for a group node.
std::string UnitIDFromNodeKey(const std::string& key);

// kind "Money" or "Macro Money"; action "add a new" or "delete this".
std::string BuildSingleMoneyUnitMessage(const std::string& kind, const std::string& action);
// The money-rule message when a new unit may not go into `group` (a money group that has a unit).
std::optional<std::string> RefuseNewUnit(dao::Database& db, const std::string& group);
// The money-rule message when the unit may not leave `group` (the only unit of a money group).
std::optional<std::string> RefuseDeleteUnit(dao::Database& db, const std::string& group);

// The group's description; empty when there is none.
std::string UnitComponentDescription(dao::Database& db, const std::string& group);

struct ApplyCheck {
  bool checked = false;
  bool enabled = true;
};
struct ApplyChecks {
  ApplyCheck comm;      // chkComm
  ApplyCheck activity;  // chkActivity
};
// The unit dialog's boxes for a unit of `group` (`unitId` empty for a new unit): a checked box
// that is enabled asks for the unit to join that group too; a disabled checked one stands for a
// group the unit belongs to already.
ApplyChecks SetApplyChecks(dao::Database& db, const std::string& group, const std::string& unitId);

struct UnitEdit {
  bool editing = false;  // false: a new unit
  std::string oldId;     // the edited unit's abbreviation when the dialog opened
  std::string newId;
  std::string description;
  std::string group;
  ApplyChecks checks;
};
// Writes the unit, its group row (new units) and the groups its enabled, checked boxes ask for, all
// or nothing. A failure is shown ("This unit already exists!" for a taken abbreviation) and gives
// false.
bool SaveUnit(ui::Prompt& prompt, dao::Database& db, const UnitEdit& unit);

// The unit's description; nullopt when there is no such unit.
std::optional<std::string> LoadUnitDescription(dao::Database& db, const std::string& unitId);

// Takes the unit out of `group` (with a money group's defaults and registrations) and out of the
// catalogue once no group lists it. A unit still used by items or unit defaults of the group is
// refused with the in-use message; a refusal or failure changes nothing.
void DeleteUnit(ui::Prompt& prompt, dao::Database& db, const std::string& group, const std::string& unitId);

}  // namespace items
