// Stored batches: the tables an open adds, and every procedure of the store with the rows and
// messages it leaves.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "batch_test_model.h"
#include "cases/batch_store.h"
#include "cases/batch_tables.h"
#include "support/model_fixture.h"
#include "support/table_digests.h"

namespace {

using casestest::Strings;
namespace store = modBatchManagement;

constexpr const char* kNameInUse =
    "The Batch Name you have chosen is already being used. Please choose a different Name and try again.";

// Calls the store's procedures directly, without a dialog, and reads the tables back after each.
// Messages go to the model's prompt, where a test queues the answer before the call and inspects
// the text afterwards.
class BatchStore : public ::testing::Test {
 protected:
  dao::Database& Db() { return model.Db(); }
  // A column name can't be a bound parameter, so the field is joined into the SQL text; the batch
  // name is bound.
  dao::Value Field(const std::string& batch, const std::string& field) {
    return Db().Scalar("SELECT " + field + " FROM tblBatches WHERE BatchName = ?", {batch});
  }
  // Clears the prompt at the end, so a caller can go on to require an empty prompt whether or not
  // the step was refused. The ASSERT leaves only this helper, not the test that called it.
  void ExpectNameInUse() {
    ASSERT_EQ(model.prompt.Messages().size(), 1u);
    EXPECT_EQ(model.prompt.Messages()[0].text, kNameInUse);
    EXPECT_EQ(model.prompt.Messages()[0].title, "Batch Name Already Being Used");
    EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Exclamation);
    model.prompt.Clear();
  }

  casestest::BatchTestModel model;
};

TEST_F(BatchStore, AnOpenAddsTheMissingTablesAsTheTemplateHasThemAndSaysSoOnce) {
  // Both definitions are read before the tables are dropped, since they are what the rebuilt
  // tables are measured against.
  const dao::TableDef batches = Db().GetTableDef("tblBatches");
  const dao::TableDef batchCases = Db().GetTableDef("tblBatchesCases");
  // Compares fields by position, so their order counts too. It returns nothing because the ASSERT
  // macros need a void function to return from.
  const auto same = [](const dao::TableDef& made, const dao::TableDef& template_) {
    ASSERT_EQ(made.fields.size(), template_.fields.size());
    for (size_t i = 0; i < made.fields.size(); ++i) {
      const dao::FieldDef& a = made.fields[i];
      const dao::FieldDef& b = template_.fields[i];
      SCOPED_TRACE(a.name);
      EXPECT_EQ(a.name, b.name);
      EXPECT_EQ(a.type, b.type);
      // The size is compared for text fields only; for the other types a difference is let
      // through.
      if (a.type == dao::FieldType::Text) EXPECT_EQ(a.size, b.size);
      EXPECT_EQ(a.required, b.required);
      EXPECT_EQ(a.allowZeroLength, b.allowZeroLength);
      EXPECT_EQ(a.defaultValue.ToText(), b.defaultValue.ToText());
      EXPECT_EQ(a.defaultNow, b.defaultNow);
    }
    ASSERT_EQ(made.indexes.size(), template_.indexes.size());
    // Indexes are looked up by name, so they may come in another order. As the counts are equal
    // and each name of the template is found, the rebuilt table has no extra one.
    for (const dao::IndexDef& index : template_.indexes) {
      const dao::IndexDef* found = made.Index(index.name);
      ASSERT_NE(found, nullptr) << index.name;
      EXPECT_EQ(found->fields, index.fields);
      EXPECT_EQ(found->primary, index.primary);
      EXPECT_EQ(found->unique, index.unique);
    }
  };
  // Makes sure the comparison has indexes to look at; two empty lists would match as well.
  EXPECT_EQ(batchCases.indexes.size(), 3u);

  Db().DropTable("tblBatchesCases");
  Db().DropTable("tblBatches");
  model.prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(store::AddBatchManagementTablesToDatabase(model.prompt, model.Model()));
  ASSERT_EQ(model.prompt.Messages().size(), 1u);
  EXPECT_EQ(model.prompt.Messages()[0].text, "This ZORVEL database has been updated to have Batch Management facilities.");
  EXPECT_EQ(model.prompt.Messages()[0].title, "Database now has Batch Management facilities");
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Information);
  same(Db().GetTableDef("tblBatches"), batches);
  same(Db().GetTableDef("tblBatchesCases"), batchCases);

  // A second open is silent; a database with only tblBatches gets the other table and the message.
  EXPECT_TRUE(store::AddBatchManagementTablesToDatabase(model.prompt, model.Model()));
  // The messages are not cleared in this test, so the count runs on: still 1 after the silent
  // second call, then 2 once the single missing table has been added.
  EXPECT_EQ(model.prompt.Messages().size(), 1u);
  Db().DropTable("tblBatchesCases");
  model.prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(store::AddBatchManagementTablesToDatabase(model.prompt, model.Model()));
  EXPECT_EQ(model.prompt.Messages().size(), 2u);
  same(Db().GetTableDef("tblBatchesCases"), batchCases);
}

