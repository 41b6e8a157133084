// Table definitions read back and structure changes: sizes, field order, indexes, relations,
// and the table rebuild that keeps rows, indexes and the relations of other tables.

#include "dao_testing.h"

using daotest::Count;
using daotest::ErrorOf;
using dao::FieldDef;
using dao::FieldType;
using dao::IndexDef;
using dao::RelationDef;
using dao::TableDef;
using dao::Value;

namespace {

// The size is the longest text that the field accepts: 11 characters in a field of 10 raise 3163
// in the first test.
FieldDef Text(const std::string& name, int size, bool required = false) {
  FieldDef f;
  f.name = name;
  f.type = FieldType::Text;
  f.size = size;
  f.required = required;
  return f;
}

// Leaves everything but name and type as FieldDef starts with it. Text fields are made with Text
// instead, which sets their size as well.
FieldDef Of(const std::string& name, FieldType type) {
  FieldDef f;
  f.name = name;
  f.type = type;
  return f;
}

// The enumerator's value is the index into the names, so a type added or moved in FieldType needs
// the same change here.
const char* TypeName(FieldType t) {
  static const char* names[] = {"Text", "Memo", "Long", "Integer", "Byte", "YesNo", "Single", "Double", "Date", "AutoNumber"};
  return names[static_cast<int>(t)];
}

// "Name:Text(8) T2010:Double ..." for comparisons.
std::string Fields(const TableDef& def) {
  std::string out;
  for (const auto& f : def.fields) {
    out += (out.empty() ? "" : " ") + f.name + ":" + TypeName(f.type);
    // The size is shown for Text alone, so a size on another type would not show up in a
    // comparison.
    if (f.type == FieldType::Text) out += "(" + std::to_string(f.size) + ")";
  }
  return out;
}

// Leaves types and sizes out, for the tests in which only the order of the fields counts.
std::string Names(const TableDef& def) {
  std::string out;
  for (const auto& f : def.fields) out += (out.empty() ? "" : " ") + f.name;
  return out;
}

// tblScenarios <- tblTData (cascade), the shape of the model's time-series table.
class Schema : public daotest::DbTest {
 protected:
  // Each scenario gets one data row, with different items but the same region R1. Later tests rely
  // on that: a unique index on Region must fail, and deleting ALT must take exactly one data row.
  void SetUp() override {
    DbTest::SetUp();
    TableDef scen{"tblScenarios", {Text("ScenarioName", 8, true), Text("Description", 50)}, {}, {}};
    scen.indexes.push_back({"PrimaryKey", {"ScenarioName"}, true, true});
    db->CreateTable(scen);
    TableDef data{"tblTData", {Text("ScenarioName", 8, true), Text("Region", 16), Text("Item", 24), Of("T2010", FieldType::Double), Of("T2020", FieldType::Double)}, {}, {}};
    data.indexes.push_back({"PrimaryKey", {"ScenarioName", "Region", "Item"}, true, true});
    data.indexes.push_back({"Item", {"Item"}, false, false});
    // The empty name becomes the two table names joined, tblScenariostblTData, and the actions
    // left out are cascades on update and delete.
    data.relations.push_back({"", "tblScenarios", "tblTData", {"ScenarioName"}, {"ScenarioName"}});
    db->CreateTable(data);
    db->Execute("INSERT INTO tblScenarios VALUES ('BASE', 'Base'), ('ALT', 'Alternative')");
    db->Execute("INSERT INTO tblTData VALUES ('BASE', 'R1', 'COAL', 1.5, 2.5), ('ALT', 'R1', 'GAS', 3, 4)");
  }
};

// Makes a table with a field of each type that TypeName knows, reads its definition back, and then
// inserts rows to see that the table itself applies the defaults and limits.
TEST_F(Schema, FieldTypesAndPropertiesReadBack) {
  FieldDef req = Text("Req", 10, true);
  // Zero-length text is allowed unless it is switched off: Label, which leaves the property alone,
  // reads back with true.
  req.allowZeroLength = false;
  FieldDef dflt = Of("Flag", FieldType::YesNo);
  dflt.defaultValue = Value(true);
  FieldDef stamp = Of("Stamp", FieldType::Date);
  stamp.defaultNow = true;
  FieldDef num = Of("Num", FieldType::Double);
  num.defaultValue = Value(-2.5);
  FieldDef label = Text("Label", 20);
  // The apostrophe shows that a text default keeps its quoting right on the way into the table and
  // back.
  label.defaultValue = Value("it's");
  TableDef def{"tblKinds", {Of("ID", FieldType::AutoNumber), req, dflt, stamp, num, label, Of("Memo", FieldType::Memo),
                            Of("L", FieldType::Long), Of("I", FieldType::Integer), Of("B", FieldType::Byte), Of("S", FieldType::Single)}, {}, {}};
  db->CreateTable(def);
  // Asked for in capitals, the definition still carries the name as it was created.
  const TableDef back = db->GetTableDef("TBLKINDS");
  EXPECT_EQ(back.name, "tblKinds");
  EXPECT_EQ(Fields(back), "ID:AutoNumber Req:Text(10) Flag:YesNo Stamp:Date Num:Double Label:Text(20) Memo:Memo L:Long "
                          "I:Integer B:Byte S:Single");
  EXPECT_TRUE(back.Field("req")->required);
  EXPECT_FALSE(back.Field("req")->allowZeroLength);
  EXPECT_TRUE(back.Field("label")->allowZeroLength);
  EXPECT_EQ(back.Field("flag")->defaultValue, Value(true));
  EXPECT_TRUE(back.Field("stamp")->defaultNow);
  EXPECT_EQ(back.Field("num")->defaultValue, Value(-2.5));
  EXPECT_EQ(back.Field("label")->defaultValue, Value("it's"));
  // No index was given, so it is the AutoNumber field that brings the primary key.
  ASSERT_NE(back.PrimaryKey(), nullptr);
  EXPECT_EQ(back.PrimaryKey()->fields, std::vector<std::string>{"ID"});

  // The declarations enforce what they say.
  db->Execute("INSERT INTO tblKinds (Req) VALUES ('x')");
  EXPECT_EQ(db->Scalar("SELECT Flag FROM tblKinds").ToBool(), true);
  EXPECT_EQ(db->Scalar("SELECT Label FROM tblKinds").ToText(), "it's");
  // Only the type is compared, since the value is the moment of the insert.
  EXPECT_EQ(db->Scalar("SELECT Stamp FROM tblKinds").Type(), dao::ValueType::Date);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblKinds WHERE Req = 'X'").ToLong(), 1);  // COLLATE NOCASE
  // The first four statements each break one declaration: 11 characters in a field of 10, empty
  // text where it is not allowed, Req left out although it is required, and ID 1, which the row
  // inserted above already took. The last three name a missing table, name a missing field and
  // break the syntax.
  struct Case { const char* sql; int error; } cases[] = {
      {"INSERT INTO tblKinds (Req) VALUES ('12345678901')", 3163},
      {"INSERT INTO tblKinds (Req) VALUES ('')", 3315},
      {"INSERT INTO tblKinds (Label) VALUES ('x')", 3314},
      {"INSERT INTO tblKinds (ID, Req) VALUES (1, 'y')", 3022},
      {"INSERT INTO tblNope VALUES (1)", 3078},
      {"SELECT Nope FROM tblKinds", 3265},
      {"SELEC 1", 3075},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { db->Execute(c.sql); }), c.error) << c.sql;
}

