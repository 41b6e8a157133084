#pragma once
// A failure that has already been shown to the user: whoever catches it ends (and undoes) its work
// without a second message.

#include <stdexcept>

namespace core {

class ReportedFailure : public std::runtime_error {
 public:
  ReportedFailure() : std::runtime_error("The failure has been reported.") {}
};

}  // namespace core
