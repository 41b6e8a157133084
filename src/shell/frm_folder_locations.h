#pragma once
// "File Locations": the four folders, the text editor and the terminal of model runs, either the
// defaults for new databases (DefaultModelVariantMode) or those of the open database. Every change
// takes effect at once, in the settings it is given (the terminal: in the user's settings).

#include <QDialog>

#include <memory>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmFolderLocations;
}

class frmFolderLocations : public QDialog {
  Q_OBJECT

 public:
  frmFolderLocations(ui::Prompt& prompt, core::Settings& settings, QWidget* parent = nullptr);
  ~frmFolderLocations() override;

  // Fills the dialog for the mode, as each opening does; `model` is the open model (null while none
  // is open), whose folders the dialog shows and changes outside the default mode.
  void BeforeShow(bool defaultModelVariantMode, database::OpenModel* model);
  bool DefaultModelVariantMode() const { return defaultMode_; }

  void cmdModify_Click();
  void cmdClose_Click();

 private:
  void ModifyRow(const std::string& row);
  void SetLocation(const std::string& row, const std::string& location);

  ui::Prompt& prompt_;
  core::Settings& settings_;
  bool defaultMode_ = true;
  database::OpenModel* model_ = nullptr;
  std::unique_ptr<Ui::frmFolderLocations> ui_;
};
