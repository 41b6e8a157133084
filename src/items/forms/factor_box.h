#pragma once
// The capacity-to-activity factor box of the "Technology Units " dialogs: numbers only while
// typing, and a text that is not a number refused when the box is left (unless for Cancel) and at
// OK, with a beep, the message and the focus back in the box.

#include <QObject>

#include <string>

class QLineEdit;
class QWidget;
namespace ui {
class Prompt;
}

namespace items {

class FactorBox : public QObject {
 public:
  // `capacityCaption` names the capacity parameter in the refusal, which goes through `prompt`.
  FactorBox(ui::Prompt& prompt, QLineEdit* box, QWidget* cancelButton, std::string capacityCaption);

  // True when the box holds a number, or is hidden or disabled; else refuses as described above.
  bool Check();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ui::Prompt& prompt_;
  QLineEdit* box_;
  QWidget* cancel_;
  std::string capacityCaption_;
  bool checking_ = false;
};

}  // namespace items
