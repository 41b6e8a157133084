#pragma once
// The zoom dialog: an enlarged, editable copy of one text, handed back only when the user presses OK.

#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

class frmZoom : public QDialog {
  Q_OBJECT

 public:
  explicit frmZoom(QWidget* parent = nullptr);

  // Shows the text modally; afterwards OKPressed() tells whether ZoomText() holds the edited text.
  void PopupWithText(const std::string& text);
  // What PopupWithText does before it shows the dialog.
  void BeforeShow(const std::string& text);

  bool OKPressed() const { return okPressed_; }
  // The text of the box when OK was last pressed, in this or an earlier use.
  static const std::string& ZoomText() { return zoomText_; }

  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  static inline std::string zoomText_;
  bool okPressed_ = false;
  QPlainTextEdit* txtZoom_;
};
