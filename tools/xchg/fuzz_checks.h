#pragma once
// What the fuzz targets share: the scratch folder of the process, the input written there as a
// file, and the checks of an outcome (an invariant, a database left whole, tables left as they
// were by an input that was refused).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace xchg {

// Raises the broken invariant as a failure of the input.
void Require(bool condition, const std::string& invariant);

// A folder of this process in the temporary folder, made when missing.
std::filesystem::path FuzzScratchFolder();
// Removes that folder with what it holds.
void RemoveFuzzScratchFolder();
// The input written under that name in the scratch folder; its path.
std::string WriteFuzzInput(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string ReadWholeFile(const std::string& path);

// Each table's row count and a hash of its rows in key order.
using TableContents = std::map<std::string, std::pair<long long, std::uint64_t>>;
TableContents ContentsOf(dao::Database& db, const std::vector<std::string>& tables);
// The tables whose contents differ, joined by ", ".
std::string ChangedTables(const TableContents& before, const TableContents& after);

// What PRAGMA integrity_check finds wrong with the database; empty when it is whole.
std::string DatabaseDamage(dao::Database& db);
// Raises a broken invariant when the database is damaged.
void RequireWhole(dao::Database& db);

}  // namespace xchg
