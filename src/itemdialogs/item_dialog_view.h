#pragma once
// What an item dialog's OK reads from and puts back into its window, so that the checks run
// without one.

#include <string>

namespace processes {

// The controls a step puts the focus on.
enum class OkControl { txtName, txtDescription, tvSets, cboTechActUnits, cboTechCapUnits, txtCapUnitValue };

class ItemDialogView {
 public:
  virtual ~ItemDialogView() = default;
  virtual std::string NameText() const = 0;  // txtName
  virtual void SetNameText(const std::string& text) = 0;
  virtual std::string DescriptionText() const = 0;  // txtDescription
  virtual void SetDescriptionText(const std::string& text) = 0;
  virtual std::string RegionText() const = 0;   // cboRegion
  virtual std::string CommentText() const = 0;  // txtComment
  // The tab strip shows the tab (the process dialog's 0 "Set Memberships, Units", 1 "I/O Commodities").
  virtual void ShowTab(int index) = 0;
  // The control takes the focus when it is enabled and visible.
  virtual void FocusControl(OkControl control) = 0;
};

}  // namespace processes
