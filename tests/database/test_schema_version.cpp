/*
 * Checks how version texts become comparable numbers, and that a part that is no number is
 * refused.
 */
#include <gtest/gtest.h>

#include "database/schema_version.h"
#include "platform/dao/db_error.h"

namespace {

TEST(VersionNumber, ComparesVersionsPartByPart) {
  struct Case {
    const char* version;
    std::int32_t number;
  };
  // Parts weigh 10000, 100 and 1: 6.9.22 gives 60000 + 900 + 22. Missing parts count as 0 and a
  // fourth is ignored.
  for (const Case& c : {Case{"6.9.22", 60922}, Case{"6.3", 60300}, Case{"6", 60000}, Case{"10.0", 100000},
                        Case{"6.10.0", 61000}, Case{"6.9.22.1", 60922}, Case{"", 0}})
    EXPECT_EQ(database::VersionNumber(c.version), c.number) << c.version;
  EXPECT_GT(database::VersionNumber("10.0"), database::VersionNumber("6.3"));
  EXPECT_THROW(database::VersionNumber("6.9.x"), dao::DbError);
}

}  // namespace
