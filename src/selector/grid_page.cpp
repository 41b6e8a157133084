/*
 * Keeps a pointer to the current grid page, not owned, null until set.
 */
#include "selector/grid_page.h"

namespace selector {

namespace {

GridPage* g_gridPage = nullptr;

}  // namespace

GridPage* CurrentGridPage() { return g_gridPage; }

void SetCurrentGridPage(GridPage* page) { g_gridPage = page; }

}  // namespace selector
