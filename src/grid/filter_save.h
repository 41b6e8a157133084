#pragma once
// What the filter save dialog decides: the name and description a filter is saved under, or the
// temporary name of a filter applied without saving it. The dialog window shows it and passes on
// the user's buttons.

#include <string>
#include <vector>

namespace dao {
class Database;
}
namespace ui {
class Prompt;
}

namespace grid {

// The texts of the save dialog for one showing.
struct FilterSaveCaptions {
  std::string window;
  std::string save;
  std::string applyTemp;  // the temporary-apply button, shown only when called from an apply
  bool applyTempVisible = false;
};

class FilterSave {
 public:
  // A saved name has at most this many characters, a description this many.
  static constexpr int kMaxNameLength = 70;
  static constexpr int kMaxDescriptionLength = 90;

  // An invalid name is told through `prompt`.
  explicit FilterSave(ui::Prompt& prompt) : prompt_(prompt) {}

  bool SavePressed() const { return savePressed_; }
  bool ApplyTempPressed() const { return applyTempPressed_; }
  bool FilterNameSelectedFromList() const { return nameSelectedFromList_; }
  const std::string& FilterName() const { return name_; }
  void SetFilterName(const std::string& name) { name_ = name; }
  const std::string& FilterDescription() const { return description_; }
  void SetFilterDescription(const std::string& description) { description_ = description; }

  // Where the names offered come from: the named filters of `db` for Results (results) or for the
  // data modes. Set before every showing; the database outlives it.
  void SetNamedFilterSource(dao::Database& db, bool results) {
    db_ = &db;
    results_ = results;
  }
  // Before the dialog shows: the names of the filters offered in the source's mode, the captions,
  // and both results cleared (so closing the window counts as Cancel).
  void Prepare(bool calledFromApply, bool selectAllPressed, const std::string& componentPlural,
               const std::string& dataModeWord);
  const std::vector<std::string>& Names() const { return names_; }
  const FilterSaveCaptions& Captions() const { return captions_; }

  // The save button with the name box's text, the list entry selected (-1 for none) and the
  // description box's text. False, after a warning, keeps the dialog open.
  bool Save(const std::string& nameText, int selectedIndex, const std::string& descriptionText);
  // The temporary-apply button: the name boxes are not consulted.
  void ApplyTemp();
  void Cancel();

 private:
  ui::Prompt& prompt_;
  dao::Database* db_ = nullptr;
  bool results_ = false;
  std::vector<std::string> names_;
  FilterSaveCaptions captions_;
  std::string componentPlural_;
  std::string dataModeWord_;
  std::string name_;
  std::string description_;
  bool savePressed_ = false;
  bool applyTempPressed_ = false;
  bool nameSelectedFromList_ = false;
};

}  // namespace grid
