#pragma once
// The message box of a Message, built the same way for showing and for tests that inspect it.

#include <QMessageBox>

#include <memory>

#include "platform/prompt/prompt.h"

namespace ui {

// The box with the message's text (always plain text), title (the application's name when empty),
// icon and buttons; the default button is the message's n-th button in the order the Buttons name
// gives them, and Escape answers Cancel, or No, Abort or OK where the box has no Cancel.
std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* parent = nullptr);

// The answer of a box after it closed: its clicked button, else its Escape button.
Answer AnswerOf(const QMessageBox& box);

}  // namespace ui
