#pragma once
// The batch edit dialog: a stored batch's name, description, comment and cases in run order, in
// the mode the batch management dialog opens it in (cases::EditBatchModel holds the rules). OK
// stores the batch and closes; a refused store keeps the dialog open. Cancel, Esc and the close
// box store nothing. The management dialog keeps one and opens it modally.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cases/batch_dialogs.h"
#include "services/services.h"

namespace database {
struct OpenModel;
}
namespace Ui {
class frmEditBatch;
}

class frmEditBatch : public QDialog {
  Q_OBJECT

 public:
  // Add... picks cases through the CaseDialogs of `services`, which outlive the dialog.
  explicit frmEditBatch(const services::Services& services, QWidget* parent = nullptr);
  ~frmEditBatch() override;

  // Prepares the dialog for the mode on the model and shows it; the name stored under after OK,
  // nothing after Cancel (or when it could not be prepared, which is told).
  std::optional<std::string> SetupAndShow(const database::OpenModel& model, int mode, const std::string& batch,
                                          const std::string& description, const std::string& comment,
                                          const std::vector<std::string>& casesToAdd);
  // The preparation alone; false, after a warning, when the database could not be read.
  bool Setup(const database::OpenModel& model, int mode, const std::string& batch, const std::string& description,
             const std::string& comment, const std::vector<std::string>& casesToAdd);

  const cases::EditBatchModel& Model() const { return model_; }
  Ui::frmEditBatch& Controls() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  void ConnectControls();
  // Runs a command of the case list (a failure told), then shows the rows and OK's state.
  template <class Command>
  void RunListCommand(const char* procedure, Command command);
  void cmdOK_Click();
  dao::Database& Db() const;  // the database of the last preparation
  void ShowRows();
  void SizeColumns();

  const services::Services& services_;
  std::unique_ptr<Ui::frmEditBatch> ui_;
  const database::OpenModel* openModel_ = nullptr;  // the model of the last preparation
  cases::EditBatchModel model_;
  bool placed_ = false;
  bool showing_ = false;  // while the model is written into the controls, their signals are no events
};
