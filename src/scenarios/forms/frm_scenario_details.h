#pragma once
// The scenario details dialog: the scenarios of one case in run order, with their descriptions and
// modify dates, read from the model database. Filled once, when made; each opening makes a new one.
// It cannot be made smaller than designed; the list and its "Description" column follow a larger
// size. Its position is kept in section "frmScenarioDetails".

#include <QDialog>

#include <memory>
#include <string>

#include "platform/dao/database.h"

namespace Ui {
class frmScenarioDetails;
}

class frmScenarioDetails : public QDialog {
 public:
  frmScenarioDetails(dao::Database& db, std::string caseName, QWidget* parent = nullptr);
  ~frmScenarioDetails() override;

  const std::string& CaseName() const { return caseName_; }
  Ui::frmScenarioDetails& Controls() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillScenarioList(dao::Database& db);
  void SizeDescriptionColumn();

  std::unique_ptr<Ui::frmScenarioDetails> ui_;
  std::string caseName_;
  int sortColumn_ = 0;
  int sortOrder_ = 0;
};
