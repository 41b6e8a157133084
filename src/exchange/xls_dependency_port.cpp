/*
 * Creates the concrete check, so that callers depend on the port alone.
 */
#include "exchange/xls_dependency_port.h"

#include "exchange/xls_dependency_check.h"

namespace exchange {

std::unique_ptr<XlsDependencyCheck> NewXlsDependencyCheck() { return std::make_unique<WorkbookDependencyCheck>(); }

}  // namespace exchange
