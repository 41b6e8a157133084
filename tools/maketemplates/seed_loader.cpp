/*
 * Fills database tables from parsed seed files. LoadSeedFile finds the table by the file's name,
 * matches the header to its fields, prepares one insert and runs it for each row with the cells
 * converted by field type. LoadSeedFolder does this for a folder, in the order
 * SeedFilesInLoadOrder gives. Nothing here opens a transaction, so rows written before an error
 * stay unless the caller rolls them back. Database errors met on a row are rethrown as SourceError
 * with its file and line.
 */
#include "maketemplates/seed_loader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace maketemplates {

namespace {

// The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool IsKeyField(const dao::TableDef& def, const dao::FieldDef& field) {
  const dao::IndexDef* key = def.PrimaryKey();
  return key && std::find(key->fields.begin(), key->fields.end(), field.name) != key->fields.end();
}

const dao::FieldDef& FieldNamed(const dao::TableDef& def, const std::string& name, const SeedFile& file) {
  if (const dao::FieldDef* field = def.Field(name)) return *field;
  throw SourceError(file.path.string() + ": the header names \"" + name + "\", which " + def.name + " does not have");
}

// The number must fill the whole text: "12" passes, while "12x", " 12", "+12" and empty text fail.
// from_chars ignores the locale, so a decimal comma is refused too.
template <typename Number>
bool ParseWhole(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

dao::Value ConvertCell(const Cell& cell, const dao::FieldDef& field, const std::string& now, const SeedFile& file,
                       int line) {
  using dao::FieldType;
  if (!cell) return dao::Value::Null();
  // The mark counts just when it is the entire cell; "at {NOW}" stays as written.
  const std::string& text = *cell == "{NOW}" ? now : *cell;
  // This comes before the test for empty text, so a text field keeps an empty cell as empty text,
  // distinct from the Null of "\N".
  if (field.type == FieldType::Text || field.type == FieldType::Memo) return dao::Value(text);
  if (text.empty()) return dao::Value::Null();
  auto bad = [&](const char* expected) {
    return SourceError(file.Where(line) + "\"" + text + "\" in " + field.name + " is not " + expected);
  };
  switch (field.type) {
    case FieldType::YesNo:
      if (text == "True") return dao::Value(true);
      if (text == "False") return dao::Value(false);
      throw bad("True or False");
    case FieldType::Double:
    case FieldType::Single: {
      double number = 0;
      if (!ParseWhole(text, number)) throw bad("a number");
      // Rounds to float precision first, so the value bound is one a Single can hold.
      if (field.type == FieldType::Single) number = static_cast<float>(number);
      return dao::Value(number);
    }
    case FieldType::Date: {
      const auto date = dao::DateTime::Parse(text);
      if (!date) throw bad("a date and time (YYYY-MM-DD HH:MM:SS)");
      return dao::Value(*date);
    }
    default: {  // Long, Integer, Byte, AutoNumber
      long long number = 0;
      if (!ParseWhole(text, number)) throw bad("a whole number");
      return dao::Value(number);
    }
  }
}

// An insert of the named fields; in Update mode a row whose key exists updates that row instead.
std::string InsertStatement(const dao::TableDef& def, const std::vector<const dao::FieldDef*>& named, LoadMode mode) {
  // For the fields K (the key) and V in Update mode the statement ends in VALUES (?, ?) ON
  // CONFLICT (K) DO UPDATE SET V = excluded.V, where excluded is the row that could not be
  // inserted. The marks follow the order of the header, which LoadSeedFile relies on when it
  // binds.
  std::string columns, marks, updates, keys;
  for (const dao::FieldDef* field : named) {
    columns += (columns.empty() ? "" : ", ") + dao::QuoteIdent(field->name);
    marks += marks.empty() ? "?" : ", ?";
    if (!IsKeyField(def, *field))
      updates += (updates.empty() ? "" : ", ") + dao::QuoteIdent(field->name) + " = excluded." + dao::QuoteIdent(field->name);
  }
  if (const dao::IndexDef* key = def.PrimaryKey())
    for (const auto& field : key->fields) keys += (keys.empty() ? "" : ", ") + dao::QuoteIdent(field);
  std::string sql = "INSERT INTO " + dao::QuoteIdent(def.name) + " (" + columns + ") VALUES (" + marks + ")";
  // A table without a primary key gets a plain insert even in Update mode. A header of key fields
  // alone leaves nothing to update, so an existing row is left as it is.
  if (mode == LoadMode::Update && !keys.empty())
    sql += " ON CONFLICT (" + keys + ") DO " + (updates.empty() ? "NOTHING" : "UPDATE SET " + updates);
  return sql;
}

}  // namespace

std::string TableOfSeedFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // Without a "." find gives npos and substr returns the whole name.
  return name.substr(0, name.find('.'));
}

std::vector<std::filesystem::path> SeedFilesInLoadOrder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
  // By table, the table's own file before its parts, parts by file name.
  auto order = [](const std::filesystem::path& p) {
    const std::string name = p.filename().string();
    const std::string table = TableOfSeedFile(p);
    // The tuple is compared from left to right and false sorts before true, so "tblA.tsv" comes
    // before "tblA.1.tsv".
    return std::make_tuple(Upper(table), name != table + ".tsv", name);
  };
  std::sort(files.begin(), files.end(), [&](const auto& a, const auto& b) { return order(a) < order(b); });
  return files;
}

void LoadSeedFile(dao::Database& db, const SeedFile& file, LoadMode mode, const std::string& now) {
  const std::string table = TableOfSeedFile(file.path);
  dao::TableDef def;
  try {
    def = db.GetTableDef(table);
  } catch (const dao::DbError&) {
    throw SourceError(file.path.string() + ": the database has no table " + table);
  }
  std::vector<const dao::FieldDef*> named;
  for (const auto& name : file.header) {
    // These pointers lead into def, which must stay unchanged until the last row is bound.
    const dao::FieldDef* field = &FieldNamed(def, name, file);
    if (std::find(named.begin(), named.end(), field) != named.end())
      throw SourceError(file.path.string() + ": the header names " + name + " twice");
    named.push_back(field);
  }
  dao::Statement insert = db.Prepare(InsertStatement(def, named, mode));
  for (const auto& row : file.rows) {
    // ParseSeedText made every row as long as the header, so row.cells[i] exists. Parameters are
    // numbered from 1, and each is bound anew for each row, Null included, so no value of the row
    // before remains.
    for (size_t i = 0; i < named.size(); ++i)
      insert.Bind(static_cast<int>(i) + 1, ConvertCell(row.cells[i], *named[i], now, file, row.line));
    try {
      insert.Run();
    } catch (const dao::DbError& e) {
      throw SourceError(file.Where(row.line) + e.what() + " (error " + std::to_string(e.Number()) + ")");
    }
  }
}

void LoadSeedFolder(dao::Database& db, const std::filesystem::path& folder, LoadMode mode, const std::string& now) {
  for (const auto& path : SeedFilesInLoadOrder(folder)) LoadSeedFile(db, ReadSeedFile(path), mode, now);
}

}  // namespace maketemplates
