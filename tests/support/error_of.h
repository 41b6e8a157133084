#pragma once
// The error number of the database layer that a call raises.

#include "platform/dao/db_error.h"

namespace testsupport {

// The DbError number that f raises, 0 when it raises none.
inline int ErrorOf(auto&& f) {
  try {
    f();
  } catch (const dao::DbError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace testsupport
