#pragma once
// "Unit Properties": one unit's abbreviation, description and, for commodity and activity units,
// whether it also belongs to the other of these two groups. Made afresh for each use; Cancel stays
// readable after it has closed.

#include <QDialog>

#include <memory>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmUnit;
}

class frmUnit : public QDialog {
  Q_OBJECT

 public:
  // Its messages go through `prompt`.
  frmUnit(ui::Prompt& prompt, dao::Database& db, QWidget* parent = nullptr);
  ~frmUnit() override;

  // Prepares the dialog for a new unit of `group` (no `unitId`) or for the unit given, and shows
  // it modally.
  void ShowUnitDialog(const std::string& group, const std::string& unitId = {});
  // What ShowUnitDialog does before it shows the dialog.
  void Prepare(const std::string& group, const std::string& unitId);

  bool Cancel() const { return cancel_; }
  const std::string& UnitComponent() const { return group_; }
  Ui::frmUnit& Controls() { return *ui_; }

  void EnableOK();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Esc and the window frame cancel too.
  void reject() override;

 private:
  ui::Prompt& prompt_;
  dao::Database& db_;
  std::unique_ptr<Ui::frmUnit> ui_;
  std::string group_;
  bool editing_ = false;
  std::string oldId_;
  bool cancel_ = true;
};
