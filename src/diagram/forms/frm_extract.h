#pragma once
// "Column Display for Analyze with Excel": for each leading column of a data grid but the
// decimals (1, 2 and 4 to 11), whether Analyze With Excel leaves it out ("Hide"), copies it
// ("Name") or shows its codes' descriptions ("Description"). The caller sets the grid and the
// modes, shows the dialog modally and, unless Cancel() is true, reads the modes back.

#include <QDialog>

#include <memory>

#include "database/open_model.h"

namespace Ui {
class frmExtract;
}
namespace grid {
class SheetGrid;
}

class frmExtract : public QDialog {
  Q_OBJECT

 public:
  explicit frmExtract(QWidget* parent = nullptr);
  ~frmExtract() override;

  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // The data grid whose headings head the options; set before showing.
  void SetSpreadControl(const grid::SheetGrid& grid);
  // Entries 1 to 11 in and out; entry 3 is never shown nor changed.
  void LetColsDisplayed(const database::ExtractColumnModes& modes);
  void GetColsDisplayed(database::ExtractColumnModes& modes) const;

  Ui::frmExtract& Controls() { return *ui_; }

  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  // Builds the option row from the grid's headings and the modes.
  void BuildOptions();

  std::unique_ptr<Ui::frmExtract> ui_;
  const grid::SheetGrid* spread_ = nullptr;
  database::ExtractColumnModes modes_{};
  bool cancel_ = true;
  bool placed_ = false;
};
