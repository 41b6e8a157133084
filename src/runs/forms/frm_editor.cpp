/*
 * Runs the edit window for a text file and turns the way it is left into a decision. EditMacro
 * resets the window, starts decision_, loads the file and shows it. The document's modified flag
 * then guards New, Open and closing through SaveChangesFirst. Each save goes through CloseFile,
 * which writes the text and leaves the window open. A Close command puts its decision into
 * closing_ and calls close(), and closeEvent copies it to decision_ only when the closing goes
 * ahead.
 */
#include "runs/forms/frm_editor.h"

#include <QCloseEvent>
#include <QPalette>

#include "core/error_text.h"
#include "database/overwrite_refusal.h"
#include "platform/dao/db_error.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "ui_frmEditor.h"
#include "widgets/form_placement.h"
#include "widgets/indexed_names.h"

namespace {

constexpr const char* kCaption = "Editing ";
constexpr const char* kUntitled = "Untitled.gen";

ui::FileDialog GenFileDialog(const std::string& title, const std::string& current) {
  ui::FileDialog dialog;
  dialog.title = title;
  dialog.folder = folders::GetFolderOfPath(runs::EditorFilePath(current));
  dialog.filters = {"GAMS GEN Files (*.gen)|*.gen", "All Files (*)|*"};
  return dialog;
}

// Takes red, green and blue from the high to the low byte: 0x0096FF gives 0, 150, 255.
QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

frmEditor::frmEditor(ui::Prompt& prompt, std::vector<folders::FileInUse> filesInUse, QWidget* parent)
    : QDialog(parent), prompt_(prompt), ui_(std::make_unique<Ui::frmEditor>()), filesInUse_(std::move(filesInUse)) {
  ui_->setupUi(this);
  setWindowFlag(Qt::WindowMinMaxButtonsHint);
  widgets::NameIndexedControls(this);
  ConnectMenus();
}

// Defined here because unique_ptr needs the complete Ui::frmEditor, which the header only
// declares.
frmEditor::~frmEditor() = default;

void frmEditor::ConnectMenus() {
  Ui::frmEditor& c = *ui_;
  const QAction* fileItems[] = {c.mnuFileItem_0, c.mnuFileItem_1, c.mnuFileItem_2, c.mnuFileItem_3,
                                c.mnuFileItem_4, c.mnuFileItem_5, c.mnuFileItem_6};
  // The index is copied into each handler. Item 4 is connected too, but mnuFileItem_Click has no
  // case for it.
  for (int index = 0; index < 7; ++index)
    connect(fileItems[index], &QAction::triggered, this, [this, index] { mnuFileItem_Click(index); });
  connect(c.mnuFileAbort, &QAction::triggered, this, &frmEditor::mnuFileAbort_Click);
  connect(c.mnuEdit, &QMenu::aboutToShow, this, &frmEditor::mnuEdit_Click);
  const QAction* editItems[] = {c.mnuEditItem_0, c.mnuEditItem_1, c.mnuEditItem_2};
  for (int index = 0; index < 3; ++index)
    connect(editItems[index], &QAction::triggered, this, [this, index] { mnuEditItem_Click(index); });

  struct ColourItem {
    QAction* item;
    QPalette::ColorRole role;
    unsigned rgb;
  };
  const ColourItem colours[] = {
      {c.mnuBackColorItem_0, QPalette::Base, 0xFF0000}, {c.mnuBackColorItem_1, QPalette::Base, 0x00FF00},
      {c.mnuBackColorItem_2, QPalette::Base, 0x0000FF}, {c.mnuForeColorItem_0, QPalette::Text, 0xFF0000},
      {c.mnuForeColorItem_1, QPalette::Text, 0x00FF00}, {c.mnuBlueItem_0, QPalette::Text, 0x0096FF},
      {c.mnuDarkBlueItem_0, QPalette::Text, 0x0032AF},  {c.mnuDarkBlueItem_1, QPalette::Text, 0x0000FF},
  };
  // Each entry is captured by value, as the array is gone once ConnectMenus returns.
  for (const ColourItem& colour : colours)
    connect(colour.item, &QAction::triggered, this, [this, colour] { SetTextColour(colour.role, colour.rgb); });
  connect(c.mnuFontSizesItem_0, &QAction::triggered, this, [this] { mnuFontSizesItem_Click(0); });
  connect(c.mnuFontSizesItem_1, &QAction::triggered, this, [this] { mnuFontSizesItem_Click(1); });
}

void frmEditor::Form_Load() {
  // The bare caption makes OpenFile read the file again even when the last showing had the same
  // one.
  setWindowTitle(kCaption);
  closing_.reset();
  ui_->txtEdit->clear();
  SetModified(false);
  ui_->txtEdit->setPalette(QPalette());
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPointSizeF(8.25);
  ui_->txtEdit->setFont(font);
  ui_->mnuFontSizesItem_0->setChecked(true);
  ui_->mnuFontSizesItem_1->setChecked(false);
  ui_->mnuFontSizes->setTitle(QStringLiteral("&Font Sizes"));
  modFormUtilities::CentreForm(this);
}

void frmEditor::EditMacro(const std::string& sFilename, bool doNotRun, int Mode) {
  try {
    // Form_Load has to come before OpenFile, which would otherwise see the old caption. The
    // decision has to begin before exec, since closeEvent sets it while exec is still running.
    Form_Load();
    decision_ = runs::GenEditorDecision::Begin(doNotRun);
    OpenFile(sFilename);
    currentFileName_ = sFilename;
    // Only exec waits for the window to close; after show() the decision is not yet final.
    if (Mode == 1)
      exec();
    else
      show();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Beep();
    prompt_.Say("The following error occurred whilst opening the GAMS macro: " + std::to_string(info.number) + " " +
                info.description);
  }
}

bool frmEditor::OpenFile(const std::string& Filename) {
  // The caption serves as the record of what is loaded: under "Editing run.gen", opening "run.gen"
  // succeeds without reading, and unsaved edits stay.
  if (windowTitle().toStdString() == kCaption + Filename) return true;
  std::string text;
  std::string error;
  if (!runs::ReadEditorFile(runs::EditorFilePath(Filename), text, error)) {
    core::ShowWarning(prompt_, "Error encountered while trying to open file, please retry.", "Text Editor");
    return false;
  }
  ui_->txtEdit->setPlainText(QString::fromStdString(text));
  setWindowTitle(QString::fromStdString(kCaption + Filename));
  SetModified(false);
  return true;
}

bool frmEditor::CloseFile(const std::string& Filename, bool bCheckOverwrite) {
  const std::string path = runs::EditorFilePath(Filename);
  // The refusal comes before the overwrite question, so the user is not asked about a file that
  // may not be written.
  if (database::RefusedOverwrite(prompt_, path, filesInUse_)) return false;
  if (bCheckOverwrite && folders::FileExists(path) &&
      prompt_.Say("Overwrite existing file?", ui::Buttons::YesNo, ui::Icon::Question, {}, 2) == ui::Answer::No)
    return false;
  try {
    runs::WriteEditorFile(path, ui_->txtEdit->toPlainText().toStdString());
  } catch (const dao::DbError&) {
    core::ShowWarning(prompt_, "Error occurred while trying to close file, please retry.");
    return false;
  }
  // Reached only after a successful write. A failed save keeps the modified flag, and the next
  // close asks again.
  SetModified(false);
  return true;
}

bool frmEditor::Modified() const { return ui_->txtEdit->document()->isModified(); }

void frmEditor::SetModified(bool modified) { ui_->txtEdit->document()->setModified(modified); }

bool frmEditor::SaveChangesFirst() {
  if (!Modified()) return true;
  switch (prompt_.Say("The file has been modified, do you wish to save changes?", ui::Buttons::YesNoCancel,
                      ui::Icon::Question, windowTitle().toStdString())) {
    // Yes lets the command go on only when the file was written, so a failed save does not lose
    // the text.
    case ui::Answer::Yes: return CloseFile(currentFileName_, false);
    case ui::Answer::No: return true;
    default: return false;
  }
}

void frmEditor::mnuFileItem_Click(int Index) {
  switch (Index) {
    case 0:
      if (!SaveChangesFirst()) return;
      ui_->txtEdit->clear();
      SetModified(false);
      currentFileName_ = kUntitled;
      setWindowTitle(QString(kCaption) + kUntitled);
      return;
    case 1: {
      if (!SaveChangesFirst()) return;
      const std::optional<std::string> chosen = prompt_.OpenFile(GenFileDialog("Open", currentFileName_));
      // The name changes only after the file was read; otherwise Save would write the old text
      // over the chosen file.
      if (chosen && OpenFile(*chosen)) currentFileName_ = *chosen;
      return;
    }
    case 2: CloseFile(currentFileName_, false); return;
    case 3: {
      const std::optional<std::string> chosen = prompt_.SaveFile(GenFileDialog("Save As", currentFileName_));
      if (chosen && CloseFile(*chosen, true)) currentFileName_ = *chosen;
      return;
    }
    case 5: CloseWith(runs::GenEditorDecision::StartRun()); return;
    case 6: CloseWith(runs::GenEditorDecision::DoNotStartRun()); return;
    default: return;
  }
}

void frmEditor::mnuFileAbort_Click() { CloseWith(decision_.Aborted()); }

void frmEditor::CloseWith(runs::GenEditorDecision decision) {
  closing_ = decision;
  close();
}

void frmEditor::reject() { close(); }

void frmEditor::closeEvent(QCloseEvent* event) {
  // Taken out and cleared before the question: when the user picks Close and Start Run and then
  // cancels, a later click on the close box must not start the run.
  const std::optional<runs::GenEditorDecision> closing = std::exchange(closing_, std::nullopt);
  if (!SaveChangesFirst()) {
    event->ignore();
    return;
  }
  if (closing) decision_ = *closing;
  event->accept();
  // Ends exec's loop. The result is Rejected for each way of closing, so a caller has to read
  // Abort and DoNotRun instead.
  done(QDialog::Rejected);
}

void frmEditor::mnuEdit_Click() {
  const bool selected = ui_->txtEdit->textCursor().hasSelection();
  ui_->mnuEditItem_0->setEnabled(selected);
  ui_->mnuEditItem_1->setEnabled(selected);
}

void frmEditor::mnuEditItem_Click(int Index) {
  switch (Index) {
    case 0: ui_->txtEdit->cut(); return;
    case 1: ui_->txtEdit->copy(); return;
    case 2: ui_->txtEdit->paste(); return;
    default: return;
  }
}

void frmEditor::SetTextColour(int role, unsigned rgb) {
  // Starts from the present palette, so a new text colour keeps the background chosen before.
  QPalette palette = ui_->txtEdit->palette();
  palette.setColor(static_cast<QPalette::ColorRole>(role), Rgb(rgb));
  ui_->txtEdit->setPalette(palette);
}

void frmEditor::mnuFontSizesItem_Click(int Index) {
  QAction* sizes[] = {ui_->mnuFontSizesItem_0, ui_->mnuFontSizesItem_1};
  sizes[Index]->setChecked(true);
  // Index must be 0 or 1, as 1 - Index names the other item.
  sizes[1 - Index]->setChecked(false);
  QFont font = ui_->txtEdit->font();
  font.setPointSize(sizes[Index]->text().toInt());
  ui_->txtEdit->setFont(font);
  // The first ten characters of "&Font Sizes" are "&Font Size", so an item "12" gives "&Font Size
  // 12". A later choice cuts at the same place and replaces the number.
  ui_->mnuFontSizes->setTitle(ui_->mnuFontSizes->title().left(10) + ' ' + sizes[Index]->text());
}
