/*
 * Writes the stored items filters to a tab-separated text file in two sections: the filter lines
 * first, then the cell lines of those same filters. Each database row passes through the field
 * writers of filters::file and goes as one line to a FileWriter, which is committed only when both
 * sections are complete. A failure to open, query or commit travels as an exception to the single
 * handler in ExportTechFilters, which shows a warning and returns false.
 */
#include <string>

#include "core/text_helpers.h"
#include "filters/file/items_filter_file.h"
#include "filters/file/items_filter_file_fields.h"
#include "filters/filter_failure.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/folders/file_writer.h"
#include "platform/prompt/prompt.h"

namespace modItemsFilterManagement {

namespace {

// The old runtime's "Path/File access error", for a file that cannot be written.
constexpr long kFileAccessError = 75;

void WriteSections(dao::Database& db, folders::FileWriter& file) {
  using namespace filters::file;
  const auto line = [&file](const std::string& text) { file.Write(text + "\n"); };
  line(kItemsFiltersSection);
  for (dao::Reader row = db.OpenReader(std::string("SELECT ") + kFilterColumns +
                                       " FROM tblItemsFilters WHERE Region = '-' AND Component = '1' ORDER BY Item");
       row.Next();) {
    std::string text;
    // The reader counts columns from 0 and the field writers from 1, hence column + 1; the query
    // must therefore select the columns in table order.
    for (int column = 0; column < kFilterFieldCount; ++column)
      text += (column == 0 ? "" : "\t") + WrittenFilterField(column + 1, row.Get(column));
    line(text);
  }
  line(kItemsFiltersCellsSection);
  // The join repeats the conditions of the filter query, so a cell line is written only for a
  // filter that has a line in the first section.
  for (dao::Reader row = db.OpenReader(
           "SELECT c.Region, c.Item, c.Row, c.Col, c.Included, c.Text FROM tblItemsFiltersCells AS c "
           "INNER JOIN tblItemsFilters AS f ON c.Region = f.Region AND c.Item = f.Item "
           "WHERE f.Region = '-' AND f.Component = '1' ORDER BY c.Item, c.Included DESC, c.Row, c.Col");
       row.Next();) {
    std::string text;
    for (int column = 0; column < kCellFieldCount; ++column)
      text += (column == 0 ? "" : "\t") + WrittenCellField(column + 1, row.Get(column));
    line(text);
  }
}

}  // namespace

bool ExportTechFilters(ui::Prompt& prompt, dao::Database& db, const std::string& path) {
  try {
    folders::FileWriter file;
    std::string error;
    if (!file.Open(path, error)) throw dao::DbError(kFileAccessError, error);
    WriteSections(db, file);
    // Success is reported only after this commit, which can fail even though the sections were
    // written.
    if (!file.Commit(error)) throw dao::DbError(kFileAccessError, error);
  } catch (const std::exception& failure) {
    filters::ShowFilterFailure(prompt, "Unexpected error in modItemsFilterManagement::ExportTechFilters - ", failure,
                               false);
    return false;
  }
  prompt.Say("Process Items Filters exported to disk as text file " + path + ".", ui::Buttons::OK,
             ui::Icon::Information);
  return true;
}

}  // namespace modItemsFilterManagement
