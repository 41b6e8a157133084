/*
 * Builds the installed database files from a source folder. BuildAll makes the templates first,
 * then derives the groups update and the demonstration model from the first of them. Each build
 * goes through WriteAtomically, which hands it a partial path and renames the result. LoadRows
 * puts the loading of rows into one transaction that is committed after the relations have been
 * checked.
 */
#include "maketemplates/template_build.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "database/period_columns.h"
#include "database/table_copy.h"
#include "maketemplates/seed_file.h"
#include "maketemplates/seed_loader.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/file_copy.h"

namespace maketemplates {

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as empty text is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

std::string SchemaText(const fs::path& path, int itemWidth) {
  std::string sql = ReadText(path);
  ReplaceAll(sql, "{ITEM}", std::to_string(itemWidth));
  ReplaceAll(sql, "{SCEN}", std::to_string(kScenarioNameWidth));
  return sql;
}

void RunScript(dao::Database& db, const fs::path& path, const std::string& sql) {
  try {
    db.Execute(sql);
  } catch (const dao::DbError& e) {
    throw SourceError(path.string() + ": " + e.what());
  }
}

// Foreign keys are checked at the end of the load, so rows may come in any order; this names the
// rows that still lack their related row.
void CheckRelations(dao::Database& db, const fs::path& source) {
  const std::string missing = db.Scalar(
                                    "SELECT group_concat(\"table\" || ' row ' || rowid || ' has no related row in ' || "
                                    "parent, char(10)) FROM pragma_foreign_key_check")
                                  .TextOr();
  if (!missing.empty()) throw SourceError(source.string() + ": rows without their related rows:\n" + missing);
}

// Runs `load` inside one transaction, with foreign keys checked at its end.
void LoadRows(dao::Database& db, const fs::path& source, const std::function<void()>& load) {
  dao::TransactionGuard transaction(db);
  db.Execute("PRAGMA defer_foreign_keys = ON");
  load();
  CheckRelations(db, source);
  transaction.Commit();
}

// Makes `target` through a new file beside it that replaces it once `make` has succeeded.
void WriteAtomically(const fs::path& target, const std::function<void(const fs::path&)>& make) {
  const fs::path partial = target.string() + ".partial";
  // Removes what an interrupted run may have left, so that `make` starts without a file.
  fs::remove(partial);
  try {
    make(partial);
  } catch (...) {
    // The error code keeps a failed removal from throwing in place of the error being passed on.
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw;
  }
  // `make` must have closed the file by now; the builds below end with Close for this.
  fs::rename(partial, target);
}

std::vector<int> ReadDemoYears(const fs::path& path) {
  const SeedFile file = ReadSeedFile(path);
  // This also fixes the row length at one cell, so cells[0] below exists.
  if (file.header != std::vector<std::string>{"Year"}) throw SourceError(path.string() + ": the header must be Year");
  std::vector<int> years;
  for (const auto& row : file.rows) {
    const std::string text = row.cells[0].value_or("");
    // stoi throws for text without a number or out of range, both logic errors. "2010x" stops
    // after four characters, so `used` differs from the size and it takes the same way out. A Null
    // cell is read as empty text and refused.
    try {
      size_t used = 0;
      years.push_back(std::stoi(text, &used));
      if (used != text.size()) throw std::invalid_argument(text);
    } catch (const std::logic_error&) {
      throw SourceError(file.Where(row.line) + "\"" + text + "\" is not a year");
    }
  }
  return years;
}

}  // namespace

const std::vector<TemplateKind>& TemplateKinds() {
  static const std::vector<TemplateKind> kinds = {
      {"TemplateTIMESMultiV6.mdb", 16, false},
      {"TemplateTIMESMultiV6-24.mdb", 24, false},
      {"TemplateTIMESMultiV6-Library.mdb", 16, true},
      {"TemplateTIMESMultiV6-Library-24.mdb", 24, true},
  };
  // The order counts: BuildAll takes the first entry as the source of the other two files.
  return kinds;
}

