#pragma once
// Whole files as bytes, and the names in a folder.

#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// The names of the entries of the folder.
std::set<std::string> FilesIn(const std::filesystem::path& folder);

}  // namespace testsupport
