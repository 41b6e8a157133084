#pragma once
// The set trees the item-dialog model is tested on: the template's, and a tree of the fixture's own
// that has every kind of node. It is component C's, rows and sets replaced:
//
//   Root (1)
//   +- B (1+4): end node; ticks X (16), Y (32); options O2 (128), O1 (64), O3 (512)
//   +- A (1+2): branch
//      +- C (3+8): end node; tick X; options O2, O1
//      +- N (3+256): end node without a row
//
// GroupOrder puts B before A and O2 before O1, so that order is seen to be GroupOrder's.

#include <string>

#include "core/open_model.h"
#include "database/component_lookups.h"

namespace processestest {

class SetTreeTest : public coretest::HandedModelTest {
 protected:
  // Opens the model with the fixture's own tree for component C.
  void OpenWithFixtureTree() {
    dao::Database& db = model.Db();
    db.Execute("DELETE FROM tblGROUPS WHERE Component = 'C'");
    db.Execute("DELETE FROM tblCREATEITEM WHERE Component = 'C'");
    const struct {
      const char* name;
      int flag;
      int order;
    } sets[] = {{"Root", 1, 1}, {"B", 4, 2}, {"A", 2, 3}, {"C", 8, 4}, {"N", 256, 5},
                {"O2", 128, 6}, {"X", 16, 7}, {"O1", 64, 8}, {"Y", 32, 9}, {"O3", 512, 10}};
    for (const auto& set : sets)
      db.Execute("INSERT INTO tblGROUPS (Component, [Group], Description, ShortDesc, Flag, GroupOrder, NewGroup) "
                 "VALUES ('C', ?, ?, ?, ?, ?, ?)",
                 {set.name, set.name, set.name, set.flag, set.order, set.name});
    const int rows[][4] = {{1, 2 | 4, 0, 0}, {3, 8 | 256, 0, 0}, {5, 0, 16 | 32, 64 | 128 | 512}, {11, 0, 16, 64 | 128}};
    for (const auto& row : rows)
      db.Execute("INSERT INTO tblCREATEITEM (Component, FlagsSelected, FlagsNext, FlagsNext2, FlagsNext3) "
                 "VALUES ('C', ?, ?, ?, ?)",
                 {row[0], row[1], row[2], row[3]});
    Open();
  }
  void Open() {
    OpenModel();
    TheModel().StorageProcessSetFlags = {2048, 524288, 1048576};
    basGlob::LoadComponentLookups(TheModel());
  }
};

}  // namespace processestest
