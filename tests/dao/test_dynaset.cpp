/*
 * Checks recordsets opened from SQL over a small data table and the parameter table it joins:
 * moving, finding, editing, adding and deleting, and what a set sees of changes made elsewhere. A
 * dynaset keeps its list of rows until Requery but shows the values its rows have when they are
 * visited, while a snapshot keeps copies. Writes go through Edit or AddNew, then Set for the
 * fields, then Update, and the tests often read the tables by separate SQL to see what was stored.
 * Refused calls are compared by error number, where ErrorOf gives 0 if nothing was raised.
 */
#include <gtest/gtest.h>

#include "dao_test_db.h"

using dao::Value;
using daotest::ErrorOf;

namespace {

// A data table and the parameter table it joins, as the model's data rows and definitions.
class Dynaset : public daotest::NewDbTest {
 protected:
  void SetUp() override {
    // The parameters go in first because tblTDATA refers to them. T2005 runs from 1 to 5 without
    // repeats, so ordering by it gives each test a fixed sequence: PRC1, PRC2, PRC1 with
    // NCAP_COST, PRC1 of R2, DEM1.
    db_->Execute(
        "CREATE TABLE tblPARAMDATA (Parameter VARCHAR(20) COLLATE NOCASE NOT NULL, Cluster1 SMALLINT, "
        "Description VARCHAR(40) COLLATE NOCASE, PRIMARY KEY (Parameter));"
        "CREATE TABLE tblTDATA (Region VARCHAR(16) COLLATE NOCASE NOT NULL, Item1 VARCHAR(16) COLLATE NOCASE NOT NULL, "
        "ScenarioName VARCHAR(12) COLLATE NOCASE NOT NULL CHECK(length(ScenarioName) <= 12), "
        "Parameter VARCHAR(20) COLLATE NOCASE NOT NULL REFERENCES tblPARAMDATA (Parameter) ON UPDATE CASCADE, "
        "T2005 DOUBLE, PRIMARY KEY (Region, Item1, ScenarioName, Parameter));"
        "INSERT INTO tblPARAMDATA VALUES ('ACT_BND', 31, 'Activity bound'), ('NCAP_COST', 31, 'Investment cost'), "
        "('COM_PROJ', 21, 'Demand');"
        "INSERT INTO tblTDATA VALUES ('R1', 'PRC1', 'BASE', 'ACT_BND', 1), ('R1', 'PRC2', 'BASE', 'ACT_BND', 2), "
        "('R1', 'PRC1', 'BASE', 'NCAP_COST', 3), ('R2', 'PRC1', 'S1', 'ACT_BND', 4), "
        "('R1', 'DEM1', 'BASE', 'COM_PROJ', 5)");
  }
  // Takes a whole query that yields one number and runs it against the tables directly, past any
  // recordset.
  long long Rows(const std::string& sql) { return db_->Scalar(sql).ToLong(); }
};

TEST_F(Dynaset, MovesCountsAndBookmarks) {
  // The bound 'r1' matches 'R1' because the column ignores case, which leaves four of the five
  // rows, with T2005 of 1, 2, 3 and 5.
  auto rs = db_->OpenDynaset("SELECT * FROM tblTDATA WHERE Region = ? ORDER BY T2005", {"r1"});
  EXPECT_EQ(rs.Kind(), dao::RecordsetKind::Dynaset);
  EXPECT_EQ(rs.RecordCount(), 4);
  EXPECT_FALSE(rs.Bof());
  EXPECT_EQ(rs.Get("t2005"), Value(1.0));
  rs.MoveNext();
  const auto second = rs.GetBookmark();
  rs.MoveLast();
  EXPECT_EQ(rs.Get("T2005"), Value(5.0));
  // One step past the last row is allowed and leaves the set at Eof without a current record;
  // reading or taking a bookmark there raises, but moving back works.
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(ErrorOf([&] { rs.Get(0); }), dao::err::kNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { rs.GetBookmark(); }), dao::err::kNoCurrentRecord);
  rs.MovePrevious();
  rs.SetBookmark(second);
  EXPECT_EQ(rs.Get("Item1"), Value("PRC2"));
  rs.MoveFirst();
  rs.MovePrevious();
  EXPECT_TRUE(rs.Bof());
  // The step before the first row set Bof; a further step in that direction raises.
  EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), dao::err::kNoCurrentRecord);

  // A dynaset sees later changes to its rows; Requery sees new rows.
  db_->Execute("UPDATE tblTDATA SET T2005 = 20 WHERE Item1 = 'PRC2'");
  db_->Execute("INSERT INTO tblTDATA VALUES ('R1', 'PRC3', 'BASE', 'ACT_BND', 6)");
  // The bookmark still leads to the changed row in its old place, although a T2005 of 20 would now
  // sort last.
  rs.SetBookmark(second);
  EXPECT_EQ(rs.Get("T2005"), Value(20.0));
  EXPECT_EQ(rs.RecordCount(), 4);
  rs.Requery();
  // The four rows from before and the new PRC3.
  EXPECT_EQ(rs.RecordCount(), 5);

  auto empty = db_->OpenDynaset("SELECT * FROM tblTDATA WHERE Region = 'none'");
  EXPECT_TRUE(empty.Bof());
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(empty.RecordCount(), 0);
  EXPECT_EQ(ErrorOf([&] { empty.MoveFirst(); }), dao::err::kNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { empty.Edit(); }), dao::err::kNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { empty.Delete(); }), dao::err::kNoCurrentRecord);
}

