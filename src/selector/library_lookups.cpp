/*
 * Answers single questions about items, operator parameters and set flags with at most one query
 * per call, and keeps no state between calls. A missing row is an ordinary answer for the two
 * library tests, while GetOperatorParam warns the user about it.
 */
#include "selector/library_lookups.h"

#include "core/error_text.h"
#include "platform/dao/recordset.h"
#include "regions/region_collections.h"
#include "selector/applicability.h"

namespace selector {

bool ExistsInLibraryRegion(dao::Database& db, const std::string& item, const std::string& region) {
  // Without this exit an item of the library region would find its own row and count as its own
  // namesake.
  if (region == modMultiRegion::kLibraryRegion) return false;
  return !db.Scalar("SELECT 1 FROM tblITEMS WHERE (Item = ?) AND (Region = ?)",
                    {dao::Value(item), dao::Value(modMultiRegion::kLibraryRegion)})
              .IsEmpty();
}

bool IsLibraryChildItem(dao::Database& db, const std::string& item, const std::string& region,
                        const std::string& component) {
  if (region == modMultiRegion::kLibraryRegion) return false;
  // Stricter than ExistsInLibraryRegion: the join also asks for a BASE row in tblSETS, so an item
  // declared only in another scenario gives false.
  return !db.Scalar(
                "SELECT 1 FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND "
                "(tblITEMS.Region = tblSETS.Region) WHERE (tblITEMS.Item = ?) AND (tblITEMS.Region = ?) AND "
                "(tblITEMS.Component = ?) AND (tblSETS.ScenarioName = 'BASE')",
                {dao::Value(item), dao::Value(modMultiRegion::kLibraryRegion), dao::Value(component)})
              .IsEmpty();
}

dao::Value GetOperatorParam(ui::Prompt& prompt, dao::Database& db, std::string_view field,
                            const std::string& operatorParameter) {
  dao::Recordset row = db.OpenSnapshot("SELECT * FROM tblMapOperatorParamsToTIMESParams WHERE (OperatorParameter = ?)",
                                       {dao::Value(operatorParameter)});
  if (row.Eof()) {
    core::ShowWarning(prompt, "Error in CSelector::GetOperatorParam. Please contact Veltrane!");
    return dao::Value();
  }
  // The query reads every column, so the caller can choose the field by name.
  return row.Get(field);
}

bool IsInSetSRCENCP(dao::Database& db, std::int32_t groupFlags) {
  const dao::Value srcencp = db.Scalar("SELECT Flag FROM tblGROUPS WHERE Component = 'T' AND [Group] = 'SRCENCP'");
  return (groupFlags & SetWordOf(srcencp)) > 0;
}

}  // namespace selector