TEST_F(Schema, TablesAndFieldsAreFoundWithoutLetterCase) {
  EXPECT_EQ(db->TableNames(), (std::vector<std::string>{"tblScenarios", "tblTData"}));
  EXPECT_TRUE(db->TableExists("TBLTDATA"));
  EXPECT_FALSE(db->TableExists("tblNope"));
  EXPECT_TRUE(db->FieldExists("tbltdata", "t2010"));
  EXPECT_FALSE(db->FieldExists("tblTData", "T2030"));
  // A missing table is a plain false for FieldExists, while FieldSize and GetTableDef raise 3078.
  // A caller can therefore ask for a field without asking for its table first.
  EXPECT_FALSE(db->FieldExists("tblNope", "T2010"));
  EXPECT_EQ(db->FieldSize("tblTData", "ITEM"), 24);
  EXPECT_EQ(ErrorOf([&] { db->FieldSize("tblNope", "Item"); }), 3078);
  EXPECT_EQ(ErrorOf([&] { db->FieldSize("tblTData", "Nope"); }), 3265);
  EXPECT_EQ(ErrorOf([&] { db->GetTableDef("tblNope"); }), 3078);
  // The new name differs from an existing one by letter case alone and still counts as taken.
  EXPECT_EQ(ErrorOf([&] { db->CreateTable(TableDef{"TBLTDATA", {Text("A", 5)}, {}, {}}); }), 3010);
}

