/*
 * Raises the maximum length of scenario and case names across a database's tables.
 * IncreaseScenarioAndCaseNameLength runs the scenario pass and then the case pass inside one
 * transaction, so both widths change or neither does. Each pass widens the key column, follows the
 * database's relations to the columns joined to it, and then works through fixed lists of tables
 * that those relations do not cover. The passes report failure by a false result and a text, and
 * the caller does the rollback and tells the user.
 */
#include "database/name_widening.h"

#include <array>
#include <vector>

#include "core/error_text.h"
#include "database/error_words.h"
#include "database/schema_queries.h"
#include "platform/dao/nocase.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

namespace {

struct Column {
  const char* table;
  const char* field;
};

// The relations from a data table to its comment table; the comment table's scenario names are
// widened when the relation exists.
struct CommentRelation {
  const char* name;
  const char* primaryTable;
  const char* foreignTable;
};
// These relations start from a data table, not from tblScenarios, so the walk over the key's
// relations does not reach the comment tables through them.
constexpr std::array<CommentRelation, 3> kCommentRelations = {{
    {"tblSetstblItemsComments", "tblSets", "tblItemsComments"},
    {"tblTDatatblTDataComments", "tblTData", "tblTDataComments"},
    {"tblTIDDatatblTIDDataComments", "tblTIDData", "tblTIDDataComments"},
}};

// Resized without asking whether the tables exist, so a table that some databases lack belongs in
// the optional list instead.
constexpr std::array<Column, 8> kScenarioWorkColumns = {{
    {"tblInputCommoditiesTemp", "ScenarioName"},
    {"tblOutputCommoditiesTemp", "ScenarioName"},
    {"tblTDataTemp", "ScenarioName"},
    {"tblTIDDataTemp", "ScenarioName"},
    {"tblTDataENV_ENTDetailedInputTemp", "ScenarioName"},
    {"tblTDataENV_ENTDetailedOutputTemp", "ScenarioName"},
    {"tblTDataENV_ENTSummaryInputTemp", "ScenarioName"},
    {"tblTDataENV_ENTSummaryOutputTemp", "ScenarioName"},
}};

// Widened only where the database has them. The process topology check fills the last three
// per scenario, so they take the scenario names' width too.
constexpr std::array<Column, 8> kScenarioOptionalColumns = {{
    {"tblTIMESToOperatorParameterTDataTemp", "ScenarioName"},
    {"tblTIMESToOperatorParameterTIDDataTemp", "ScenarioName"},
    {"tblImportFromExcelFiles", "ScenarioName"},
    {"tblImportFromExcelSettings", "ScenarioName"},
    {"tblTradeProcessAttributes", "ScenarioName"},
    {"tblProcessesTemp", "ScenarioName"},
    {"tblProcessIOCommOrPCGTemp", "ScenarioName"},
    {"tblProcessTrueCGTemp", "ScenarioName"},
}};

// The column ScenarioOrCaseName is widened in the case pass; the scenario pass alone leaves it as
// it was.
constexpr std::array<Column, 5> kCaseWorkColumns = {{
    {"tblBatchesCases", "CaseName"},
    {"tblCasesMilestoneYears", "CaseName"},
    {"tblItemsFilterApplyTemp", "ScenarioOrCaseName"},
    {"tblTIDResultsTemp", "CaseName"},
    {"tblTResultsTemp", "CaseName"},
}};

// The label is optional: an empty one is skipped, so the passes can report progress without
// testing for it.
void Show(const ProgressLabel& label, const std::string& text) {
  if (label) label(text);
}

// Such relations are left out of the walk, and a table joined to the key only through one of them
// is not widened by it. The test is case-sensitive, unlike the table name comparisons here.
bool IsLibraryLink(const dao::RelationDef& relation) {
  return relation.name.find("TechnologyLibrary") != std::string::npos;
}

// Widens the key column of `keyTable` and, in every table related to it, the fields joined to it.
void WidenKeyAndRelatedColumns(dao::Database& db, const char* keyTable, const char* keyField, int length,
                               const ProgressLabel& label) {
  // The matching relations are copied before the first resize, so the loop below does not depend
  // on the database's relation list while tables are being altered.
  std::vector<dao::RelationDef> related;
  for (const dao::RelationDef& relation : db.Relations())
    if (!IsLibraryLink(relation) && dao::EqualsNoCase(relation.primaryTable, keyTable)) related.push_back(relation);
  // The key goes first, so a joined column does not become wider than the key it refers to.
  db.ResizeTextField(keyTable, keyField, length);
  for (const dao::RelationDef& relation : related) {
    Show(label, "Increasing MaxLen for " + std::string(keyField) + " in table " + relation.foreignTable + "...");
    // Primary and foreign fields pair up by index, and the foreign name may differ. For primary
    // fields (ScenarioName, Parameter) and foreign fields (Scen, Param), only Scen is widened,
    // because only index 0 matches the key field.
    for (size_t i = 0; i < relation.primaryFields.size(); ++i)
      if (dao::EqualsNoCase(relation.primaryFields[i], keyField))
        db.ResizeTextField(relation.foreignTable, relation.foreignFields[i], length);
  }
}

template <size_t N>
void WidenColumns(dao::Database& db, const std::array<Column, N>& columns, int length, bool onlyWhereTheyExist) {
  for (const Column& column : columns)
    if (!onlyWhereTheyExist || basGlob::TableExists(db, column.table))
      db.ResizeTextField(column.table, column.field, length);
}

// Name and both tables must agree; a relation that has the name but joins other tables does not
// cause a comment table to be widened.
bool IsCommentRelation(const dao::RelationDef& relation, const CommentRelation& comment) {
  return dao::EqualsNoCase(relation.name, comment.name) &&
         dao::EqualsNoCase(relation.primaryTable, comment.primaryTable) &&
         dao::EqualsNoCase(relation.foreignTable, comment.foreignTable);
}

std::string PassErrorText(const char* procedure, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return "Unexpected error in modDatabase::" + std::string(procedure) + ": " + std::to_string(info.number) + "  " +
         info.description;
}

// The width a new database keeps when its widening fails.
std::string KeptWidthLine(const dao::Database& db) {
  // Read from the database rather than assumed, since the width depends on what the new database
  // started with. If the read fails, the width stays blank and the rest of the message is still
  // shown.
  std::string width;
  try {
    width = std::to_string(db.FieldSize("tblScenarios", "ScenarioName"));
  } catch (const dao::DbError&) {
  }
  return "The New Database should be usable but will have Scenario and Case Name Maximum Length of " + width + ".";
}

}  // namespace

