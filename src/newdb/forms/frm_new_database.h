#pragma once
// "New Database" of the other model family: the template version, the BASE scenario's
// description, equally spaced periods, the width of scenario and case names and two options. OK
// asks for the template (for "Other...") and the new file and has the dialog's NewDatabase create
// it; the caller then opens it. A creation that fails ends the showing with Cancel True and leaves
// the dialog as it was, for the caller to show again.

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "newdb/new_database.h"

namespace Ui {
class frmNewDatabase;
}
class QLineEdit;

class frmNewDatabase : public QDialog {
  Q_OBJECT

 public:
  // The dialog of the family's databases; the open model (null while none is open) limits the
  // description. The dialog speaks through `prompt`.
  frmNewDatabase(ui::Prompt& prompt, const core::FamilyConstants& family, const database::OpenModel* openModel,
                 QWidget* parent = nullptr);
  ~frmNewDatabase() override;

  // Makes the dialog's NewDatabase (its defaults from the settings) and fills the controls from it.
  void Form_Load();

  void SetIsLibraryDatabase(bool library) { isLibraryDatabase_ = library; }
  bool IsLibraryDatabase() const { return isLibraryDatabase_; }
  // True until a database has been created.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  std::int16_t ScenCaseMaxLen() const { return scenCaseMaxLen_; }
  void SetScenCaseMaxLen(std::int16_t length) { scenCaseMaxLen_ = length; }
  // The full path of the database created.
  const std::string& Filename() const { return filename_; }
  // True once a creation failed after the dialog was hidden: it keeps the attempt's values.
  bool CreationFailed() const { return creationFailed_; }

  // Shows the ending year of the NewDatabase's values, blank while a period box is blank.
  void CalcEndYear();
  void EnableOK();
  void cmdOK_Click();
  void cmdCancel_Click();

  Ui::frmNewDatabase& Controls() { return *ui_; }
  const newdb::NewDatabase& Creation() const { return *creation_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillPeriodFields();
  void CheckPeriodBox(QLineEdit* box);
  void CreateDatabase();

  ui::Prompt& prompt_;
  const core::FamilyConstants& family_;
  const database::OpenModel* openModel_;
  std::unique_ptr<Ui::frmNewDatabase> ui_;
  std::unique_ptr<newdb::NewDatabase> creation_;
  bool cancel_ = true;
  bool isLibraryDatabase_ = false;
  bool creationFailed_ = false;
  bool validating_ = false;  // a period box's check is running: leaving another box starts none
  std::int16_t scenCaseMaxLen_ = 12;
  std::string filename_;
};
