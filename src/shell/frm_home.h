#pragma once
// The main window: the program's start-up object and its only main window, one instance for the
// whole run. Constructing it runs the start-up (the family switch, the program-wide settings, the
// default folders); Form_Load shows the splash window, which shows the main window when it closes;
// closing the main window is the program's shut-down.
//
// The client area holds the toolbar row and two pages, the home page (scenario and case lists)
// and the data page (the data tabs with the item panel and the two data grids); the layout fits
// both to the window at every resize. Menu, toolbar and button states are worked out in one place
// (UpdateMenus) from the state of the program; the commands of the menus never set them.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "grid/grid_popup_state.h"
#include "runs/run_watcher.h"
#include "scenarios/home_page_listener.h"
#include "services/command_table.h"
#include "session/main_window_session.h"
#include "shell/frm_splash.h"
#include "shell/home_page_adapter.h"
#include "shell/home_pages.h"
#include "shell/main_window_port_adapter.h"
#include "shell/menu_state.h"
#include "shell/named_controls.h"
#include "shell/run_watcher_window_adapter.h"

class QAction;
class QCloseEvent;
class QLabel;
class QResizeEvent;
namespace grid {
class SheetGridView;
}
namespace selector {
class ChartPort;
class DataPage;
class HomeWindow;
}  // namespace selector
namespace diagram {
class ChartCommands;
class DiagramHost;
class DiagramWindow;
}  // namespace diagram
namespace shell {
class DiagramHostAdapter;
class HomeWindowAdapter;
}  // namespace shell
namespace services {
struct Services;
}
namespace Ui {
class frmHome;
}

class frmHome : public QMainWindow {
  Q_OBJECT

 public:
  // The program's services, which the window keeps for the whole run (shell/program_services.h
  // fills what the windows provide).
  explicit frmHome(services::Services& services, QWidget* parent = nullptr);
  ~frmHome() override;
  services::Services& Services() const { return services_; }

  void Form_Load();
  bool PollingGams() const { return runWatcher_.PollingGams(); }
  void ApplySpreadTextTipSettings();

  // Menus, popups, toolbar and home-page buttons from the open database, the page, the data mode,
  // the current tab and the lists of the home page.
  void UpdateMenus();
  // The caption and the two status-bar panels; every caller passes an empty message.
  void SetCaption(const std::string& message);
  void UpdateLibraryAndTimeSliceMenus();

  // Lays both pages out for the window's size; nothing while the window is minimised.
  void Form_Resize();
  // Places the two data grids for the current tab's grid view; without bForceResize only when
  // the view has changed since the last layout.
  void ResizeTables(bool bForceResize);
  // The data page: its tabs, selectors, page switch and data modes.
  selector::DataPage& DataPageController() const { return *dataPage_; }
  // Set once the window has begun to unload the other windows at shut-down.
  bool ProgramClosing() const { return programClosing_; }
  // What the data page works on: the open model, the settings and the selection. The window reads
  // the open model only here and in the three below, from the session.
  database::OpenModel& Model();
  // The open model; null while none is open.
  database::OpenModel* OpenModelOrNull() const { return session_.CurrentModel(); }
  // True while a model is open with its database.
  bool DatabaseIsOpen() const { return session_.IsOpen(); }
  core::Settings& ProgramSettings();
  scenarios::Selection& Selection();
  // The data page's mode (0 none, 1 Edit Data, 2 Browse Data, 3 Results).
  int DataMode() const;
  // What the diagram window asks of this one: the data page's current item and walks, and the
  // diagram window's close.
  diagram::DiagramHost& DiagramHost() const;
  // What the data page asks of the window that holds it.
  selector::HomeWindow& HomeWindow() const;

  // An entry of the menus, the popups or the toolbar by its name; nullptr when there is none.
  QAction* MenuEntry(std::string_view name) const;
  // Runs the command of the entry or button `name` from the window's command table, as choosing it
  // does: a failure is told as "frmHome::<name>".
  void ChooseCommand(const std::string& name);
  // The command of each entry and button, by its name.
  const services::CommandTable& Commands() const { return commands_; }