// The steps build on one another, and each entry gives both sizes as they stand after it. The
// longest scenario name in the data is 'BASE', so narrowing to 4 passes, while 2 is refused with
// 3163 and the size stays 4. The two ends of the relation are sized independently: widening the
// parent to 16 leaves the child at 8.
TEST_F(Schema, SizesReadBackAfterCreateWidenNarrowAndRebuild) {
  struct Step {
    const char* what;
    std::function<void()> change;
    int scenarioSize;  // tblScenarios.ScenarioName
    int dataSize;      // tblTData.ScenarioName
    int error;
  } steps[] = {
      {"created", [] {}, 8, 8, 0},
      {"widen parent", [&] { db->ResizeTextField("tblScenarios", "ScenarioName", 16); }, 16, 8, 0},
      {"widen child", [&] { db->ResizeTextField("tbltdata", "scenarioname", 16); }, 16, 16, 0},
      {"same size is no change", [&] { db->ResizeTextField("tblTData", "ScenarioName", 16); }, 16, 16, 0},
      {"rebuild as read", [&] { db->RebuildTable("tblTData", db->GetTableDef("tblTData")); }, 16, 16, 0},
      {"narrow above the data", [&] { db->ResizeTextField("tblTData", "ScenarioName", 4); }, 16, 4, 0},
      {"narrow below the data", [&] { db->ResizeTextField("tblTData", "ScenarioName", 2); }, 16, 4, 3163},
      {"missing field", [&] { db->ResizeTextField("tblTData", "Nope", 2); }, 16, 4, 3265},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(ErrorOf(s.change), s.error) << s.what;
    EXPECT_EQ(db->FieldSize("tblScenarios", "ScenarioName"), s.scenarioSize) << s.what;
    EXPECT_EQ(db->FieldSize("tblTData", "ScenarioName"), s.dataSize) << s.what;
    // Rows and relation are counted after refused steps too, so a change that fails halfway must
    // leave both as they were.
    EXPECT_EQ(Count(*db, "tblTData"), 2) << s.what;
    EXPECT_EQ(db->Relations().size(), 1u) << s.what;
  }
  // The new size is enforced and the wider key passes through the relation.
  db->Execute("INSERT INTO tblScenarios VALUES ('SCEN12', NULL)");
  // The scenario exists, so the relation would allow the row. It is the child's own size of 4 that
  // stops the 6 characters.
  EXPECT_EQ(ErrorOf([&] { db->Execute("INSERT INTO tblTData (ScenarioName) VALUES ('SCEN12')"); }), 3163);
  db->ResizeTextField("tblTData", "ScenarioName", 16);
  // The key compares without letter case, so 'scen12' finds its related record 'SCEN12'.
  db->Execute("INSERT INTO tblTData (ScenarioName, Region, Item) VALUES ('scen12', 'R', 'I')");
}

