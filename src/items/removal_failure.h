#pragma once
// A failure that a service has already shown to the user: the Delete command undoes its work
// without a second message.

#include <stdexcept>

namespace items {

class ReportedFailure : public std::runtime_error {
 public:
  ReportedFailure() : std::runtime_error("The failure has been reported.") {}
};

}  // namespace items
