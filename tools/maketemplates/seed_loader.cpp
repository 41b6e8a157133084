#include "maketemplates/seed_loader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"

namespace maketemplates {

namespace {

enum class FieldKind { Text, Boolean, Integer, Double, Single, Date };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Text;
  bool key = false;
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Quote(const std::string& name) { return "\"" + name + "\""; }

FieldKind KindOfDeclaredType(const std::string& declared) {
  const std::string type = Upper(declared);
  if (type == "BOOLEAN") return FieldKind::Boolean;
  if (type == "DATETIME") return FieldKind::Date;
  if (type == "FLOAT") return FieldKind::Single;
  if (type == "DOUBLE" || type == "REAL") return FieldKind::Double;
  if (type.find("INT") != std::string::npos) return FieldKind::Integer;
  return FieldKind::Text;
}

std::vector<FieldInfo> ReadFields(dao::Database& db, const std::string& table) {
  std::vector<FieldInfo> fields;
  for (auto reader = db.OpenReader("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", {table});
       reader.Next();)
    fields.push_back(
        {std::string(reader.GetText(0)), KindOfDeclaredType(std::string(reader.GetText(1))), reader.GetLong(2) != 0});
  return fields;
}

const FieldInfo& FieldNamed(const std::vector<FieldInfo>& fields, const std::string& name, const SeedFile& file,
                            const std::string& table) {
  const std::string wanted = Upper(name);
  for (const auto& field : fields)
    if (Upper(field.name) == wanted) return field;
  throw SourceError(file.path.string() + ": the header names \"" + name + "\", which " + table + " does not have");
}

template <typename Number>
bool ParseWhole(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

dao::Value ConvertCell(const Cell& cell, const FieldInfo& field, const std::string& now, const SeedFile& file,
                       int line) {
  if (!cell) return dao::Value::Null();
  const std::string& text = *cell == "{NOW}" ? now : *cell;
  if (field.kind == FieldKind::Text) return dao::Value(text);
  if (text.empty()) return dao::Value::Null();
  auto bad = [&](const char* expected) {
    return SourceError(file.Where(line) + "\"" + text + "\" in " + field.name + " is not " + expected);
  };
  switch (field.kind) {
    case FieldKind::Boolean:
      if (text == "True") return dao::Value(true);
      if (text == "False") return dao::Value(false);
      throw bad("True or False");
    case FieldKind::Integer: {
      long long number = 0;
      if (!ParseWhole(text, number)) throw bad("a whole number");
      return dao::Value(number);
    }
    case FieldKind::Double:
    case FieldKind::Single: {
      double number = 0;
      if (!ParseWhole(text, number)) throw bad("a number");
      if (field.kind == FieldKind::Single) number = static_cast<float>(number);
      return dao::Value(number);
    }
    case FieldKind::Date: {
      const auto date = dao::DateTime::Parse(text);
      if (!date) throw bad("a date and time (YYYY-MM-DD HH:MM:SS)");
      return dao::Value(*date);
    }
    case FieldKind::Text:
      break;
  }
  return dao::Value(text);
}

std::string InsertStatement(const std::string& table, const std::vector<const FieldInfo*>& named,
                            const std::vector<FieldInfo>& fields, LoadMode mode) {
  std::string columns, marks, updates, keys;
  for (const FieldInfo* field : named) {
    columns += (columns.empty() ? "" : ", ") + Quote(field->name);
    marks += marks.empty() ? "?" : ", ?";
    if (!field->key)
      updates += (updates.empty() ? "" : ", ") + Quote(field->name) + " = excluded." + Quote(field->name);
  }
  for (const auto& field : fields)
    if (field.key) keys += (keys.empty() ? "" : ", ") + Quote(field.name);
  std::string sql = "INSERT INTO " + Quote(table) + " (" + columns + ") VALUES (" + marks + ")";
  if (mode == LoadMode::Update && !keys.empty())
    sql += " ON CONFLICT (" + keys + ") DO " + (updates.empty() ? "NOTHING" : "UPDATE SET " + updates);
  return sql;
}

}  // namespace

std::string TableOfSeedFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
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
    return std::make_tuple(Upper(table), name != table + ".tsv", name);
  };
  std::sort(files.begin(), files.end(), [&](const auto& a, const auto& b) { return order(a) < order(b); });
  return files;
}

void LoadSeedFile(dao::Database& db, const SeedFile& file, LoadMode mode, const std::string& now) {
  const std::string table = TableOfSeedFile(file.path);
  const std::vector<FieldInfo> fields = ReadFields(db, table);
  if (fields.empty()) throw SourceError(file.path.string() + ": the database has no table " + table);
  std::vector<const FieldInfo*> named;
  for (const auto& name : file.header) {
    const FieldInfo* field = &FieldNamed(fields, name, file, table);
    if (std::find(named.begin(), named.end(), field) != named.end())
      throw SourceError(file.path.string() + ": the header names " + name + " twice");
    named.push_back(field);
  }
  dao::Statement insert = db.Prepare(InsertStatement(table, named, fields, mode));
  for (const auto& row : file.rows) {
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
