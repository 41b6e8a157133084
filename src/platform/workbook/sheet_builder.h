#pragma once
// Builds a Sheet row by row as a reader meets the cells. Rows may come in any order and a row may
// come twice (its later cells win); cells of a row may come in any column order.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/workbook/sheet.h"

namespace workbook {

class SheetBuilder {
 public:
  // Past `cellLimit` cells of used range the build stops with the too-large error naming `path`.
  SheetBuilder(std::shared_ptr<const StringPool> shared, std::uint64_t cellLimit, std::string path);

  // The row the cells given next belong to; may be given again before EndRow.
  void SetRow(std::uint32_t row) { row_ = row; }
  void Number(std::uint32_t column, double value);
  void Bool(std::uint32_t column, bool value);
  // False when the workbook has no shared string of that number.
  bool SharedText(std::uint32_t column, std::uint32_t index);
  void Text(std::uint32_t column, std::string_view text);
  void Error(std::uint32_t column, std::string_view text);
  // A cell the reader met but could not take, for the reason given.
  void Unreadable(std::uint32_t column, std::string reason);
  void EndRow();

  Sheet Finish();

 private:
  void Put(std::uint32_t column, CellKind kind, std::uint64_t payload);

  Sheet sheet_;
  std::uint64_t cellLimit_;
  std::string path_;
  std::uint32_t row_ = 0;
  std::uint32_t rowLast_ = 0;
  std::vector<std::uint64_t> rowPayload_;
  std::vector<CellKind> rowKinds_;
  std::map<std::string, std::uint32_t, std::less<>> errors_;
};

}  // namespace workbook
