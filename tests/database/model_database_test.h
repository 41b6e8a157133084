#pragma once
// Tests of the schema procedures: a model database made from the template is the program's open
// model database, the install folder holds copies of the two upgrade templates that a test may
// change, and every dialog is scripted.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace databasetest {

inline constexpr const char* kTemplate = "TemplateTIMESMultiV6.mdb";
inline constexpr const char* kLibraryTemplate = "TemplateTIMESMultiV6-Library.mdb";

// A fresh install folder with copies of the built upgrade templates; the program looks there for
// as long as it lives.
class InstallFolder {
 public:
  InstallFolder();
  ~InstallFolder();
  std::string File(const std::string& name) const { return dir_.File(name); }
  // Runs statements on a template copy.
  void Change(const std::string& templateFile, std::initializer_list<std::string> statements) const;

 private:
  testsupport::TempDir dir_;
};

// One checksum of each table's definition (fields, indexes, relations) and rows, by table name.
std::map<std::string, size_t> TableChecksums(dao::Database& db);

// Every row of every table, by table name (the definitions left out).
std::map<std::string, size_t> RowChecksums(dao::Database& db);

// Every relation of the database with its fields and cascade rules, one text each, sorted.
std::vector<std::string> RelationTexts(dao::Database& db);

// Field name, type, size, required and zero-length flag of every field, in order.
std::vector<std::string> FieldLayout(const dao::TableDef& def);

class ModelDatabaseTest : public ::testing::Test {
 protected:
  explicit ModelDatabaseTest(testsupport::FixtureOptions options = {}) : model(std::move(options)) {}

  // Opens the fixture's file as the model the test hands to the code under test.
  void OpenModel() { opened_.emplace(model); }
  void CloseModel() { opened_.reset(); }
  // The model OpenModel opened.
  database::OpenModel& Opened() { return opened_->Model(); }
  dao::Database& Db() { return database::DatabaseOf(Opened()); }
  void Exec(std::initializer_list<std::string> statements);
  dao::Value Scalar(const std::string& sql, const dao::Params& params = {}) { return Db().Scalar(sql, params); }
  // Opens a template copy of the install folder as the upgrade's template database.
  void OpenTemplate(const std::string& templateFile = kTemplate);

  InstallFolder install;
  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;

 private:
  std::optional<testsupport::HandedModel> opened_;
};

}  // namespace databasetest
