// The structure of the built templates: tables, field order, sizes, letter case and relations.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <regex>
#include <set>

#include "built_files.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "support/query_rows.h"

namespace {

using templatetests::OpenBuilt;
using templatetests::TemplateFiles;
using testsupport::QueryColumn;
using testsupport::QueryRows;

// GLOB treats the underscore literally, where LIKE would take it as a wildcard, so only names
// starting with "sqlite_" (SQLite's internal tables) drop out. The sort by name lets a caller
// compare the result directly with a written list.
std::vector<std::string> Tables(dao::Database& db) {
  return QueryColumn(db,
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*' ORDER BY name");
}

std::vector<std::string> Fields(dao::Database& db, const std::string& table) {
  return QueryColumn(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
}

// Expected exactly once in library templates and not at all in the others.
const std::vector<std::string> kLibraryTables = {"tblLibraryItemsTemp", "tblMapOperatorParamsToTIMESParams",
                                                 "tblParamOperatorParams", "tblTIMESToOperatorParameterTDataTemp",
                                                 "tblTIMESToOperatorParameterTIDDataTemp"};

// Covers the templates plus the groups update and the demo file, which most other tests here leave
// out.
TEST(TemplateSchema, EveryBuiltFileOpensAndEveryTableReads) {
  std::vector<std::string> files = TemplateFiles();
  files.insert(files.end(), {maketemplates::kGroupsUpdateFile, maketemplates::kDemoFile});
  for (const auto& file : files) {
    auto db = OpenBuilt(file);
    const auto tables = Tables(*db);
    // Two is the lowest count that fits all files: the groups update holds just tblGROUPS and
    // tblRESTechnologyConstants.
    EXPECT_GE(tables.size(), 2u) << file;
    for (const auto& table : tables) {
      EXPECT_NO_THROW(db->Scalar("SELECT count(*) FROM \"" + table + "\"")) << file << " " << table;
      // A count can be answered without decoding any column, so some rows are fetched in full as
      // well.
      EXPECT_NO_THROW(QueryRows(*db, "SELECT * FROM \"" + table + "\" LIMIT 5")) << file << " " << table;
    }
    EXPECT_EQ(db->Scalar("PRAGMA foreign_key_check").Type(), dao::ValueType::Empty) << file;
  }
}

TEST(TemplateSchema, TemplatesAreTimesDatabasesOfTheCurrentVersion) {
  for (const auto& file : TemplateFiles()) {
    auto db = OpenBuilt(file);
    EXPECT_EQ(db->Scalar("SELECT Value FROM tblUniversal WHERE Key = 'DbValue'").TextOr(), "6.9.22") << file;
    // Only the presence of the key counts here; its value is not looked at.
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblUniversal WHERE Key = 'isTIMESdatabase'").ToLong(), 1) << file;
  }
}

TEST(TemplateSchema, OnlyLibraryTemplatesHaveTheLibraryRegionTables) {
  for (const auto& kind : maketemplates::TemplateKinds()) {
    auto db = OpenBuilt(kind.fileName);
    const auto tables = Tables(*db);
    // Checks both directions: a library table missing from a library template fails, and so does
    // one that turns up in a plain template.
    for (const auto& table : kLibraryTables)
      EXPECT_EQ(std::count(tables.begin(), tables.end(), table), kind.library ? 1 : 0) << kind.fileName << " " << table;
    // Every template can link a technology library.
    for (const char* table : {"tblMapLibraryTechnologyToDatabase", "tblMapLibraryTechnologyParametersToDatabase",
                              "tblMapLibraryItemsToDatabase", "tblMapLibraryItemsParametersToDatabase"})
      EXPECT_EQ(std::count(tables.begin(), tables.end(), table), 1) << kind.fileName << " " << table;
  }
}

TEST(TemplateSchema, FieldsStandWhereTheProgramAddressesThemByPosition) {
  // One run of consecutive fields in a table, starting at zero-based position first. For example,
  // tblPARAMDATA with first 52 and four fields marked last means LIMorBD stands at 52, IOinName at
  // 55, and the table has exactly 56 fields.
  struct Case {
    const char* table;
    size_t first;
    std::vector<std::string> fields;
    bool last;  // the fields end the table
  } cases[] = {
      {"tblPARAMDATA", 30, {"Parameter"}, false},
      {"tblPARAMDATA", 52, {"LIMorBD", "IEOptCodeDefault", "INOUT", "IOinName"}, true},
      {"tblPARAMRESULTS", 24, {"Parameter"}, false},
      {"tblGAMSTOZORVEL", 1, {"GAMSParam"}, false},
      {"tblITEMS", 0, {"Component", "Region", "Item", "Description", "IsLibraryTechnology"}, true},
      {"tblSETS", 0, {"ScenarioName", "Region", "Item", "GroupFlags"}, true},
      {"tblRegions", 0, {"Component", "Region", "Description", "GroupFlags", "Comment"}, true},
      {"tblGROUPS", 9, {"NewGroup"}, true},
      {"tblCases",
       0,
       {"CaseName", "Description", "CreateDate", "Comment", "ModelName", "ModelDesc", "StateOfWorld", "FIXBOH",
        "FIXBOHRestartFile", "TimeStep", "Overlap", "ObjSetting", "DiscountSetting", "Status", "Selected"},
       true},
      {"tblTDATA",
       0,
       {"Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter",
        "LibraryOperator", "HasComment", "IEOptCode"},
       true},
      {"tblTIDDATA", 10, {"LibraryOperator", "HasComment", "Value"}, true},
      {"tblTRESULTS",
       0,
       {"CaseName", "Parameter", "Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6"},
       true},
      {"tblItemsFilters",
       0,
       {"Region", "Item", "Component", "Description", "FilterFlags", "ModifyDate", "Comment", "IncFilter1",
        "IncFilter2", "IncFilter3", "IncFilter4", "ExcFilter1", "ExcFilter2", "ExcFilter3", "ExcFilter4"},
       true},
      {"tblBatches", 0, {"BatchName", "BatchDesc", "CreateDate", "ModifyDate", "Comment"}, true},
      {"tblUserGroups", 0, {"UserGroupID", "Component", "GroupFlag", "Description"}, true},
      {"tblInputCommoditiesTemp", 4, {"Description2", "GroupFlags2"}, true},
      {"tblOutputCommoditiesTemp", 4, {"Description2", "GroupFlags2"}, true},
      {"tblMapLibraryTechnologyToDatabase", 0, {"LibraryTechnology", "ScenarioName", "Region", "Technology"}, true},
      {"tblTDataENV_ENTSummaryOutputTemp", 10, {"LibraryOperator", "HasComment"}, true},
  };
  for (const auto& file : TemplateFiles()) {
    auto db = OpenBuilt(file);
    for (const auto& c : cases) {
      const auto fields = Fields(*db, c.table);
      // Must be an ASSERT: the slice below would run past the end of the vector if the table were
      // too short.
      ASSERT_GE(fields.size(), c.first + c.fields.size()) << file << " " << c.table;
      const std::vector<std::string> actual(fields.begin() + static_cast<long>(c.first),
                                            fields.begin() + static_cast<long>(c.first + c.fields.size()));
      EXPECT_EQ(actual, c.fields) << file << " " << c.table;
      // Without the flag, fields after the run are left open; with it, a field appended to the
      // table fails the test.
      if (c.last) {
        EXPECT_EQ(fields.size(), c.first + c.fields.size()) << file << " " << c.table;
      }
    }
  }
}

// SQLite does not enforce the length in VARCHAR(n), so the limit has to exist as a CHECK
// constraint. Letter case is likewise ignored only if the column declares the NOCASE collation.
TEST(TemplateSchema, TextFieldsIgnoreLetterCaseAndCheckTheirSize) {
  auto db = OpenBuilt("TemplateTIMESMultiV6-Library.mdb");
  for (const auto& table : Tables(*db)) {
    const std::string sql = db->Scalar("SELECT sql FROM sqlite_master WHERE name = ?", {table}).TextOr();
    for (const auto& field : QueryRows(*db, "SELECT name, type FROM pragma_table_info(?)", {table})) {
      const std::string& type = field[1];
      // rfind with position 0 is a prefix test. Numbers, dates and other types have neither a text
      // size nor a collation to check.
      if (type.rfind("VARCHAR", 0) != 0 && type != "TEXT") continue;
      const char* collation = nullptr;
      ASSERT_EQ(sqlite3_table_column_metadata(db->Handle(), "main", table.c_str(), field[0].c_str(), nullptr,
                                              &collation, nullptr, nullptr, nullptr),
                SQLITE_OK);
      EXPECT_STRCASEEQ(collation, "NOCASE") << table << "." << field[0];
      std::smatch size;
      // TEXT fields do not match and stop at the collation check. For a field Item of type
      // VARCHAR(16) the captured size is 16, and the text to find is CHECK(length("Item") <= 16).
      if (std::regex_match(type, size, std::regex(R"(VARCHAR\((\d+)\))"))) {
        // schema.sql quotes names in double quotes; tables the layer makes quote them its own way.
        const std::string limit = ") <= " + size[1].str() + ")";
        // Either way of quoting the name will do; the size must be the declared one in both.
        EXPECT_TRUE(sql.find("CHECK(length(\"" + field[0] + "\"" + limit) != std::string::npos ||
                    sql.find("CHECK(length(" + dao::QuoteIdent(field[0]) + limit) != std::string::npos)
            << table << "." << field[0];
      }
    }
  }
}

// "table.field" -> declared type, for every field of a template.
std::map<std::string, std::string> DeclaredTypes(dao::Database& db) {
  // Keys such as tblITEMS.Item keep the declared letter case, so lookups in this map are
  // case-sensitive, unlike names in SQL.
  std::map<std::string, std::string> types;
  for (const auto& table : Tables(db))
    for (const auto& field : QueryRows(db, "SELECT name, type FROM pragma_table_info(?)", {table}))
      types[table + "." + field[0]] = field[1];
  return types;
}

// Compares each 24-wide template field by field with its 16-wide counterpart. A new item field
// must be added to one of the sets below, unless its name fits the numbered pattern, or this test
// fails.
TEST(TemplateSchema, The24WideTemplatesWidenEveryItemFieldAndNothingElse) {
  // Spelled exactly as in the schema, because both the set and the map of declared types compare
  // letter case.
  const std::set<std::string> itemFields = {"tblITEMS.Item",
                                            "tblSETS.Item",
                                            "tblItemsComments.Item",
                                            "tblITEMSUNITS.Item",
                                            "tblTradeProcessAttributes.TradeProcessItem",
                                            "tblTradeProcessAttributes.MasterCommodity",
                                            "tblCasesItems.Item",
                                            "tblItemsFilters.Item",
                                            "tblItemsFiltersCells.Item",
                                            "tblProcessesTemp.Process",
                                            "tblProcessIOCommOrPCGTemp.Process",
                                            "tblProcessIOCommOrPCGTemp.IOCommOrPCG",
                                            "tblProcessTrueCGTemp.Process",
                                            "tblProcessTrueCGTemp.TrueCG",
                                            "tblItemsFilterApplyTemp.Item",
                                            "tblInputCommoditiesTemp.Item1",
                                            "tblInputCommoditiesTemp.Item2",
                                            "tblOutputCommoditiesTemp.Item1",
                                            "tblOutputCommoditiesTemp.Item2",
                                            "tblRulesTemp.TechFilter",
                                            "tblRulesTemp.Technology",
                                            "tblRulesTempOperatorParams.TechFilter",
                                            "tblRulesTempOperatorParams.Technology",
                                            "tblMapLibraryTechnologyToDatabase.LibraryTechnology",
                                            "tblMapLibraryTechnologyToDatabase.Technology",
                                            "tblMapLibraryItemsToDatabase.LibraryItem",
                                            "tblMapLibraryItemsToDatabase.Item"};
  // Kept apart because these fields must exist in library templates and be absent from plain ones.
  const std::set<std::string> libraryItemFields = {
      "tblLibraryItemsTemp.Item", "tblMapOperatorParamsToTIMESParams.TechFilter",
      "tblTIMESToOperatorParameterTDataTemp.TechFilter", "tblTIMESToOperatorParameterTIDDataTemp.TechFilter"};
  // Besides the named ones: Item1..Item6 of data, comments, results, their work tables and the
  // derived-emission tables, and the item columns of the parameter maps.
  const std::regex numberedItem(R"(.*\.Item[1-6](Library)?)");
  for (const auto& kind : maketemplates::TemplateKinds()) {
    if (kind.itemWidth != 24) continue;
    auto wide = OpenBuilt(kind.fileName);
    // The counterpart must be of the same kind, since a library template has extra tables and the
    // field counts would otherwise differ.
    auto narrow = OpenBuilt(kind.library ? "TemplateTIMESMultiV6-Library.mdb" : "TemplateTIMESMultiV6.mdb");
    const auto wideTypes = DeclaredTypes(*wide);
    const auto narrowTypes = DeclaredTypes(*narrow);
    // Equal counts, together with the lookup of every narrow key in the wide map below, prove that
    // both templates have the same fields. A key missing from the wide map makes at() throw, which
    // fails the test.
    ASSERT_EQ(narrowTypes.size(), wideTypes.size()) << kind.fileName;
    for (const auto& [key, type] : narrowTypes) {
      // The pattern must match the whole key: tblTDATA.Item3 fits, while tblITEMS.Item does not
      // and needs its entry in the set.
      const bool item = itemFields.count(key) || libraryItemFields.count(key) || std::regex_match(key, numberedItem);
      // For an item field the pair must be VARCHAR(16) and VARCHAR(24). For any other field both
      // checks demand that the two declared types are equal.
      EXPECT_EQ(type, item ? "VARCHAR(16)" : wideTypes.at(key)) << key;
      EXPECT_EQ(wideTypes.at(key), item ? "VARCHAR(24)" : type) << kind.fileName << " " << key;
    }
    // The loop above starts from the fields that exist, so it would never notice a listed name
    // that is misspelt or gone from the schema. This one does.
    for (const auto& field : itemFields) EXPECT_TRUE(wideTypes.count(field)) << kind.fileName << " lacks " << field;
    for (const auto& field : libraryItemFields)
      EXPECT_EQ(wideTypes.count(field), kind.library ? 1u : 0u) << kind.fileName << " " << field;
  }
}

TEST(TemplateSchema, ScenarioAndCaseNamesAreTwelveWide) {
  auto db = OpenBuilt("TemplateTIMESMultiV6-Library-24.mdb");
  // The leading dot ties the suffix to a whole field name. ScenarioOrCaseName needs its own test
  // because it ends in CaseName but not in .CaseName.
  for (const auto& [key, type] : DeclaredTypes(*db))
    if (key.ends_with(".ScenarioName") || key.ends_with(".CaseName") || key.ends_with(".ScenarioOrCaseName")) {
      EXPECT_EQ(type, "VARCHAR(12)") << key;
    }
}

// "child(fields) -> parent(fields) on update / on delete" for every foreign key of a database.
std::set<std::string> Relations(dao::Database& db) {
  // A set makes the result independent of the order in which the schema declares its foreign keys.
  std::set<std::string> relations;
  for (const auto& table : Tables(db)) {
    std::map<std::string, std::array<std::string, 5>> byId;  // from, to, parent, update, delete
    for (const auto& row : QueryRows(db,
                                     "SELECT id, \"from\", \"to\", \"table\", on_update, on_delete "
                                     "FROM pragma_foreign_key_list(?) ORDER BY id, seq",
                                     {table})) {
      // The first row of a key creates five empty strings, which is how the lines below know
      // whether a comma is due. The tblSETS key to tblITEMS grows from "Region" to "Region,Item".
      auto& r = byId[row[0]];
      r[0] += (r[0].empty() ? "" : ",") + row[1];
      r[1] += (r[1].empty() ? "" : ",") + row[2];
      // Parent and actions repeat on every row of a key, so overwriting them changes nothing.
      r[2] = row[3];
      r[3] = row[4];
      r[4] = row[5];
    }
    for (const auto& [id, r] : byId)
      relations.insert(table + "(" + r[0] + ") -> " + r[2] + "(" + r[1] + ") " + r[3] + "/" + r[4]);
  }
  return relations;
}

// The whole set is compared, so a missing relation, an extra one, a changed action or a different
// column order all fail. A relation added to the schema has to be added here too.
TEST(TemplateSchema, RelationsCascadeWhereTheProgramReliesOnThem) {
  const std::string key10 = "Region,Region2,Item1,Item2,Item3,Item4,Item5,Item6,ScenarioName,Parameter";
  // The relations among the unit tables pass on a changed key but do not cascade deletes, whereas
  // deleting a region, scenario, item or case takes its dependent rows along.
  std::set<std::string> expected = {
      "tblUNITGROUPS(UnitComponent) -> tblUNITCOMPONENTS(UnitComponent) CASCADE/NO ACTION",
      "tblUNITGROUPS(UnitID) -> tblUNITS(UnitID) CASCADE/NO ACTION",
      "tblUNITDEFAULTS(UnitComponent,UnitDefault) -> tblUNITGROUPS(UnitComponent,UnitID) CASCADE/NO ACTION",
      "tblITEMSUNITS(UnitComponent,UnitID) -> tblUNITGROUPS(UnitComponent,UnitID) CASCADE/NO ACTION",
      "tblITEMS(Region) -> tblRegions(Region) CASCADE/CASCADE",
      "tblSETS(ScenarioName) -> tblScenarios(ScenarioName) CASCADE/CASCADE",
      "tblSETS(Region,Item) -> tblITEMS(Region,Item) CASCADE/CASCADE",
      "tblItemsComments(ScenarioName,Region,Item) -> tblSETS(ScenarioName,Region,Item) CASCADE/CASCADE",
      "tblITEMSUNITS(Region,Item) -> tblITEMS(Region,Item) CASCADE/CASCADE",
      "tblTDataComments(" + key10 + ") -> tblTDATA(" + key10 + ") CASCADE/CASCADE",
      "tblTIDDataComments(" + key10 + ") -> tblTIDDATA(" + key10 + ") CASCADE/CASCADE",
  };
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    expected.insert(std::string(table) + "(ScenarioName) -> tblScenarios(ScenarioName) CASCADE/CASCADE");
    expected.insert(std::string(table) + "(Region) -> tblRegions(Region) CASCADE/CASCADE");
    // The second relation to tblRegions from the same table; the layer knows the one of tblTDATA
    // as tblRegionstblTDATA1.
    expected.insert(std::string(table) + "(Region2) -> tblRegions(Region) CASCADE/CASCADE");
  }
  for (const char* table : {"tblCasesScenarios", "tblCasesRegions", "tblCasesMilestoneYears", "tblCasesItems",
                            "tblTRESULTS", "tblTIDRESULTS"})
    expected.insert(std::string(table) + "(CaseName) -> tblCases(CaseName) CASCADE/CASCADE");
  expected.insert("tblCasesScenarios(ScenarioName) -> tblScenarios(ScenarioName) CASCADE/CASCADE");
  // Shorter than the list above: tblCasesScenarios and tblCasesMilestoneYears have no relation to
  // tblRegions.
  for (const char* table : {"tblCasesRegions", "tblCasesItems", "tblTRESULTS", "tblTIDRESULTS"})
    expected.insert(std::string(table) + "(Region) -> tblRegions(Region) CASCADE/CASCADE");
  for (const char* table : {"tblMapLibraryTechnologyToDatabase", "tblMapLibraryTechnologyParametersToDatabase",
                            "tblMapLibraryItemsToDatabase", "tblMapLibraryItemsParametersToDatabase"}) {
    expected.insert(std::string(table) + "(ScenarioName) -> tblScenarios(ScenarioName) CASCADE/CASCADE");
    expected.insert(std::string(table) + "(Region) -> tblRegions(Region) CASCADE/CASCADE");
  }
  for (const auto& kind : maketemplates::TemplateKinds()) {
    auto db = OpenBuilt(kind.fileName);
    // A fresh copy for each template, so that the library relation added below does not carry over
    // to the next plain one.
    std::set<std::string> want = expected;
    if (kind.library)
      want.insert(
          "tblMapOperatorParamsToTIMESParams(OperatorParameter) -> tblParamOperatorParams(Parameter) CASCADE/CASCADE");
    EXPECT_EQ(Relations(*db), want) << kind.fileName;
  }
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
  // hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(TemplateSchema, RelationsAreNamedAfterTheirTables) {
  auto db = OpenBuilt("TemplateTIMESMultiV6-Library.mdb");
  // Captures the constraint name and the parent table; the lists of fields are skipped.
  const std::regex constraint(R"re(CONSTRAINT "([^"]+)" FOREIGN KEY \([^)]*\) REFERENCES "([^"]+)")re");
  std::vector<std::string> names;
  for (const auto& row : QueryRows(*db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'")) {
    // The iterator points into row[1], so that string must stay alive and unchanged during the
    // loop. One CREATE TABLE text can hold several constraints.
    for (std::sregex_iterator m(row[1].begin(), row[1].end(), constraint), end; m != end; ++m) {
      const std::string name = (*m)[1], parent = (*m)[2];
      names.push_back(name);
      // The name is parent followed by child, with a 1 added for a second relation between the
      // same two tables: tblRegionstblTDATA for Region, tblRegionstblTDATA1 for Region2. Case is
      // ignored because tblSetstblItemsComments does not follow the spelling of tblSETS.
      const std::string expected = parent + row[0];
      EXPECT_TRUE(Lower(name) == Lower(expected) || Lower(name) == Lower(expected + "1")) << name;
      EXPECT_EQ(name.find("TechnologyLibrary"), std::string::npos) << name;
    }
  }
  // These four are also compared in exact letter case, which the loop above leaves open.
  for (const char* special : {"tblSetstblItemsComments", "tblTDatatblTDataComments", "tblTIDDatatblTIDDataComments",
                              "tblParamOperatorParamstblMapOperatorParamsToTIMESParams"})
    EXPECT_EQ(std::count(names.begin(), names.end(), special), 1) << special;
  // The condition on seq counts a composite key once. A table with two relations to tblScenarios
  // would appear twice.
  const auto fromScenarios = QueryColumn(*db,
                                         "SELECT m.name FROM sqlite_master m, pragma_foreign_key_list(m.name) f "
                                         "WHERE m.type = 'table' AND f.\"table\" = 'tblScenarios' AND f.seq = 0");
  EXPECT_LE(fromScenarios.size(), 20u);
}

// Reads the schema through the data layer's own definitions, where the tests above mostly look at
// SQLite's catalog directly.
TEST(TemplateSchema, TheLayerReadsBackSizesDefaultsIndexesAndRelations) {
  auto db = OpenBuilt("TemplateTIMESMultiV6-Library-24.mdb");
  EXPECT_EQ(db->FieldSize("tblITEMS", "Item"), 24);
  EXPECT_EQ(db->FieldSize("tblScenarios", "ScenarioName"), 12);
  EXPECT_EQ(db->FieldSize("tblGAMSTOZORVEL", "GAMSParam"), 20);

  const dao::TableDef groups = db->GetTableDef("tblGROUPS");
  EXPECT_FALSE(groups.Field("NewGroup")->allowZeroLength);
  EXPECT_TRUE(groups.Field("NewGroup")->required);
  EXPECT_EQ(groups.Field("DisplayToUser")->defaultValue.BoolOr(false), true);
  // The order of the key fields matters here, as vectors are compared.
  EXPECT_EQ(groups.PrimaryKey()->fields, (std::vector<std::string>{"Group", "Component"}));
  ASSERT_NE(groups.Index("NewGroup"), nullptr);

  const dao::TableDef scenarios = db->GetTableDef("tblScenarios");
  // A default of the current time is reported by its own flag.
  EXPECT_TRUE(scenarios.Field("ModifyDate")->defaultNow);
  EXPECT_EQ(scenarios.Field("ModifyDate")->type, dao::FieldType::Date);
  const dao::TableDef data = db->GetTableDef("tblTDATA");
  EXPECT_EQ(data.Field("LibraryOperator")->defaultValue.TextOr(), "N");
  EXPECT_EQ(data.Field("IEOptCode")->type, dao::FieldType::Integer);
  EXPECT_EQ(db->GetTableDef("tblUserGroups").Field("UserGroupID")->type, dao::FieldType::AutoNumber);
  ASSERT_NE(db->GetTableDef("tblSETS").Index("Item"), nullptr);

  std::map<std::string, dao::RelationDef> relations;
  for (auto& relation : db->Relations()) relations[relation.name] = relation;
  for (const char* oneToOne : {"tblSetstblItemsComments", "tblTDatatblTDataComments", "tblTIDDatatblTIDDataComments",
                               "tblParamOperatorParamstblMapOperatorParamsToTIMESParams"}) {
    // The ASSERT comes before the lookup by operator[], which would insert a blank relation for a
    // missing name and hide the real cause.
    ASSERT_TRUE(relations.count(oneToOne)) << oneToOne;
    EXPECT_TRUE(relations[oneToOne].oneToOne) << oneToOne;
  }
  // The reference stays valid although later lookups may insert, since std::map does not move its
  // elements.
  const dao::RelationDef& trade = relations["tblRegionstblTDATA1"];
  EXPECT_EQ(trade.foreignFields, std::vector<std::string>{"Region2"});
  EXPECT_EQ(trade.onDelete, dao::RelationAction::Cascade);
  // The foreign key list shows this relation as NO ACTION on delete; the layer reports it as
  // Restrict.
  EXPECT_EQ(relations["tblUNITStblUNITGROUPS"].onDelete, dao::RelationAction::Restrict);
  // tblSETS is keyed by region and item as well, so one scenario can have many rows there.
  EXPECT_FALSE(relations["tblScenariostblSETS"].oneToOne);

  // Seeks on the primary key and on a named index, letter case ignored.
  auto universal = db->OpenTable("tblUniversal");
  universal.Seek("=", {"dbvalue"});
  // ASSERT, because reading a field below needs the record that the seek found.
  ASSERT_FALSE(universal.NoMatch());
  EXPECT_EQ(universal.Get("Value").TextOr(), "6.9.22");
  // The second argument picks the index named Item, so the seek compares item names instead of the
  // primary key.
  auto items = db->OpenTable("tblITEMS", "Item");
  items.Seek("=", {"annual"});
  ASSERT_FALSE(items.NoMatch());
  EXPECT_EQ(items.Get("Component").TextOr(), "W");
}

TEST(TemplateSchema, OperatorParametersHaveTheLayoutOfParameterDefinitions) {
  auto db = OpenBuilt("TemplateTIMESMultiV6-Library.mdb");
  // notnull is a keyword in SQLite and must be quoted. Ordering by cid makes the comparison cover
  // field positions as well as types, defaults and key membership.
  const char* sql = "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid";
  EXPECT_EQ(QueryRows(*db, sql, {"tblParamOperatorParams"}), QueryRows(*db, sql, {"tblPARAMDATA"}));
}

// The update file must match the plain template in both definitions and rows, so a change to the
// groups in one has to reach the other.
TEST(TemplateSchema, TheGroupsUpdateHoldsTheTemplatesSetGroups) {
  auto groups = OpenBuilt(maketemplates::kGroupsUpdateFile);
  auto plain = OpenBuilt("TemplateTIMESMultiV6.mdb");
  EXPECT_EQ(Tables(*groups), (std::vector<std::string>{"tblGROUPS", "tblRESTechnologyConstants"}));
  for (const char* table : {"tblGROUPS", "tblRESTechnologyConstants"}) {
    // Filtering on tbl_name brings in the indexes along with the table itself. The SQL text is
    // compared verbatim, so even a difference in spacing fails.
    const std::string definitions = "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ? ORDER BY name";
    EXPECT_EQ(QueryRows(*groups, definitions, {table}), QueryRows(*plain, definitions, {table})) << table;
    // SQLite promises no row order without ORDER BY. Sorting by column position lets one query
    // text serve both tables.
    const std::string rows = std::string("SELECT * FROM \"") + table + "\" ORDER BY 1, 2";
    EXPECT_EQ(QueryRows(*groups, rows), QueryRows(*plain, rows)) << table;
  }
}

}  // namespace
