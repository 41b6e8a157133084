/*
 * Gives the database tests a private copy of the template files and ways to compare databases. The
 * install folder is pointed at the copies, so tests can alter or open them without touching the
 * built files. Definitions and rows are turned into text, which is compared directly or reduced to
 * one checksum per table.
 */
#include "database/model_database_test.h"

#include <algorithm>
#include <functional>

#include "platform/dao/recordset.h"
#include "platform/folders/program_folders.h"

namespace databasetest {

// The files are copied before the folder is announced, so code that looks there finds both
// templates.
InstallFolder::InstallFolder() {
  for (const char* file : {kTemplate, kLibraryTemplate})
    std::filesystem::copy_file(testsupport::BuiltDatabaseFile(file), dir_.File(file));
  folders::SetInstallFolder(dir_.Path().string());
}

// The folder setting is shared by the whole program, so two of these objects alive at once would
// overwrite each other's setting.
InstallFolder::~InstallFolder() { folders::SetInstallFolder(""); }

void InstallFolder::Change(const std::string& templateFile, std::initializer_list<std::string> statements) const {
  auto db = dao::Database::Open(File(templateFile));
  // Statements run in the order given, and one that throws leaves the rest undone.
  for (const std::string& sql : statements) db->Execute(sql);
}

namespace {

std::string RelationText(const dao::RelationDef& relation) {
  std::string text = "relation " + relation.name + " " + relation.primaryTable + " -> " + relation.foreignTable;
  // Fields are paired by position, so foreignFields must be at least as long as primaryFields.
  for (size_t i = 0; i < relation.primaryFields.size(); ++i)
    text += " " + relation.primaryFields[i] + "=" + relation.foreignFields[i];
  text += relation.onUpdate == dao::RelationAction::Cascade ? " update-cascade" : " update-restrict";
  text += relation.onDelete == dao::RelationAction::Cascade ? " delete-cascade" : " delete-restrict";
  return text + (relation.oneToOne ? " one-to-one" : "");
}

// Fields, indexes and relations are written in the order the definition lists them, so a mere
// change of order also changes the checksum.
std::string DefinitionText(const dao::TableDef& def) {
  std::string text;
  for (const std::string& field : FieldLayout(def)) text += field + ";";
  for (const dao::IndexDef& index : def.indexes) {
    text += "|index " + index.name + (index.unique ? " unique" : "") + (index.primary ? " primary" : "");
    for (const std::string& field : index.fields) text += " " + field;
  }
  for (const dao::RelationDef& relation : def.relations) text += "|" + RelationText(relation);
  return text;
}

// The rows in a fixed order, whatever order they are stored in.
std::string RowsText(dao::Database& db, const std::string& table) {
  std::vector<std::string> rows;
  for (auto reader = db.OpenReader("SELECT * FROM [" + table + "]"); reader.Next();) {
    std::string row;
    for (int i = 0; i < reader.FieldCount(); ++i) row += dao::DebugText(reader.Get(i)) + "\t";
    rows.push_back(std::move(row));
  }
  // The query has no ORDER BY, so its row order is not guaranteed. Duplicate rows are kept and
  // count in the result.
  std::sort(rows.begin(), rows.end());
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

}  // namespace

std::vector<std::string> FieldLayout(const dao::TableDef& def) {
  std::vector<std::string> layout;
  for (const dao::FieldDef& field : def.fields)
    layout.push_back(field.name + " type " + std::to_string(static_cast<int>(field.type)) + " size " +
                     std::to_string(field.size) + (field.required ? " required" : "") +
                     (field.allowZeroLength ? "" : " no-zero-length"));
  return layout;
}

// A change in either the definition or the rows alters a table's sum. std::hash promises equal
// results only within one run of the program, so sums must be compared in that run and not stored.
std::map<std::string, size_t> TableChecksums(dao::Database& db) {
  std::map<std::string, size_t> sums;
  for (const std::string& table : db.TableNames())
    sums[table] = std::hash<std::string>{}(DefinitionText(db.GetTableDef(table)) + RowsText(db, table));
  return sums;
}

// Leaves the definition out, so tables that differ only in indexes, relations or field properties
// still compare equal.
std::map<std::string, size_t> RowChecksums(dao::Database& db) {
  std::map<std::string, size_t> sums;
  for (const std::string& table : db.TableNames()) sums[table] = std::hash<std::string>{}(RowsText(db, table));
  return sums;
}

std::vector<std::string> RelationTexts(dao::Database& db) {
  std::vector<std::string> texts;
  for (const dao::RelationDef& relation : db.Relations()) texts.push_back(RelationText(relation));
  // Sorting lets two databases compare equal when they list the same relations in different order.
  std::sort(texts.begin(), texts.end());
  return texts;
}

void ModelDatabaseTest::Exec(std::initializer_list<std::string> statements) {
  for (const std::string& sql : statements) Db().Execute(sql);
}

void ModelDatabaseTest::OpenTemplate(const std::string& templateFile) {
  // Opens the test's own copy, read-only, so the test cannot change the template through this
  // connection.
  Opened().TemplateDatabase = dao::Database::Open(install.File(templateFile), dao::OpenMode::ReadOnly);
}

}  // namespace databasetest
