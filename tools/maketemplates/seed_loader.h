#pragma once
// Loads seed files into the tables of a database being built. The file name names the table:
// "<Table>.tsv", then its parts "<Table>.<part>.tsv" in file-name order.

#include <filesystem>
#include <string>
#include <vector>

#include "maketemplates/seed_file.h"
#include "platform/dao/database.h"

namespace maketemplates {

enum class LoadMode {
  Insert,  // a row whose key exists already is an error
  Update,  // a row whose key exists already updates that row's named fields
};

// The seed files of a folder in load order (none when the folder does not exist).
std::vector<std::filesystem::path> SeedFilesInLoadOrder(const std::filesystem::path& folder);

// The table a seed file fills: its file name up to the first ".".
std::string TableOfSeedFile(const std::filesystem::path& path);

// Inserts the rows of one file. Cells are converted by the declared type of their field: an empty
// cell is Null in a field that is not text, Yes/No cells are "True" or "False", numbers are in the
// C locale, and "{NOW}" stands for `now`. Errors name the file and line.
void LoadSeedFile(dao::Database& db, const SeedFile& file, LoadMode mode, const std::string& now);

// Loads every seed file of a folder, in load order.
void LoadSeedFolder(dao::Database& db, const std::filesystem::path& folder, LoadMode mode, const std::string& now);

}  // namespace maketemplates
