/*
 * Gives targets their scratch files and the checks that decide whether an input broke something. A
 * failed check or write throws, which the fuzzing loop reports as that input's failure. To prove a
 * refusal changed nothing, a target takes ContentsOf before and after its work and passes both to
 * ChangedTables.
 */
#include "xchg/fuzz_checks.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/dao/recordset.h"
#include "platform/folders/file_writer.h"

namespace xchg {

namespace fs = std::filesystem;

void Require(bool condition, const std::string& invariant) {
  if (!condition) throw std::logic_error("broken invariant: " + invariant);
}

namespace {

// The process id in the name gives parallel runs separate folders.
fs::path ScratchFolderPath() { return fs::temp_directory_path() / ("xchg-fuzz-" + std::to_string(::getpid())); }

}  // namespace

fs::path FuzzScratchFolder() {
  const fs::path folder = ScratchFolderPath();
  fs::create_directories(folder);
  return folder;
}

void RemoveFuzzScratchFolder() {
  // With an error code, remove_all reports a failure without throwing, so cleanup cannot replace
  // the run's result.
  std::error_code ignored;
  fs::remove_all(ScratchFolderPath(), ignored);
}

std::string WriteFuzzInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = (FuzzScratchFolder() / name).string();
  std::string error;
  if (!folders::WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(data), size), error))
    throw std::runtime_error(error);
  return path;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TableContents ContentsOf(dao::Database& db, const std::vector<std::string>& tables) {
  TableContents contents;
  for (const std::string& table : tables) {
    auto& [rows, hash] = contents[table];
    hash = 1469598103934665603ULL;  // FNV-1a
    for (auto row = db.OpenReader("SELECT * FROM \"" + table + "\" ORDER BY rowid"); row.Next(); ++rows)
      for (int i = 0; i < row.FieldCount(); ++i) {
        const dao::Value value = row.Get(i);
        // The closing \x1f marks where a field ends, so "ab","c" and "a","bc" hash differently;
        // the \x01 keeps a null apart from an empty text.
        for (const unsigned char c : (value.IsNull() ? std::string("\x01") : value.ToText()) + '\x1f')
          hash = (hash ^ c) * 1099511628211ULL;
      }
  }
  return contents;
}

std::string ChangedTables(const TableContents& before, const TableContents& after) {
  std::string changed;
  // Goes through the tables of the first snapshot: one absent from the second counts as changed,
  // one found only in the second is not reported.
  for (const auto& [table, content] : before)
    if (!after.contains(table) || after.at(table) != content) changed += (changed.empty() ? "" : ", ") + table;
  return changed;
}

std::string DatabaseDamage(dao::Database& db) {
  const std::string verdict = db.Scalar("PRAGMA integrity_check").TextOr();
  return verdict == "ok" ? std::string() : verdict;
}

void RequireWhole(dao::Database& db) {
  const std::string damage = DatabaseDamage(db);
  Require(damage.empty(), "the database is whole: " + damage);
}

}  // namespace xchg