TEST_F(Dynaset, FindFirstAndFindNext) {
  auto rs = db_->OpenDynaset("tblTDATA");  // a table named alone, in the order of its key
  EXPECT_EQ(rs.RecordCount(), 5);
  // A closing semicolon in the SQL is accepted, and the set opened before is simply replaced.
  rs = db_->OpenDynaset("SELECT * FROM tblTDATA ORDER BY T2005;");
  // In T2005 order the matches in R1 are rows 1 and 2. The ACT_BND row with T2005 of 4 belongs to
  // R2 and is left out by the bound value, so the third find has nothing left.
  rs.FindFirst("Parameter = 'act_bnd' AND Region = ?", {"R1"});
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs.Get("Item1"), Value("PRC1"));
  rs.FindNext("Parameter = 'act_bnd' AND Region = ?", {"R1"});
  EXPECT_EQ(rs.Get("Item1"), Value("PRC2"));
  const auto found = rs.GetBookmark();
  rs.FindNext("Parameter = 'act_bnd' AND Region = ?", {"R1"});
  EXPECT_TRUE(rs.NoMatch());
  EXPECT_EQ(rs.GetBookmark(), found);  // no match leaves the current row alone
  // The asterisk stands for any run of characters. Rows 1 to 4 match, so the last match is the R2
  // row, and the one before it is the NCAP_COST row.
  rs.FindLast("Item1 LIKE 'PRC*'");
  EXPECT_EQ(rs.Get("Region"), Value("R2"));
  rs.FindPrevious("Item1 LIKE 'PRC*'");
  EXPECT_EQ(rs.Get("Parameter"), Value("NCAP_COST"));
  rs.FindFirst("Item1 = 'none'");
  EXPECT_TRUE(rs.NoMatch());

  // Finds over a set that is a copy of its rows (here DISTINCT) work alike.
  auto copy = db_->OpenDynaset("SELECT DISTINCT Region, Parameter FROM tblTDATA ORDER BY Region, Parameter");
  copy.FindFirst("Parameter = ?", {"ncap_cost"});
  ASSERT_FALSE(copy.NoMatch());
  EXPECT_EQ(copy.Get("Region"), Value("R1"));
  copy.FindNext("Region LIKE 'R*'");
  EXPECT_EQ(copy.Get("Region"), Value("R2"));
  EXPECT_EQ(ErrorOf([&] { copy.Edit(); }), dao::err::kNotUpdatable);
}

// A dynaset reads its rows when they are visited, so a find sees rows changed by other means
// since the last find with the same criteria.
TEST_F(Dynaset, FindSeesRowsChangedByOtherMeans) {
  auto rs = db_->OpenDynaset("SELECT * FROM tblTDATA ORDER BY T2005");
  rs.FindFirst("Item1 = ?", {"PRC2"});
  ASSERT_FALSE(rs.NoMatch());
  db_->Execute("UPDATE tblTDATA SET Item1 = 'PRC3' WHERE Item1 = 'PRC2'");
  rs.FindFirst("Item1 = ?", {"PRC2"});
  EXPECT_TRUE(rs.NoMatch());
  rs.FindFirst("Item1 = ?", {"PRC3"});
  EXPECT_FALSE(rs.NoMatch());
  // Inside the transaction the row is PRC2 again, so the find for PRC3 must miss.
  db_->BeginTrans();
  db_->Execute("UPDATE tblTDATA SET Item1 = 'PRC2' WHERE Item1 = 'PRC3'");
  rs.FindFirst("Item1 = ?", {"PRC3"});
  EXPECT_TRUE(rs.NoMatch());
  // The rollback brings PRC3 back without a new UPDATE, so a find that only took note of
  // statements run would still report no match.
  db_->Rollback();
  rs.FindFirst("Item1 = ?", {"PRC3"});
  EXPECT_FALSE(rs.NoMatch());
}

