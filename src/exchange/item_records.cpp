/*
 * Reads item declarations of an import, tests their components and hands one-line declarations to
 * the item writer. ParseItemRecord and WriteItemDeclaration both send the component through
 * CheckItemComponent, which normalises it in place and logs refusals. A refused component raises
 * ItemError but does not stop the work, so the declaration still carries the item name for later
 * messages. The run supplies the log, the record number, the bad-record count and the model whose
 * flags help choose the admitted letters.
 */
#include "exchange/item_records.h"

#include <exception>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "exchange/item_writer.h"

namespace ListUtils {

namespace {

constexpr const char* kGlobalComponents = "CWS";

// The letters also serve as the list printed in the refusal. For Excel, the model's RATRULEAware
// flag adds "1" to them.
std::string AdmittedComponents(const database::OpenModel& model, bool excelImport) {
  if (!excelImport) return "CDESTWX@5";
  return model.Flags.RATRULEAware ? "CDESTW51" : "CDESTW5";
}

// The size test is needed because find alone would accept "" and a run of letters such as "DE" in
// "CDESTW5".
bool IsOneOf(const std::string& component, std::string_view letters) {
  return component.size() == 1 && letters.find(component) != std::string_view::npos;
}

void LogRefusal(exchange::ImportRun& run, const exchange::ImportRecord& record, const std::string& component,
                const std::string& target, const std::string& admitted) {
  run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) + " contains component " + component +
                               " which is not allowable for " + target + "." + kLineBreak +
                               "Allowable components are: " + QuoteEachCharacter(admitted, '\0'),
                           record.Text);
  ++run.BadRecordCount;
}

}  // namespace

bool CheckItemComponent(exchange::ImportRun& run, std::string& component, std::string_view region,
                        const exchange::ImportRecord& record, bool excelImport) {
  component = modUtilities::UpperCase(modUtilities::TrimBlanks(component));
  const std::string admitted = AdmittedComponents(run.Model, excelImport);
  bool allowed = true;
  if (!IsOneOf(component, admitted) && (excelImport || component != "G")) {
    LogRefusal(run, record, component, excelImport ? "Import Model Data from Excel" : "Import Scenario", admitted);
    allowed = false;
  }
  // Runs even after the first refusal: from Excel, "X" in _GLOBAL fails both tests and logs two
  // entries, while "D" fails just this one.
  if (region == "_GLOBAL" && !IsOneOf(component, kGlobalComponents)) {
    LogRefusal(run, record, component, "importing into _GLOBAL region", kGlobalComponents);
    allowed = false;
  }
  return allowed;
}

void ParseItemRecord(exchange::ImportRun& run, exchange::ItemDeclaration& group, const exchange::ImportRecord& record,
                     bool excelImport, bool libraryColumn) {
  group.ItemError = false;
  // With the library column, field 2 holds the flag, and component, item and description move to
  // fields 3, 4 and 5.
  const int offset = libraryColumn ? 1 : 0;
  if (!record.HoldsFields(4 + offset)) {
    run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) + " has wrong number of arguments",
                             record.Text);
    ++run.BadRecordCount;
    group.ItemError = true;
    group.Item = record.Field(3 + offset);
    return;
  }
  group.Component = record.Field(2 + offset);
  // Parsing goes on after a refusal, so the item and description are filled in for later messages.
  if (!CheckItemComponent(run, group.Component, group.Region, record, excelImport)) group.ItemError = true;
  group.Item = modUtilities::TrimBlanks(record.Field(3 + offset));
  group.Description = modUtilities::TrimBlanks(record.Field(4 + offset));
  if (group.Description.empty()) group.Description = "Description missing for " + group.Item + " in region " + group.Region;
  if (libraryColumn) group.LibraryTechnology = modUtilities::TrimBlanks(record.Field(2)) == "Y";
}

// The record comes by value, so upper-casing field 2 leaves the caller's record as it was.
void WriteItemDeclaration(exchange::ImportRun& run, std::string_view region, exchange::ImportRecord record,
                          bool excelImport) {
  // "u" is the unit component's "U".
  record.SetField(2, modUtilities::UpperCase(record.Field(2)));
  exchange::ItemDeclaration declaration;
  try {
    declaration = CheckItemDeclarationRecord(run, region, record);
  } catch (const std::exception& error) {
    run.RejectRecord(record, core::ErrorOf(error).description);
    return;
  }
  // The flag is raised here but not cleared, so an error found by the record check survives.
  if (!CheckItemComponent(run, declaration.Component, region, record, excelImport)) declaration.ItemError = true;
  declaration.LibraryTechnology = false;
  declaration.CommentLineCount = 0;
  // With augment false, the writer honours the error flags.
  modNewImportExcel::ProcessScenarioThisItemsInfoNew(run, false, declaration);
}

}  // namespace ListUtils
