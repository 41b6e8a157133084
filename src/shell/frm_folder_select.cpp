#include "shell/frm_folder_select.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <system_error>

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "widgets/key_filters.h"

frmFolderSelect::frmFolderSelect(ui::Prompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) {
  setObjectName("frmFolderSelect");
  setWindowTitle("Select Folder");
  auto* layout = new QGridLayout(this);
  txtFolderName_ = new QLineEdit;
  txtFolderName_->setObjectName("txtFolderName");
  lblPath_ = new QLabel;
  lblPath_->setObjectName("lblPath");
  lblPath_->setMinimumWidth(360);
  layout->addWidget(new QLabel("Folder name:"), 0, 0);
  layout->addWidget(txtFolderName_, 1, 0);
  layout->addWidget(new QLabel("Folder path:"), 2, 0);
  layout->addWidget(lblPath_, 3, 0);
  auto* buttons = new QHBoxLayout;
  cmdOK_ = new QPushButton("OK");
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->setDefault(true);
  cmdCancel_ = new QPushButton("Cancel");
  cmdCancel_->setObjectName("cmdCancel");
  cmdCancel_->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdCancel_);
  layout->addLayout(buttons, 4, 0);

  widgets::InstallIdentifierFilter(prompt_, txtFolderName_, true);
  txtFolderName_->installEventFilter(this);
  connect(txtFolderName_, &QLineEdit::textChanged, this, &frmFolderSelect::txtFolderName_Change);
  connect(cmdOK_, &QPushButton::clicked, this, &frmFolderSelect::cmdOK_Click);
  connect(cmdCancel_, &QPushButton::clicked, this, &frmFolderSelect::cmdCancel_Click);
}

void frmFolderSelect::BeforeShow(const std::string& path) {
  path_ = path;
  cancel_ = true;
  txtFolderName_->setText(QString::fromStdString(modUtilities::GetLastFolderName(path)));
  txtFolderName_Change();
}

void frmFolderSelect::txtFolderName_Change() {
  lblPath_->setText(QString::fromStdString(folders::ProgramPath(txtFolderName_->text().toStdString())));
}

bool frmFolderSelect::eventFilter(QObject* watched, QEvent* event) {
  // The caret goes to the end of the name once the box has taken the focus.
  if (watched == txtFolderName_ && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, txtFolderName_, [box = txtFolderName_] {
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
  if (txtFolderName_->text().isEmpty()) {
    // The path would be the program folder itself, which is no folder of its own.
    prompt_.Say("Please enter a folder name!", ui::Buttons::OK, ui::Icon::Exclamation);
    txtFolderName_->setFocus();
    return;
  }
  const std::string path = lblPath_->text().toStdString();
  if (modUtilities::FolderExists(path)) return Accept(path);
  if (prompt_.Say("The folder you entered does not exist. Would you like to create it?", ui::Buttons::YesNo,
                  ui::Icon::Question, {}, 2) != ui::Answer::Yes) {
    txtFolderName_->setFocus();
    return;
  }
  std::error_code error;
  std::filesystem::create_directory(path, error);
  if (error || !modUtilities::FolderExists(path)) {
    prompt_.Say("Folder " + path + " could not be created: " + error.message() + ".", ui::Buttons::OK,
                ui::Icon::Exclamation);
    txtFolderName_->setFocus();
    return;
  }
  prompt_.Say(
      "Note that this folder currently contains no files. You may need to put appropriate files in this folder "
      "for ZORVEL to function properly!",
      ui::Buttons::OK, ui::Icon::Exclamation);
  Accept(path);
}

void frmFolderSelect::cmdCancel_Click() {
  cancel_ = true;
  reject();
}
