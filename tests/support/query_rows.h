#pragma once
// Every row of a query as texts, for assertions on schema and rows (Null reads as "<null>").

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace testsupport {

using TextRow = std::vector<std::string>;

std::vector<TextRow> QueryRows(dao::Database& db, const std::string& sql, const dao::Params& params = {});

// The first column of every row.
std::vector<std::string> QueryColumn(dao::Database& db, const std::string& sql, const dao::Params& params = {});

}  // namespace testsupport
