/*
 * Keeps one shared record, created on first use and returned by reference.
 */
#include "core/current_filter_names.h"

namespace core {

CurrentFilterNames& CurrentFilters() {
  static CurrentFilterNames names;
  return names;
}

}  // namespace core
