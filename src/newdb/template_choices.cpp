/*
 * Turns an entry number of the new-database dialogs into a template path and reads text widths
 * from the templates. A table entry without a file name leads to an open-file box, the others
 * straight to the program folder. Nothing is kept between calls: a template's width is read
 * through a database opened read-only for that one call.
 */
#include "newdb/template_choices.h"

#include <exception>

#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"

namespace newdb {

namespace {

const std::vector<std::string> kDatabaseFilters = {"Access Database (*.mdb)|*.mdb", "All Files (*.*)|*"};

// The open-file box of "Other...", proposing the template's name in the program folder.
std::optional<std::string> PickTemplate(ui::Prompt& prompt, const char* proposedName) {
  ui::FileDialog box;
  box.title = "Select ZORVEL Database Template";
  box.folder = folders::ProgramRoot();
  box.fileName = proposedName;
  box.filters = kDatabaseFilters;
  box.refuseReadOnly = true;
  return prompt.OpenFile(box);
}

}  // namespace

// A number outside the table, -1 included, throws std::out_of_range from `at`, since the cast
// makes a negative number a huge index.
std::optional<std::string> ChooseTemplate(ui::Prompt& prompt, int choice, bool& isLibraryDatabase) {
  const ModelChoice& model = kModelChoices.at(static_cast<size_t>(choice));
  if (!model.templateFile) return PickTemplate(prompt, "TemplateTIMESMultiV6.mdb");
  isLibraryDatabase = model.isLibraryDatabase;
  return folders::ProgramPath(model.templateFile);
}

// Entry 2 has no file, so its box proposes the file of entry 1, TemplateV6FlexTSRatRule.mdb. The
// default entry must therefore keep a file name.
std::optional<std::string> ChooseOtherFamilyTemplate(ui::Prompt& prompt, int choice) {
  const ModelChoice& model = kOtherFamilyModelChoices.at(static_cast<size_t>(choice));
  if (!model.templateFile)
    return PickTemplate(prompt, kOtherFamilyModelChoices[kDefaultOtherFamilyModelChoice].templateFile);
  return folders::ProgramPath(model.templateFile);
}

std::optional<std::string> ChooseNewDatabaseFile(ui::Prompt& prompt, const core::FamilyConstants& family,
                                                 const std::string& description) {
  ui::FileDialog box;
  box.title = "New Database";
  box.folder = folders::ProgramPath(family.DefaultDatabasesFolder);
  box.fileName = description;
  box.filters = kDatabaseFilters;
  box.confirmCreate = true;
  return prompt.SaveFile(box);
}

// Errors reach the caller here, whereas TemplateDescriptionWidth turns them into 0.
int TemplateItemWidth(const std::string& templatePath) {
  return static_cast<int>(dao::Database::Open(templatePath, dao::OpenMode::ReadOnly)->FieldSize("tblITEMS", "Item"));
}

int TemplateDescriptionWidth(const std::string& templatePath) {
  try {
    return static_cast<int>(
        dao::Database::Open(templatePath, dao::OpenMode::ReadOnly)->FieldSize("tblScenarios", "Description"));
  } catch (const std::exception&) {
    return 0;
  }
}

// The range is checked before the table is read, so a choice of -1 gives 0 instead of the
// exception that ChooseTemplate raises. Entry 4, "Other...", also gives 0.
int DescriptionLimitOfChoice(int choice) {
  if (choice < 0 || choice >= static_cast<int>(kModelChoices.size())) return 0;
  const char* templateFile = kModelChoices[static_cast<size_t>(choice)].templateFile;
  return templateFile ? TemplateDescriptionWidth(folders::ProgramPath(templateFile)) : 0;
}

std::string DescriptionTooLongText(int width, const std::string& templatePath) {
  return "The description is longer than the " + std::to_string(width) + " characters that the template '" +
         templatePath + "' takes. Please shorten it.";
}

int DescriptionLimitOfOpenModel(const database::OpenModel* openModel) {
  return openModel ? openModel->DescriptionWidths[0] : 0;
}

}  // namespace newdb
