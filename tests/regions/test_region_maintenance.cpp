#include <algorithm>
#include <map>
#include <string>

#include "database/open_model.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "region_rows.h"
#include "regions/region_creation.h"
#include "regions/region_maintenance.h"
#include "regions_test.h"
#include "support/missing_items.h"
#include "support/query_rows.h"

namespace {

using regionstest::Names;

// A value that a field of that type accepts.
dao::Value FillerValue(const dao::FieldDef& field) {
  switch (field.type) {
    case dao::FieldType::Text: case dao::FieldType::Memo: return dao::Value("X");
    case dao::FieldType::Date: return dao::Value("2020-01-01 00:00:00");
    case dao::FieldType::YesNo: return dao::Value(0);
    default: return dao::Value(1);
  }
}

// Adds to every table with a Region or Region2 field a row with `region` in Region and `region2`
// in Region2, unless one is there: related fields take the values of a parent row of the region,
// the other key and required fields a value of their type.
void GiveEveryTableARow(dao::Database& db, const std::string& region, const std::string& region2) {
  // Parents come first in the relations, not in name order: go round until nothing more is added.
  for (bool added = true; added;) {
    added = false;
    for (const regionstest::RegionTable& entry : regionstest::TablesWithRegionFields(db)) {
      const dao::TableDef def = db.GetTableDef(entry.table);
      std::map<std::string, dao::Value, dao::LessNoCase> values;
      for (const std::string& field : entry.fields) values[field] = dao::Value(field == "Region" ? region : region2);
      std::string where;
      dao::Params params;
      for (const auto& [field, value] : values) {
        where += (where.empty() ? "" : " AND ") + dao::QuoteIdent(field) + " = ?";
        params.push_back(value);
      }
      if (db.Scalar("SELECT count(*) FROM " + dao::QuoteIdent(entry.table) + " WHERE " + where, params).ToLong() > 0)
        continue;
      bool parentsFound = true;
      for (const dao::RelationDef& relation : def.relations) {
        std::string parentWhere = "1 = 1";
        dao::Params parentParams;
        for (size_t i = 0; i < relation.foreignFields.size(); ++i)
          if (auto known = values.find(relation.foreignFields[i]); known != values.end()) {
            parentWhere += " AND " + dao::QuoteIdent(relation.primaryFields[i]) + " = ?";
            parentParams.push_back(known->second);
          }
        dao::Recordset parent = db.OpenSnapshot("SELECT * FROM " + dao::QuoteIdent(relation.primaryTable) + " WHERE " +
                                                    parentWhere,
                                                parentParams);
        if (parent.Eof()) {
          parentsFound = false;
          break;
        }
        for (size_t i = 0; i < relation.foreignFields.size(); ++i)
          values[relation.foreignFields[i]] = parent.Get(relation.primaryFields[i]);
      }
      if (!parentsFound) continue;
      const dao::IndexDef* key = def.PrimaryKey();
      for (const dao::FieldDef& field : def.fields) {
        const bool inKey = key && std::any_of(key->fields.begin(), key->fields.end(),
                                              [&](const std::string& k) { return dao::EqualsNoCase(k, field.name); });
        if (!values.contains(field.name) && field.type != dao::FieldType::AutoNumber && (field.required || inKey))
          values[field.name] = FillerValue(field);
      }
      std::string columns, marks;
      dao::Params row;
      for (const auto& [field, value] : values) {
        columns += (columns.empty() ? "" : ", ") + dao::QuoteIdent(field);
        marks += marks.empty() ? "?" : ", ?";
        row.push_back(value);
      }
      db.Execute("INSERT INTO " + dao::QuoteIdent(entry.table) + " (" + columns + ") VALUES (" + marks + ")", row);
      added = true;
    }
  }
}

class RegionMaintenance : public regionstest::RegionsTest {
 protected:
  // REGION1 and REGION2, each named in every Region and Region2 field of every table that has one,
  // and REGION2 also as the second region of REGION1's rows and as a trade market region.
  void SetUp() override {
    RegionsTest::SetUp();
    model.Region("REGION2").Case("RUN1", 0, {"BASE"});
    dao::Database& db = model.Db();
    GiveEveryTableARow(db, "REGION1", "REGION1");
    GiveEveryTableARow(db, "REGION2", "REGION2");
    GiveEveryTableARow(db, "REGION1", "REGION2");
    db.Execute("INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, MarketRegion) "
               "VALUES ('BASE', 'TU_ELC', 'REGION2')");
    Open();
  }

