#pragma once
// The rows a data-dictionary file leaves out, by reason, and the warnings that name them: a run
// loses none of its rows in silence.

#include <string>
#include <vector>

namespace runs {

enum class LeftOutReason {
  Undirected,      // the topology gives the flow its IO token follows no direction
  BothDirections,  // the topology gives that flow both: one row would be written twice
  Undeclared,      // it names an item that no scenario of the run declares
  NoValue,         // its value is empty and the text of an empty value is empty too
  Collision,       // an earlier row of the statement gave its entry already
  NotAMember,      // a label where TIMES fixes the set's members is none of them
};

struct LeftOutRow {
  LeftOutReason reason;
  std::string text;  // the row, as its warning names it
  bool operator==(const LeftOutRow&) const = default;
};

class LeftOutRows {
 public:
  // Notes the row, once.
  void Note(LeftOutReason reason, std::string text);
  const std::vector<LeftOutRow>& Rows() const { return rows_; }
  // One warning per reason, in the order above, naming the rows left out of the file at `path`.
  std::vector<std::string> Warnings(const std::string& path) const;

 private:
  std::vector<LeftOutRow> rows_;
};

}  // namespace runs
