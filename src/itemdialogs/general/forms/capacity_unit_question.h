#pragma once
// frmCOMMtoTECHUnit as a commodity's unit change asks it: a new window for every question.

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>

#include "itemdialogs/general/commodity_unit_change.h"
#include "items/forms/frm_comm_to_tech_unit.h"

namespace processes {

class CommToTechUnitQuestion : public CapacityUnitQuestion {
 public:
  // The dialog reads the units of `db` and speaks through `prompt`; `capacityCaption` names the
  // capacity parameter.
  CommToTechUnitQuestion(ui::Prompt& prompt, dao::Database& db, std::string capacityCaption, QWidget* parent)
      : prompt_(prompt), db_(db), capacityCaption_(std::move(capacityCaption)), parent_(parent) {}

  void BeforeShow(const std::string& item, const std::string& unitId) override;
  void ShowModal() override;
  bool Cancel() const override { return !dialog_ || dialog_->Cancel(); }
  std::string TCAPUnit() const override { return dialog_ ? dialog_->TCAPUnit() : std::string(); }
  double CapUnitValue() const override { return dialog_ ? dialog_->CapUnitValue() : 0; }

 private:
  ui::Prompt& prompt_;
  dao::Database& db_;
  std::string capacityCaption_;
  QPointer<QWidget> parent_;
  std::unique_ptr<frmCOMMtoTECHUnit> dialog_;
};

}  // namespace processes
