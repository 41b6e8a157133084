#pragma once
// A file or folder that zotgen cannot write: the text names it and gives the reason.

#include <stdexcept>
#include <string>

namespace zotgen {

struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zotgen