  // The recent databases read at start-up, slot 1 first; empty for an empty slot.
  const std::array<std::string, 4>& RecentDatabases() const { return sessionWindow_.RecentDatabases(); }
  frmSplash* Splash() const { return splash_; }
  // The run watcher, with its timer timGAMS: on while a model run or a batch is watched.
  runs::RunWatcher& Watcher() { return runWatcher_; }
  // The session, which owns the open model; the subsystems ask it to compact, reopen or switch the
  // database.
  session::MainWindowSession& Session() { return session_; }
  // The chart and Excel commands of the data grids.
  selector::ChartPort& Charts() const;
  // Shows the logon dialog for the password of the kind: true when the right one was entered.
  bool AskPassword(int kind);
  // Shows the grid popup with these entry states at the pointer; the chosen entry's command has run
  // when it returns.
  void ShowGridPopup(const grid::PopupState& state);

  // The home page: its four lists and what the scenario and case operations ask of the window.
  shell::HomePageAdapter& Home() { return *homePage_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Initialize();
  void Form_Unload();

  // The data page as the window's commands, menus and layout ask it: the services' one (a test may
  // provide its own), and the window's own during its start-up, before the services are filled.
  selector::DataPagePort& Page() const;

  // Menu state.
  shell::MenuFacts MenuFactsNow() const;

  // Commands: fills the command table with the subsystems' and the window's own
  // (shell/program_commands.h); choosing an entry or button chooses its command there, and a name
  // with neither raises. cboTypeData goes to cboTypeData_Click.
  void ConnectEntriesAndButtons();
  void cboTypeData_Click();

  // The window's frame: menus, popups, toolbar row, home page and status bar.
  std::unique_ptr<Ui::frmHome> ui_;
  services::Services& services_;
  // The command of each entry and button, by its name.
  services::CommandTable commands_;
  // The program's settings, kept for the whole run: read at start-up, changed by the Options and
  // folder dialogs, the run-file options and the open of a database, written back at shut-down.
  core::Settings settings_;
  // The user's selection, kept for the whole run; the lists and the data page write it.
  scenarios::Selection selection_;
  bool settingsRead_ = false;
  bool unloaded_ = false;
  bool programClosing_ = false;  // set while the window unloads the other windows at shut-down
  // The grid view of the last grid layout.
  int lastGridView_ = 0;

  QWidget* client_;
  shell::DataPageControls data_;
  // The entries and controls by their names, once the frame and the data page are made.
  std::unique_ptr<shell::NamedControls> named_;
  QPointer<frmSplash> splash_;
  std::unique_ptr<diagram::DiagramWindow> diagram_;
  std::unique_ptr<shell::DiagramHostAdapter> diagramHost_;
  std::unique_ptr<shell::HomeWindowAdapter> homeWindow_;
  // What the run watcher asks of the window, and the run watcher with its timer timGAMS, which asks it.
  shell::RunWatcherWindowAdapter watcherWindow_;
  runs::RunWatcher runWatcher_;
  QLabel* keyDatabase_;
  QLabel* keyScenario_;
  // What opening, closing and compacting a database ask of the window.
  shell::MainWindowPortAdapter sessionWindow_;
  // The open model's owner, installed for the subsystems for the window's life; it speaks through
  // the services' prompt.
  session::MainWindowSession session_;
  std::unique_ptr<selector::DataPage> dataPage_;
  std::unique_ptr<shell::HomePageAdapter> homePage_;
  // Empties the data tabs' item lists and updates the menus after each change of the selected lists.
  std::unique_ptr<scenarios::HomePageListener> selectionListener_;
  // The chart and Excel commands' extract and dialogs.
  std::unique_ptr<diagram::ChartCommands> chartCommands_;
};