// Opens no transaction of its own: a failure halfway leaves the columns done so far widened until
// the caller rolls back.
bool IncreaseScenarioNameMaxLen(dao::Database& db, int length, std::string& errorText, const ProgressLabel& label) {
  errorText.clear();
  try {
    // Recorded before any column changes, then used after the key walk. A flag once set stays set
    // while the remaining relations are compared.
    std::array<bool, kCommentRelations.size()> commentRelationFound{};
    for (const dao::RelationDef& relation : db.Relations())
      for (size_t i = 0; i < kCommentRelations.size(); ++i)
        commentRelationFound[i] = commentRelationFound[i] || IsCommentRelation(relation, kCommentRelations[i]);

    WidenKeyAndRelatedColumns(db, "tblScenarios", "ScenarioName", length, label);
    // A database without the relation skips its comment table, which therefore need not exist.
    for (size_t i = 0; i < kCommentRelations.size(); ++i)
      if (commentRelationFound[i]) db.ResizeTextField(kCommentRelations[i].foreignTable, "ScenarioName", length);
    WidenColumns(db, kScenarioWorkColumns, length, false);
    WidenColumns(db, kScenarioOptionalColumns, length, true);
    Show(label, "Increased MaxLen for ScenarioName in appropriate tables");
    return true;
  } catch (const std::exception& e) {
    errorText = PassErrorText("IncreaseScenarioNameMaxLen", e);
    return false;
  }
}

// Follows the same contract as the scenario pass, but with neither comment tables nor an optional
// list.
bool IncreaseCaseNameMaxLen(dao::Database& db, int length, std::string& errorText, const ProgressLabel& label) {
  errorText.clear();
  try {
    WidenKeyAndRelatedColumns(db, "tblCases", "CaseName", length, label);
    WidenColumns(db, kCaseWorkColumns, length, false);
    Show(label, "Increased MaxLen for CaseName in appropriate tables");
    return true;
  } catch (const std::exception& e) {
    errorText = PassErrorText("IncreaseCaseNameMaxLen", e);
    return false;
  }
}

bool IncreaseScenarioAndCaseNameLength(ui::Prompt& prompt, dao::Database& db, int length, const ProgressLabel& label,
                                       bool newDatabase) {
  std::string errorText;
  try {
    dao::TransactionGuard transaction(db);
    bool widened = false;
    {
      // The inner block ends the busy cursor before a message box can open.
      ui::BusyCursor busy(prompt);
      // The case pass is skipped once the scenario pass fails. That also preserves the error text,
      // which the case pass would clear on entry.
      widened = IncreaseScenarioNameMaxLen(db, length, errorText, label) &&
                IncreaseCaseNameMaxLen(db, length, errorText, label);
    }
    if (widened) {
      transaction.Commit();
      // A new database is widened silently, since the message speaks of closing and reopening a
      // database already in use.
      if (!newDatabase) {
        const std::string done =
            "This ZORVEL database now has Scenario and Case Name MaxLen of " + std::to_string(length) + ".";
        Show(label, done);
        ShowInformation(prompt,
                        done +
                            "\n\nPlease wait while the database is closed and then re-opened to make these "
                            "facilities available.",
                        "Database updated Scenario and Case Name MaxLen increased");
      }
      return true;
    }
    // Undone before the messages below, so that the width they quote for a new database is the one
    // it really keeps.
    transaction.Rollback();
  } catch (const std::exception& e) {
    // The passes turn their own exceptions into a false result, so what arrives here comes from
    // the steps around them, such as the commit or the rollback. The transaction guard has already
    // gone out of scope when this handler runs.
    if (newDatabase)
      core::ShowWarning(
          prompt, "Unexpexted error creating the New Database in modDatabase::IncreaseScenarioAndCaseNameLength - " +
                      NumberAndDescription(e) + "\n" + KeptWidthLine(db) + "\nPlease contact Veltrane!");
    else
      core::ShowWarning(prompt, "modDatabase::IncreaseScenarioAndCaseNameLength - unexpected error " +
                                    NumberAndDescription(e) + ". Please contact Veltrane!");
    return false;
  }
  // Reached only when a pass returned false and the rollback succeeded; errorText then holds the
  // message of the pass that failed.
  if (newDatabase) {
    core::ShowWarning(
        prompt, "Unexpected error creating the New Database in modDatabase::IncreaseScenarioAndCaseNameLength - " +
                    errorText + "\n" + KeptWidthLine(db) + "\nPlease contact Veltrane!");
  } else {
    Show(label, "Abnormal exit from IncreaseScenarioAndCaseNameLength - Scenario and Case Name MaxLen are unchanged.");
    core::ShowWarning(prompt, "Abnormal exit from modDatabase::IncreaseScenarioAndCaseNameLength - " + errorText +
                                  " Please contact Veltrane!");
  }
  return false;
}

}  // namespace modDatabase