// A chain of calls on one database, where each step starts from the rows the one before it left.
// Adding, removing or moving a step changes what the later ones must expect.
TEST_F(BatchStore, EachProcedureLeavesItsRowsOrItsMessage) {
  struct Step {
    const char* what;
    // Held as a function so that the call happens in the loop below, in turn, and not while the
    // table of steps is being built.
    std::function<bool()> run;
    bool result;
    bool nameInUse;
    Strings batches;
    std::vector<std::pair<std::string, Strings>> cases;  // batches whose case rows are checked
  };
  // Names match whatever their case: b1 and b2 are refused while B1 and B2 exist, and deleting b3
  // removes B3. Saving B3 as exactly B3 replaces its rows, but saving B4 as b4 counts as a new
  // name and is refused because B4 has it.
  const std::vector<Step> steps = {
      {"new B1",
       [&] {
         // The position in the list becomes the stored order, counted from 1: C2 then C1 gives
         // C2:1 and C1:2.
         return store::NewBatch(model.prompt, Db(), {"C2", "C1"}, "B1", "first", "");
       },
       true,
       false,
       {"B1"},
       {{"B1", {"C2:1", "C1:2"}}}},
      {"new b1",
       [&] { return store::NewBatch(model.prompt, Db(), {"C3"}, "b1", "again", ""); },
       false,
       true,
       {"B1"},
       {{"B1", {"C2:1", "C1:2"}}}},
      {"copy B1 to B2",
       [&] {
         // The copy gets the cases passed in, C3 and C2, and not those stored for B1, whose rows
         // stay as they were.
         return store::CopyBatch(model.prompt, Db(), {"C3", "C2"}, "B1", "B2", "copy", "note");
       },
       true,
       false,
       {"B1", "B2"},
       {{"B1", {"C2:1", "C1:2"}}, {"B2", {"C3:1", "C2:2"}}}},
      {"copy to a taken name",
       [&] { return store::CopyBatch(model.prompt, Db(), {"C3"}, "B1", "B2", "copy", ""); },
       false,
       true,
       {"B1", "B2"},
       {{"B2", {"C3:1", "C2:2"}}}},
      {"edit B1 renamed B3",
       [&] {
         // The rows under the old name must go with the rename; B1 is expected to have none, and
         // B3 has the new list.
         return store::EditBatch(model.prompt, Db(), {"C1", "C4"}, "B1", "B3", "third", "");
       },
       true,
       false,
       {"B2", "B3"},
       {{"B1", {}}, {"B3", {"C1:1", "C4:2"}}}},
      {"edit B3 renamed to b2",
       [&] { return store::EditBatch(model.prompt, Db(), {"C1"}, "B3", "b2", "third", ""); },
       false,
       true,
       {"B2", "B3"},
       {{"B2", {"C3:1", "C2:2"}}, {"B3", {"C1:1", "C4:2"}}}},
      {"save B3 as itself",
       [&] { return store::SaveBatch(model.prompt, Db(), {"C2"}, "B3", "B3", "saved", "x"); },
       true,
       false,
       {"B2", "B3"},
       {{"B3", {"C2:1"}}}},
      {"save B3 as B4",
       [&] {
         // Saving under another name adds a batch and leaves B3 alone, where EditBatch with a new
         // name would have replaced it.
         return store::SaveBatch(model.prompt, Db(), {"C4", "C3"}, "B3", "B4", "fourth", "");
       },
       true,
       false,
       {"B2", "B3", "B4"},
       {{"B3", {"C2:1"}}, {"B4", {"C4:1", "C3:2"}}}},
      {"save B4 as b4",
       [&] { return store::SaveBatch(model.prompt, Db(), {"C1"}, "B4", "b4", "fourth", ""); },
       false,
       true,
       {"B2", "B3", "B4"},
       {{"B4", {"C4:1", "C3:2"}}}},
      {"delete B3",
       [&] { return store::DeleteBatch(model.prompt, Db(), "b3"); },
       true,
       false,
       {"B2", "B4"},
       {{"B3", {}}}},
      {"rename C3 in every batch",
       [&] { return store::UpdateTblBatchesCases(model.prompt, Db(), "C3", "C9"); },
       true,
       false,
       {"B2", "B4"},
       {{"B2", {"C9:1", "C2:2"}}, {"B4", {"C4:1", "C9:2"}}}},
      {"purge of the deleted C9",
       [&] { return store::PurgeTblBatchesCasesOfDeletedCases(model.prompt, Db()); },
       true,
       false,
       {"B2", "B4"},
       {{"B2", {"C2:2"}}, {"B4", {"C4:1"}}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // An answer is queued only for the steps that show a message.
    if (step.nameInUse) model.prompt.Press(ui::Answer::OK);
    EXPECT_EQ(step.run(), step.result);
    if (step.nameInUse) ExpectNameInUse();
    EXPECT_TRUE(model.prompt.Messages().empty());
    EXPECT_EQ(model.Batches(), step.batches);
    // Checks the other batches named in the step too, so a procedure that touched a neighbour's
    // rows would show up here.
    for (const auto& [batch, rows] : step.cases) EXPECT_EQ(model.CaseRows(batch), rows) << batch;
  }
  EXPECT_EQ(store::CountBatches(Db()), 2);
  // The purge took C9 out of both batches without renumbering: C2 in B2 keeps its 2 although it is
  // now the only case.
  EXPECT_EQ(store::GetCasesOfBatch(Db(), "B4"), Strings{"C4"});
  EXPECT_TRUE(store::GetCasesOfBatch(Db(), "NONE").empty());
}

// Follows the two dates and an empty comment through New, Copy and Edit, which do not treat them
// alike.
TEST_F(BatchStore, DatesAndCommentsAreStoredAsEachProcedureSays) {
  ASSERT_TRUE(store::NewBatch(model.prompt, Db(), {}, "B1", "first", ""));
  // A new batch gets one time for both dates, so the texts must be equal.
  EXPECT_EQ(Field("B1", "CreateDate").ToText(), Field("B1", "ModifyDate").ToText());
  EXPECT_EQ(Field("B1", "Comment"), dao::Value(""));
  EXPECT_TRUE(model.CaseRows("B1").empty());
  ASSERT_TRUE(store::CopyBatch(model.prompt, Db(), {"C1"}, "B1", "B2", "second", ""));
  EXPECT_EQ(Field("B2", "CreateDate").ToText(), Field("B2", "ModifyDate").ToText());
  EXPECT_EQ(Field("B2", "Comment"), dao::Value(""));

  // Moves both dates far back, because two calls within the same second could otherwise store
  // equal times and hide whether ModifyDate was written.
  Db().Execute("UPDATE tblBatches SET CreateDate = '2020-01-01 00:00:00', ModifyDate = '2020-01-01 00:00:00'");
  ASSERT_TRUE(store::EditBatch(model.prompt, Db(), {"C1"}, "B2", "B3", "third", ""));
  // The rename from B2 to B3 keeps the creation date. The expected text goes through the same date
  // type as the stored value, so the comparison does not depend on how dates are formatted.
  EXPECT_EQ(Field("B3", "CreateDate").ToText(), dao::Value(dao::DateTime::Parse("2020-01-01 00:00:00").value()).ToText());
  EXPECT_NE(Field("B3", "ModifyDate").ToText(), Field("B3", "CreateDate").ToText());
  // Edit stores an empty comment as Null, where New and Copy above stored an empty string. Code
  // that reads the field has to cope with both.
  EXPECT_TRUE(Field("B3", "Comment").IsNull());
  ASSERT_TRUE(store::EditBatch(model.prompt, Db(), {"C1"}, "B3", "B3", "third", "kept"));
  EXPECT_EQ(Field("B3", "Comment"), dao::Value("kept"));
}

TEST_F(BatchStore, CasesComeBackInRunOrderAndAnyNumberIsStored) {
  model.Batch("B1", "first", {"C3", "C1", "C2"});
  // Turns the orders 1, 2, 3 into 10, 20, 30. The cases must still come back in turn, so gaps in
  // the numbering do no harm.
  Db().Execute("UPDATE tblBatchesCases SET CaseOrder = CaseOrder * 10");
  EXPECT_EQ(store::GetCasesOfBatch(Db(), "B1"), (Strings{"C3", "C1", "C2"}));

  Strings many;
  // None of these names is a stored case. NewBatch takes them as given, and GetCasesOfBatch
  // returns them without looking for the case.
  for (int i = 1; i <= 150; ++i) many.push_back("X" + std::to_string(i));
  ASSERT_TRUE(store::NewBatch(model.prompt, Db(), many, "MANY", "many", ""));
  EXPECT_EQ(store::GetCasesOfBatch(Db(), "MANY"), many);
  // The last of 150 cases carries 150, which shows that the numbers kept counting up to the end of
  // a long list.
  EXPECT_EQ(Db().Scalar("SELECT Max(CaseOrder) FROM tblBatchesCases WHERE BatchName = 'MANY'").ToLong(), 150);
}

// A failure part way leaves both tables as they were and says what failed.
TEST_F(BatchStore, AFailedCaseRowUndoesTheWholeProcedure) {
  // Stored before the trigger exists, and with two cases only, so the tests below have a batch to
  // copy, edit and delete.
  model.Batch("OLD", "old", {"C1", "C2"});
  // Lets two case rows in and refuses the third, so each procedure fails after it has already
  // written something that must be taken back.
  Db().Execute("CREATE TRIGGER failThird BEFORE INSERT ON tblBatchesCases WHEN NEW.CaseOrder = 3 "
               "BEGIN SELECT RAISE(ABORT, 'third case refused'); END");
  // Digests of the tables before the calls; comparing them afterwards covers every table, not just
  // the two for batches.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  const struct {
    const char* what;
    std::function<bool()> run;
  } runs[] = {
      {"new",
       [&] {
         // Three cases are needed to reach the order number that the trigger refuses.
         return store::NewBatch(model.prompt, Db(), {"C1", "C2", "C3"}, "B1", "first", "");
       }},
      {"copy",
       [&] {
         return store::CopyBatch(model.prompt, Db(), {"C1", "C2", "C3"}, "OLD", "B1", "first", "");
       }},
      {"edit",
       [&] {
         // An edit has the most to lose: OLD and its two rows must still be there after the failed
         // rename to B1.
         return store::EditBatch(model.prompt, Db(), {"C1", "C2", "C3"}, "OLD", "B1", "first", "");
       }},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    model.prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(run.run());
    ASSERT_EQ(model.prompt.Texts().size(), 1u);
    // The three procedures report the same place, since each adds its case rows through the same
    // routine and the failure is named there.
    EXPECT_TRUE(model.prompt.Texts()[0].starts_with(
        "Unexpected error in modBatchManagement::AddCasesFromLvCasesToTblBatchesCases - "))
        << model.prompt.Texts()[0];
    EXPECT_TRUE(model.prompt.Texts()[0].ends_with("\nPlease contact Veltrane!"));
    model.prompt.Clear();
    // An empty text means that no table differs from the digests.
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  }

  // The first trigger goes before the next one is set up, and fresh digests are taken as the
  // baseline for the delete.
  Db().Execute("DROP TRIGGER failThird");
  // Refuses to delete case rows, so DeleteBatch can't finish and must leave both the batch and its
  // cases in place.
  Db().Execute("CREATE TRIGGER failDelete BEFORE DELETE ON tblBatchesCases BEGIN SELECT RAISE(ABORT, 'kept'); END");
  const testsupport::TableDigests beforeDelete = testsupport::DigestTables(Db());
  model.prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(store::DeleteBatch(model.prompt, Db(), "OLD"));
  ASSERT_EQ(model.prompt.Texts().size(), 1u);
  EXPECT_TRUE(model.prompt.Texts()[0].starts_with(
      "Unexpected error in modBatchManagement::DeleteBatch trying to delete Batch of Cases - "));
  EXPECT_EQ(testsupport::ChangedTables(beforeDelete, testsupport::DigestTables(Db())), "");
}

TEST_F(BatchStore, ACaseRenameWithoutTheTableDoesNothing) {
  Db().DropTable("tblBatchesCases");
  // The missing table is answered with false and not with an exception, which would fail this
  // test.
  EXPECT_FALSE(store::UpdateTblBatchesCases(model.prompt, Db(), "C1", "C9"));
}

}  // namespace
