/*
 * Keeps the decision of one showing of the save dialog as plain state, without touching a window.
 * Prepare loads the offered names, picks the captions and clears both pressed flags; Save,
 * ApplyTemp or Cancel then records the choice, with at most one flag true afterwards. A refused
 * Save changes none of the stored results, so the user can correct the name and press again.
 */
#include "grid/filter_save.h"

#include <QString>

#include "core/data_modes.h"
#include "platform/dao/database.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace grid {

namespace {

using core::kResults;

// Cuts the decoded text, not its UTF-8 bytes: 70 accented letters pass a limit of 70 although they
// take 140 bytes.
std::string Left(const std::string& text, int characters) {
  return QString::fromStdString(text).left(characters).toStdString();
}

}  // namespace

void FilterSave::Prepare(bool calledFromApply, bool selectAllPressed, const std::string& componentPlural,
                         const std::string& dataModeWord) {
  componentPlural_ = componentPlural;
  dataModeWord_ = dataModeWord;
  names_.clear();
  const std::string modeFlag = results_ ? "FilterResults" : "FilterData";
  // Without a source the list stays empty, and Save then finds no listed name to match.
  if (db_)
    for (dao::Reader rows =
             db_->OpenReader("SELECT FilterName FROM tblFilterNames WHERE " + modeFlag + " = True ORDER BY FilterName");
         rows.Next();)
      names_.push_back(rows.Get(0).TextOr());
  if (calledFromApply && selectAllPressed)
    captions_ = {"Save & Apply Filter with Select All", "Save && Apply with Select All",
                 "Apply As Temp with Select All", true};
  else if (calledFromApply)
    captions_ = {"Save & Apply Filter", "Save && Apply", "Apply As Temp", true};
  else
    captions_ = {"Save Filter", "Save", "", false};
  savePressed_ = false;
  applyTempPressed_ = false;
}

bool FilterSave::Save(const std::string& nameText, int selectedIndex, const std::string& descriptionText) {
  std::string name = Left(nameText, kMaxNameLength);
  // A leading '<' marks the names that ApplyTemp builds, so a saved filter cannot take one of
  // those.
  if (name.empty() || name.front() == '<') {
    prompt_.Say("Please enter a valid Filter Name.", ui::Buttons::OK, ui::Icon::Exclamation, "Invalid Filter Name");
    return false;
  }
  // A typed name that equals a listed one except for case counts as that entry. With "Alpha"
  // listed, "ALPHA" and index -1 give the name "Alpha", reported as selected from the list.
  if (selectedIndex < 0)
    for (size_t i = 0; i < names_.size() && selectedIndex < 0; ++i)
      if (dao::EqualsNoCase(names_[i], name)) selectedIndex = static_cast<int>(i);
  if (selectedIndex >= 0 && selectedIndex < static_cast<int>(names_.size())) name = names_[static_cast<size_t>(selectedIndex)];
  nameSelectedFromList_ = selectedIndex >= 0;
  name_ = name;
  description_ = Left(descriptionText, kMaxDescriptionLength);
  savePressed_ = true;
  applyTempPressed_ = false;
  return true;
}

void FilterSave::ApplyTemp() {
  name_ = "<Temp_" + componentPlural_ + "_" + dataModeWord_ + ">";
  description_ = "Temporary filter for " + componentPlural_ + " in " + dataModeWord_ + " mode.";
  applyTempPressed_ = true;
  savePressed_ = false;
}

void FilterSave::Cancel() {
  savePressed_ = false;
  applyTempPressed_ = false;
}

}  // namespace grid