  std::string MarketRegion() {
    return Db().Scalar("SELECT MarketRegion FROM tblTradeProcessAttributes WHERE TradeProcessItem = 'TU_ELC'").ToText();
  }
};

TEST_F(RegionMaintenance, EveryTableWithARegionFieldHoldsTheRegion) {
  const auto counts = regionstest::CountsSpelled(Db(), "REGION2");
  EXPECT_GT(counts.size(), 20u);
  for (const auto& [field, count] : counts) EXPECT_GT(count, 0) << field;
}

TEST_F(RegionMaintenance, ARenameReachesEveryTable) {
  // A change of letter case only, then a new name.
  for (const auto& [oldName, newName] : {std::pair{"REGION2", "Region2"}, std::pair{"Region2", "RENAMED"}}) {
    SCOPED_TRACE(newName);
    const auto counts = regionstest::CountsSpelled(Db(), oldName);
    const auto others = regionstest::RowsNamingNone(Db(), {"REGION2", "RENAMED"});

    ASSERT_TRUE(modMultiRegion::UpdateRegionDetails(prompt, Opened(), TimesFamily(), oldName, newName, "Second", "", true));
    for (const auto& [field, count] : regionstest::CountsSpelled(Db(), oldName)) EXPECT_EQ(count, 0) << field;
    EXPECT_EQ(regionstest::CountsSpelled(Db(), newName), counts);
    EXPECT_EQ(regionstest::RowsNamingNone(Db(), {"REGION2", "RENAMED"}), others);
    EXPECT_EQ(Db().Scalar("SELECT Region FROM tblRegions WHERE Region = ?", {newName}).ToText(), newName);
    EXPECT_EQ(MarketRegion(), newName);
    EXPECT_TRUE(Opened().gcolSelectedRegions.Contains(newName));
    EXPECT_EQ(*Opened().gcolSelectedRegions.Find(newName), newName);
    EXPECT_EQ(*Opened().gcolRegions.Find(newName), newName);
  }
}

TEST_F(RegionMaintenance, ADeleteRemovesEveryRowNamingTheRegionAndNoOther) {
  const auto others = regionstest::RowsNamingNone(Db(), {"REGION2"});
  const auto missingBefore = testsupport::RowsNamingMissingItems(Db());
  prompt.Clear();
  ASSERT_TRUE(modMultiRegion::DeleteRegion(prompt, Opened(), TimesFamily(), "REGION2"));
  for (const auto& [field, count] : regionstest::CountsSpelled(Db(), "REGION2")) EXPECT_EQ(count, 0) << field;
  EXPECT_EQ(regionstest::RowsNamingNone(Db(), {"REGION2"}), others);
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblRegions WHERE Region = 'REGION2'").ToLong(), 0);
  // The trade attributes whose market region it was keep the rest of their row.
  EXPECT_EQ(MarketRegion(), "");
  // The fixture's rows name items it never declares; the delete adds no row naming what is gone.
  for (const std::string& missing : testsupport::RowsNamingMissingItems(Db()))
    EXPECT_TRUE(std::ranges::find(missingBefore, missing) != missingBefore.end()) << missing;
  EXPECT_FALSE(Opened().gcolSelectedRegions.Contains("REGION2"));
  EXPECT_FALSE(Opened().gcolRegions.Contains("REGION2"));
}

TEST_F(RegionMaintenance, DetailsAreWrittenOrRefusedWhole) {
  // Description, comment (empty is Null) and kind; the region made external loses nothing.
  ASSERT_TRUE(modMultiRegion::UpdateRegionDetails(prompt, Opened(), TimesFamily(), "REGION2", "REGION2", "Abroad", "", false));
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT Description, GroupFlags, Comment FROM tblRegions WHERE Region = 'REGION2'"),
            (std::vector<testsupport::TextRow>{{"Abroad", "5", "<null>"}}));
  EXPECT_TRUE(Opened().gcolExternalRegions.Contains("REGION2"));
  ASSERT_TRUE(
      modMultiRegion::UpdateRegionDetails(prompt, Opened(), TimesFamily(), "REGION2", "REGION2", "Abroad", "Seen", false));
  EXPECT_EQ(Db().Scalar("SELECT Comment FROM tblRegions WHERE Region = 'REGION2'").ToText(), "Seen");

