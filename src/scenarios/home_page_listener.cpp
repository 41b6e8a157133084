/*
 * Subscribes to the selection on construction and unsubscribes on destruction, so both the
 * selection and the home page must outlive it.
 */
#include "scenarios/home_page_listener.h"

namespace scenarios {

HomePageListener::HomePageListener(Selection& selection, HomePage& home)
    : selection_(selection), id_(selection.AddListener([&home](Selection::Part part) {
        if (part == Selection::Part::OneValue) return;
        home.ClearItems();
        home.UpdateMenus();
      })) {}

HomePageListener::~HomePageListener() { selection_.RemoveListener(id_); }

}  // namespace scenarios
