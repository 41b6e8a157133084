/*
 * Takes a current model database back to an older schema in place, one change at a time. New
 * fields, indexes, tables and keys go first, then the set descriptions are cut and narrowed. Last,
 * the case table is rebuilt with its flag fields and tied to a table of model names. Each entry
 * point does its work in one transaction and commits at the end.
 */
#include "database/older_model.h"

namespace databasetest {

namespace {

dao::FieldDef Field(const std::string& name, dao::FieldType type, int size = 255) {
  dao::FieldDef field;
  field.name = name;
  field.type = type;
  field.size = size;
  return field;
}

// The case table before model names: the model variant was given by two flags.
void OldCaseTable(dao::Database& db) {
  const dao::TableDef current = db.GetTableDef("tblCases");
  // Starting from a copy keeps the table's name and primary index; only the field list is
  // replaced. Fields taken over by name must exist in the current table, as the result of the
  // look-up is dereferenced unchecked.
  dao::TableDef old = current;
  old.fields.clear();
  for (const char* name : {"CaseName", "Description", "CreateDate", "Comment"})
    old.fields.push_back(*current.Field(name));
  old.fields.push_back(Field("EndYearOpt", dao::FieldType::Text, 4));
  old.fields.push_back(Field("Password", dao::FieldType::Text, 14));
  old.fields.push_back(Field("CollapseFlag", dao::FieldType::YesNo));
  old.fields.push_back(Field("DiffDMDSFlag", dao::FieldType::YesNo));
  old.fields.push_back(Field("DiffDMDSVal", dao::FieldType::Double));
  old.fields.push_back(Field("LumpyInvestFlag", dao::FieldType::YesNo));
  old.fields.push_back(Field("ModelName", dao::FieldType::Text, 20));
  for (const char* name : {"StateOfWorld", "Status", "Selected"}) old.fields.push_back(*current.Field(name));
  // A secondary index could cover a field that the old table lacks, so only the primary one is
  // kept.
  std::erase_if(old.indexes, [](const dao::IndexDef& index) { return !index.primary; });
  db.RebuildTable("tblCases", old);
}

void ModelVariantsTable(dao::Database& db) {
  dao::TableDef variants;
  variants.name = "tblModelVariants";
  variants.fields = {Field("ModelName", dao::FieldType::Text, 20), Field("ModelDescription", dao::FieldType::Text, 50)};
  variants.fields[0].required = true;
  variants.indexes = {dao::IndexDef{"PrimaryKey", {"ModelName"}, true, true}};
  db.CreateTable(variants);
  db.Execute("INSERT INTO tblModelVariants VALUES ('TIMES', 'Standard TIMES')");
  dao::RelationDef toCases;
  toCases.primaryTable = "tblModelVariants";
  toCases.foreignTable = "tblCases";
  toCases.primaryFields = {"ModelName"};
  toCases.foreignFields = {"ModelName"};
  // Needs ModelName in tblCases, which OldCaseTable puts there, so that function has to run first.
  db.CreateRelation(toCases);
}

}  // namespace

void MakeOlder(dao::Database& db, const std::string& version) {
  dao::TransactionGuard transaction(db);
  for (const char* field : {"LIMorBD", "IEOptCodeDefault", "INOUT", "IOinName"}) db.DeleteField("tblPARAMDATA", field);
  db.DropIndex("tblSETS", "Item");
  for (const char* table : kTablesTheUpgradeAdds) db.DropTable(table);
  db.Execute("DELETE FROM tblUniversal WHERE [Key] LIKE 'Default*'");
  db.Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = 'DbValue'", {version});
  // Texts are cut before the columns shrink, so no row exceeds the new size: a 60-character
  // description keeps its first 50.
  db.Execute("UPDATE tblGROUPS SET Description = substr(Description, 1, 50), ShortDesc = substr(ShortDesc, 1, 50)");
  db.ResizeTextField("tblGROUPS", "Description", 50);
  db.ResizeTextField("tblGROUPS", "ShortDesc", 50);
  OldCaseTable(db);
  ModelVariantsTable(db);
  transaction.Commit();
}

void DropSetSecondNames(dao::Database& db) {
  dao::TransactionGuard transaction(db);
  // The index goes before the field it covers.
  db.DropIndex("tblGROUPS", "NewGroup");
  db.DeleteField("tblGROUPS", "NewGroup");
  transaction.Commit();
}

}  // namespace databasetest
