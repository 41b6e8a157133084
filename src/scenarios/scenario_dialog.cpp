/*
 * Decides what the scenario dialog shows, when OK is possible and what OK writes. BeforeShow keeps
 * the model, the mode and the source scenario's stored texts; EnableOK and cmdOK_Click compare the
 * boxes with them, so BeforeShow has to come first, and cmdOK_Click also needs its model pointer.
 * OK checks the name and description, writes the scenario's row and then carries a rename or a
 * copy into the dependent tables, in one transaction. The result fields report success only after
 * the commit.
 */
#include "scenarios/scenario_dialog.h"

#include <exception>
#include <stdexcept>

#include "core/error_text.h"
#include "core/name_box_rule.h"
#include "core/text_helpers.h"
#include "database/sql_lookups.h"
#include "platform/dao/nocase.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"
#include "regions/scenario_copy.h"
#include "trade/trade_services.h"

namespace scenarios {

namespace {

// Thrown when a step has shown its own message: OK rolls back without a second one.
struct AlreadyReported : std::runtime_error {
  AlreadyReported() : std::runtime_error("already reported") {}
};

// A null field gives the empty text. The result is trimmed because the opening values are later
// compared with trimmed box texts.
std::string ScenarioField(dao::Database& db, const std::string& scenario, const char* field) {
  const dao::Value value = basGlob::LookupValue(db, "tblSCENARIOS", "ScenarioName", dao::Value(scenario), field);
  return modUtilities::TrimBlanks(value.IsNullOrEmpty() ? std::string() : value.ToText());
}

// A lookup that matches no row gives the empty text.
bool ScenarioHas(dao::Database& db, const char* field, const std::string& value) {
  const dao::Value found = basGlob::LookupValue(db, "tblSCENARIOS", field, dao::Value(value), field);
  return !found.IsNullOrEmpty() && !found.ToText().empty();
}

// These two names have a fixed meaning elsewhere, for instance in the delete command, which
// refuses them, so Edit locks the name box for them.
bool IsReservedScenario(const std::string& name) {
  const std::string upper = modUtilities::UpperCase(name);
  return upper == "BASE" || upper == "_DELETED";
}

// Every column of the table but ScenarioName, quoted, each after ", ".
std::string OtherColumns(dao::Database& db, const char* table) {
  // Taken from the table's definition, so a column added to the table is copied without a change
  // here. The leading ", " lets the text follow directly after the first column of a list.
  std::string columns;
  for (const dao::FieldDef& field : db.GetTableDef(table).fields)
    if (!dao::EqualsNoCase(field.name, "ScenarioName")) columns += ", " + dao::QuoteIdent(field.name);
  return columns;
}

}  // namespace

std::optional<std::string> ScenarioNameRefusal(const std::string& name, int width) {
  return core::NameBoxRefusal("scenario name", name, static_cast<size_t>(width));
}

// A defined size of 0 or less gives 100; a positive size is used as it is, even below 100.
int ScenarioDescriptionWidth(const database::OpenModel& model) {
  constexpr int kSmallestDescriptionWidth = 100;
  return model.DescriptionWidths[0] > 0 ? model.DescriptionWidths[0] : kSmallestDescriptionWidth;
}

std::optional<std::string> ScenarioDescriptionRefusal(const database::OpenModel& model,
                                                      const std::string& description) {
  return core::BoxWidthRefusal("scenario description", description,
                               static_cast<size_t>(ScenarioDescriptionWidth(model)));
}

ScenarioDialogOpening ScenarioDialogLogic::BeforeShow(database::OpenModel& model, ScenarioDialogMode nMode,
                                                      const std::string& sScenario, const std::string& sDescription) {
  model_ = &model;
  mode_ = nMode;
  // Set again at each opening, so a dialog object that is used twice does not report the success
  // of its former run.
  m_bCancelled = true;
  dao::Database& db = database::DatabaseOf(model);
  openingName_ = ScenarioField(db, sScenario, "ScenarioName");
  openingDescription_ = ScenarioField(db, sScenario, "Description");
  openingComment_ = ScenarioField(db, sScenario, "Comment");
  const std::string source = "\n" + openingName_ + ": " + openingDescription_;

  ScenarioDialogOpening opening;
  switch (nMode) {
    case ScenarioDialogMode::New:
      opening.caption = "New Scenario";
      opening.title = "Enter name, description and optional comment for the new scenario";
      opening.boxes = {sScenario, sDescription, ""};
      break;
    case ScenarioDialogMode::Edit:
      opening.caption = "Edit Scenario";
      opening.nameEnabled = !IsReservedScenario(openingName_);
      opening.title = (opening.nameEnabled ? "Edit name, description or comment for scenario"
                                           : "Edit description or comment for scenario") +
                      source;
      opening.boxes = {openingName_, openingDescription_, openingComment_};
      break;
    case ScenarioDialogMode::Copy:
      opening.caption = "Copy Scenario";
      opening.title = "Enter new name and description and optional comment for copy of scenario" + source;
      // The boxes start with the source's own name and description, so EnableOK keeps OK off until
      // both have been changed. A source comment is kept below a line that names its scenario;
      // without one the box stays empty.
      opening.boxes = {openingName_, openingDescription_,
                       openingComment_.empty() ? std::string()
                                               : "(Copy of comment for Scenario " + openingName_ + " follows) \n" +
                                                     openingComment_};
      break;
  }
  return opening;
}

bool ScenarioDialogLogic::EnableOK(const ScenarioBoxes& boxes) const {
  if (boxes.name.empty() || boxes.description.empty()) return false;
  // The opening description was trimmed when read, so a blank added at its end does not count as a
  // change.
  const std::string description = modUtilities::TrimBlanks(boxes.description);
  switch (mode_) {
    case ScenarioDialogMode::Edit:
      return description != openingDescription_ || boxes.name != openingName_ || boxes.comment != openingComment_;
    case ScenarioDialogMode::Copy:
      return description != openingDescription_ && boxes.name != openingName_;
    case ScenarioDialogMode::New:
      break;
  }
  return true;
}

ScenarioOkOutcome ScenarioDialogLogic::cmdOK_Click(ui::Prompt& prompt, const ScenarioBoxes& boxes) {
  const std::string name = modUtilities::TrimBlanks(boxes.name);
  // "2020" is refused and "A2020" passes. The check comes before the lookups and applies in each
  // mode, so an edit of a scenario with such a name is refused too.
  if (dao::Value(name).IsNumeric()) {
    prompt.Say("A Scenario Name that comprises only numeric characters is not allowed! Please change the Scenario "
               "Name.",
               ui::Buttons::OK, ui::Icon::Exclamation);
    return {false, ScenarioBox::Name};
  }
  const std::string description = modUtilities::TrimBlanks(boxes.description);
  const bool edit = mode_ == ScenarioDialogMode::Edit;
  // In Edit a text that differs from its own stored one at most in letter case is not looked up,
  // as the lookup could find the scenario itself. Changing "Low" to "LOW" thus leaves the name as
  // stored, while a description changed in the same way is still written. New and Copy look up
  // both.
  const bool newName = !edit || !dao::EqualsNoCase(name, openingName_);
  const bool newDescription = !edit || !dao::EqualsNoCase(description, openingDescription_);
  if (newName && ScenarioHas(database::DatabaseOf(*model_), "ScenarioName", name)) {
    prompt.Say("This Name is already being used.\nEnter another Name.", ui::Buttons::OK, ui::Icon::Information);
    return {false, ScenarioBox::Name};
  }
  if (newDescription && ScenarioHas(database::DatabaseOf(*model_), "Description", description)) {
    prompt.Say("This Description is already being used.\nEnter another Description.", ui::Buttons::OK,
               ui::Icon::Information);
    return {false, ScenarioBox::Description};
  }

  try {
    dao::TransactionGuard transaction(database::DatabaseOf(*model_));
    // The scenario's row goes first because the steps after it build on it: a copy adds rows under
    // the new name, and a rename has the cascades carry the related rows before the tables outside
    // them follow.
    WriteScenario(name, description, boxes.comment, newName);
    if (edit && newName) RenameOutsideCascades(prompt, name);
    if (mode_ == ScenarioDialogMode::Copy) CopyScenarioRows(name);
    transaction.Commit();
  } catch (const AlreadyReported&) {
    // This handler must stand before the general one, since AlreadyReported is a std::exception
    // too and would otherwise bring a second message. Both leave by way of the rollback, and the
    // empty outcome keeps the dialog open without moving the focus.
    return {};
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("frmScenario::cmdOK_Click", error));
    return {};
  }
  // Without a rename the stored name is returned, not the typed spelling, so callers can find the
  // scenario under it.
  m_sNewScenario = newName ? name : openingName_;
  m_bCancelled = false;
  return {true, ScenarioBox::None};
}

