// The child program of the kill test of period changes: adds the data years 2001, 2012 and 2040
// and the results years 2007 and 2050 to the database, or deletes the data years 2010 and 2020.
// It tells "begin" before the change.
//
//   periods_child DATABASE add|delete

#include <string>

#include "database/period_columns.h"
#include "platform/dao/database.h"
#include "support/child_main.h"
#include "support/killed_child.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  return testsupport::RunChild(argv[0], [&] {
    const std::string change = argv[2];
    auto db = dao::Database::Open(argv[1]);
    testsupport::TellPhase("begin");
    if (change == "add")
      return database::AddPeriodColumns(*db, {2001, 2012, 2040}, {2007, 2050}, dao::FieldType::Single, nullptr) ? 0 : 1;
    if (change == "delete") return database::DeletePeriodColumns(*db, {2010, 2020}, {}, nullptr) ? 0 : 1;
    return 2;
  });
}
