#include "scenarios/home_page.h"

#include <stdexcept>

namespace scenarios {

namespace {
HomePage* installed = nullptr;
}  // namespace

HomePage& CurrentHomePage() {
  if (!installed) throw std::logic_error("No home page is installed.");
  return *installed;
}

void SetCurrentHomePage(HomePage* page) { installed = page; }

void ForgetHomePage(const HomePage* page) {
  if (installed == page) installed = nullptr;
}

}  // namespace scenarios
