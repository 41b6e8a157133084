/*
 * Fills the caller's CaseFields in place from a single tblCases row, so a throw part-way leaves
 * new values beside whatever the struct held before. The region list comes from the shared region
 * lookup.
 */
#include "runs/run_dialog_record.h"

#include "core/value_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "regions/case_files.h"

namespace runs {

void ReadCaseFields(dao::Database& db, const std::string& caseName, CaseFields& fields) {
  dao::Recordset row = db.OpenSnapshot("SELECT * FROM tblCases WHERE CaseName = ?", {dao::Value(caseName)});
  if (row.Eof()) throw dao::DbError(dao::err::kNoCurrentRecord, "No current record");
  // ToText raises on Null, while NullToEmpty turns it into "". Moving a field from one reader to
  // the other therefore decides whether a Null ends the read.
  const auto required = [&row](const char* field) { return row.Get(field).ToText(); };
  const auto optional = [&row](const char* field) { return modUtilities::NullToEmpty(row.Get(field)); };
  fields.Description = required("Description");
  fields.Comment = optional("Comment");
  fields.Model.ModelName = required("ModelName");
  fields.ModelDesc = required("ModelDesc");
  fields.Model.FIXBOH = optional("FIXBOH");
  fields.Model.FIXBOHRestartFile = optional("FIXBOHRestartFile");
  fields.Model.TimeStep = optional("TimeStep");
  fields.Model.Overlap = optional("Overlap");
  fields.Model.ObjSetting = optional("ObjSetting");
  fields.Model.DiscountSetting = optional("DiscountSetting");
}

std::vector<std::string> RunRegionsOfCase(dao::Database& db, const std::string& caseName) {
  // GetCaseRegions needs this out-argument; its value is not used here.
  bool multiRegion = false;
  return modMultiRegion::GetCaseRegions(db, caseName, false, multiRegion);
}

}  // namespace runs