// The steps change one table in turn, so each expected order contains the changes before it.
// Positions count from 0: T2015 inserted at 4 lands behind ScenarioName, Region, Item and T2010.
// ReorderFields puts the named fields first and leaves the others behind them in the order they
// had.
TEST_F(Schema, FieldOrderIsKeptAndChanged) {
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* order;
  } steps[] = {
      {"created", [] {}, "ScenarioName Region Item T2010 T2020"},
      {"year inserted in order", [&] { db->InsertField("tblTData", Of("T2015", FieldType::Double), 4); },
       "ScenarioName Region Item T2010 T2015 T2020"},
      {"year appended", [&] { db->AppendField("tblTData", Of("T2030", FieldType::Double)); },
       "ScenarioName Region Item T2010 T2015 T2020 T2030"},
      {"required field appended by rebuild", [&] { FieldDef f = Of("Flag", FieldType::YesNo); f.required = true; f.defaultValue = Value(false); db->AppendField("tblTData", f); },
       "ScenarioName Region Item T2010 T2015 T2020 T2030 Flag"},
      {"field deleted", [&] { db->DeleteField("tblTData", "t2015"); }, "ScenarioName Region Item T2010 T2020 T2030 Flag"},
      {"fields reordered", [&] { db->ReorderFields("tblTData", {"Item", "Region", "ScenarioName"}); },
       "Item Region ScenarioName T2010 T2020 T2030 Flag"},
      {"insert at the start", [&] { db->InsertField("tblTData", Text("Comment", 30), 0); },
       "Comment Item Region ScenarioName T2010 T2020 T2030 Flag"},
  };
  for (const auto& s : steps) {
    s.change();
    EXPECT_EQ(Names(db->GetTableDef("tblTData")), s.order) << s.what;
    // One value from each row is read by field name after every step. Had a change copied the
    // columns by position, T2020 would hold another field's value here instead of 2.5.
    EXPECT_EQ(db->Scalar("SELECT T2020 FROM tblTData WHERE Item = 'COAL'").ToDouble(), 2.5) << s.what;
    EXPECT_EQ(db->Scalar("SELECT T2010 FROM tblTData WHERE Item = 'GAS'").ToDouble(), 3) << s.what;
    EXPECT_EQ(db->Relations().size(), 1u) << s.what;
    EXPECT_NE(db->GetTableDef("tblTData").Index("Item"), nullptr) << s.what;
  }
  // By now the table has eight fields, so position 99 is past the end. ScenarioName of
  // tblScenarios is in the primary key as well as in a relation, and the relation's number 3303 is
  // raised, not 3280 for the index. Names that differ only in letter case count as the same field,
  // as "Item" and "ITEM" show.
  struct Refusal { const char* what; std::function<void()> change; int error; } refusals[] = {
      {"duplicate field", [&] { db->AppendField("tblTData", Of("t2010", FieldType::Double)); }, 3191},
      {"duplicate insert", [&] { db->InsertField("tblTData", Of("T2010", FieldType::Double), 2); }, 3191},
      {"position out of range", [&] { db->InsertField("tblTData", Of("T2040", FieldType::Double), 99); }, 5},
      {"field in an index", [&] { db->DeleteField("tblTData", "Item"); }, 3280},
      {"field in a relation", [&] { db->DeleteField("tblScenarios", "ScenarioName"); }, 3303},
      {"unknown field in order", [&] { db->ReorderFields("tblTData", {"Nope"}); }, 3265},
      {"field named twice", [&] { db->ReorderFields("tblTData", {"Item", "ITEM"}); }, 3191},
  };
  for (const auto& r : refusals) EXPECT_EQ(ErrorOf(r.change), r.error) << r.what;
}

