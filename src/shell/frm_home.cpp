#include "shell/frm_home.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <exception>

#include "core/error_text.h"
#include "core/grid_column_widths.h"
#include "core/model_family.h"
#include "core/paths.h"
#include "core/program_state.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "shell/default_folders.h"
#include "shell/frm_folder_locations.h"
#include "shell/frm_options.h"
#include "shell/home_settings.h"
#include "shell/program_version.h"
#include "widgets/control_helpers.h"
#include "widgets/form_placement.h"
#include "widgets/twips.h"

namespace {

constexpr int kDefaultWidth = 11300;  // twips
constexpr int kDefaultHeight = 8500;
constexpr int kRunWatchInterval = 5000;  // milliseconds

std::string FamilyCaptionText() { return core::IsTimesFamily() ? "ZORVEL-TIMES" : "ZORVEL-MARKAL"; }

bool DatabaseIsOpen() {
  const auto& database = core::State().ModelDatabase;
  return database && database->IsOpen();
}

// Runs one step of the shut-down; its failure must not keep the others from running.
template <class Step>
void IgnoringErrors(Step step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace

frmHome::frmHome(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmHome");
  auto* placeholder = new QWidget;  // the pages of the main window go here
  placeholder->setObjectName("pageArea");
  setCentralWidget(placeholder);
  menuBar();
  keyDatabase_ = new QLabel;
  keyDatabase_->setObjectName("keyDatabase");
  keyScenario_ = new QLabel;
  keyScenario_->setObjectName("keyScenario");
  statusBar()->setObjectName("sbStatusBar");
  statusBar()->addWidget(keyDatabase_, 1);
  statusBar()->addWidget(keyScenario_, 1);
  timGAMS_ = new QTimer(this);
  timGAMS_->setObjectName("timGAMS");
  timGAMS_->setInterval(kRunWatchInterval);
  Form_Initialize();
}

frmHome::~frmHome() = default;

void frmHome::Form_Initialize() {
  core::ProgramState& state = core::State();
  try {
    modMARKAL_TIMES::SetModelFamily(false);
    state.HelpFile = folders::ProgramPath("zorhelp.hlp");
    shell::ReadDisplayOptions();

    state.RunFiles.RunModeIsBat = shell::ReadRunModeIsBat();
    runModeAnnounced_ = false;
    state.RunFiles.RunModeIsBat ? mnuBATfiles_Click() : mnuCMDfiles_Click();
    state.RunFiles.RunVersionIsNew = true;
    runVersionAnnounced_ = false;
    mnuRunVersionNew_Click();
    state.RunFiles.NameModelVariantsIsNew = shell::ReadNameModelVariantsIsNew();
    namingAnnounced_ = false;
    state.RunFiles.NameModelVariantsIsNew ? mnuRunNameModelVariantsNew_Click() : mnuRunNameModelVariantsOld_Click();

    QDir::setCurrent(QString::fromStdString(folders::ProgramRoot()));
    state.DataMode = 0;
    state.ParamsDisplayMode = 1;
    state.ItemsDisplayOption = 1;
    state.SuppressControlEvents = false;

    recentDatabases_ = shell::ReadRecentDatabases();
    modFormUtilities::RestoreFormPosition(this, widgets::Pixels(kDefaultWidth), widgets::Pixels(kDefaultHeight));
    shell::ReadColours();
    shell::ReadNullMappings();
    ListUtils::LoadGridColumnWidths(1);
    modUtilities::GetSystemStatusFont();
    shell::ReadTextEditorPath();
    settingsRead_ = true;

    state.MinDatabaseVersion = core::IsTimesFamily() ? "6.3" : "5.0";
    state.ProgramVersion = shell::ProgramVersionText();
    SetCaption("");
    shell::ReadDefaultFolderNames();
    shell::CreateDefaultFolders();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning("Unexpected error in frmHome::Form_Initialise - " + std::to_string(info.number) + " " +
                      info.description + ".\nPlease contact Veltrane!");
  }
}

void frmHome::Form_Load() {
  if (!splash_) {
    splash_ = new frmSplash(this);
    splash_->show();
  }
  setVisible(false);
  ApplySpreadTextTipSettings();
}

void frmHome::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmHome::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  core::ProgramState& state = core::State();
  IgnoringErrors([&] {
    if (DatabaseIsOpen() && hooks.PromptToCompactThenCloseDB) hooks.PromptToCompactThenCloseDB();
  });
  IgnoringErrors([&] { modFormUtilities::SaveFormPosition(this); });
  IgnoringErrors([&] {
    if (settingsRead_) shell::WriteHomeSettings();
  });
  IgnoringErrors([] { ListUtils::SaveGridColumnWidths(); });
  // Closing through the database's own close keeps the options changed for it during the run.
  IgnoringErrors([&] {
    if (DatabaseIsOpen() && hooks.CloseDatabase) hooks.CloseDatabase();
  });
  IgnoringErrors([&] {
    state.Recordsets = {};
    if (state.ModelDatabase) state.ModelDatabase->Close();
  });
  state.ProgramClosing = true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window)
    if (*window != this && (*window)->isVisible()) IgnoringErrors([&] { (*window)->close(); });
}

int frmHome::StopUpload(const std::string& sMessage) {
  if (!PollingGams()) return static_cast<int>(ui::Answer::OK);
  const ui::Answer answer =
      ui::CurrentPrompt().Say(sMessage + "\nwill stop the results being uploaded from your current GAMS run.",
                              ui::Buttons::OKCancel, ui::Icon::Exclamation);
  if (answer == ui::Answer::OK) timGAMS_->stop();
  return static_cast<int>(answer);
}

bool frmHome::PollingGams() const { return timGAMS_->isActive(); }

void frmHome::ApplySpreadTextTipSettings() {
  const core::ProgramOptions& options = core::State().Options;
  if (hooks.ApplyGridTextTips) hooks.ApplyGridTextTips(options.SpreadTextTipEnabled, options.SpreadTextTipDelay);
}

void frmHome::SetCaption(const std::string&) {
  const core::ProgramState& state = core::State();
  const std::string family = FamilyCaptionText() + " Energy Modelling";
  if (!DatabaseIsOpen()) {
    setWindowTitle(QString::fromStdString(family));
    keyDatabase_->clear();
    keyScenario_->clear();
    return;
  }
  setWindowTitle(QString::fromStdString(modUtilities::GetFileBaseName(state.ModelDatabasePath) + " - " + family));
  keyDatabase_->setText(QString::fromStdString("Database: " + state.ModelDatabasePath));
  keyScenario_->setText(QString::fromStdString("Edit Scenario: " + state.EditScenarioName));
}
