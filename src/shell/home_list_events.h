#pragma once
// What the home page hears of its four lists: their clicks, double-clicks, popups and column sorts
// go to the scenario and case handlers, a failure told as "frmHome::<handler>".

#include <QObject>

#include <array>

class QEvent;
class QMenu;
class frmHome;
namespace ui {
class Prompt;
}

namespace shell {

class HomePageAdapter;

class HomeListEvents : public QObject {
 public:
  // The scenario popup opens on a right click in either scenario list.
  HomeListEvents(frmHome& window, HomePageAdapter& home, QMenu& scenariosPopup);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ui::Prompt& Prompt() const;
  void ConnectClicks();
  void ConnectColumnClicks();

  frmHome& window_;
  HomePageAdapter& home_;
  QMenu& scenariosPopup_;
  // The last sort column and order (0 ascending, 1 descending) of each list, in the order
  // lvScenarios, lvSelectedScenarios, lvCases, lvSelectedCases.
  struct SortMemory {
    int column = 0;
    int order = 0;
  };
  std::array<SortMemory, 4> sortMemory_{};
};

}  // namespace shell
