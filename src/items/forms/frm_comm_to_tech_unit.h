#pragma once
// "Technology Units " for a commodity unit change that carries over to technologies: the new
// activity unit, the capacity unit proposed from the TCAP group, and the factor. Writes nothing;
// the caller reads Cancel, TCAPUnit and CapUnitValue after it has closed.

#include <QDialog>

#include <memory>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmCOMMtoTECHUnit;
}
namespace items {
class FactorBox;
}

class frmCOMMtoTECHUnit : public QDialog {
  Q_OBJECT

 public:
  // `capacityCaption` names the capacity parameter in the texts.
  frmCOMMtoTECHUnit(ui::Prompt& prompt, dao::Database& db, std::string capacityCaption, QWidget* parent = nullptr);
  ~frmCOMMtoTECHUnit() override;

  // `item` is the item whose unit changes, `unitId` its new unit.
  void BeforeShow(const std::string& item, const std::string& unitId);

  bool Cancel() const { return cancel_; }
  const std::string& TCAPUnit() const { return tcapUnit_; }  // empty when no unit has the chosen description
  double CapUnitValue() const { return capUnitValue_; }
  Ui::frmCOMMtoTECHUnit& Controls() { return *ui_; }

  void cmdOK_Click();
  void reject() override;

 private:
  ui::Prompt& prompt_;
  dao::Database& db_;
  std::string capacityCaption_;
  std::unique_ptr<Ui::frmCOMMtoTECHUnit> ui_;
  items::FactorBox* factor_ = nullptr;
  bool cancel_ = true;
  std::string tcapUnit_;
  double capUnitValue_ = 0;
};
