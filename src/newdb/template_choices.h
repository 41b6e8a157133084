#pragma once
// The kinds of TIMES database the new-database dialog offers, the templates they stand for, and
// the file boxes of the template and the new file.

#include <array>
#include <optional>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace newdb {

struct ModelChoice {
  const char* caption;
  const char* templateFile;  // in the program folder; nullptr: a file the user picks
  bool isLibraryDatabase;
};

inline constexpr std::array<ModelChoice, 5> kModelChoices = {{
    {"TIMESv6 - Max. Item Length = 16", "TemplateTIMESMultiV6.mdb", false},
    {"TIMESv6 - Max. Item Length = 24", "TemplateTIMESMultiV6-24.mdb", false},
    {"TIMESv6 Library Region - Max. Item Length = 16", "TemplateTIMESMultiV6-Library.mdb", true},
    {"TIMESv6 Library Region - Max. Item Length = 24", "TemplateTIMESMultiV6-Library-24.mdb", true},
    {"Other...", nullptr, false},
}};
inline constexpr int kDefaultModelChoice = 2;
// The library template of 24-character names, chosen for a model with longer names than 16.
inline constexpr int kWideLibraryModelChoice = 3;
inline constexpr int kNarrowItemLength = 16;

// The template versions of the other family's dialog.
inline constexpr std::array<ModelChoice, 3> kOtherFamilyModelChoices = {{
    {"FLEXTS MARKAL", "TemplateV6FlexTS.mdb", false},
    {"FLEXTS MARKAL, Rule-based Constraints", "TemplateV6FlexTSRatRule.mdb", false},
    {"Other...", nullptr, false},
}};
inline constexpr int kDefaultOtherFamilyModelChoice = 1;

// The width of item names in the template's tblITEMS.Item.
int TemplateItemWidth(const std::string& templatePath);

// The template of a model-list entry: the entry's file in the program folder, which also sets
// `isLibraryDatabase`; for "Other..." the file chosen in an open-file box, `isLibraryDatabase`
// kept. Nothing when that box is cancelled.
std::optional<std::string> ChooseTemplate(ui::Prompt& prompt, int choice, bool& isLibraryDatabase);
// The same for the other family's versions; "Other..." proposes the rule-based template.
std::optional<std::string> ChooseOtherFamilyTemplate(ui::Prompt& prompt, int choice);

// The new database's file, chosen in a save-file box in the family's databases folder that proposes
// the description as its name; used as chosen, without an extension added. Nothing when cancelled.
std::optional<std::string> ChooseNewDatabaseFile(ui::Prompt& prompt, const core::FamilyConstants& family,
                                                 const std::string& description);

// The longest description the dialogs' description box takes: the open model's description width of
// scenarios, 0 (no limit) while no model is open (`openModel` null).
int DescriptionLimitOfOpenModel(const database::OpenModel* openModel);

// The width of scenario descriptions in the template, which the new database's BASE keeps; 0 when
// the file cannot be read (its failure is then the creation's).
int TemplateDescriptionWidth(const std::string& templatePath);
// The same for a model-list entry's template in the program folder; 0 for "Other...".
int DescriptionLimitOfChoice(int choice);
// The warning of a description longer than the chosen template takes.
std::string DescriptionTooLongText(int width, const std::string& templatePath);

}  // namespace newdb