  // _GLOBAL is refused without a word.
  EXPECT_FALSE(modMultiRegion::UpdateRegionDetails(prompt, Opened(), TimesFamily(), "_GLOBAL", "_GLOBAL", "Changed", "", true));
  EXPECT_NE(Db().Scalar("SELECT Description FROM tblRegions WHERE Region = '_GLOBAL'").ToText(), "Changed");

  // A name taken in another letter case changes nothing.
  const auto before = regionstest::RowsNamingNone(Db(), {});
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modMultiRegion::UpdateRegionDetails(prompt, Opened(), TimesFamily(), "REGION2", "region1", "Taken", "", true));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Region Already Exists");
  EXPECT_EQ(regionstest::RowsNamingNone(Db(), {}), before);
  EXPECT_EQ(Db().Scalar("SELECT Description FROM tblRegions WHERE Region = 'REGION2'").ToText(), "Abroad");
  EXPECT_TRUE(Opened().gcolSelectedRegions.Contains("REGION2"));
}

TEST_F(RegionMaintenance, TheQuietUpdateHandsItsFailureBack) {
  std::string failure;
  ASSERT_TRUE(
      modMultiRegion::UpdateRegionDetailsQuietly(Opened(), TimesFamily(), "REGION2", "Home", "note", true, failure));
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT Description, GroupFlags, Comment FROM tblRegions WHERE Region = 'REGION2'"),
            (std::vector<testsupport::TextRow>{{"Home", "3", "note"}}));
  EXPECT_FALSE(
      modMultiRegion::UpdateRegionDetailsQuietly(Opened(), TimesFamily(), "_GLOBAL", "Changed", "", true, failure));
  EXPECT_EQ(failure, "");
  Db().Execute("CREATE TEMP TRIGGER zNoUpdate BEFORE UPDATE ON tblRegions BEGIN SELECT RAISE(ABORT, 'held'); END");
  EXPECT_FALSE(
      modMultiRegion::UpdateRegionDetailsQuietly(Opened(), TimesFamily(), "REGION2", "Other", "", true, failure));
  EXPECT_NE(failure.find("held"), std::string::npos) << failure;
  EXPECT_TRUE(prompt.Messages().empty());
  EXPECT_EQ(Db().Scalar("SELECT Description FROM tblRegions WHERE Region = 'REGION2'").ToText(), "Home");
}

TEST_F(RegionMaintenance, TheSwitchMovesTheNameWithoutAReload) {
  database::OpenModel& state = Opened();
  ASSERT_TRUE(modMultiRegion::ToggleRegionStatus(prompt, Opened(), TimesFamily(), "REGION1", false));
  EXPECT_EQ(Db().Scalar("SELECT GroupFlags FROM tblRegions WHERE Region = 'REGION1'").ToLong(), 5);
  EXPECT_EQ(state.gcolExternalRegions.Items(), Names{"REGION1"});
  EXPECT_EQ(state.gcolInternalRegions.Items(), Names{"REGION2"});

  // Made internal again: appended to the internal regions (no reload sorts it), with its placeholder.
  Db().Execute("DELETE FROM tblITEMS WHERE Region = 'REGION1' AND Item = '<ProcPCG>'");
  ASSERT_TRUE(modMultiRegion::ToggleRegionStatus(prompt, Opened(), TimesFamily(), "REGION1", true));
  EXPECT_EQ(state.gcolInternalRegions.Items(), (Names{"REGION2", "REGION1"}));
  EXPECT_TRUE(state.gcolExternalRegions.Empty());
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblITEMS WHERE Region = 'REGION1' AND Item = '<ProcPCG>'").ToLong(), 1);

  // The other family has no kinds to switch.
  Open(true);
  EXPECT_FALSE(modMultiRegion::ToggleRegionStatus(prompt, Opened(), TimesFamily(), "REGION1", false));
  EXPECT_EQ(Db().Scalar("SELECT GroupFlags FROM tblRegions WHERE Region = 'REGION1'").ToLong(), 3);
}

}  // namespace
