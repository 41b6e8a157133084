#pragma once
// The GEN file editor: the modeller looks at and changes a run's control file before GAMS starts,
// and leaves the window deciding to start the run, only write its files, or abandon it. The run
// launch reads Abort and DoNotRun once EditMacro has returned.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders/files_in_use.h"
#include "platform/prompt/prompt.h"
#include "runs/gen_editor_files.h"

namespace Ui {
class frmEditor;
}

class frmEditor : public QDialog {
  Q_OBJECT

 public:
  // The editor speaks through `prompt`. `filesInUse`: the files the model works on, which Save and
  // Save As never write over.
  explicit frmEditor(ui::Prompt& prompt, std::vector<folders::FileInUse> filesInUse = {}, QWidget* parent = nullptr);
  ~frmEditor() override;

  // Loads the file and shows the window, modally when Mode is 1 (returning once it has closed).
  // The showing begins with Abort False and DoNotRun the caller's current choice.
  void EditMacro(const std::string& sFilename, bool doNotRun, int Mode = 0);
  bool Abort() const { return decision_.Abort; }
  bool DoNotRun() const { return decision_.DoNotRun; }

  // Loads the whole file, unless the caption already names it; false when it cannot be read, the
  // text then kept.
  bool OpenFile(const std::string& Filename);
  // Writes the text to the file, first refusing one of the files in use (RefusedOverwrite) and asking
  // "Overwrite existing file?" for another existing one when bCheckOverwrite is set; true when it
  // was written.
  bool CloseFile(const std::string& Filename, bool bCheckOverwrite);
  // The file that Save writes.
  const std::string& CurrentFileName() const { return currentFileName_; }

  // File: 0 New, 1 Open..., 2 Save, 3 Save As..., 5 Close and Start Run, 6 Close and Do Not Run.
  void mnuFileItem_Click(int Index);
  void mnuFileAbort_Click();
  // Enables Cut and Copy only while text is selected, as the Edit menu opens.
  void mnuEdit_Click();
  // Edit: 0 Cut, 1 Copy, 2 Paste.
  void mnuEditItem_Click(int Index);
  // 0 12 points, 1 24 points.
  void mnuFontSizesItem_Click(int Index);

  Ui::frmEditor& Controls() { return *ui_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape goes through the close check as the close box does.
  void reject() override;

 private:
  void Form_Load();
  void ConnectMenus();
  void SetTextColour(int role, unsigned rgb);
  bool Modified() const;
  void SetModified(bool modified);
  // The save question before New, Open... and closing: false when the command is to end there.
  bool SaveChangesFirst();
  void CloseWith(runs::GenEditorDecision decision);

  ui::Prompt& prompt_;
  std::unique_ptr<Ui::frmEditor> ui_;
  std::vector<folders::FileInUse> filesInUse_;
  std::string currentFileName_;
  runs::GenEditorDecision decision_;
  // The decision of the Close command under way; it holds only once the window has closed.
  std::optional<runs::GenEditorDecision> closing_;
};
