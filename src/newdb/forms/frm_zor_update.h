#pragma once
// "Update System Tables from Excel": the user picks a model database (the open one, when one is
// open) and an update workbook; Update applies the workbook's commands to the database's tables
// (newdb::ZorUpdateRun). Around each run on the open database the main window closes it and opens
// it again. A completed run ends with "Done!" and closes the dialog; a refused check leaves it open.

#include <QDialog>

#include <memory>
#include <string>

#include "core/settings.h"
#include "database/session_port.h"
#include "newdb/zor_update.h"

namespace Ui {
class frmZorUpdate;
}

class frmZorUpdate : public QDialog {
  Q_OBJECT

 public:
  // `openDatabase` is the open model's database file, "" while none is open; `session` is its
  // session, which closes it around a run; `launcher` starts the text editor that shows the log.
  // The dialog speaks through `prompt`.
  frmZorUpdate(ui::Prompt& prompt, std::string openDatabase, database::SessionPort* session,
               launcher::Launcher* launcher, const core::Settings& settings, QWidget* parent = nullptr);
  ~frmZorUpdate() override;

  // What loading does: the open database as the fixed target, the Update button's state.
  void Form_Load();

  Ui::frmZorUpdate& Controls() { return *ui_; }

  void EnableUpdateButton();
  void cmdBrowseMDBs_Click();
  void cmdBrowseXLSs_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  ui::Prompt& prompt_;
  std::string openDatabase_;
  database::SessionPort* session_;
  const core::Settings& settings_;
  std::unique_ptr<Ui::frmZorUpdate> ui_;
  newdb::ZorUpdateRun run_;
  bool databaseWasOpen_ = false;
  bool loaded_ = false;
};
