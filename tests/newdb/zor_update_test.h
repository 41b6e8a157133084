#pragma once
// Tests of the system table update: a model database with a table of every key type, and update
// sheets made as workbooks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table_definitions.h"
#include "platform/workbook/workbook.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"

namespace newdbtest {

// tblKeys: Name Text(20) and Code Long, the primary key; Flag Yes/No; Note Text(50), required;
// Ratio Double; Stamp Date. Rows alpha 1, beta 2 and O'Neil 3.
inline void AddKeysTable(dao::Database& db) {
  dao::TableDef table;
  table.name = "tblKeys";
  table.fields = {core::TextField("Name", 20, true), core::LongField("Code", true), core::YesNoField("Flag", false),
                  core::TextField("Note", 50, true)};
  dao::FieldDef ratio;
  ratio.name = "Ratio";
  ratio.type = dao::FieldType::Double;
  dao::FieldDef stamp;
  stamp.name = "Stamp";
  stamp.type = dao::FieldType::Date;
  table.fields.push_back(ratio);
  table.fields.push_back(stamp);
  table.indexes = {core::PrimaryKeyOn({"Name", "Code"})};
  db.CreateTable(table);
  db.Execute(
      "INSERT INTO tblKeys (Name, Code, Flag, Note, Ratio) VALUES ('alpha', 1, 1, 'first', 1.5), "
      "('beta', 2, 0, 'second', 2.5), ('O''Neil', 3, 0, 'third', NULL)");
}

// The first sheet of a workbook made of the rows.
inline workbook::Sheet SheetOf(const std::vector<testsupport::BookRow>& rows) {
  testsupport::TempDir dir;
  const std::string path = dir.File("Update.xlsx");
  testsupport::WorkbookBuilder().Sheet("Update", rows).Save(path);
  return workbook::Open(path)->ReadSheet(0);
}

}  // namespace newdbtest
