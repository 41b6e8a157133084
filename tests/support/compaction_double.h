#pragma once
// A session port for tests that counts the compactions asked of it; the test hands it to the code
// under test. It opens no model again: the model it gives back is none.

#include <functional>
#include <string>

#include "database/session_port.h"

namespace testsupport {

class CompactionDouble : public database::SessionPort {
 public:
  database::Compaction CompactAndReopen() override {
    ++compactions;
    return {true, nullptr};
  }
  database::OpenModel* ReopenDatabase() override { return nullptr; }
  database::OpenModel* SwitchMainDatabase(const std::string&) override { return nullptr; }
  database::OpenModel* RunWithModelDatabaseClosed(const std::function<void()>& work) override {
    work();
    return nullptr;
  }
  int compactions = 0;
};

}  // namespace testsupport
