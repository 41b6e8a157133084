/*
 * Keeps one program-wide pointer to the session port, which has to be set before CurrentSession is
 * called.
 */
#include "database/session_port.h"

#include <stdexcept>

namespace database {

namespace {
SessionPort* installed = nullptr;
}  // namespace

SessionPort& CurrentSession() {
  if (!installed) throw std::logic_error("No model database session is installed.");
  return *installed;
}

// The port is not owned: whoever sets it keeps it alive until it is replaced or reset with null.
void SetCurrentSession(SessionPort* port) { installed = port; }

}  // namespace database