// A single Long key is the row's rowid in SQLite: the set follows the row to its new rowid.
TEST_F(Dynaset, EditingALongKeyKeepsTheRowInTheSet) {
  db_->Execute("CREATE TABLE n (id INTEGER NOT NULL, v DOUBLE, CONSTRAINT \"PrimaryKey\" PRIMARY KEY (id));"
               "INSERT INTO n VALUES (1, 10), (2, 20)");
  // Ordering by v keeps the row's place independent of the key that is about to change.
  auto rs = db_->OpenDynaset("SELECT * FROM n ORDER BY v");
  rs.Edit();
  rs.Set("id", Value(7));
  rs.Update();
  EXPECT_EQ(rs.Get("id"), Value(7LL));
  // Leaving the row and coming back makes the set find it again under id 7 instead of 1.
  rs.MoveNext();
  rs.MovePrevious();
  EXPECT_EQ(rs.Get("v"), Value(10.0));
}

TEST_F(Dynaset, EditAndDeleteThroughAJoinTouchOnlyTheDataTable) {
  const std::string sql =
      "SELECT * FROM tblTDATA INNER JOIN tblPARAMDATA ON tblTDATA.Parameter = tblPARAMDATA.Parameter "
      "WHERE tblTDATA.ScenarioName = ? AND Item1 = ? AND Cluster1 = 31";
  auto rs = db_->OpenDynaset(sql, {"BASE", "PRC1"});
  ASSERT_EQ(rs.RecordCount(), 2);
  // The edits change columns that the WHERE clause tests, so the rows no longer meet it. They stay
  // in the set all the same, and the loop reaches both.
  for (; !rs.Eof(); rs.MoveNext()) {
    rs.Edit();
    rs.Set("Item1", Value("PRC1X"));
    rs.Set("ScenarioName", Value("_DELETED"));
    rs.Update();
    EXPECT_EQ(rs.Get("Item1"), Value("PRC1X"));
    EXPECT_EQ(rs.Get("Description").TextOr().empty(), false);  // the joined row is still read
  }
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTDATA WHERE Item1 = 'PRC1X' AND ScenarioName = '_DELETED'"), 2);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblPARAMDATA"), 3);

  rs.MoveFirst();
  // The deleted row stays current until the next move, and reading it raises kRecordDeleted
  // instead of kNoCurrentRecord. The count falls from 2 to 1 at once.
  rs.Delete();
  EXPECT_EQ(ErrorOf([&] { rs.Get("Item1"); }), dao::err::kRecordDeleted);
  rs.MoveNext();
  EXPECT_EQ(rs.Get("Parameter"), Value("NCAP_COST"));
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTDATA"), 4);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblPARAMDATA WHERE Parameter = 'ACT_BND'"), 1);
  rs.MoveFirst();
  EXPECT_EQ(rs.Get("Parameter"), Value("NCAP_COST"));  // moves pass over deleted rows
  // Both calls are in one lambda, so the check holds whichever of them refuses to add a row
  // through the join.
  EXPECT_EQ(ErrorOf([&] { rs.AddNew(); rs.Update(); }), dao::err::kNotUpdatable);
}

