#pragma once
// "Technology Units " for one technology in one region whose activity unit differs from the unit
// of the item it must match: proposes the new activity unit and a capacity unit, shows the current
// factor, writes the chosen units at OK and hands the factor back to the caller, which writes it.

#include <QDialog>

#include <memory>
#include <string>

#include "core/settings.h"
#include "core/unit_conflict_port.h"
#include "items/unit_conflict.h"
#include "platform/dao/database.h"

namespace Ui {
class frmUnitConflict;
}
class QComboBox;
namespace items {
class FactorBox;
}
namespace scenarios {
class Selection;
}
namespace ui {
class Prompt;
}

class frmUnitConflict : public QDialog {
  Q_OBJECT

 public:
  // Reads and writes the units of `db`; the capacity factor is the editable scenario's of `selection`.
  // Its messages go through `prompt`.
  frmUnitConflict(ui::Prompt& prompt, dao::Database& db, const scenarios::Selection& selection,
                  const core::FamilyConstants& family, QWidget* parent = nullptr);
  ~frmUnitConflict() override;

  void BeforeShow(const core::UnitConflictRequest& request);

  bool Cancel() const { return cancel_; }
  const std::string& m_sIniCapUnitValue() const { return iniCapUnitValue_; }
  const std::string& m_sCapUnitValue() const { return capUnitValue_; }
  Ui::frmUnitConflict& Controls() { return *ui_; }

  void cboTechActUnits_Click();
  void cboTechCapUnits_Click();
  void cmdOK_Click();
  void reject() override;

 private:
  // The trimmed text of the combo and the UnitID of that description.
  void TakeComboChoice(const QComboBox* combo, std::string& description, std::string& unitId);

  ui::Prompt& prompt_;
  dao::Database& db_;
  const scenarios::Selection& selection_;
  const core::FamilyConstants& family_;
  std::unique_ptr<Ui::frmUnitConflict> ui_;
  items::FactorBox* factor_ = nullptr;
  items::UnitConflictChoice choice_;
  std::string iniCapUnitValue_;
  std::string capUnitValue_;
  bool cancel_ = true;
};
