#include "exchange/xls_dependency_port.h"

namespace exchange {

namespace {

class PassingXlsDependencyCheck : public XlsDependencyCheck {
 public:
  bool GetChildAndParentXLSInfo(const XlsDependencyInputs&) override { return true; }
  bool CheckXLSDependencyAndProceed(const XlsDependencyInputs&) override { return true; }
};

}  // namespace

std::unique_ptr<XlsDependencyCheck> NewXlsDependencyCheck() { return std::make_unique<PassingXlsDependencyCheck>(); }

}  // namespace exchange
