#pragma once
// What the main window and the subsystems' windows provide to the program's Services, made after
// the main window and ended before it (app/main.cpp). Until the logic takes each interface from
// Services, this also installs the windows in the older slots the logic still reads, and takes
// them away at its end; it owns the dialogs that only those slots reach.
//
// Each group of services has one function that fills its members, installs its slots and says how
// to withdraw them, so that a group moves into Services without touching the others.

#include <functional>
#include <memory>
#include <vector>

class frmHome;
namespace cases {
class CaseDialogs;
}
namespace copyitems {
class CopyDialogs;
}
namespace filters {
class FilterDialogs;
}
namespace grid {
class GridDialogs;
}
namespace items {
class ItemDialogs;
class ItemPopupCommands;
}  // namespace items
namespace library {
class LibraryDialogs;
}
namespace scenarios {
class ScenarioDialogs;
}
namespace services {
struct Services;
}

namespace shell {

class ProgramServices {
 public:
  // Fills the services the window was made on (frmHome::Services()).
  explicit ProgramServices(frmHome& home);
  ~ProgramServices();
  ProgramServices(const ProgramServices&) = delete;
  ProgramServices& operator=(const ProgramServices&) = delete;

 private:
  // What the main window is or keeps: the home page, the diagram host, the session, the run watcher.
  void ProvideHomeWindow();
  // The data page with its grids, and the charts of the grids.
  void ProvideDataPage();
  void ProvideScenarioDialogs();
  void ProvideCaseDialogs();
  void ProvideFilterDialogs();
  void ProvideItemDialogs();
  void ProvideItemPopup();
  void ProvideCopyDialogs();
  void ProvideGridDialogs();
  void ProvideLibraryDialogs();
  // Runs at the end, the last given first.
  void AtEnd(std::function<void()> withdraw);

  frmHome& home_;
  services::Services& services_;
  std::unique_ptr<scenarios::ScenarioDialogs> scenarioDialogs_;            // the scenario, case and deletion dialogs
  std::unique_ptr<cases::CaseDialogs> caseDialogs_;                        // the picker, variant and batch dialogs
  std::unique_ptr<filters::FilterDialogs> filterDialogs_;                  // the items filter dialogs
  std::unique_ptr<grid::GridDialogs> gridDialogs_;                         // what the data grids open
  std::unique_ptr<items::ItemDialogs> itemDialogs_;                        // what the item commands open
  std::unique_ptr<items::ItemPopupCommands> itemPopup_;                    // what the item popup hands on
  std::unique_ptr<copyitems::CopyDialogs> copyDialogs_;                    // the region copy dialog
  std::unique_ptr<library::LibraryDialogs> libraryDialogs_;                // the library check and editor
  std::vector<std::function<void()>> withdrawals_;
};

}  // namespace shell
