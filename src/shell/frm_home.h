#pragma once
// The main window: the program's start-up object and its only main window, one instance for the
// whole run. Constructing it runs the start-up (the family switch, the program-wide settings, the
// default folders); Form_Load shows the splash window, which shows the main window when it closes;
// closing the main window is the program's shut-down. The menus, toolbar and pages are added to it
// by the main window's layout.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "shell/frm_splash.h"

class QCloseEvent;
class QLabel;
class QTimer;
class frmFolderLocations;
class frmOptions;

class frmHome : public QMainWindow {
  Q_OBJECT

 public:
  // Work that other parts of the program provide; each does nothing while it is not set.
  struct Hooks {
    // Offers compaction of the open database and closes it when compaction is on.
    std::function<void()> PromptToCompactThenCloseDB;
    // Closes the open database, writing its per-database options back first.
    std::function<void()> CloseDatabase;
    // Shows or hides the text tips of both data grids, with their delay in milliseconds.
    std::function<void(bool enabled, int delay)> ApplyGridTextTips;
  };

  explicit frmHome(QWidget* parent = nullptr);
  ~frmHome() override;

  void Form_Load();
  // Asks before an action that would stop watching a model run: 1 (OK) or 2 (Cancel); 1 without
  // asking when no run is watched. OK stops the run watcher.
  int StopUpload(const std::string& sMessage);
  bool PollingGams() const;
  void ApplySpreadTextTipSettings();
  // The caption and the two status-bar panels; every caller passes an empty message.
  void SetCaption(const std::string& message);

  // The run-file options. The first call of each pair after start-up is silent; later calls
  // announce the change.
  void mnuBATfiles_Click();
  void mnuCMDfiles_Click();
  void mnuRunVersionNew_Click();
  void mnuRunNameModelVariantsNew_Click();
  void mnuRunNameModelVariantsOld_Click();

  void mnuToolsOptions_Click();
  void mnuToolsDefaultFolderLocations_Click();
  void mnuToolsFolderLocations_Click();

  // The recent databases read at start-up, slot 1 first; empty for an empty slot.
  const std::array<std::string, 4>& RecentDatabases() const { return recentDatabases_; }
  frmSplash* Splash() const { return splash_; }
  // The run watcher: on while a model run or a batch is watched.
  QTimer* timGAMS() const { return timGAMS_; }

  Hooks hooks;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Initialize();
  void Form_Unload();
  void ShowFolderLocations(bool defaultMode);

  std::array<std::string, 4> recentDatabases_;
  bool settingsRead_ = false;
  bool unloaded_ = false;
  // The announcement flags of the run-file options: clear until the silent first call.
  bool runModeAnnounced_ = false;
  bool runVersionAnnounced_ = false;
  bool namingAnnounced_ = false;

  QPointer<frmSplash> splash_;
  QTimer* timGAMS_;
  QLabel* keyDatabase_;
  QLabel* keyScenario_;
  std::unique_ptr<frmOptions> options_;
  std::unique_ptr<frmFolderLocations> folderLocations_;
};
