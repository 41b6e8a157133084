#pragma once
// What a name, number or description box lets through while the user types. Each rule gets the
// character code of one typed key and leaves it, replaces it (changes its letter case) or sets it
// to 0, which drops the key; some also beep or say why through the prompt given, or move the
// focus. Codes: Backspace 8, Tab 9, Enter 13; letters, digits and signs their character codes.

#include <QComboBox>
#include <QWidget>
#include <string_view>

#include "platform/prompt/prompt.h"

namespace modFormUtilities {

// Whole numbers (period counts, years, time steps): digits, Tab and Backspace. Enter is dropped
// and moves the focus to the next control when one is given; anything else beeps.
void DigitsOnlyKeyPress(ui::Prompt& prompt, int& keyCode, QWidget* nextControl = nullptr);
// Decimal numbers: digits, ".", "-", Tab and Backspace. Enter moves the focus to the next control
// when one is given, else passes; anything else beeps.
void NumberKeyPress(ui::Prompt& prompt, int& keyCode, QWidget* nextControl = nullptr);

}  // namespace modFormUtilities

namespace basGlob {

// Names of items, regions ("@"), items filters ("1"), operator parameters and scenarios: upper
// case, a letter first (else a beep and "Name for <kind> must begin with an alphabetic
// character."), then letters, digits, "-", "_" and, except in region names, "&" and "."; time-slice
// names ("W") of the other family (`otherFamily`) take no signs at all. caretPosition is where the
// character would go (the start of the selection).
void ItemNameKeyPress(ui::Prompt& prompt, int& keyCode, int caretPosition, std::string_view component,
                      std::string_view kind = "an Item", bool otherFamily = false);
// A scenario name typed into a combo box: at most 16 characters, then as an item name.
void ComboItemNameKeyPress(ui::Prompt& prompt, int& keyCode, const QComboBox* combo);
// Names of scenarios, cases, batches and runs, and folder names: letters (upper-cased unless
// keepCase), digits, "_", "-" and Backspace; anything else beeps.
void IdentifierKeyPress(ui::Prompt& prompt, int& keyCode, bool keepCase = false);
// GAMS restart and save file names: capital letters become small ones.
void LowerCaseKeyPress(int& keyCode);
// Descriptions and comments: no double or single quote (they would break the SQL texts and files).
void NoQuotesKeyPress(ui::Prompt& prompt, int& keyCode);
// Names of files to export: letters, digits, "_", "-", "&", ".", blank and Backspace.
void NameWithSpacesKeyPress(ui::Prompt& prompt, int& keyCode);

}  // namespace basGlob
