#pragma once
// What the logic asks of the screen, in one object: the prompt, the launcher and the run starter,
// the model database session, the home page, the data page and its grids, the charts, the diagram
// host, the run watcher and the subsystems' dialogs. The program builds it in app/main.cpp and
// hands it to the main window, which fills what its windows provide (shell/program_services.h); a
// headless tool builds its own, and a test fills only the members its code uses
// (testsupport::TestServices).
//
// The members are not owned. Each is reached through its accessor, which raises naming the member
// when nothing provides it, so that a member left out fails where it is asked for instead of
// answering as a user who cancelled. The interfaces are only declared here: a library that takes
// Services includes the header of each interface it uses.

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ui {
class Prompt;
}
namespace launcher {
class Launcher;
class RunStarter;
}  // namespace launcher
namespace cases {
class CaseDialogs;
}
namespace copyitems {
class CopyDialogs;
}
namespace database {
class SessionPort;
}
namespace scenarios {
class HomePage;
class ScenarioDialogs;
}  // namespace scenarios
namespace selector {
class DataPagePort;
class GridPage;
class ChartPort;
}  // namespace selector
namespace diagram {
class DiagramHost;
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
namespace runs {
class RunWatcher;
}

namespace services {

// Raises std::logic_error "No <member> is provided".
[[noreturn]] void NotProvided(std::string_view member);

template <class Member>
Member& Need(Member* member, std::string_view name) {
  if (!member) NotProvided(name);
  return *member;
}

struct Services {
  ui::Prompt* prompt = nullptr;
  launcher::Launcher* launcher = nullptr;
  launcher::RunStarter* runStarter = nullptr;
  database::SessionPort* session = nullptr;  // close, compact, reopen, switch the model database
  scenarios::HomePage* homePage = nullptr;
  selector::DataPagePort* dataPage = nullptr;
  selector::GridPage* gridPage = nullptr;
  selector::ChartPort* charts = nullptr;
  diagram::DiagramHost* diagramHost = nullptr;
  runs::RunWatcher* runWatcher = nullptr;
  scenarios::ScenarioDialogs* scenarioDialogs = nullptr;
  cases::CaseDialogs* caseDialogs = nullptr;  // the case picker, model variants and batch dialogs
  filters::FilterDialogs* filterDialogs = nullptr;  // the items filter file and management dialogs
  grid::GridDialogs* gridDialogs = nullptr;  // what the data grids' controllers open
  items::ItemDialogs* itemDialogs = nullptr;  // what the item commands of the data tabs open
  items::ItemPopupCommands* itemPopup = nullptr;  // what the item list's popup hands on
  copyitems::CopyDialogs* copyDialogs = nullptr;
  library::LibraryDialogs* libraryDialogs = nullptr;  // the library check dialog and parameter editor

  ui::Prompt& Prompt() const { return Need(prompt, "Prompt"); }
  launcher::Launcher& Launcher() const { return Need(launcher, "Launcher"); }
  launcher::RunStarter& RunStarter() const { return Need(runStarter, "RunStarter"); }
  database::SessionPort& Session() const { return Need(session, "Session"); }
  scenarios::HomePage& HomePage() const { return Need(homePage, "HomePage"); }
  selector::DataPagePort& DataPage() const { return Need(dataPage, "DataPage"); }
  selector::GridPage& GridPage() const { return Need(gridPage, "GridPage"); }
  selector::ChartPort& Charts() const { return Need(charts, "Charts"); }
  diagram::DiagramHost& DiagramHost() const { return Need(diagramHost, "DiagramHost"); }
  runs::RunWatcher& RunWatcher() const { return Need(runWatcher, "RunWatcher"); }
  scenarios::ScenarioDialogs& ScenarioDialogs() const { return Need(scenarioDialogs, "ScenarioDialogs"); }
  cases::CaseDialogs& CaseDialogs() const { return Need(caseDialogs, "CaseDialogs"); }
  filters::FilterDialogs& FilterDialogs() const { return Need(filterDialogs, "FilterDialogs"); }
  grid::GridDialogs& GridDialogs() const { return Need(gridDialogs, "GridDialogs"); }
  items::ItemDialogs& ItemDialogs() const { return Need(itemDialogs, "ItemDialogs"); }
  items::ItemPopupCommands& ItemPopup() const { return Need(itemPopup, "ItemPopup"); }
  copyitems::CopyDialogs& CopyDialogs() const { return Need(copyDialogs, "CopyDialogs"); }
  library::LibraryDialogs& LibraryDialogs() const { return Need(libraryDialogs, "LibraryDialogs"); }
};

// The names of the members nothing provides, as their accessors are named, in declaration order.
std::vector<std::string_view> Missing(const Services& services);

// Raises, as its accessor would, for the first of `members` (accessor names) that nothing
// provides: a headless tool's check of the members it provides itself; the others raise where
// its commands reach them. A name that is no member raises too.
void RequireProvided(const Services& services, std::initializer_list<std::string_view> members);

// Fills one member while it lives and then gives the member back what it held: a part made for
// one command or one dialog only.
//
//   FormviewHost host(item);
//   const services::ScopedMember hosted(services.diagramHost, host);
template <class Member>
class ScopedMember {
 public:
  ScopedMember(Member*& member, std::type_identity_t<Member>& provider) : member_(member), before_(member) {
    member_ = &provider;
  }
  ~ScopedMember() { member_ = before_; }
  ScopedMember(const ScopedMember&) = delete;
  ScopedMember& operator=(const ScopedMember&) = delete;

 private:
  Member*& member_;
  Member* before_;
};

}  // namespace services
