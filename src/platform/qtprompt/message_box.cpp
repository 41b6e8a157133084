/*
 * Builds a QMessageBox from a Message and, once it has closed, reads the Answer back from it.
 * ButtonsOf supplies the buttons in the order that default button numbers count them, and AnswerOf
 * maps Qt's buttons back to the prompt's answers. Running the box is left to the caller, between
 * the two calls.
 */
#include "platform/qtprompt/message_box.h"

#include <QGuiApplication>
#include <QPushButton>

#include <vector>

namespace ui {

namespace {

using SB = QMessageBox::StandardButton;

// The escape button must be one of the set's own buttons, since the box looks it up among those it
// holds.
struct ButtonSet {
  std::vector<SB> buttons;  // in the order the Buttons value names them
  SB escape;
};

ButtonSet ButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::OK: return {{SB::Ok}, SB::Ok};
    case Buttons::OKCancel: return {{SB::Ok, SB::Cancel}, SB::Cancel};
    case Buttons::AbortRetryIgnore: return {{SB::Abort, SB::Retry, SB::Ignore}, SB::Abort};
    case Buttons::YesNoCancel: return {{SB::Yes, SB::No, SB::Cancel}, SB::Cancel};
    case Buttons::YesNo: return {{SB::Yes, SB::No}, SB::No};
    case Buttons::RetryCancel: return {{SB::Retry, SB::Cancel}, SB::Cancel};
  }
  // Reached only by a value that is none of the enum's names.
  return {{SB::Ok}, SB::Ok};
}

QMessageBox::Icon IconOf(Icon icon) {
  switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The default covers Ok and also the case of no standard button at all.
Answer AnswerOf(SB button) {
  switch (button) {
    case SB::Cancel: return Answer::Cancel;
    case SB::Abort: return Answer::Abort;
    case SB::Retry: return Answer::Retry;
    case SB::Ignore: return Answer::Ignore;
    case SB::Yes: return Answer::Yes;
    case SB::No: return Answer::No;
    default: return Answer::OK;
  }
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(message.title.empty() ? QGuiApplication::applicationDisplayName()
                                            : QString::fromStdString(message.title));
  // Messages name items such as <ProcPCG>: never let them be read as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromStdString(message.text));
  box->setIcon(IconOf(message.icon));
  const ButtonSet set = ButtonsOf(message.buttons);
  QMessageBox::StandardButtons all;
  // The combined flags lose the order of the buttons, which is why the default button is taken
  // from the vector instead.
  for (SB button : set.buttons) all |= button;
  // The buttons must be in the box before the default and escape buttons are set, as both are
  // looked up among the existing ones.
  box->setStandardButtons(all);
  const int n = message.defaultButton;
  // With YesNoCancel, 2 picks index 1, No; 0 or 4 picks the first button, Yes.
  box->setDefaultButton(set.buttons[n >= 1 && n <= static_cast<int>(set.buttons.size()) ? n - 1 : 0]);
  box->setEscapeButton(set.escape);
  return box;
}

// clickedButton is null when no button was clicked, and the escape button then stands for the
// answer.
Answer AnswerOf(const QMessageBox& box) {
  QAbstractButton* button = box.clickedButton() ? box.clickedButton() : box.escapeButton();
  return AnswerOf(box.standardButton(button));
}

}  // namespace ui
