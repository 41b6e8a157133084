/*
 * Collects a database file and a workbook file and hands them to run_, which does the update.
 * Form_Load decides whether the database is fixed to the open one and records this in
 * databaseWasOpen_; cmdOK_Click reads that flag to run the update either through the session or
 * directly. The run's objects are closed both when the dialog finishes and when it is destroyed.
 */
#include "newdb/forms/frm_zor_update.h"

#include "core/error_text.h"
#include "database/session_port.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "ui_frmZorUpdate.h"
#include "widgets/qt_text.h"

namespace {

using widgets::BoxText;

// The file chosen in the open dialog into the box; a cancel keeps the box as it is.
void Browse(ui::Prompt& prompt, QLineEdit* box, ui::FileDialog dialog) {
  dialog.fileName = BoxText(box);
  std::optional<std::string> chosen;
  // An exception from the file dialog leaves `chosen` empty and so counts as a cancel.
  try {
    chosen = prompt.OpenFile(dialog);
  } catch (...) {
  }
  if (chosen) box->setText(QString::fromStdString(*chosen));
}

}  // namespace

frmZorUpdate::frmZorUpdate(ui::Prompt& prompt, std::string openDatabase, database::SessionPort* session,
                           launcher::Launcher* launcher, const core::Settings& settings, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      openDatabase_(std::move(openDatabase)),
      session_(session),
      settings_(settings),
      ui_(std::make_unique<Ui::frmZorUpdate>()),
      run_(prompt, launcher) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  // The signal covers typed text as well as a path that Browse puts into the box.
  connect(ui_->txtMDBFilename, &QLineEdit::textChanged, this, &frmZorUpdate::EnableUpdateButton);
  connect(ui_->txtXLSFilename, &QLineEdit::textChanged, this, &frmZorUpdate::EnableUpdateButton);
  connect(ui_->cmdBrowseMDBs, &QPushButton::clicked, this, &frmZorUpdate::cmdBrowseMDBs_Click);
  connect(ui_->cmdBrowseXLSs, &QPushButton::clicked, this, &frmZorUpdate::cmdBrowseXLSs_Click);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmZorUpdate::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmZorUpdate::cmdCancel_Click);
}

// Covers a dialog destroyed without passing through done(). After a normal close this is the
// second call, so CloseUpdateObjects has to bear being repeated.
frmZorUpdate::~frmZorUpdate() { run_.CloseUpdateObjects(); }

void frmZorUpdate::showEvent(QShowEvent* event) {
  if (!loaded_) Form_Load();
  QDialog::showEvent(event);
}

void frmZorUpdate::done(int result) {
  run_.CloseUpdateObjects();
  QDialog::done(result);
}

void frmZorUpdate::Form_Load() {
  loaded_ = true;
  databaseWasOpen_ = !openDatabase_.empty();
  if (databaseWasOpen_) {
    ui_->txtMDBFilename->setText(QString::fromStdString(openDatabase_));
    // cmdOK_Click later asks whether this box is enabled before giving it the focus.
    ui_->txtMDBFilename->setEnabled(false);
    ui_->cmdBrowseMDBs->setEnabled(false);
    ui_->lblZorvelMDB1->setText("Current Database:");
  }
  // With no open database no text has changed yet, so no signal has set the button.
  EnableUpdateButton();
}

void frmZorUpdate::EnableUpdateButton() {
  ui_->cmdOK->setEnabled(!ui_->txtMDBFilename->text().isEmpty() && !ui_->txtXLSFilename->text().isEmpty());
}

void frmZorUpdate::cmdBrowseMDBs_Click() {
  Browse(prompt_, ui_->txtMDBFilename,
         {.title = "Select ZORVEL Database",
          .folder = folders::JoinPath(folders::ProgramRoot(), settings_.DatabasesFolder),
          .filters = {"ZORVEL Database (*.mdb)|*.mdb", "All Files (*.*)|*.*"}});
  EnableUpdateButton();
}

void frmZorUpdate::cmdBrowseXLSs_Click() {
  Browse(prompt_, ui_->txtXLSFilename,
         {.title = "Select Excel Update File",
          .folder = folders::ProgramRoot(),
          .filters = {"Excel Update File (*.xls*)|*.xls*", "All Files (*.*)|*.*"}});
  EnableUpdateButton();
}

void frmZorUpdate::cmdOK_Click() {
  ui::BusyCursor busy(prompt_);
  // The starting value also stands if the session returns without running `work`; the dialog then
  // stays open as after a refused database.
  newdb::UpdateOutcome outcome = newdb::UpdateOutcome::DatabaseRefused;
  const std::string databaseFile = BoxText(ui_->txtMDBFilename), workbookFile = BoxText(ui_->txtXLSFilename);
  // One lambda serves both ways of running. The message is part of it, so with an open database it
  // appears before that database is opened again.
  const auto work = [&] {
    outcome = run_.UpdateSystemTables(databaseFile, workbookFile, settings_);
    if (outcome == newdb::UpdateOutcome::Completed)
      prompt_.Say("Done!", ui::Buttons::OK, ui::Icon::Exclamation, "Done");
  };
  try {
    if (databaseWasOpen_)
      database::RequiredSession(session_).RunWithModelDatabaseClosed(work);
    else
      work();
  } catch (const std::exception& error) {
    prompt_.Say(core::UnexpectedErrorText("frmZorUpdate::cmdOK_Click", error), ui::Buttons::OK,
                ui::Icon::Exclamation);
    // After an exception the dialog stays open with both paths kept.
    return;
  }
  switch (outcome) {
    case newdb::UpdateOutcome::DatabaseRefused:
      // A disabled box cannot take the focus; this is the case when the open database is the
      // target.
      if (ui_->txtMDBFilename->isEnabled()) ui_->txtMDBFilename->setFocus();
      break;
    case newdb::UpdateOutcome::WorkbookRefused: ui_->txtXLSFilename->setFocus(); break;
    // accept() leads to done(), which closes the run's objects.
    case newdb::UpdateOutcome::Completed: accept(); break;
  }
}

void frmZorUpdate::cmdCancel_Click() { reject(); }
