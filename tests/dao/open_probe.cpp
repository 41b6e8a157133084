// open_probe <exclusive|shared|readonly|attached> <path> [hold]
// Opens the database in the given mode (or attaches it read-only to a new database of its own)
// and prints the error number, 0 when it opened. With "hold" it keeps the database open until
// its standard input closes.
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/dao/database.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string m = argv[1];
  const auto mode = m == "shared" ? dao::OpenMode::Shared : m == "readonly" ? dao::OpenMode::ReadOnly : dao::OpenMode::Exclusive;
  std::unique_ptr<dao::Database> db;
  try {
    if (m == "attached") {
      const std::string host = std::string(argv[2]) + ".host";
      std::filesystem::remove(host);
      db = dao::Database::Create(host);
      db->Attach("lib", argv[2], /*readOnly=*/true);
    } else {
      db = dao::Database::Open(argv[2], mode);
    }
  } catch (const dao::DbError& e) {
    std::cout << e.Number() << std::endl;
    return 0;
  }
  std::cout << 0 << std::endl;
  if (argc > 3 && std::string(argv[3]) == "hold") {
    std::string line;
    while (std::getline(std::cin, line)) {
    }
  }
  return 0;
}