TEST_F(Schema, IndexesArePerTableWithThePrimaryKey) {
  const TableDef def = db->GetTableDef("tblTData");
  ASSERT_NE(def.PrimaryKey(), nullptr);
  EXPECT_EQ(def.PrimaryKey()->name, "PrimaryKey");
  EXPECT_EQ(def.PrimaryKey()->fields, (std::vector<std::string>{"ScenarioName", "Region", "Item"}));
  // The null test comes first, so a missing index fails the check and is not dereferenced.
  EXPECT_TRUE(def.Index("item") && !def.Index("item")->unique);
  // The same index name on another table is its own index.
  db->CreateIndex("tblScenarios", {"Item", {"Description"}, false, false});
  // The primary key counts as an index of the name PrimaryKey. Both rows have the region R1, so a
  // unique index on Region alone is refused with 3022, while Item and Region together differ,
  // COAL/R1 and GAS/R1, and pass. The last two cases need their order, since the index is dropped
  // by the name that the one before created.
  struct Case { const char* what; std::function<void()> change; int error; } cases[] = {
      {"name exists", [&] { db->CreateIndex("tblTData", {"ITEM", {"Region"}, false, false}); }, 3284},
      {"primary key name exists", [&] { db->CreateIndex("tblTData", {"PrimaryKey", {"Region"}, true, true}); }, 3284},
      {"unknown field", [&] { db->CreateIndex("tblTData", {"X", {"Nope"}, false, false}); }, 3265},
      {"unique over duplicates", [&] { db->CreateIndex("tblTData", {"R", {"Region"}, true, false}); }, 3022},
      {"drop unknown", [&] { db->DropIndex("tblTData", "Nope"); }, 3265},
      {"new unique index", [&] { db->CreateIndex("tblTData", {"ItemRegion", {"Item", "Region"}, true, false}); }, 0},
      {"drop it", [&] { db->DropIndex("tblTData", "ItemRegion"); }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.change), c.error) << c.what;
  EXPECT_EQ(db->GetTableDef("tblTData").Index("ItemRegion"), nullptr);
  // A primary key added later goes through a rebuild.
  db->Execute("CREATE TABLE tblLoose (Code VARCHAR(4), Name VARCHAR(10))");
  db->CreateIndex("tblLoose", {"PrimaryKey", {"Code"}, true, true});
  EXPECT_EQ(db->GetTableDef("tblLoose").PrimaryKey()->fields, std::vector<std::string>{"Code"});
  db->Execute("INSERT INTO tblLoose VALUES ('A', 'x')");
  // The table was declared without COLLATE NOCASE, yet 'a' collides with 'A': the key added
  // through CreateIndex compares without letter case.
  EXPECT_EQ(ErrorOf([&] { db->Execute("INSERT INTO tblLoose VALUES ('a', 'y')"); }), 3022);
  db->DropIndex("tblLoose", "PrimaryKey");
  EXPECT_EQ(db->GetTableDef("tblLoose").PrimaryKey(), nullptr);
}

