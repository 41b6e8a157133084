#pragma once
// Keeps a home page in step with the selection while it lives: each change of the selection of
// the selected-scenarios or selected-cases list empties the item lists of the data tabs and
// updates the menus. A value set on its own (the close's editable scenario) leaves them.

#include "scenarios/home_page.h"
#include "scenarios/selection/selection.h"

namespace scenarios {

class HomePageListener {
 public:
  HomePageListener(Selection& selection, HomePage& home);
  ~HomePageListener();
  HomePageListener(const HomePageListener&) = delete;
  HomePageListener& operator=(const HomePageListener&) = delete;

 private:
  Selection& selection_;
  Selection::ListenerId id_;
};

}  // namespace scenarios
