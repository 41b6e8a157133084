#pragma once
// The user's set blocks of a data-dictionary sets section, written row by row from the sets query:
// one SET block per GAMSArgs, filtered members, and the companion set of SRCENCP.

#include <optional>
#include <string>
#include <vector>

#include "runs/dd_context.h"
#include "runs/dd_rows.h"
#include "runs/run_file_writer.h"

namespace runs {

class SetsLayout {
 public:
  // `sectionRegion` is the file's region, "_GLOBAL" in the trade file.
  SetsLayout(RunFileWriter& file, const DdContext& context, std::string sectionRegion);

  // Rows come in the query's order: all rows of one GAMSArgs together.
  void Add(const SetMemberRow& row);
  // Ends the last block.
  void Finish();

 private:
  void EndBlock();
  bool IsLeftOut(const SetMemberRow& row) const;

  RunFileWriter& file_;
  const DdContext& context_;
  std::string sectionRegion_;
  std::optional<std::string> blockArgs_;
  std::vector<std::string> srcencpMembers_;
};

}  // namespace runs