TEST_F(Schema, RelationsReadBackWithNamesAndRules) {
  // This table comes from plain SQL, not from a TableDef, so its rules are read from the
  // statement. ON DELETE CASCADE reads back as Cascade, the missing ON UPDATE as Restrict, and
  // TBLSCENARIOS in the spelling of the table itself.
  db->Execute(
      "CREATE TABLE tblComments (ScenarioName VARCHAR(8) COLLATE NOCASE, Note TEXT, "
      "CONSTRAINT \"ScenNotes\" FOREIGN KEY (ScenarioName) REFERENCES TBLSCENARIOS (ScenarioName) ON DELETE CASCADE)");
  const auto relations = db->Relations();
  ASSERT_EQ(relations.size(), 2u);
  std::map<std::string, RelationDef> byName;
  for (const auto& r : relations) byName[r.name] = r;
  ASSERT_TRUE(byName.count("tblScenariostblTData"));  // the old engine's naming rule
  ASSERT_TRUE(byName.count("ScenNotes"));
  const auto& notes = byName["ScenNotes"];
  EXPECT_EQ(notes.primaryTable, "tblScenarios");
  EXPECT_EQ(notes.foreignTable, "tblComments");
  EXPECT_EQ(notes.onDelete, dao::RelationAction::Cascade);
  EXPECT_EQ(notes.onUpdate, dao::RelationAction::Restrict);
  // Names survive a rebuild; a relation is dropped and made again by name.
  db->RebuildTable("tblComments", db->GetTableDef("tblComments"));
  EXPECT_EQ(db->GetTableDef("tblComments").relations.at(0).name, "ScenNotes");
  db->DropRelation("SCENNOTES");
  EXPECT_EQ(db->Relations().size(), 1u);
  EXPECT_EQ(ErrorOf([&] { db->DropRelation("ScenNotes"); }), 3265);
  // The definition read before the drop is enough to make the relation again under its old name.
  RelationDef again = notes;
  db->CreateRelation(again);
  EXPECT_EQ(ErrorOf([&] { db->CreateRelation(again); }), 3012);
  EXPECT_EQ(db->Relations().size(), 2u);
  // Region is only one part of the key of tblTData and has no unique index of its own, so it
  // cannot identify a related record and is refused with 3373.
  RelationDef notUnique{"Bad", "tblTData", "tblComments", {"Region"}, {"ScenarioName"}};
  EXPECT_EQ(ErrorOf([&] { db->CreateRelation(notUnique); }), 3373);
  // A relation over rows that have no related record is refused.
  db->DropRelation("ScenNotes");
  // This row gets in only because the relation has just been dropped; it is what makes the
  // relation fail below.
  db->Execute("INSERT INTO tblComments VALUES ('NOPE', 'x')");
  EXPECT_EQ(ErrorOf([&] { db->CreateRelation(again); }), 3201);
  // The refused relation must leave nothing behind, so tblScenariostblTData is the only one left.
  EXPECT_EQ(db->Relations().size(), 1u);
}

TEST_F(Schema, RebuildKeepsTheRelationsOfOtherTables) {
  // The parent table is rebuilt (widened, a field inserted) inside a transaction: the child's
  // relation still points at it, no child row is lost and the cascade still runs.
  for (bool inTransaction : {true, false}) {
    if (inTransaction) db->BeginTrans();
    db->InsertField("tblScenarios", Text("Owner", 10), 1);
    db->ResizeTextField("tblScenarios", "Description", 80);
    if (inTransaction) db->CommitTrans();
    EXPECT_EQ(Count(*db, "tblTData"), 2);
    ASSERT_EQ(db->Relations().size(), 1u);
    EXPECT_EQ(db->Relations()[0].primaryTable, "tblScenarios");
    EXPECT_EQ(ErrorOf([&] { db->Execute("INSERT INTO tblTData (ScenarioName, Region, Item) VALUES ('NONE', 'R', 'I')"); }), 3201);
    // Puts the table back for the second round, where Owner would otherwise be refused as a
    // duplicate field.
    db->DeleteField("tblScenarios", "Owner");
  }
  db->Execute("UPDATE tblScenarios SET ScenarioName = 'BASE2' WHERE ScenarioName = 'BASE'");
  EXPECT_EQ(db->Scalar("SELECT ScenarioName FROM tblTData WHERE Item = 'COAL'").ToText(), "BASE2");
  db->Execute("DELETE FROM tblScenarios WHERE ScenarioName = 'ALT'");
  // The GAS row went with its scenario ALT, which leaves the COAL row.
  EXPECT_EQ(Count(*db, "tblTData"), 1);
  // A rebuild that would leave related rows without their record is refused and undone.
  TableDef narrow = db->GetTableDef("tblScenarios");
  narrow.fields.erase(narrow.fields.begin());  // no ScenarioName: the relation has nothing to point at
  // The primary key names the field just removed, so it has to leave the definition as well.
  narrow.indexes.clear();
  EXPECT_NE(ErrorOf([&] { db->RebuildTable("tblScenarios", narrow); }), 0);
  EXPECT_EQ(Names(db->GetTableDef("tblScenarios")), "ScenarioName Description");
  // Enforcement must be on after the failed rebuild too, or later writes would pass by the
  // relations unchecked.
  EXPECT_EQ(db->Scalar("PRAGMA foreign_keys").ToLong(), 1);
}

