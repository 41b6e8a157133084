#pragma once
// The workbook dependency check of the Excel import: a dependency workbook lists child and parent
// workbooks on its "Dependencies" sheet; each is looked up in the database folder, and a child
// whose file is not newer than its parent's is a problem. The check writes CheckXLSDependency.log
// in the work folder and, when it found problems, offers the log and asks whether to go on.
//
// Lookup: a name matches the folder's files whose name, letter case ignored, is the name, ".xls"
// and at most one more character (Base.xls, Base.xlsx, base.XLSM); one match is found, several are
// ambiguous, none is missing. File times are compared to the second.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/xls_dependency_port.h"
#include "platform/workbook/sheet.h"

namespace exchange {

inline constexpr const char* kDependenciesKeyword = "Dependencies";
inline constexpr const char* kDependencyLogName = "CheckXLSDependency.log";

struct DependencyPair {
  std::string Child;   // empty: the child of the row above
  std::string Parent;  // empty: the row has no parent
};

// The pairs of a dependency sheet's used range: from row 5 on, the child in column B and the parent
// in C, each trimmed and cut before its first "."; the first row with both empty ends the list.
// A number counts as its text, an error value as its error text. False when no pair was read (also
// for a range of fewer than 5 rows or 3 columns).
bool ReadChildAndParentXLSPairs(const workbook::Sheet& values, std::vector<DependencyPair>& pairs);

struct WorkbookLookup {
  bool Found = false;
  bool Ambiguous = false;
  std::int64_t Time = 0;  // seconds; of a found workbook
};

// The plain files of a folder, listed once.
class DependencyFolder {
 public:
  // Raises std::filesystem::filesystem_error when the folder cannot be listed.
  explicit DependencyFolder(const std::string& folder);
  DependencyFolder() = default;  // no file
  WorkbookLookup Find(const std::string& name) const;

 private:
  struct File {
    std::string FoldedName;
    std::int64_t Time;
  };
  std::vector<File> files_;
};

// The log message of a row; the parent of an empty cell counts as missing.
std::string DependencyRowMessage(const WorkbookLookup& child, const WorkbookLookup& parent);

class WorkbookDependencyCheck : public XlsDependencyCheck {
 public:
  bool GetChildAndParentXLSInfo(const XlsDependencyInputs& inputs) override;
  bool CheckXLSDependencyAndProceed(const XlsDependencyInputs& inputs) override;

  const std::vector<DependencyPair>& Pairs() const { return pairs_; }

 private:
  std::vector<DependencyPair> pairs_;
};

}  // namespace exchange