void ScenarioDialogLogic::WriteScenario(const std::string& name, const std::string& description,
                                        const std::string& comment, bool writeName) {
  dao::Database& db = database::DatabaseOf(*model_);
  // New and Copy both add a row; they differ only in what cmdOK_Click does afterwards.
  if (mode_ != ScenarioDialogMode::Edit) {
    db.Execute("INSERT INTO tblSCENARIOS (ScenarioName, Description, Comment) VALUES (?, ?, ?)",
               {dao::Value(name), dao::Value(description), dao::Value(comment)});
    return;
  }
  // Changing the key carries the scenario's rows of the related tables by their cascades.
  if (writeName)
    db.Execute("UPDATE tblSCENARIOS SET ScenarioName = ?, Description = ?, Comment = ? WHERE ScenarioName = ?",
               {dao::Value(name), dao::Value(description), dao::Value(comment), dao::Value(openingName_)});
  else
    db.Execute("UPDATE tblSCENARIOS SET Description = ?, Comment = ? WHERE ScenarioName = ?",
               {dao::Value(description), dao::Value(comment), dao::Value(openingName_)});
}

// The related tables follow the changed key by themselves; these hold the scenario name without a
// cascade and would keep the old one. A failure throws, so the rename already made is rolled back
// as well.
void ScenarioDialogLogic::RenameOutsideCascades(ui::Prompt& prompt, const std::string& name) {
  dao::Database& db = database::DatabaseOf(*model_);
  if (!modTradeProcessTIMES::UpdateScenarioNameInTblTradeProcessAttributes(prompt, db, openingName_, name))
    throw AlreadyReported();
  if (!model_->Flags.ExcelImportSettings) return;
  for (const char* table : {"tblImportFromExcelSettings", "tblImportFromExcelFiles"})
    db.Execute(std::string("UPDATE ") + table + " SET ScenarioName = ? WHERE ScenarioName = ?",
               {dao::Value(name), dao::Value(openingName_)});
}

