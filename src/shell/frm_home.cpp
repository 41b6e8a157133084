/*
 * Builds the main window, brings the program to its starting state and shuts it down. The
 * constructor makes the pages, adapters and command table in the order in which they need each
 * other, then Form_Initialize reads the stored settings into settings_ and applies them. The parts
 * share settings_, selection_ and session_, and the open model is reached through the session.
 * Closing the window runs Form_Unload once, which saves what the run has changed, ends the session
 * and then closes the other windows.
 */
#include "shell/frm_home.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/error_text.h"
#include "core/settings.h"
#include "database/grid_column_widths.h"
#include "database/model_family.h"
#include "database/passwords.h"
#include "diagram/forms/chart_commands.h"
#include "diagram/forms/diagram_window.h"
#include "grid/forms/sheet_grid_tip_look.h"
#include "grid/forms/sheet_grid_view.h"
#include "items/forms/home_commands.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "services/services.h"
#include "session/close_database.h"
#include "session/compaction_commands.h"
#include "shell/default_folders.h"
#include "shell/diagram_host_adapter.h"
#include "shell/frm_logon.h"
#include "shell/home_layout.h"
#include "shell/home_window_adapter.h"
#include "shell/home_menus.h"
#include "shell/home_pages.h"
#include "shell/home_settings.h"
#include "shell/home_startup.h"
#include "shell/program_version.h"
#include "ui_frmHome.h"
#include "widgets/control_helpers.h"
#include "widgets/form_placement.h"
#include "widgets/indexed_names.h"
#include "widgets/list_columns.h"
#include "widgets/twips.h"

