#pragma once
// "Import Model Data from Excel": the window over exchange::ImportDataXLDialog. It passes every
// click and change of its controls to the dialog's command of the same name and then shows the
// dialog's state; controls set while showing the state send nothing back.

#include <QDialog>

#include <array>
#include <memory>

#include "core/settings.h"
#include "exchange/import_data_xl_dialog.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace Ui {
class frmImportDataXL;
}
class QRadioButton;

class frmImportDataXL : public QDialog {
  Q_OBJECT

 public:
  // Imports into the model with the main window's settings; the selection is the one the home page's
  // lists show.
  frmImportDataXL(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                  scenarios::Selection& selection, QWidget* parent = nullptr);
  ~frmImportDataXL() override;

  // Opening: the dialog's state is loaded and shown.
  void Form_Load();

  exchange::ImportDataXLDialog& Dialog() { return dialog_; }
  Ui::frmImportDataXL& Controls() { return *ui_; }
  // The captions of the option controls, as the run of each workbook names them in its log.
  DataImport::OptionCaptions OptionCaptions() const;

  // Import: the run of the listed workbooks. Every control but Close is off while it runs.
  void cmdOK_Click();
  // Close: the options go to the settings store and the window closes; during a run it stops the
  // run, whose workbook under way rolls back.
  void cmdCancel_Click();
  bool Running() const { return running_; }
  // Esc and the close box; during a run they stop it as Close does.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  // An option group: its buttons by value, the dialog's command that chooses one and the value.
  struct OptionGroup {
    std::array<QRadioButton*, 3> buttons;
    void (exchange::ImportDataXLDialog::*choose)(int);
    int exchange::ImportDataXLOptions::*value;
  };
  std::array<OptionGroup, 2> OptionGroups() const;
  void ConnectControls();
  // Runs a command of the dialog, then shows its state.
  template <class Command>
  void Apply(Command command);
  void ShowState();
  void ShowWorkbooks();
  void ShowOptionButtons();
  void MoveFocus();
  std::optional<std::vector<std::string>> PickRegions(const exchange::ImportRegionChoice& choice);

  const services::Services& services_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  scenarios::Selection& selection_;
  std::unique_ptr<Ui::frmImportDataXL> ui_;
  exchange::ImportDataXLDialog dialog_;
  bool showing_ = false;
  bool placed_ = false;
  bool running_ = false;
  bool closePressed_ = false;
};

namespace exchange {

// File, Import, "Model Data from Excel...": a new dialog on the model, shown modally.
void ShowImportDataXL(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                      scenarios::Selection& selection);

}  // namespace exchange
