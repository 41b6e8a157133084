/*
 * Brings rows of the template database into a table of the model in two ways: merging by key, or
 * emptying the table and copying. The template file and the model are prepared first, then Open()
 * opens both, and the functions work on the opened pair while their messages go to the scripted
 * prompt. A difference in layout makes both ways refuse before they touch a row.
 */
#include <gtest/gtest.h>

#include "database/model_database_test.h"
#include "database/open_model.h"
#include "database/template_rows.h"
#include "support/query_rows.h"

namespace {

using databasetest::kTemplate;
using databasetest::TableChecksums;
using testsupport::QueryRows;
using testsupport::TextRow;

class TemplateRows : public databasetest::ModelDatabaseTest {
 protected:
  // Kept out of SetUp so that a test can change the template file and the model before they are
  // opened.
  void Open() {
    OpenModel();
    OpenTemplate();
  }
};

TEST_F(TemplateRows, TemplateRowsUpdateAndAddWhileKeptPositionsAndOtherRowsStay) {
  // Key 11 is in both databases, 99 only in the template and 50 only in the model, which covers
  // updating, adding and leaving alone.
  install.Change(kTemplate, {"DELETE FROM tblCLUSTERS",
                             "INSERT INTO tblCLUSTERS VALUES (11, 'new words', 'E', 2), (99, 'added', 'E', 3)"});
  model.Db().Execute("DELETE FROM tblCLUSTERS");
  model.Db().Execute("INSERT INTO tblCLUSTERS VALUES (11, 'my words', 'D', 1), (50, 'mine only', 'C', 1)");
  Open();

  // Rows are matched on ClusterNo. The positions {1, 1} keep the second column, counted from zero,
  // so row 11 stays 'my words' while its other columns become 'E' and 2. Row 99 is new, has
  // nothing to keep and takes 'added' from the template.
  EXPECT_TRUE(modDatabase::UpdateTable(prompt, Opened(), "tblCLUSTERS", {"ClusterNo"}, {1, 1}));
  EXPECT_EQ(
      QueryRows(Db(), "SELECT * FROM tblCLUSTERS ORDER BY ClusterNo"),
      (std::vector<TextRow>{{"11", "my words", "E", "2"}, {"50", "mine only", "C", "1"}, {"99", "added", "E", "3"}}));
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(TemplateRows, AllRowsAreReplacedByTheTemplatesEvenWhenItHasNone) {
  install.Change(kTemplate, {"DELETE FROM tblUserGroups"});
  model.Db().Execute("INSERT INTO tblUserGroups (Component, GroupFlag, Description) VALUES ('E', 3, 'NRG ELC')");
  Open();
  // The template's table is empty, so success here means that the model's row was deleted and
  // nothing took its place.
  EXPECT_TRUE(modDatabase::DeleteExistingRowsCopyTemplateRows(prompt, Opened(), "tblUserGroups"));
  EXPECT_TRUE(QueryRows(Db(), "SELECT * FROM tblUserGroups").empty());

  // Emptied first, so that rows found afterwards can only have come from the template.
  Exec({"DELETE FROM tblCREATEITEM"});
  EXPECT_TRUE(modDatabase::DeleteExistingRowsCopyTemplateRows(prompt, Opened(), "tblCREATEITEM"));
  const std::string rows = "SELECT * FROM tblCREATEITEM ORDER BY Component, FlagsSelected";
  EXPECT_EQ(QueryRows(Db(), rows), QueryRows(*Opened().TemplateDatabase, rows));
}

struct LayoutMismatch {
  // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
  // underscores but no spaces.
  const char* name;
  const char* templateChange;
  std::string message;
};

class TemplateRowsLayout : public TemplateRows, public ::testing::WithParamInterface<LayoutMismatch> {};

TEST_P(TemplateRowsLayout, ADifferentLayoutChangesNothing) {
  // Changes the template alone; the model keeps its layout, which makes the two differ.
  install.Change(kTemplate, {GetParam().templateChange});
  const auto before = TableChecksums(model.Db());
  Open();
  // One answer for each of the two calls below, as both report the mismatch.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);

  EXPECT_FALSE(modDatabase::UpdateTable(prompt, Opened(), "tblCLUSTERS", {"ClusterNo"}));
  EXPECT_FALSE(modDatabase::DeleteExistingRowsCopyTemplateRows(prompt, Opened(), "tblCLUSTERS"));
  // Compared after both calls, so a function that deleted rows before checking the layout would be
  // caught.
  EXPECT_EQ(TableChecksums(Db()), before);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  for (const ui::Message& message : prompt.Messages()) {
    EXPECT_EQ(message.text, GetParam().message);
    EXPECT_EQ(message.icon, ui::Icon::Information);
  }
}

// A renamed field leaves the number of fields equal, so that case gets past the count and reaches
// the comparison of names. For a missing table the message does not say which of the two databases
// lacks it.
INSTANTIATE_TEST_SUITE_P(
    Template, TemplateRowsLayout,
    ::testing::Values(
        LayoutMismatch{"OneFieldMore", "ALTER TABLE tblCLUSTERS ADD COLUMN Remark VARCHAR(10)",
                       "Table tblCLUSTERS has different number of fields in Template database and Destination "
                       "database."},
        LayoutMismatch{"FieldNamedOtherwise", "ALTER TABLE tblCLUSTERS RENAME COLUMN TabComponent TO Component",
                       "Field 2 in tblCLUSTERS has Name Component in Template database and Name TabComponent in "
                       "Destination database."},
        LayoutMismatch{"TableMissing", "DROP TABLE tblCLUSTERS",
                       "Table tblCLUSTERS does not exist in either Template database or Destination database."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
