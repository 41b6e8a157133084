#pragma once
// The user's set blocks of a data-dictionary sets section, written row by row from the sets query:
// one SET block per GAMSArgs, filtered members, and the companion set of SRCENCP. In the TIMES
// family a GAMSArgs whose template holds a constant gives full TIMES tuples (PRC_MAP(R,'ELE',1)
// gives region.'ELE'.process), and the commodity-type sets COM_<type> give COM_TMAP(R,'<type>',2);
// such blocks of one symbol in a row are one statement.

#include <optional>
#include <string>
#include <vector>

#include "core/gams_template.h"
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
  // What a group's GAMSArgs makes of its members: the set's name, and the template of a block in
  // TIMES form (none for the other blocks).
  struct Block {
    std::string gamsArgs;
    std::string name;
    core::GamsTemplate layout;
  };
  Block BlockOf(const SetMemberRow& row) const;
  void EndBlock();
  void WriteMemberLine(const SetMemberRow& row);
  bool IsLeftOut(const SetMemberRow& row) const;

  RunFileWriter& file_;
  const DdContext& context_;
  std::string sectionRegion_;
  std::optional<Block> block_;
  std::vector<std::string> srcencpMembers_;
};

}  // namespace runs
