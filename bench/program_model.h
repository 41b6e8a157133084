#pragma once
// The model a benchmark works on, opened by the program's own open sequence (the database in place,
// the user's settings in the benchmark's folder, the family set in the benchmark's settings) in a
// session of its own, which owns it, and closed by the program's close.

#include <sstream>
#include <stdexcept>
#include <string>

#include "core/settings.h"
#include "xchg/driver.h"
#include "xchg/tool_session.h"

namespace bench {

class ProgramModel {
 public:
  // Throws with the open's reason when it refused the file. The open and the close speak through
  // `prompt`.
  ProgramModel(ui::Prompt& prompt, const std::string& path, const std::string& folder, core::Settings& settings)
      : session_(prompt, settings) {
    std::ostringstream why;
    if (!xchg::OpenModel(session_.Session(), path, true, folder, why))
      throw std::runtime_error(path + ": " + why.str());
  }
  ProgramModel(const ProgramModel&) = delete;
  ProgramModel& operator=(const ProgramModel&) = delete;

  void Close() { session_.Close(); }

  database::OpenModel& operator*() const { return session_.Session().Model(); }
  database::OpenModel* operator->() const { return &session_.Session().Model(); }
  dao::Database& Db() const { return *session_.Session().Model().ModelDatabase; }

 private:
  mutable xchg::ToolSession session_;
};

}  // namespace bench