TEST_F(Schema, AutoNumberCounterAndASelfRelationSurviveARebuild) {
  TableDef items{"tblItems", {Of("ID", FieldType::AutoNumber), Text("Item", 16), Of("Parent", FieldType::Long)}, {}, {}};
  items.indexes.push_back({"PrimaryKey", {"Item"}, true, true});  // keyed on another field than the AutoNumber
  db->CreateTable(items);
  db->Execute("INSERT INTO tblItems (Item) VALUES ('A'), ('B'), ('C')");
  // C had the ID 3, the highest one. A counter worked out from the rows that remain would give 3
  // again, so the ID 4 for D below shows that the counter itself was carried over.
  db->Execute("DELETE FROM tblItems WHERE Item = 'C'");
  // The relation points at ID, which is not the primary key here, and both its ends are the same
  // table. The actions stand in the order update, delete.
  db->CreateRelation({"Parents", "tblItems", "tblItems", {"ID"}, {"Parent"}, dao::RelationAction::Restrict, dao::RelationAction::Cascade});
  db->Execute("UPDATE tblItems SET Parent = 1 WHERE Item = 'B'");
  db->ResizeTextField("tblItems", "Item", 24);
  const TableDef def = db->GetTableDef("tblItems");
  EXPECT_EQ(Fields(def), "ID:AutoNumber Item:Text(24) Parent:Long");
  EXPECT_EQ(def.PrimaryKey()->fields, std::vector<std::string>{"Item"});
  EXPECT_EQ(def.relations.at(0).name, "Parents");
  db->Execute("INSERT INTO tblItems (Item) VALUES ('D')");
  EXPECT_EQ(db->Scalar("SELECT ID FROM tblItems WHERE Item = 'D'").ToLong(), 4);  // not 3 again
  EXPECT_EQ(ErrorOf([&] { db->Execute("INSERT INTO tblItems (Item) VALUES ('d')"); }), 3022);
  db->Execute("DELETE FROM tblItems WHERE Item = 'A'");  // cascades to B
  // Only D is left: C was deleted earlier, and B named A, with ID 1, as its parent.
  EXPECT_EQ(Count(*db, "tblItems"), 1);
}

// A rename has to reach the relations as well: the foreign side follows the first rename and the
// primary side the second.
TEST_F(Schema, RenameAndDropTables) {
  db->RenameTable("tblTData", "tblTimeSeries");
  EXPECT_FALSE(db->TableExists("tblTData"));
  const TableDef def = db->GetTableDef("tblTimeSeries");
  EXPECT_NE(def.Index("Item"), nullptr);
  ASSERT_EQ(db->Relations().size(), 1u);
  EXPECT_EQ(db->Relations()[0].foreignTable, "tblTimeSeries");
  // The new name matches the table itself without letter case, which must not count as a name
  // already taken, as it does with 3010 for another table below.
  db->RenameTable("tblScenarios", "TBLSCENARIOS");  // a change of letter case only
  EXPECT_EQ(db->TableNames(), (std::vector<std::string>{"TBLSCENARIOS", "tblTimeSeries"}));
  EXPECT_EQ(db->Relations()[0].primaryTable, "TBLSCENARIOS");
  // The order matters at the end: tblScenarios is refused with 3303 while tblTimeSeries relates to
  // it, and can be dropped once that table is gone.
  struct Case { const char* what; std::function<void()> change; int error; } cases[] = {
      {"rename onto an existing table", [&] { db->RenameTable("tblTimeSeries", "tblscenarios"); }, 3010},
      {"rename a missing table", [&] { db->RenameTable("tblNope", "tblX"); }, 3078},
      {"drop a table others relate to", [&] { db->DropTable("tblScenarios"); }, 3303},
      {"drop a missing table", [&] { db->DropTable("tblNope"); }, 3078},
      {"drop the related table", [&] { db->DropTable("tblTimeSeries"); }, 0},
      {"then the primary table", [&] { db->DropTable("tblScenarios"); }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.change), c.error) << c.what;
  EXPECT_TRUE(db->TableNames().empty());
}

}  // namespace
