#pragma once
// A commodity's unit change as the general item dialog makes it: the technologies whose data rows
// the change puts into conflict with the unit-conflict rules are listed in a question, a capacity
// unit and value are asked for where a rule also concerns capacity, and when the commodity is
// written the technologies are repaired. The capacity dialog frmCOMMtoTECHUnit is handed in.

#include <optional>
#include <string>

#include "database/open_model.h"
#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace processes {

// What the change needs of frmCOMMtoTECHUnit: prepared for the item and its new unit, shown
// modally, then read.
class CapacityUnitQuestion {
 public:
  virtual ~CapacityUnitQuestion() = default;
  virtual void BeforeShow(const std::string& item, const std::string& unitId) = 0;
  virtual void ShowModal() = 0;
  virtual bool Cancel() const = 0;
  virtual std::string TCAPUnit() const = 0;
  virtual double CapUnitValue() const = 0;
};

// The capacity unit and value chosen for the technologies of rules that concern capacity.
struct CapacityChoice {
  std::string unitId;
  double value = 0;
};

// Whether the change of the item's unit (the item standing second in the rules that advise the
// user) may go ahead: True when no technology falls into conflict; otherwise the question's Yes,
// and where a conflicting rule concerns capacity also the capacity dialog's OK, whose choice
// `capacity` then holds. Set memberships are those of `editScenario`, else of BASE. Failures reach
// the caller.
bool CheckCommodityUnitChange(ui::Prompt& prompt, const database::OpenModel& model, const std::string& editScenario,
                              const std::string& item, const std::string& region, const std::string& unitComponent,
                              const std::string& newUnitID, CapacityUnitQuestion& question,
                              std::optional<CapacityChoice>& capacity);

// Gives the technologies in conflict under every rule (table order; data rows by scenario, then
// key) the item's new unit; under a rule that concerns capacity also the capacity unit and value
// chosen, the value (a row of `capacityParameter`) written in the scenario of the technology's first
// conflicting row. A rule that
// did not advise the user had no capacity asked for: its technologies get their activity unit only.
// All or nothing: a failure takes back every row written, warns
// "Unexpected error in frmAddItem::ApplyCommodityUnitChange: <number> <description>" and gives false.
bool ApplyCommodityUnitChange(ui::Prompt& prompt, dao::Database& db, const std::string& editScenario,
                              const std::string& capacityParameter, const std::string& item, const std::string& region,
                              const std::string& unitComponent, const std::string& newUnitID,
                              const std::optional<CapacityChoice>& capacity);

}  // namespace processes
