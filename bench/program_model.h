#pragma once
// The model a benchmark works on, opened by the program's own open sequence (the database in place,
// the user's settings in the benchmark's folder, the family set in the benchmark's settings) and
// closed by the program's close.

#include <sstream>
#include <stdexcept>
#include <string>

#include "core/settings.h"
#include "database/current_model.h"
#include "session/close_database.h"
#include "xchg/driver.h"
#include "xchg/quiet_port.h"

namespace bench {

class ProgramModel {
 public:
  // Throws with the open's reason when it refused the file.
  ProgramModel(const std::string& path, const std::string& folder, core::Settings& settings) : settings_(settings) {
    std::ostringstream why;
    if (!xchg::OpenModel(path, true, folder, settings, why)) throw std::runtime_error(path + ": " + why.str());
  }
  ~ProgramModel() { Close(); }
  ProgramModel(const ProgramModel&) = delete;
  ProgramModel& operator=(const ProgramModel&) = delete;

  void Close() {
    if (!session::DatabaseIsOpen()) return;
    xchg::QuietPort home{settings_};
    session::CloseDatabase(home);
  }

  database::OpenModel* operator->() const { return &database::Model(); }
  dao::Database& Db() const { return *database::Model().ModelDatabase; }

 private:
  core::Settings& settings_;  // the benchmark's, which the open read and the close hands on
};

}  // namespace bench
