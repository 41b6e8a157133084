#pragma once
// The model a benchmark works on, opened by the program's own open sequence (the database in place,
// the settings in the benchmark's folder) and closed by the program's close.

#include <sstream>
#include <stdexcept>
#include <string>

#include "core/program_state.h"
#include "database/current_model.h"
#include "session/close_database.h"
#include "xchg/driver.h"
#include "xchg/quiet_port.h"

namespace bench {

class ProgramModel {
 public:
  // Throws with the open's reason when it refused the file.
  ProgramModel(const std::string& path, const std::string& folder) {
    std::ostringstream why;
    if (!xchg::OpenModel(path, true, folder, why)) throw std::runtime_error(path + ": " + why.str());
  }
  ~ProgramModel() { Close(); }
  ProgramModel(const ProgramModel&) = delete;
  ProgramModel& operator=(const ProgramModel&) = delete;

  void Close() {
    if (!session::DatabaseIsOpen()) return;
    xchg::QuietPort home{core::State()};
    session::CloseDatabase(home);
  }

  database::OpenModel* operator->() const { return &database::Model(); }
  dao::Database& Db() const { return *database::Model().ModelDatabase; }
};

}  // namespace bench
