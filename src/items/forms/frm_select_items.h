#pragma once
// The commodity multi-select picker: the commodities of a region, of one commodity type or of
// every type, less those the calling dialog already shows. The caller sets the caption, calls
// BeforeShow, shows the dialog and reads Cancel and, after OK, the three result lists.
//
// The object lives as long as its caller keeps it; its window is made when a member first needs
// it (the dialog's load: Cancel becomes True) and destroyed when it closes. The result lists
// outlive the window and keep their contents until the next OK replaces them.

#include <QPointer>

#include <string>
#include <vector>

#include "items/commodity_choices.h"

class QDialog;

class frmSelectItems {
 public:
  frmSelectItems();
  ~frmSelectItems();
  frmSelectItems(const frmSelectItems&) = delete;
  frmSelectItems& operator=(const frmSelectItems&) = delete;

  void SetCaption(const std::string& caption);
  // Fills the list with the commodities of `region` ("" for every region) of the commodity type
  // ("" for every type) in `db`, less the names of `itemsAlreadyInSpread`. An empty list disables OK.
  void BeforeShow(dao::Database& db, const std::string& region, const std::vector<std::string>& itemsAlreadyInSpread,
                  const std::string& commodityTypeSpecified);
  void OkEnable(bool enabled);

  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // The rows selected at the last OK, in the list's display order, each keyed by its name.
  const dao::KeyedCollection<std::string>& SelectedItems() const { return picked_.names; }
  const dao::KeyedCollection<std::string>& SelectedItemsDesc() const { return picked_.descriptions; }
  const dao::KeyedCollection<std::string>& SelectedItemsType() const { return picked_.types; }

  // Shows the window modally at its remembered place; returns when it has closed.
  void Show();
  // The window while one exists, else null.
  QDialog* Window() const;

 private:
  class View;
  View& EnsureWindow();

  std::vector<items::CommodityChoice> choices_;
  items::PickedCommodities picked_;
  bool cancel_ = true;
  QPointer<View> window_;
};
