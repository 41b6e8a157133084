#pragma once
// A fresh database in a temporary folder for the database-layer tests, and the error number a
// call raises.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace dao {
inline void PrintTo(const Value& value, std::ostream* os) { *os << DebugText(value); }
}  // namespace dao

namespace daotest {

// A new database "model.mdb" in a temporary folder, made with the fixture (dao_testing.h's DbTest
// makes it in SetUp).
class NewDbTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir_;
  std::unique_ptr<dao::Database> db_ = dao::Database::Create(dir_.File("model.mdb"));
};

using testsupport::ErrorOf;

}  // namespace daotest
