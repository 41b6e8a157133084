#pragma once
// The units settings dialogs of the File menu: "Import Units Settings" reads a .unt file of the
// work folder into the open database, "Export Units Settings" writes one. Each shows the work
// folder's .unt files and the mark of the one Money and one Macro Money unit rule.

#include <QDialog>

#include <memory>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"

namespace scenarios {
class Selection;
}
namespace services {
struct Services;
}
namespace ui {
class Prompt;
}
namespace Ui {
class frmImportUnits;
class frmExportUnits;
}

class frmImportUnits : public QDialog {
  Q_OBJECT

 public:
  // Imports into `model` from the work folder of `settings`; BASE of `selection` editable, or its
  // password given to the logon of the services' ScenarioDialogs, permits it.
  frmImportUnits(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                 const scenarios::Selection& selection, QWidget* parent = nullptr);
  ~frmImportUnits() override;

  // Centres the dialog, lists the files, removes units of no group and checks the money rule.
  void FormLoad();
  Ui::frmImportUnits& Controls() { return *ui_; }

  void filUnitsFiles_Click();
  void cmdOK_Click();

 private:
  std::string SelectedFile() const;
  dao::Database& Db() const { return database::DatabaseOf(model_); }

  const services::Services& services_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  const scenarios::Selection& selection_;
  std::unique_ptr<Ui::frmImportUnits> ui_;
};

class frmExportUnits : public QDialog {
  Q_OBJECT

 public:
  // Exports the units of `model` to the work folder of `settings`; asks and tells through `prompt`.
  frmExportUnits(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                 QWidget* parent = nullptr);
  ~frmExportUnits() override;

  // Centres the dialog, proposes the open database's name, lists the files and checks the money rule.
  void FormLoad();
  Ui::frmExportUnits& Controls() { return *ui_; }

  void txtUnitsFile_Change();
  void filUnitsFiles_Click();
  void cmdOK_Click();

 private:
  dao::Database& Db() const { return database::DatabaseOf(model_); }

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  std::unique_ptr<Ui::frmExportUnits> ui_;
};