TEST_F(Dynaset, AnEditOfTwoJoinedTablesIsWrittenWholeOrNotAtAll) {
  // The trigger makes any update of a parameter row fail, while the data table would accept its
  // half of the edit.
  db_->Execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblPARAMDATA BEGIN SELECT RAISE(ABORT, 'refused'); END");
  auto rs = db_->OpenDynaset(
      "SELECT * FROM tblTDATA INNER JOIN tblPARAMDATA ON tblTDATA.Parameter = tblPARAMDATA.Parameter "
      "WHERE tblTDATA.ScenarioName = 'BASE' AND Item1 = 'PRC1' ORDER BY tblTDATA.Parameter");
  rs.Edit();
  rs.Set("Item1", Value("PRC1X"));
  // Item1 belongs to one table and Description to the other, so Update has to write both;
  // whichever it writes first, neither change may remain.
  rs.Set("Description", Value("Changed"));
  EXPECT_NE(ErrorOf([&] { rs.Update(); }), 0);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTDATA WHERE Item1 = 'PRC1X'"), 0);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblPARAMDATA WHERE Description = 'Changed'"), 0);
}

TEST_F(Dynaset, ColumnsOfExpressionsAndAliasesAreReadOnly) {
  // Item is computed from two columns and has no column to write to, whereas Caption is a plain
  // column under another name and can still be set.
  auto rs = db_->OpenDynaset(
      "SELECT T.Item1 || '!' || T.Region AS Item, P.Description AS Caption, T.T2005 FROM tblTDATA AS T "
      "INNER JOIN tblPARAMDATA P ON T.Parameter = P.Parameter WHERE P.Parameter = 'COM_PROJ' ORDER BY Item");
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Get("item"), Value("DEM1!R1"));
  rs.Edit();
  // The refused Set does not end the edit: the two fields set next are stored by the same Update,
  // each in its own table.
  EXPECT_EQ(ErrorOf([&] { rs.Set("Item", Value("x")); }), dao::err::kFieldNotUpdatable);
  rs.Set("Caption", Value("Projected demand"));
  rs.Set("T2005", Value(50));
  rs.Update();
  EXPECT_EQ(db_->Scalar("SELECT Description FROM tblPARAMDATA WHERE Parameter = 'COM_PROJ'"), Value("Projected demand"));
  EXPECT_EQ(db_->Scalar("SELECT T2005 FROM tblTDATA WHERE Item1 = 'DEM1'"), Value(50.0));
}

TEST_F(Dynaset, AddNewLeavesTheCurrentRow) {
  auto rs = db_->OpenDynaset("SELECT * FROM tblTDATA WHERE Region = 'R1' ORDER BY T2005");
  rs.MoveNext();
  rs.AddNew();
  // While a row is being added, Get reads the new row, whose fields start as null, and not the
  // current one.
  EXPECT_TRUE(rs.Get("Region").IsNull());
  rs.Set("Region", Value("R1"));
  rs.Set("Item1", Value("PRC9"));
  rs.Set("ScenarioName", Value("BASE"));
  rs.Set("Parameter", Value("ACT_BND"));
  rs.Set("T2005", Value(9));
  rs.Update();
  // Update returns to the row that was current before AddNew, here the second one; the added row
  // is reached through LastModified.
  EXPECT_EQ(rs.Get("Item1"), Value("PRC2"));
  EXPECT_EQ(rs.RecordCount(), 5);
  rs.SetBookmark(rs.LastModified());
  EXPECT_EQ(rs.Get("Item1"), Value("PRC9"));
  rs.MoveLast();
  EXPECT_EQ(rs.Get("Item1"), Value("PRC9"));  // an added row joins the end of the set

  rs.AddNew();
  rs.Set("Region", Value("R1"));
  rs.Set("Item1", Value("PRC9"));
  rs.Set("ScenarioName", Value("BASE"));
  rs.Set("Parameter", Value("NO_SUCH"));
  EXPECT_EQ(ErrorOf([&] { rs.Update(); }), dao::err::kRelatedRecordRequired);
  // Gives up the new row that the foreign key kept out.
  rs.CancelUpdate();
}

