#pragma once
// A file or folder that zotgen cannot write: the text names it and gives the system's reason.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zotgen {

struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// After an open or a write of the file failed: "cannot write <path>: <reason>".
[[noreturn]] inline void ThrowCannotWrite(const std::filesystem::path& path) {
  throw WriteError("cannot write " + path.string() + ": " + std::strerror(errno));
}

}  // namespace zotgen
