#pragma once
// Installs the key-press rules on text boxes and combo boxes: every character typed into the box
// goes through the rule first, which keeps, replaces or drops it. Text that enters otherwise (a
// paste, a drop, an input method, a character outside the basic plane) goes through the same
// rule a character at a time, as if typed; what the rule drops is dropped with a single beep
// and no message. Keys that move about a window are no typing and never reach the rules: Tab and
// Backtab move the focus, Escape cancels a dialog, Enter presses a dialog's default button when
// it has one, and shortcuts with Ctrl, Alt or Meta (copy, select all) act on the box as usual.

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <string>

namespace widgets {

using KeyRule = std::function<void(int& keyCode)>;

// `box` is a QLineEdit or an editable QComboBox; the filter lives as long as the box.
void InstallKeyFilter(QWidget* box, KeyRule rule);

void InstallDigitsOnlyFilter(QWidget* box, QWidget* nextControl = nullptr);
void InstallNumberFilter(QWidget* box, QWidget* nextControl = nullptr);
void InstallItemNameFilter(QWidget* box, std::string component, std::string kind = "an Item", bool otherFamily = false);
void InstallComboItemNameFilter(QComboBox* combo);
void InstallIdentifierFilter(QWidget* box, bool keepCase = false);
void InstallLowerCaseFilter(QWidget* box);
// A box holding a path: letters typed into its file name, after the last "/" (or "\"), become
// small; letters typed into a folder name keep their case.
void InstallFileNameLowerCaseFilter(QWidget* box);
void InstallNoQuotesFilter(QWidget* box);
void InstallNameWithSpacesFilter(QWidget* box);

}  // namespace widgets
