#pragma once
// What the twin single-choice pickers frmIO and frmChoose share: a list of texts in a fixed-pitch
// font, OK (Enter, or a double click on an entry) and Cancel (Esc). The object lives as long as its
// caller keeps it; its window is made when a member first needs it (the dialog's load: Cancel
// becomes True and the window is centred) and destroyed when it closes, by OK, Cancel or the
// close box.

#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

class QDialog;

namespace items {

class SingleChoicePicker {
 public:
  virtual ~SingleChoicePicker();
  SingleChoicePicker(const SingleChoicePicker&) = delete;
  SingleChoicePicker& operator=(const SingleChoicePicker&) = delete;

  // Fills the list and makes entry `currentIndex` current (-1: none); OK is enabled only with a
  // current entry.
  void AddItems(const std::vector<std::string>& items, std::int16_t currentIndex);
  void OkEnable(bool enabled);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  void SetCaption(const std::string& caption);

  // Shows the window modally; returns when it has closed.
  void Show();
  // The window while one exists, else null.
  QDialog* Window() const;

 protected:
  // `formName` names the window and its settings section; `keepEmptyTexts` tells whether empty
  // texts become entries.
  SingleChoicePicker(const char* formName, const char* caption, bool keepEmptyTexts);

  // An entry became the current one.
  virtual void EntryMadeCurrent(int /*index*/) {}
  // AddItems has filled the list and made `currentIndex` current.
  virtual void ItemsAdded(int /*currentIndex*/) {}
  // OK with that entry current (-1 and "" when none is).
  virtual void Accept(int index, const std::string& text) = 0;
  // Around the modal showing: frmChoose takes and keeps its remembered place.
  virtual void BeforeShowing(QDialog& /*window*/) {}
  virtual void AfterClosing(QDialog& /*window*/) {}

 private:
  class View;
  View& EnsureWindow();

  const char* formName_;
  const char* caption_;
  bool keepEmptyTexts_;
  bool cancel_ = true;
  QPointer<View> window_;
};

}  // namespace items
