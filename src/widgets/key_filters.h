#pragma once
// Installs the key-press rules on text boxes and combo boxes: every character typed into the box
// goes through the rule first, which keeps, replaces or drops it. Text that enters otherwise (a
// paste, a drop, an input method, a character outside the basic plane) goes through the same
// rule a character at a time, as if typed, the rule speaking to a quiet prompt; what it drops is
// dropped with a single beep of the filter's prompt and no message. Keys that move about a window are no typing and
// never reach the rules: Tab and Backtab move the focus, Escape cancels a dialog, Enter presses a dialog's default
// button when it has one, and shortcuts with Ctrl, Alt or Meta (copy, select all) act on the box as usual.

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <string>

#include "platform/prompt/prompt.h"

namespace widgets {

// A rule speaks (beeps, says why) through the prompt it is handed.
using KeyRule = std::function<void(ui::Prompt& prompt, int& keyCode)>;

// `box` is a QLineEdit or an editable QComboBox; the filter lives as long as the box, and hands its
// rule `prompt` for typed keys. `prompt` outlives the box.
void InstallKeyFilter(ui::Prompt& prompt, QWidget* box, KeyRule rule);

void InstallDigitsOnlyFilter(ui::Prompt& prompt, QWidget* box, QWidget* nextControl = nullptr);
void InstallNumberFilter(ui::Prompt& prompt, QWidget* box, QWidget* nextControl = nullptr);
void InstallItemNameFilter(ui::Prompt& prompt, QWidget* box, std::string component, std::string kind = "an Item",
                           bool otherFamily = false);
void InstallComboItemNameFilter(ui::Prompt& prompt, QComboBox* combo);
void InstallIdentifierFilter(ui::Prompt& prompt, QWidget* box, bool keepCase = false);
void InstallLowerCaseFilter(ui::Prompt& prompt, QWidget* box);
// A box holding a path: letters typed into its file name, after the last "/" (or "\"), become
// small; letters typed into a folder name keep their case.
void InstallFileNameLowerCaseFilter(ui::Prompt& prompt, QWidget* box);
void InstallNoQuotesFilter(ui::Prompt& prompt, QWidget* box);
void InstallNameWithSpacesFilter(ui::Prompt& prompt, QWidget* box);

}  // namespace widgets
