#pragma once
// "Import TIMES GAMS Data Dictionary": the file boxes, the two steps and their options over the
// widget-free import (newdb::ImportTIMESGAMSDD), whose wait a one-second timer polls.

#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

#include "newdb/gamsdd/times_gams_dd_import.h"

namespace Ui {
class frmImportTIMESGAMSDD;
}

class frmImportTIMESGAMSDD : public QDialog {
  Q_OBJECT

 public:
  // An import with the program's settings into the open model, or a new database while none is open;
  // the dialog and its import speak through `prompt`.
  frmImportTIMESGAMSDD(ui::Prompt& prompt, core::Settings& settings, newdb::ImportTIMESGAMSDD::CurrentModelOf model,
                       database::SessionPort* session, launcher::Launcher* launcher, launcher::RunStarter& starter,
                       QWidget* parent = nullptr);
  ~frmImportTIMESGAMSDD() override;

  Ui::frmImportTIMESGAMSDD& Controls() { return *ui_; }
  newdb::ImportTIMESGAMSDD& Import() { return import_; }

  // Reads the settings and fills the controls, as loading the dialog does.
  void Form_Load();
  // Saves the settings, as unloading the dialog does.
  void Form_Unload();

  void cmdStep1_Click();
  void cmdStep2_Click();
  void tmrImport_Timer();

 protected:
  void done(int result) override;

 private:
  void EnableStepButtons();
  void AfterStep(newdb::InputFocus focus);
  void Browse(bool ddFile);
  void ShowRegionsNote();
  std::optional<std::string> CreateNewDatabase(const newdb::NewDatabaseRequest& request);

  // The lines the scenario import writes as it goes, shown in the progress label.
  class LabelProgress : public core::Progress {
   public:
    explicit LabelProgress(QLabel* label) : label_(label) {}
    void Show(const std::string& text, double) override;
    bool CancelRequested() override { return false; }

   private:
    QLabel* label_;
  };

  ui::Prompt& prompt_;
  core::Settings& settings_;
  newdb::ImportTIMESGAMSDD::CurrentModelOf model_;
  std::unique_ptr<Ui::frmImportTIMESGAMSDD> ui_;
  std::unique_ptr<LabelProgress> progress_;
  newdb::ImportTIMESGAMSDD import_;
  QTimer tmrImport_;
};
