/*
 * Composes the what() text, such as "3078 The table does not exist. [Orders]", before the strings
 * are moved into the members.
 */
#include "platform/dao/db_error.h"

namespace dao {

DbError::DbError(int number, std::string description, std::string context)
    : std::runtime_error(std::to_string(number) + " " + description + (context.empty() ? "" : " [" + context + "]")),
      number_(number),
      description_(std::move(description)),
      context_(std::move(context)) {}

}  // namespace dao
