#pragma once
// An .xls workbook (BIFF5 or BIFF8) read through libfreexl.

#include <memory>
#include <string>
#include <vector>

#include "platform/workbook/workbook.h"

namespace workbook {

class XlsWorkbook : public Workbook {
 public:
  XlsWorkbook(const std::string& path, const Limits& limits);

  Sheet ReadSheet(int index, const CancelQuery& cancelled) override;
  Sheet ReadFirstRow(int index) override;
  std::vector<std::string> Notes() const override;

 private:
  Sheet Read(int index, bool firstRowOnly, const CancelQuery& cancelled);

  // Closed also when the open failed half-way, as libfreexl asks.
  struct Close {
    void operator()(const void* handle) const;
  };
  std::unique_ptr<const void, Close> handle_;
  bool date1904_ = false;
};

}  // namespace workbook
