/*
 * Keeps one program-wide pointer to the home page without owning it; asking for the page while
 * none is set throws.
 */
#include "scenarios/home_page.h"

#include <stdexcept>

namespace scenarios {

namespace {
HomePage* installedHomePage = nullptr;
}  // namespace

HomePage& CurrentHomePage() {
  if (!installedHomePage) throw std::logic_error("No home page is installedHomePage.");
  return *installedHomePage;
}

void SetCurrentHomePage(HomePage* page) { installedHomePage = page; }

void ForgetHomePage(const HomePage* page) {
  // A page set later is kept when an earlier one is forgotten.
  if (installedHomePage == page) installedHomePage = nullptr;
}

}  // namespace scenarios
