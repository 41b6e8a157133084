#pragma once
// The database files the template build writes beside the program, opened read-only so that tests
// running side by side can share them.

#include <memory>
#include <string>
#include <vector>

#include "maketemplates/template_build.h"
#include "platform/dao/database.h"
#include "support/model_fixture.h"

namespace templatetests {

// The template of the TIMES family without its examples.
inline constexpr const char* kPlain = "TemplateTIMESMultiV6.mdb";

inline std::vector<std::string> TemplateFiles() {
  std::vector<std::string> files;
  for (const auto& kind : maketemplates::TemplateKinds()) files.push_back(kind.fileName);
  return files;
}

inline std::unique_ptr<dao::Database> OpenBuilt(const std::string& fileName) {
  return dao::Database::Open(testsupport::BuiltDatabaseFile(fileName), dao::OpenMode::ReadOnly);
}

}  // namespace templatetests
