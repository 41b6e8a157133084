#include "selector/grid_page.h"

namespace selector {

namespace {

GridPage* installed = nullptr;

}  // namespace

GridPage* CurrentGridPage() { return installed; }

void SetCurrentGridPage(GridPage* page) { installed = page; }

}  // namespace selector