namespace {

// A twip is 1/1440 inch, so at 96 dpi 15 of them make a pixel and this width is about 753 pixels.
constexpr int kDefaultWidth = 11300;  // twips
constexpr int kDefaultHeight = 8500;

// The first opening's width: as designed, or wider, as far as the screen allows, until every
// column of the home page's lists shows.
int OpeningWidth(const Ui::frmHome& form, const database::OpenModel* model) {
  const int names = model ? model->ScenarioNameWidth : database::kDefaultScenarioNameWidth;
  const auto need = [names](const QTreeWidget* list) {
    // Rounded up, so that a fraction of a twip does not cut off the last column.
    return static_cast<int>(std::ceil(ListUtils::ScenarioOrCaseListWidthShowingEveryColumn(list, names)));
  };
  const int lists = std::max(shell::ClientWidthForLists(need(form.lvScenarios), need(form.lvSelectedScenarios)),
                             shell::ClientWidthForLists(need(form.lvCases), need(form.lvSelectedCases)));
  const int room = QGuiApplication::primaryScreen()->availableGeometry().width();
  // The designed width is the floor, even on a narrower screen. With 753 pixels designed and 1280
  // of room, lists needing 600 give 753, lists needing 900 give 900 and lists needing 1500 give
  // 1280.
  return std::max(widgets::Pixels(kDefaultWidth), std::min(widgets::Pixels(lists), room));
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

// Members are constructed in the order the header declares them. Both adapters therefore receive
// references to session_ before it exists, and watcherWindow_ also one to runWatcher_: their
// constructors may keep these references but must not use them.
frmHome::frmHome(services::Services& services, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::frmHome>()),
      services_(services),
      watcherWindow_({services, *this, *ui_, session_, settings_, selection_, runWatcher_}),
      runWatcher_(services.Prompt(), watcherWindow_),
      sessionWindow_({services, *this, *ui_, session_, settings_, selection_, runWatcher_}),
      session_(services.Prompt(), sessionWindow_) {
  setObjectName("frmHome");
  ui_->setupUi(this);
  widgets::NameIndexedControls(this);
  client_ = ui_->clientArea;
  shell::FinishMenus(*ui_);
  shell::FinishToolbarRow(*ui_);
  shell::FinishHomePage(*ui_);
  data_ = shell::BuildDataPage(client_);
  keyDatabase_ = ui_->keyDatabase;
  keyScenario_ = ui_->keyScenario;
  // Equal stretch factors make the two panels share the width of the status bar.
  ui_->sbStatusBar->addWidget(keyDatabase_, 1);
  ui_->sbStatusBar->addWidget(keyScenario_, 1);
  diagram_ = std::make_unique<diagram::DiagramWindow>(*this, *ui_->mnuViewRESGraphics);
  named_ = std::make_unique<shell::NamedControls>(*this, *client_);
  // Needs named_ and diagram_, made just above. The data page and the home page do not exist yet;
  // the commands get at them through functions that look them up when a command runs.
  ConnectEntriesAndButtons();
  homeWindow_ = std::make_unique<shell::HomeWindowAdapter>(*this, *diagram_);
  dataPage_ = std::make_unique<selector::DataPage>(*homeWindow_);
  homePage_ = std::make_unique<shell::HomePageAdapter>(*this, *ui_, *dataPage_, *named_);
  diagramHost_ = std::make_unique<shell::DiagramHostAdapter>(*dataPage_, *diagram_);
  selectionListener_ = std::make_unique<scenarios::HomePageListener>(Selection(), Home());
  // The model and the data mode are passed as functions, so each chart command sees their current
  // state and not that of the start-up. A grid is found by its object name; an unknown name gives
  // null.
  chartCommands_ = std::make_unique<diagram::ChartCommands>(
      services_.Prompt(), this,
      [this](const std::string& name) -> grid::SheetGrid* {
        for (grid::SheetGridView* view : data_.grids)
          if (view->objectName().toStdString() == name) return &view->Grid();
        return nullptr;
      },
      [this] { return OpenModelOrNull(); }, ProgramSettings(), [this] { return DataMode(); }, services_.launcher);
  // sessionWindow_ was constructed before these views existed, so it receives them here, ahead of
  // the start-up that uses it.
  sessionWindow_.HoldDataViews({*diagram_, *chartCommands_, data_.grids});
  // Runs commands by name, so the table must be filled by now; UpdateMenus comes last because it
  // works from the state this leaves.
  Form_Initialize();
  UpdateMenus();
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares several of them.
frmHome::~frmHome() = default;

selector::ChartPort& frmHome::Charts() const { return *chartCommands_; }

selector::DataPagePort& frmHome::Page() const { return shell::ServedDataPage(services_, *dataPage_); }

database::OpenModel& frmHome::Model() { return session_.Model(); }

core::Settings& frmHome::ProgramSettings() { return settings_; }

scenarios::Selection& frmHome::Selection() { return selection_; }

// The data page is made late in the constructor; until then the mode reads as 0, none.
int frmHome::DataMode() const { return dataPage_ ? dataPage_->DataMode() : 0; }

diagram::DiagramHost& frmHome::DiagramHost() const { return *diagramHost_; }

selector::HomeWindow& frmHome::HomeWindow() const { return *homeWindow_; }

void frmHome::Form_Initialize() {
  try {
    // The family comes first because the null mappings, the minimum database version, the default
    // folders and the menus below all depend on it.
    modMARKAL_TIMES::SetModelFamily(settings_.Family, false);
    settings_.HelpFile = folders::ProgramPath("zorhelp.hlp");
    shell::ReadDisplayOptions(settings_.Options);

    // The stored run-file options, taken silently: the first choice of each pair announces nothing.
    settings_.RunFiles.RunModeIsBat = shell::ReadRunModeIsBat();
    // Run is called directly, not through ChooseCommand, so a failure ends in the handler of this
    // method and stops the start-up steps that follow.
    commands_.Run(settings_.RunFiles.RunModeIsBat ? "mnuBATfiles" : "mnuCMDfiles");
    // Not read from the stored settings, unlike the options around it: each run starts with true.
    settings_.RunFiles.RunVersionIsNew = true;
    commands_.Run("mnuRunVersionNew");
    settings_.RunFiles.NameModelVariantsIsNew = shell::ReadNameModelVariantsIsNew();
    commands_.Run(settings_.RunFiles.NameModelVariantsIsNew ? "mnuRunNameModelVariantsNew"
                                                            : "mnuRunNameModelVariantsOld");
    settings_.RunFiles.Jobs = shell::ReadRunFileJobs();

    // The data page and its controls lie over the tab strip.
    data_.tabDataTabs->lower();
    // Changes the current directory of the whole process, so relative paths resolve against the
    // program folder from here on.
    QDir::setCurrent(QString::fromStdString(folders::ProgramRoot()));
    dataPage_->SuppressControlEvents = false;
    dataPage_->SetDataMode(0);
    selection_.SetItemsDisplayOption(1);
    data_.fraData->setVisible(false);
    // The binding needs data_.grids to hold exactly two grids. Their designed places are noted in
    // twips now, before RestoreFormPosition can resize the window and so move them.
    const auto& [vasT, vasTID] = data_.grids;
    dataPage_->GridDesign = {widgets::Twips(vasT->y()), widgets::Twips(vasTID->y()), widgets::Twips(vasT->height())};
    shell::FillDisplayCombos(*ui_, *data_.cboTypeData, *dataPage_, selection_);

    sessionWindow_.ShowRecentFiles(shell::ReadRecentDatabases());
    modFormUtilities::RestoreFormPosition(this, OpeningWidth(*ui_, OpenModelOrNull()),
                                          widgets::Pixels(kDefaultHeight));
    shell::ReadColours(settings_.Options);
    shell::ReadNullMappings(settings_.NullMaps, core::IsTimesFamily(settings_.Family));
    ListUtils::LoadGridColumnWidths(settings_.gdColWidths, OpenModelOrNull(), 1);
    modUtilities::GetSystemStatusFont();
    for (grid::SheetGridView* view : data_.grids) modUtilities::SetSpreadTextTipAppearance(*view);
    settings_.TextEditorPath = shell::TextEditorAtStart();
    // Set only when all the reading above has succeeded. If a step failed, Form_Unload skips
    // writing the settings, so half-read values do not replace the stored ones.
    settingsRead_ = true;

    settings_.MinDatabaseVersion = core::IsTimesFamily(settings_.Family) ? "6.3" : "5.0";
    settings_.ProgramVersion = shell::ProgramVersionText();
    SetCaption("");
    shell::ReadDefaultFolderNames(settings_.Family);
    shell::CreateDefaultFolders(services_.Prompt(), settings_.Family);
    for (QAction* entry : {ui_->mnuEditUnits, ui_->mnuEditUnitDefaultsForCurrentCSel}) entry->setEnabled(false);
    shell::AdaptMenusToFamily(*ui_, core::IsTimesFamily(settings_.Family));
  } catch (const std::exception& error) {
    // After the warning the constructor carries on with UpdateMenus; the steps behind the failed
    // one stay undone.
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(services_.Prompt(), "Unexpected error in frmHome::Form_Initialise - " +
                                              std::to_string(info.number) + " " + info.description +
                                              ".\nPlease contact Veltrane!");
  }
}

void frmHome::Form_Load() {
  // The QPointer becomes null when the splash window is destroyed, so a repeated call makes a new
  // one only if none exists.
  if (!splash_) {
    splash_ = new frmSplash(services_.Prompt(), this, core::IsTimesFamily(settings_.Family));
    splash_->show();
  }
  setVisible(false);
  ui_->mnuFileAddLibraryRegionFacilities->setVisible(true);
  // Shown but not usable until EnableDatabaseCommands enables it for an open database.
  ui_->mnuFileAddLibraryRegionFacilities->setEnabled(false);
  ApplySpreadTextTipSettings();
  shell::SetHelpContextIds(*ui_);
}

// The close is accepted whatever happens in Form_Unload, so a failing step cannot keep the program
// open.
void frmHome::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmHome::Form_Unload() {
  // The shut-down runs once, even if the window receives another close event.
  if (unloaded_) return;
  unloaded_ = true;
  IgnoringErrors([&] {
    if (DatabaseIsOpen()) session::PromptToCompactThenCloseDB(session_);
  });
  IgnoringErrors([&] { modFormUtilities::SaveFormPosition(this); });
  IgnoringErrors([&] {
    if (settingsRead_) shell::WriteHomeSettings(settings_);
  });
  // Comes before the close below so that a model still open can be passed along; the pointer is
  // null if the first step has already closed it.
  IgnoringErrors([&] { ListUtils::SaveGridColumnWidths(settings_.gdColWidths, OpenModelOrNull()); });
  // Closing through the database's own close keeps the options changed for it during the run.
  IgnoringErrors([&] {
    // Asked again because the first step may have closed the database, or failed before it could.
    if (DatabaseIsOpen()) session::CloseDatabase(session_);
  });
  IgnoringErrors([this] { session_.End(); });
  // Set before the other windows are closed, so that they can tell a shut-down from an ordinary
  // close.
  programClosing_ = true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  // Goes from the end of the list to its start. This window is left out because its own close is
  // still in progress, and hidden windows are left alone.
  for (auto window = windows.rbegin(); window != windows.rend(); ++window)
    if (*window != this && (*window)->isVisible()) IgnoringErrors([&] { (*window)->close(); });
}

bool frmHome::AskPassword(int kind) {
  return shell::AskPassword(services_.Prompt(), this, kind, Model().ModelDatabase.get());
}

// Goes through Page(), so the settings reach the data page that the services provide. The delay is
// passed on even while the tips are switched off.
void frmHome::ApplySpreadTextTipSettings() {
  const core::ProgramOptions& options = settings_.Options;
  Page().ApplyGridTextTips(options.SpreadTextTipEnabled, options.SpreadTextTipDelay);
}