// Each step reads the rows of the source, openingName_, and adds them under `name`; the source
// keeps its own. The import settings follow only if the model has them.
void ScenarioDialogLogic::CopyScenarioRows(const std::string& name) {
  const database::OpenModel& model = *model_;
  dao::Database& db = database::DatabaseOf(model);
  basGlob::CopyScenarioTblSets(db, openingName_, name);
  basGlob::CopyScenarioItemsComments(db, openingName_, name);
  basGlob::CopyScenarioTIDDataRows(db, openingName_, name);
  basGlob::CopyScenarioTIDDataComments(db, openingName_, name);
  basGlob::CopyScenarioTDataRows(model, openingName_, name);
  basGlob::CopyScenarioTDataComments(db, openingName_, name);
  if (!model.Flags.ExcelImportSettings) return;
  for (const char* table : {"tblImportFromExcelSettings", "tblImportFromExcelFiles"}) {
    const std::string columns = OtherColumns(db, table);
    // For columns A and B this inserts into (ScenarioName, "A", "B") the result of SELECT ?, "A",
    // "B". Using one text for both lists keeps the columns paired. The first parameter is the new
    // name, the second the source.
    db.Execute(std::string("INSERT INTO ") + table + " (ScenarioName" + columns + ") SELECT ?" + columns + " FROM " +
                   table + " WHERE ScenarioName = ?",
               {dao::Value(name), dao::Value(openingName_)});
  }
}

}  // namespace scenarios
