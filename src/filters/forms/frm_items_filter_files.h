#pragma once
// File, Export and File, Import, "Process &Items Filters...": the two dialogs of the items filter
// file (.fil) of the work folder. Each lists the folder's ".fil" files, does its one export or
// import and unloads; Close unloads without one.

#include <QDialog>

#include <memory>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace Ui {
class frmExpTechItemsFilters;
class frmImpTechItemsFilters;
}  // namespace Ui

class frmExpTechItemsFilters : public QDialog {
  Q_OBJECT

 public:
  // A dialog on the model, exporting to the work folder of `settings`, speaking through `prompt`.
  frmExpTechItemsFilters(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                         QWidget* parent = nullptr);
  ~frmExpTechItemsFilters() override;

  // The texts, the database's name as the name to export under, and the folder's files.
  void FormLoad();
  Ui::frmExpTechItemsFilters& Controls() { return *ui_; }
  void filTechFilterFiles_Click();
  void cmdOK_Click();

 private:
  void ShowExportAsPath();

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  std::unique_ptr<Ui::frmExpTechItemsFilters> ui_;
};

class frmImpTechItemsFilters : public QDialog {
  Q_OBJECT

 public:
  // A dialog on the model, importing from the work folder of `settings`; the selection's editable
  // scenario may spare the question for BASE's password (asked by the services' ScenarioDialogs); a
  // deletion of every filter first takes the family's rule rows with them.
  frmImpTechItemsFilters(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                         const scenarios::Selection& selection, QWidget* parent = nullptr);
  ~frmImpTechItemsFilters() override;

  void FormLoad();
  Ui::frmImpTechItemsFilters& Controls() { return *ui_; }
  void filTechFilterFiles_Click();
  void cmdOK_Click();

 private:
  std::string SelectedFile() const;

  const services::Services& services_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  const scenarios::Selection& selection_;
  std::unique_ptr<Ui::frmImpTechItemsFilters> ui_;
};
