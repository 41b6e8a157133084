/*
 * Builds the selection on the first call; later calls return that same object.
 */
#include "formview/form_selection.h"

namespace formview {

scenarios::Selection& FormSelection() {
  static scenarios::Selection selection;
  return selection;
}

}  // namespace formview
