/*
 * Creates a fresh frmCOMMtoTECHUnit for each question and runs it modally; without a prior
 * BeforeShow, ShowModal does nothing.
 */
#include "itemdialogs/general/forms/capacity_unit_question.h"

namespace processes {

void CommToTechUnitQuestion::BeforeShow(const std::string& item, const std::string& unitId) {
  dialog_ = std::make_unique<frmCOMMtoTECHUnit>(prompt_, db_, capacityCaption_, parent_);
  dialog_->BeforeShow(item, unitId);
}

void CommToTechUnitQuestion::ShowModal() {
  if (dialog_) dialog_->exec();
}

}  // namespace processes
