#pragma once
// The about box: the program's version, the version of the open database and the model family.

#include <QDialog>

#include <memory>

#include "core/settings.h"
#include "database/open_model.h"

namespace Ui {
class frmAbout;
}

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  // `model` is the open model, null while none is open.
  frmAbout(const core::Settings& settings, database::OpenModel* model, QWidget* parent = nullptr);
  ~frmAbout() override;

  // Fills the text from the settings and the open database, as each activation does.
  void Form_Activate();
  void cmdOK_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const core::Settings& settings_;
  database::OpenModel* model_;
  std::unique_ptr<Ui::frmAbout> ui_;
};