// Rows visited one after another are read in groups, yet each visit shows its row as it is then:
// changed, deleted, or changed and rolled back since the set read it.
TEST_F(Dynaset, RowsVisitedOneAfterAnotherShowEveryChangeMadeSinceTheyWereRead) {
  // Each of the 600 rows has the number in its k as its v, so an unchanged row is known by its
  // value: k45 must read 45.
  db_->Execute("CREATE TABLE n (k VARCHAR(8), v DOUBLE);"
               "WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x < 599) "
               "INSERT INTO n SELECT 'k' || x, x FROM i");
  auto rs = db_->OpenDynaset("SELECT k, v FROM n");
  // Searches forward only, so rows have to be asked for in rising order; for an earlier row it
  // would run past the end, where Get raises.
  auto visit = [&](int row) {
    while (rs.Get("k").ToText() != "k" + std::to_string(row)) rs.MoveNext();
    return rs.Get("v");
  };
  EXPECT_EQ(visit(10), Value(10.0));
  // k11 comes right after the current row, so it may already have been read together with k10.
  db_->Execute("UPDATE n SET v = -1 WHERE k = 'k11'");
  EXPECT_EQ(visit(11), Value(-1.0));
  db_->BeginTrans();
  db_->BeginTrans();
  db_->Execute("UPDATE n SET v = -2 WHERE k = 'k40'");
  EXPECT_EQ(visit(40), Value(-2.0));
  EXPECT_EQ(visit(45), Value(45.0));
  db_->Rollback();  // the inner transaction: nothing is committed
  rs.MovePrevious();
  EXPECT_EQ(rs.Get("v"), Value(44.0));
  // Four steps back, from k44 to k40, which read -2 before the rollback and must now read 40
  // again.
  for (int row = 44; row > 40; --row) rs.MovePrevious();
  EXPECT_EQ(rs.Get("v"), Value(40.0));
  db_->Rollback();
  EXPECT_EQ(visit(50), Value(50.0));
  db_->Execute("DELETE FROM n WHERE k = 'k51'");
  // The set learns of a row deleted by other means only on reaching it, so the move stops on k51
  // and Get raises, unlike a row deleted through the set, which moves pass over.
  rs.MoveNext();
  EXPECT_EQ(ErrorOf([&] { rs.Get("v"); }), dao::err::kRecordDeleted);
  // Steps off the deleted row first, because visit begins by reading the current one.
  rs.MoveNext();
  EXPECT_EQ(visit(599), Value(599.0));
}

// A connection that holds its file with others sees their changes at every visit.
TEST_F(Dynaset, ASharedConnectionSeesTheRowsAnotherConnectionChanged) {
  db_->Execute("CREATE TABLE n (k VARCHAR(8), v DOUBLE);"
               "WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x < 99) "
               "INSERT INTO n SELECT 'k' || x, x FROM i");
  // The fixture's connection is closed so that only the two shared ones hold the file.
  db_->Close();
  auto reader = dao::Database::Open(dir_.File("model.mdb"), dao::OpenMode::Shared);
  auto writer = dao::Database::Open(dir_.File("model.mdb"), dao::OpenMode::Shared);
  auto rs = reader->OpenDynaset("SELECT k, v FROM n");
  // Ten rows are read and the loop's last step leaves k10 current, so the row changed next, k11,
  // is the one right after it.
  for (int row = 0; row < 10; ++row, rs.MoveNext()) ASSERT_EQ(rs.Get("v"), Value(static_cast<double>(row)));
  writer->Execute("UPDATE n SET v = -1 WHERE k IN ('k11', 'k50')");
  EXPECT_EQ(rs.Get("v"), Value(10.0));
  rs.MoveNext();
  EXPECT_EQ(rs.Get("v"), Value(-1.0));
  while (rs.Get("k") != Value("k50")) rs.MoveNext();
  EXPECT_EQ(rs.Get("v"), Value(-1.0));
}

TEST_F(Dynaset, SnapshotsAreReadOnlyCopies) {
  auto rs = db_->OpenSnapshot("SELECT Item1, T2005 FROM tblTDATA WHERE Parameter = ? ORDER BY Item1", {"ACT_BND"});
  EXPECT_EQ(rs.Kind(), dao::RecordsetKind::Snapshot);
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_EQ(ErrorOf([&] { rs.Edit(); }), dao::err::kNotUpdatable);
  EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), dao::err::kNotUpdatable);
  EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), dao::err::kNotUpdatable);
  db_->Execute("DELETE FROM tblTDATA");
  EXPECT_EQ(rs.Get("item1"), Value("PRC1"));  // a copy: later changes are not seen
  // Runs the query again with the parameter it was opened with; the table is empty by now, so the
  // set is too.
  rs.Requery();
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(ErrorOf([&] { rs.Get("Item1"); }), dao::err::kNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { rs.Seek("=", {Value("x")}); }), dao::err::kOperationNotSupported);
  // A bad column name is reported when the set is opened, not at the first read.
  EXPECT_NE(ErrorOf([&] { db_->OpenSnapshot("SELECT nope FROM tblTDATA"); }), 0);
}

}  // namespace
