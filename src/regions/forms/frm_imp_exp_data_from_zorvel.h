#pragma once
// The region data transfer dialog's window: the BASE data of one region imported from another
// model database file into the open one, or exported into a region of the other file. The file is
// checked when the focus leaves its box for a region box or OK (not for Browse or Close), once per
// change of its text; OK transfers and the dialog stays open for the next transfer. The rules and
// messages are in regions/region_transfer_dialog.h.

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "regions/region_transfer.h"

class QComboBox;
namespace core {
struct Settings;
}
namespace database {
struct OpenModel;
}
namespace ui {
class Prompt;
}

namespace Ui {
class frmImpExpDataFromZorvel;
}

class frmImpExpDataFromZorvel : public QDialog {
  Q_OBJECT

 public:
  // Transfers between the model's database and another file, the library's map copies with the
  // tables; the settings give the folder Browse starts in and the lowest version of a file accepted.
  // The dialog speaks through `prompt`.
  frmImpExpDataFromZorvel(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                          regions::LibraryMapCopies mapCopies, QWidget* parent = nullptr);
  ~frmImpExpDataFromZorvel() override;

  // Sets the dialog up for the mode and shows it modally until Close.
  void SetupAndShow(bool blnImportMode);
  // The set-up alone, for a caller that shows the dialog itself.
  void Setup(bool blnImportMode);

  Ui::frmImpExpDataFromZorvel& Controls() { return *ui_; }
  QComboBox* TargetBox() const;
  void cmdBrowse_Click();
  void cmdOK_Click();
  // The check on leaving the path box; false keeps the focus in it.
  bool txtExternalDB_Validate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* ExternalRegionsBox() const;
  bool ValidateExternalDatabase(const std::string& path);
  void ClearExternalRegionsIfNoFile();
  void EnableOKButton();
  void cboFromRegion_LostFocus();
  void SetTransferring(bool transferring);

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  const regions::LibraryMapCopies mapCopies_;
  std::unique_ptr<Ui::frmImpExpDataFromZorvel> ui_;
  bool importMode_ = true;
  bool pathChanged_ = false;
  bool transferring_ = false;
};
