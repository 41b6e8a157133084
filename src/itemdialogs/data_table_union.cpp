/*
 * Builds one UNION query from a select template and opens it as a reader.
 */
#include "itemdialogs/data_table_union.h"

#include <string>

#include "core/text_helpers.h"

namespace processes {

dao::Reader OpenOverBothDataTables(dao::Database& db, std::string_view select, const dao::Params& params,
                                   std::string_view orderBy) {
  dao::Params both = params;
  // The statement holds the select twice, so parameters a, b are bound as a, b, a, b.
  both.insert(both.end(), params.begin(), params.end());
  return db.OpenReader(modUtilities::ReplaceAll(select, "{T}", "tblTDATA") + " UNION " +
                           modUtilities::ReplaceAll(select, "{T}", "tblTIDDATA") + " ORDER BY " + std::string(orderBy),
                       both);
}

}  // namespace processes
