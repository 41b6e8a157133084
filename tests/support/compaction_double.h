#pragma once
// A session port for tests that counts the compactions asked of it. Constructing one installs it.

#include <functional>
#include <string>

#include "database/session_port.h"

namespace testsupport {

class CompactionDouble : public database::SessionPort {
 public:
  CompactionDouble() { database::SetCurrentSession(this); }
  ~CompactionDouble() override { database::SetCurrentSession(nullptr); }
  bool CompactAndReopen() override {
    ++compactions;
    return true;
  }
  void ReopenDatabase() override {}
  void SwitchMainDatabase(const std::string&) override {}
  void RunWithModelDatabaseClosed(const std::function<void()>& work) override { work(); }
  int compactions = 0;
};

}  // namespace testsupport
