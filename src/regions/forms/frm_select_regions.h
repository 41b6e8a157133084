#pragma once
// The region picker: the one modal check-list through which the user ticks regions (and, for a
// case's files, the name "TRADE"). The caller fills it, may pre-tick names and set the captions,
// shows it, and then reads OKPressed and, after OK, RegionsSelected.
//
// The object lives as long as its caller keeps it; its window is made when a member first needs
// it and destroyed when it closes (OK, Cancel or the close box). What the object holds outlives the
// window: OKPressed, RegionsSelected, the read-only mode and the counts. A new window starts from
// the design captions "Select Regions" and "Select Region(s) from ListView".

#include <QPointer>

#include <string>
#include <vector>

#include "regions/region_picker.h"

class QDialog;
namespace ui {
class Prompt;
}

class frmSelectRegions {
 public:
  frmSelectRegions();
  ~frmSelectRegions();
  frmSelectRegions(const frmSelectRegions&) = delete;
  frmSelectRegions& operator=(const frmSelectRegions&) = delete;

  void SetListViewItemCheckDisabled(bool disabled) { picker_.ListViewItemCheckDisabled = disabled; }
  bool ListViewItemCheckDisabled() const { return picker_.ListViewItemCheckDisabled; }
  bool AllRegionsSelected() const { return picker_.AllRegionsSelected(); }
  bool NoRegionsSelected() const { return picker_.NoRegionsSelected(); }
  // True when anything is ticked, not the number ticked.
  bool NumberRegionsSelected() const { return picker_.NumberRegionsSelected(); }
  bool OKPressed() const { return picker_.OKPressed(); }
  const dao::KeyedCollection<std::string>& RegionsSelected() const { return picker_.RegionsSelected(); }

  // First: empties the list and offers the names, each with its region picture in `db` (TIMES
  // family only).
  void PopulateLV(dao::Database& db, bool timesFamily, const std::vector<std::string>& regions);
  void SelectAllRegions();
  // Pre-ticks the listed names among `regions`; the last one becomes the highlighted entry.
  void SelectRegions(const std::vector<std::string>& regions);
  void SetDescription(const std::string& text);  // the frame's caption
  void SetOperation(const std::string& text);    // the window's caption

  // Shows the window modally at its remembered place; returns when it has closed. The read-only
  // message speaks through `prompt`.
  void Show(ui::Prompt& prompt);

  // The window while one exists, else null.
  QDialog* Window() const;

 private:
  class View;
  View& EnsureWindow();

  regions::RegionPicker picker_;
  QPointer<View> window_;
};
