/*
 * Lets the user name a folder under the program folder and gives back its full path, creating the
 * folder if the user agrees. BeforeShow sets the starting path and marks the dialog as cancelled;
 * each edit of the name then rebuilds the path label. OK works on the path in that label, and
 * every successful way out of it goes through Accept, the one place that clears the cancel mark.
 */
#include "shell/frm_folder_select.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <system_error>

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "widgets/key_filters.h"

#include "ui_frmFolderSelect.h"

frmFolderSelect::frmFolderSelect(ui::Prompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt), ui_(std::make_unique<Ui::frmFolderSelect>()) {
  ui_->setupUi(this);
  widgets::InstallIdentifierFilter(prompt_, ui_->txtFolderName, true);
  // Qt runs the filter installed last first, so this dialog sees the box's events before the
  // identifier filter does.
  ui_->txtFolderName->installEventFilter(this);
  connect(ui_->txtFolderName, &QLineEdit::textChanged, this, &frmFolderSelect::txtFolderName_Change);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmFolderSelect::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmFolderSelect::cmdCancel_Click);
}

frmFolderSelect::~frmFolderSelect() = default;

void frmFolderSelect::BeforeShow(const std::string& path) {
  path_ = path;
  cancel_ = true;
  ui_->txtFolderName->setText(QString::fromStdString(modUtilities::GetLastFolderName(path)));
  // setText signals only a real change of text, so the label is refreshed here for a name equal to
  // the one already in the box.
  txtFolderName_Change();
}

void frmFolderSelect::txtFolderName_Change() {
  ui_->lblPath->setText(QString::fromStdString(folders::ProgramPath(ui_->txtFolderName->text().toStdString())));
}

bool frmFolderSelect::eventFilter(QObject* watched, QEvent* event) {
  // The caret goes to the end of the name once the box has taken the focus.
  if (watched == ui_->txtFolderName && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, ui_->txtFolderName, [box = ui_->txtFolderName] {
      // Taking the focus by Tab selects the whole text, so both calls wait until the focus event
      // has been handled.
      box->deselect();
      box->end(false);
    });
  return QDialog::eventFilter(watched, event);
}

void frmFolderSelect::Accept(const std::string& path) {
  path_ = path;
  cancel_ = false;
  accept();
}

void frmFolderSelect::cmdOK_Click() {
  if (ui_->txtFolderName->text().isEmpty()) {
    // The path would be the program folder itself, which is no folder of its own.
    prompt_.Say("Please enter a folder name!", ui::Buttons::OK, ui::Icon::Exclamation);
    ui_->txtFolderName->setFocus();
    return;
  }
  const std::string path = ui_->lblPath->text().toStdString();
  if (modUtilities::FolderExists(path)) return Accept(path);
  if (prompt_.Say("The folder you entered does not exist. Would you like to create it?", ui::Buttons::YesNo,
                  ui::Icon::Question, {}, 2) != ui::Answer::Yes) {
    ui_->txtFolderName->setFocus();
    return;
  }
  std::error_code error;
  // Creates one level only, so the program folder must exist; with the error code given, a failure
  // is reported in it and not thrown.
  std::filesystem::create_directory(path, error);
  if (error || !modUtilities::FolderExists(path)) {
    prompt_.Say("Folder " + path + " could not be created: " + error.message() + ".", ui::Buttons::OK,
                ui::Icon::Exclamation);
    ui_->txtFolderName->setFocus();
    return;
  }
  prompt_.Say(
      "Note that this folder currently contains no files. You may need to put appropriate files in this folder "
      "for ZORVEL to function properly!",
      ui::Buttons::OK, ui::Icon::Exclamation);
  Accept(path);
}

// Escape and the title bar's close button reach reject() without this slot; for them Cancel() is
// still true from BeforeShow.
void frmFolderSelect::cmdCancel_Click() {
  cancel_ = true;
  reject();
}
