#pragma once
// "Batch Management": the stored batches of the open database in name order, with New..., Copy...,
// Delete and Edit..., and in the Batch Run form's two modes Load or Save... (the rules are
// cases::ManageBatchesModel). The program keeps one dialog, with its one batch edit dialog, as the
// batch management of its services' CaseDialogs. Cancel, Close and the close box return no batch.

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "cases/batch_dialogs.h"
#include "cases/case_dialogs.h"
#include "services/services.h"

namespace database {
struct OpenModel;
}
namespace Ui {
class frmManageBatchesOfRuns;
}
class frmEditBatch;

class frmManageBatchesOfRuns : public QDialog {
  Q_OBJECT

 public:
  // Its batch edit dialog picks cases through the CaseDialogs of `services`.
  explicit frmManageBatchesOfRuns(const services::Services& services, QWidget* parent = nullptr);
  ~frmManageBatchesOfRuns() override;

  // Loads the dialog for the calling button (0 plain, 1 load, 2 save the given cases), shows it
  // modally and answers the batch chosen for a load or whether a save stored one.
  cases::BatchManagementResult Show(const database::OpenModel& model, int callingButton,
                                    const std::vector<std::string>& casesToAdd);
  // The loading alone on the model (the list filled, deleted cases purged from the stored batches).
  void Load(const database::OpenModel& model, int callingButton, const std::vector<std::string>& casesToAdd);

  const cases::ManageBatchesModel& Model() const { return model_; }
  Ui::frmManageBatchesOfRuns& Controls() { return *ui_; }
  frmEditBatch& EditDialog() { return *editBatch_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  void ConnectControls();
  template <class Command>
  void Run(const char* procedure, Command command);
  cases::EditBatchOpener EditOpener();
  dao::Database& Db() const;  // the database of the last loading
  void ShowState();
  void SizeColumns();

  ui::Prompt& prompt_;
  std::unique_ptr<Ui::frmManageBatchesOfRuns> ui_;
  std::unique_ptr<frmEditBatch> editBatch_;
  const database::OpenModel* openModel_ = nullptr;  // the model of the last loading
  cases::ManageBatchesModel model_;
  bool placed_ = false;
  bool showing_ = false;
};
