/*
 * Deletes all widgets after the first before dropping their pointers from the array.
 */
#include "widgets/control_arrays.h"

namespace ListUtils {

void UnloadAllButFirst(std::vector<QWidget*>& controls) {
  if (controls.size() <= 1) return;
  for (size_t i = 1; i < controls.size(); ++i) delete controls[i];
  controls.resize(1);
}

}  // namespace ListUtils