void BuildTemplate(const fs::path& source, const TemplateKind& kind, const fs::path& target, const std::string& now) {
  WriteAtomically(target, [&](const fs::path& file) {
    auto db = dao::Database::Create(file.string());
    // The steps build on each other: tables, the library's copy and its own schema, common rows,
    // library rows, derived rows. The library rows load in Update mode and so may change rows the
    // common seed has just inserted.
    LoadRows(*db, source, [&] {
      RunScript(*db, source / "schema.sql", SchemaText(source / "schema.sql", kind.itemWidth));
      if (kind.library) {
        if (!modDatabase::CopyDBTable(*db, "tblPARAMDATA", *db, "tblParamOperatorParams"))
          throw SourceError("tblParamOperatorParams could not be made as a copy of tblPARAMDATA");
        RunScript(*db, source / "schema-library.sql", SchemaText(source / "schema-library.sql", kind.itemWidth));
      }
      LoadSeedFolder(*db, source / "seed", LoadMode::Insert, now);
      if (kind.library) LoadSeedFolder(*db, source / "seed-library", LoadMode::Update, now);
      RunScript(*db, source / "derived-rows.sql", ReadText(source / "derived-rows.sql"));
    });
    db->Close();
  });
}

void BuildGroupsUpdate(const fs::path& templateFile, const fs::path& target) {
  WriteAtomically(target, [&](const fs::path& file) {
    auto db = dao::Database::Create(file.string());
    // The path is bound as a parameter, so quotes in it need no care.
    db->Execute("ATTACH DATABASE ? AS tpl", {templateFile.string()});
    for (const char* table : {"tblGROUPS", "tblRESTechnologyConstants"}) {
      // The table's own definition, then its indexes, then its rows.
      for (const char* type : {"table", "index"}) {
        // Several indexes come back as one script joined by ";" and a line break. Automatic
        // indexes have a Null sql and are made again with their table. A table without other
        // indexes gives empty text, which is not run.
        const std::string definitions = db->Scalar(
                                              "SELECT group_concat(sql, ';' || char(10)) FROM tpl.sqlite_master "
                                              "WHERE tbl_name = ? AND sql IS NOT NULL AND type = ?",
                                              {table, type})
                                            .TextOr();
        if (!definitions.empty()) db->Execute(definitions);
      }
      // Both databases now hold a table of this name, hence the prefixes. SELECT * fits because
      // the new table was made from the same definition and has the same column order.
      db->Execute("INSERT INTO main." + dao::QuoteIdent(table) + " SELECT * FROM tpl." + dao::QuoteIdent(table));
    }
    db->Execute("DETACH DATABASE tpl");
    db->Close();
  });
}

void BuildDemo(const fs::path& source, const fs::path& templateFile, const fs::path& target, const std::string& now) {
  const fs::path demo = source / "demo";
  WriteAtomically(target, [&](const fs::path& file) {
    folders::CopyFileComplete(templateFile.string(), file.string());
    auto db = dao::Database::Open(file.string());
    const std::vector<int> years = ReadDemoYears(demo / "periods.tsv");
    // The year columns must exist before the rows load, since the header of a seed file may name
    // them.
    database::AppendPeriodColumns(*db, years, years);
    LoadRows(*db, demo, [&] {
      // periods.tsv lies among the seed files but lists years; as a seed file it would need a
      // table named "periods".
      for (const auto& path : SeedFilesInLoadOrder(demo))
        if (path.filename() != "periods.tsv") LoadSeedFile(*db, ReadSeedFile(path), LoadMode::Update, now);
      RunScript(*db, source / "derived-rows.sql", ReadText(source / "derived-rows.sql"));
    });
    db->Close();
  });
}

void BuildAll(const fs::path& source, const fs::path& outputFolder) {
  fs::create_directories(outputFolder);
  // Read once, so that all files built in one run carry the same time.
  const std::string now = dao::DateTime::Now().ToIso();
  for (const auto& kind : TemplateKinds()) BuildTemplate(source, kind, outputFolder / kind.fileName, now);
  const fs::path plain = outputFolder / TemplateKinds().front().fileName;
  BuildGroupsUpdate(plain, outputFolder / kGroupsUpdateFile);
  BuildDemo(source, plain, outputFolder / kDemoFile, now);
}

}  // namespace maketemplates
