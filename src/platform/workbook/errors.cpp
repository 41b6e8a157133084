/*
 * Builds the exceptions the workbook readers throw from a path and a reason; both factories pass
 * error number 0 and keep the bare reason as the description.
 */
#include "platform/workbook/errors.h"

namespace workbook {

Error::Error(const std::string& message, int number, std::string description)
    : std::runtime_error(message), number_(number), description_(std::move(description)) {}

Cancelled::Cancelled() : std::runtime_error("The workbook read was cancelled.") {}

Error CannotRead(std::string_view path, std::string_view reason) {
  return Error("The workbook " + std::string(path) + " cannot be read: " + std::string(reason) + ".", 0,
               std::string(reason));
}

Error TooLarge(std::string_view path, std::string_view limit) {
  return Error("The workbook " + std::string(path) + " is too large to read: " + std::string(limit), 0,
               std::string(limit));
}

std::string ByteSizeText(std::uint64_t bytes) {
  const struct {
    std::uint64_t size;
    const char* unit;
  } units[] = {{1ull << 30, " GiB"}, {1ull << 20, " MiB"}, {1ull << 10, " KiB"}};
  // Units run from largest to smallest and need an exact multiple: 3145728 reads "3 MiB", 1536
  // reads "1536 bytes", and 0 falls through to "0 bytes".
  for (const auto& u : units)
    if (bytes >= u.size && bytes % u.size == 0) return std::to_string(bytes / u.size) + u.unit;
  return std::to_string(bytes) + " bytes";
}

}  // namespace workbook
